#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "game/foundation/spells/elements.h"

namespace hexring {

// One pet.
struct PetProperty {
    int index = 0;              // the pet's number
    std::string name;           // shown in the offer and the store
    Elements element{};         // element of its shots
    float extraPower = 0.0f;    // its shot power
    float fireCooldown = 0.0f;  // seconds between its shots
    std::int64_t price = 0;     // coin price in the pet store
    int offerLevel = 0;         // shown level at which it is offered; unlocked in the store from then on

    bool operator==(const PetProperty&) const = default;
    static constexpr auto fields() {
        using S = PetProperty;
        return std::make_tuple(engine::field("index", &S::index), engine::field("name", &S::name),
                               engine::field("element", &S::element), engine::field("extraPower", &S::extraPower),
                               engine::field("fireCooldown", &S::fireCooldown), engine::field("price", &S::price),
                               engine::field("offerLevel", &S::offerLevel));
    }
};

}  // namespace hexring
