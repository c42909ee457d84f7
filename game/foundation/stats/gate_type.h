#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// The three shooting stats that gates, upgrades and gloves raise.
enum class GateType : int {
    FireRate = 0,
    Power = 1,
    FireRange = 2,
};

template <>
struct EnumNames<GateType> {
    static constexpr std::string_view typeName = "GateType";
    static constexpr std::array<EnumEntry<GateType>, 3> entries{{
        {GateType::FireRate, "FireRate"},
        {GateType::Power, "Power"},
        {GateType::FireRange, "FireRange"},
    }};
};

constexpr std::string_view ToString(GateType value) { return EnumName(value); }

}  // namespace hexring
