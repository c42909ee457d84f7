#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace kelvaro {

// An attribution event token and an analytics event token tied to a count.
struct EventTokenInfo {
    int count = 1;
    std::string attributionToken;
    std::string analyticsToken;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("count", &EventTokenInfo::count),
                               engine::field("attributionToken", &EventTokenInfo::attributionToken),
                               engine::field("analyticsToken", &EventTokenInfo::analyticsToken));
    }
};

}  // namespace kelvaro
