#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// Spell scrolls needed per wand level.
struct WandProgressProperties {
    std::vector<int> requiredScrollsToUnlock;  // entry w: scrolls to fill wand level w

    bool operator==(const WandProgressProperties&) const = default;
    static constexpr auto fields() {
        using S = WandProgressProperties;
        return std::make_tuple(engine::field("requiredScrollsToUnlock", &S::requiredScrollsToUnlock));
    }
};

}  // namespace hexring
