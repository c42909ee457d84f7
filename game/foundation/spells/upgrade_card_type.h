/*
 * Gives each upgrade card currency a fixed number and a name: the enum holds the numbers, the
 * EnumNames specialization lists the names, and ToString passes a value on to EnumName.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// The card currency that upgrades a spell; its name builds the wallet's saved key.
enum class UpgradeCardType : int {
    NONE = 0,
    CARD_FIRE = 1,
    CARD_AIR = 2,
    CARD_WATER = 3,
    CARD_EARTH = 4,
    CARD_DIAGONAL = 5,
    CARD_DUAL = 6,
    CARD_RICOCHET = 7,
    CARD_ICESHARD = 8,
};

template <>
struct EnumNames<UpgradeCardType> {
    static constexpr std::string_view typeName = "UpgradeCardType";
    // The count is written by hand. An enumerator added above without a row here still compiles
    // but has no name in this list, and a tenth row needs the 9 raised as well.
    static constexpr std::array<EnumEntry<UpgradeCardType>, 9> entries{{
        {UpgradeCardType::NONE, "NONE"},
        {UpgradeCardType::CARD_FIRE, "CARD_FIRE"},
        {UpgradeCardType::CARD_AIR, "CARD_AIR"},
        {UpgradeCardType::CARD_WATER, "CARD_WATER"},
        {UpgradeCardType::CARD_EARTH, "CARD_EARTH"},
        {UpgradeCardType::CARD_DIAGONAL, "CARD_DIAGONAL"},
        {UpgradeCardType::CARD_DUAL, "CARD_DUAL"},
        {UpgradeCardType::CARD_RICOCHET, "CARD_RICOCHET"},
        {UpgradeCardType::CARD_ICESHARD, "CARD_ICESHARD"},
    }};
};

constexpr std::string_view ToString(UpgradeCardType value) { return EnumName(value); }

}  // namespace hexring
