#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// Which level count a level range is read against.
enum class LevelType : int {
    // The shown level, 1-based.
    VirtualLevel = 0,
    // The index into the playable level list.
    LoopLevel = 1,
    // Levels ended since launch.
    SessionLevel = 2,
};

template <>
struct EnumNames<LevelType> {
    static constexpr std::string_view typeName = "LevelType";
    static constexpr std::array<EnumEntry<LevelType>, 3> entries{{
        {LevelType::VirtualLevel, "VirtualLevel"},
        {LevelType::LoopLevel, "LoopLevel"},
        {LevelType::SessionLevel, "SessionLevel"},
    }};
};

}  // namespace hexring
