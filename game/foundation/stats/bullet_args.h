#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/data/ref_json.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"

namespace hexring {

// A shot's pure stats (before modifiers, upgrades and bounds), and the formulas that give the
// effective ones. Copied on assignment; projectiles carry their own copy.
class BulletArgs {
public:
    float fireRange = 0.0f;
    // The object that carries the record (its transform is the object's); no formula reads it.
    engine::Ref<engine::GameObject> transform;
    float fireRate = 0.0f;
    float power = 0.0f;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("fireRange", &BulletArgs::fireRange),
                               engine::field("transform", &BulletArgs::transform),
                               engine::field("fireRate", &BulletArgs::fireRate),
                               engine::field("power", &BulletArgs::power));
    }

    // The effective stats, recomputed on every read.
    float FireRate() const { return FireRateCalculation(fireRate); }
    float Power() const { return PowerCalculation(power); }
    float FireRange() const;

    // The "fire_rate" modifier's product, at least 1, plus the upgrade and the pure rate, bounded.
    static float FireRateCalculation(float pureFireRate);
    // The "power" modifier's product (0 while it has no factor), plus the upgrade and the pure
    // power, bounded.
    static float PowerCalculation(float purePower);

    // Copies the three stats; `transform` stays.
    void Clone(const BulletArgs& from);
};

}  // namespace hexring
