#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// The schedule of the unlock-spell purchase offer.
struct UnlockSpellOfferProperties {
    int firstOfferLevel = 0;  // first shown level of the offer
    int levelInterval = 0;    // shown levels between offers; 0 offers at the first level only
    bool deactivate = false;  // the offer never shows

    bool operator==(const UnlockSpellOfferProperties&) const = default;
    static constexpr auto fields() {
        using S = UnlockSpellOfferProperties;
        return std::make_tuple(engine::field("firstOfferLevel", &S::firstOfferLevel),
                               engine::field("levelInterval", &S::levelInterval),
                               engine::field("deactivate", &S::deactivate));
    }
};

}  // namespace hexring
