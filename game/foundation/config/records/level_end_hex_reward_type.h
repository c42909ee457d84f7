#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// What a bonus level-end block pays: coins (the default), tomes or a chest.
enum class LevelEndHexRewardType : int {
    DEFAULT = 0,
    TOME = 1,
    CHEST = 2,
};

template <>
struct EnumNames<LevelEndHexRewardType> {
    static constexpr std::string_view typeName = "LevelEndHexRewardType";
    static constexpr std::array<EnumEntry<LevelEndHexRewardType>, 3> entries{{
        {LevelEndHexRewardType::DEFAULT, "DEFAULT"},
        {LevelEndHexRewardType::TOME, "TOME"},
        {LevelEndHexRewardType::CHEST, "CHEST"},
    }};
};

constexpr std::string_view ToString(LevelEndHexRewardType value) { return EnumName(value); }

}  // namespace hexring
