/*
 * Defines three modes for unaffordable upgrades and pairs each with its spelling; ToString passes
 * a value to EnumName to get that text.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// How menu upgrades the player cannot afford redirect or grey out.
enum class IncrementalRedirectType : int {
    SpellbookRedirectOtherGrey = 0,
    AllRedirect = 1,
    AllRedirectButGrey = 2,
};

template <>
struct EnumNames<IncrementalRedirectType> {
    static constexpr std::string_view typeName = "IncrementalRedirectType";
    // Rows are kept in step with the enumerators by hand: a fourth mode without a row here would
    // have no name in this table.
    static constexpr std::array<EnumEntry<IncrementalRedirectType>, 3> entries{{
        {IncrementalRedirectType::SpellbookRedirectOtherGrey, "SpellbookRedirectOtherGrey"},
        {IncrementalRedirectType::AllRedirect, "AllRedirect"},
        {IncrementalRedirectType::AllRedirectButGrey, "AllRedirectButGrey"},
    }};
};

constexpr std::string_view ToString(IncrementalRedirectType value) { return EnumName(value); }

}  // namespace hexring
