/*
 * Defines the three lanes as an enumeration with a matching name table for ToString.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// A lane of the level-end block field.
enum class Placement : int {
    // Being 0, this is what Placement{} yields, so a default-built Reward sits on the left, while
    // Reward::Empty names CENTER explicitly.
    LEFT = 0,
    CENTER = 1,
    RIGHT = 2,
};

template <>
struct EnumNames<Placement> {
    static constexpr std::string_view typeName = "Placement";
    static constexpr std::array<EnumEntry<Placement>, 3> entries{{
        {Placement::LEFT, "LEFT"},
        {Placement::CENTER, "CENTER"},
        {Placement::RIGHT, "RIGHT"},
    }};
};

constexpr std::string_view ToString(Placement value) { return EnumName(value); }

}  // namespace hexring
