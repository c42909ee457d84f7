#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// How a shot's extra projectiles are laid out: fanned by angle or side by side.
enum class ShotPatternType : int {
    None = 0,
    Diagonal = 1,
    Dual = 2,
};

template <>
struct EnumNames<ShotPatternType> {
    static constexpr std::string_view typeName = "ShotPatternType";
    static constexpr std::array<EnumEntry<ShotPatternType>, 3> entries{{
        {ShotPatternType::None, "None"},
        {ShotPatternType::Diagonal, "Diagonal"},
        {ShotPatternType::Dual, "Dual"},
    }};
};

constexpr std::string_view ToString(ShotPatternType value) { return EnumName(value); }

}  // namespace hexring
