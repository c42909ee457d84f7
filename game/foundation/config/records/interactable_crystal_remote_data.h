/*
 * Carries one ID and hit capacity pair, with both members listed under their JSON keys.
 */
#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// A level's override of one crystal's capacity.
struct InteractableCrystalRemoteData {
    int ID = 0;
    int maxHitCount = 0;

    bool operator==(const InteractableCrystalRemoteData&) const = default;
    // The keys are literal strings, so renaming a member alone leaves the data format unchanged.
    static constexpr auto fields() {
        using S = InteractableCrystalRemoteData;
        return std::make_tuple(engine::field("ID", &S::ID), engine::field("maxHitCount", &S::maxHitCount));
    }
};

}  // namespace hexring
