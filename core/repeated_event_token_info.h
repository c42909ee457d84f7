/*
 * A pair of token strings, both empty by default, with a field list that ties each to its JSON
 * name.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace kelvaro {

struct RepeatedEventTokenInfo {
    std::string attributionToken;
    std::string analyticsToken;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("attributionToken", &RepeatedEventTokenInfo::attributionToken),
                               engine::field("analyticsToken", &RepeatedEventTokenInfo::analyticsToken));
    }
};

}  // namespace kelvaro
