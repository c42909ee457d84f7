#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// How a meteor splits where it lands; the value is the number of parts it makes.
enum class SplitMode : int {
    None = 0,
    Single = 1,
    DoubleRecursive = 2,
};

template <>
struct EnumNames<SplitMode> {
    static constexpr std::string_view typeName = "SplitMode";
    static constexpr std::array<EnumEntry<SplitMode>, 3> entries{{
        {SplitMode::None, "None"},
        {SplitMode::Single, "Single"},
        {SplitMode::DoubleRecursive, "DoubleRecursive"},
    }};
};

constexpr std::string_view ToString(SplitMode value) { return EnumName(value); }

}  // namespace hexring
