#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// Meteor-like projectiles by their index within the shot; past the end, the last entry.
struct MeteorLikeSpellProperties {
    std::vector<float> distancePerBullet;  // distance ahead at which it lands
    std::vector<float> damageMultiplierPerBullet;
    std::vector<float> radiusMultiplierPerBullet;

    bool operator==(const MeteorLikeSpellProperties&) const = default;
    static constexpr auto fields() {
        using S = MeteorLikeSpellProperties;
        return std::make_tuple(engine::field("distancePerBullet", &S::distancePerBullet),
                               engine::field("damageMultiplierPerBullet", &S::damageMultiplierPerBullet),
                               engine::field("radiusMultiplierPerBullet", &S::radiusMultiplierPerBullet));
    }
};

}  // namespace hexring
