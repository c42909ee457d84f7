#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// A level's override of one spell book's base capacity.
struct InteractableSpellBookRemoteData {
    int ID = 0;
    int maxHitCount = 0;

    bool operator==(const InteractableSpellBookRemoteData&) const = default;
    static constexpr auto fields() {
        using S = InteractableSpellBookRemoteData;
        return std::make_tuple(engine::field("ID", &S::ID), engine::field("maxHitCount", &S::maxHitCount));
    }
};

}  // namespace hexring
