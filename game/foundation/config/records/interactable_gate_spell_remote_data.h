#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// A level's override of one spell gate: value, cards (spell ids) and lock.
struct InteractableGateSpellRemoteData {
    int ID = 0;
    float value = 0.0f;
    std::vector<int> spellAffectorIds;
    bool isLocked = false;

    bool operator==(const InteractableGateSpellRemoteData&) const = default;
    static constexpr auto fields() {
        using S = InteractableGateSpellRemoteData;
        return std::make_tuple(engine::field("ID", &S::ID), engine::field("value", &S::value),
                               engine::field("spellAffectorIds", &S::spellAffectorIds),
                               engine::field("isLocked", &S::isLocked));
    }
};

}  // namespace hexring
