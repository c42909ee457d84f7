#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// When the rate-us popup shows.
struct RatePopupProperties {
    int firstLevel = 0;       // first shown level
    int interval = 0;         // shown levels between repeats
    bool isDeactive = false;  // it never shows

    bool operator==(const RatePopupProperties&) const = default;
    static constexpr auto fields() {
        using S = RatePopupProperties;
        return std::make_tuple(engine::field("firstLevel", &S::firstLevel), engine::field("interval", &S::interval),
                               engine::field("isDeactive", &S::isDeactive));
    }
};

}  // namespace hexring
