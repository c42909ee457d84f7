/*
 * Defines the prize kinds of chest lines together with the table of names behind their ToString.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// The prize kind of a chest line; each card kind is one above its card currency.
enum class ChestRewardType : int {
    COIN = 0,
    TOME = 1,
    // By the one-above rule CARD_FIRE, 2, goes with card currency 1 and CARD_ICESHARD, 9, with 8.
    // Inserting or reordering card kinds on one side alone would pay out the wrong card.
    CARD_FIRE = 2,
    CARD_AIR = 3,
    CARD_WATER = 4,
    CARD_EARTH = 5,
    CARD_DIAGONAL = 6,
    CARD_DUAL = 7,
    CARD_RICOCHET = 8,
    CARD_ICESHARD = 9,
};

template <>
struct EnumNames<ChestRewardType> {
    static constexpr std::string_view typeName = "ChestRewardType";
    // The length is written out, so an eleventh kind needs a row here and a count of 11.
    static constexpr std::array<EnumEntry<ChestRewardType>, 10> entries{{
        {ChestRewardType::COIN, "COIN"},
        {ChestRewardType::TOME, "TOME"},
        {ChestRewardType::CARD_FIRE, "CARD_FIRE"},
        {ChestRewardType::CARD_AIR, "CARD_AIR"},
        {ChestRewardType::CARD_WATER, "CARD_WATER"},
        {ChestRewardType::CARD_EARTH, "CARD_EARTH"},
        {ChestRewardType::CARD_DIAGONAL, "CARD_DIAGONAL"},
        {ChestRewardType::CARD_DUAL, "CARD_DUAL"},
        {ChestRewardType::CARD_RICOCHET, "CARD_RICOCHET"},
        {ChestRewardType::CARD_ICESHARD, "CARD_ICESHARD"},
    }};
};

constexpr std::string_view ToString(ChestRewardType value) { return EnumName(value); }

}  // namespace hexring
