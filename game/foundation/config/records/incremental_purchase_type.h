/*
 * Defines a three-way menu setting and the table that gives each value its text name, which
 * ToString looks up through EnumName.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// Which extra purchase buttons a menu upgrade shows beside its coin price.
enum class IncrementalPurchaseType : int {
    CoinSkipadsRewarded = 0,
    CoinSkipAds = 1,
    OnlyCoin = 2,
};

template <>
struct EnumNames<IncrementalPurchaseType> {
    static constexpr std::string_view typeName = "IncrementalPurchaseType";
    // The array size is written out, so a new enumerator needs both a row here and a larger count.
    static constexpr std::array<EnumEntry<IncrementalPurchaseType>, 3> entries{{
        {IncrementalPurchaseType::CoinSkipadsRewarded, "CoinSkipadsRewarded"},
        {IncrementalPurchaseType::CoinSkipAds, "CoinSkipAds"},
        {IncrementalPurchaseType::OnlyCoin, "OnlyCoin"},
    }};
};

constexpr std::string_view ToString(IncrementalPurchaseType value) { return EnumName(value); }

}  // namespace hexring
