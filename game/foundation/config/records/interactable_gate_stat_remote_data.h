#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/foundation/stats/gate_type.h"

namespace hexring {

// A level's override of one stat gate: value, stat and lock.
struct InteractableGateStatRemoteData {
    int ID = 0;
    float value = 0.0f;
    GateType gateType = GateType::FireRate;  // read as its number; one outside the enumeration is kept as sent
    bool isLocked = false;

    bool operator==(const InteractableGateStatRemoteData&) const = default;
    static constexpr auto fields() {
        using S = InteractableGateStatRemoteData;
        return std::make_tuple(engine::field("ID", &S::ID), engine::field("value", &S::value),
                               engine::field("gateType", &S::gateType), engine::field("isLocked", &S::isLocked));
    }
};

}  // namespace hexring
