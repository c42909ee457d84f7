/*
 * Defines the chest rarities together with the table of names behind their ToString.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// A chest's rarity; it picks the opening animation and the icons.
enum class ChestType : int {
    // A ChestConfig whose chestType was never set holds this value, since the field is
    // value-initialised to zero.
    NONE = 0,
    WOODEN = 1,
    IRON = 2,
    SILVER = 3,
    GOLD = 4,
    LEGENDARY = 5,
};

template <>
struct EnumNames<ChestType> {
    static constexpr std::string_view typeName = "ChestType";
    // A new rarity needs its own row and a larger count than 6.
    static constexpr std::array<EnumEntry<ChestType>, 6> entries{{
        {ChestType::NONE, "NONE"},
        {ChestType::WOODEN, "WOODEN"},
        {ChestType::IRON, "IRON"},
        {ChestType::SILVER, "SILVER"},
        {ChestType::GOLD, "GOLD"},
        {ChestType::LEGENDARY, "LEGENDARY"},
    }};
};

constexpr std::string_view ToString(ChestType value) { return EnumName(value); }

}  // namespace hexring
