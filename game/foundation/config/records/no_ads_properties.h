#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// When the no-ads offer shows.
struct NoAdsProperties {
    std::vector<int> levels;  // interstitial counts at which it shows; the button hides below the first

    bool operator==(const NoAdsProperties&) const = default;
    static constexpr auto fields() {
        using S = NoAdsProperties;
        return std::make_tuple(engine::field("levels", &S::levels));
    }
};

}  // namespace hexring
