#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// One spell's saved progress, keyed by the id of the spell's base card.
struct SpellSave {
    int spellId = 0;
    bool isEvolved = false;
    // The index into the spell's level chain.
    int level = 0;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("spellId", &SpellSave::spellId),
                               engine::field("isEvolved", &SpellSave::isEvolved),
                               engine::field("level", &SpellSave::level));
    }
    bool operator==(const SpellSave&) const = default;
};

}  // namespace hexring
