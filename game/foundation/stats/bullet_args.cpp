/*
 * Turns a shot's pure stats into effective ones: the modifier's result, the current menu upgrade
 * value and the pure value are added up, and bound() clamps the sum to the stat's row. Fire range
 * takes no modifier. No result is kept between calls.
 */
#include "game/foundation/stats/bullet_args.h"

#include <algorithm>

#include "engine/log.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/boundaries_data.h"
#include "game/foundation/stats/float_effect.h"
#include "game/foundation/stats/stat_upgrade_values.h"

namespace hexring {
namespace {

// Without the bounds asset the value is passed on unbounded, with a logged error.
float bound(GateType stat, float value) {
    const BoundariesData* data = ScriptableObjectManager::BoundariesData();
    if (!data) {
        engine::Log::error("BulletArgs: the stat bounds are missing");
        return value;
    }
    // Only min and max act here; the row's multiplier is not applied.
    return data->GetBoundariesByGateType(stat).Bound(value);
}

}  // namespace

float BulletArgs::FireRateCalculation(float pureFireRate) {
    const FloatEffect* modifier = PlayerSignals::GetFireRateEffect()();
    // The modifier is added, not multiplied, and counts as at least 1: a product of 0.5, an
    // upgrade of 2 and a pure rate of 3 give 1 + (2 + 3) = 6 before the bounds.
    const float m = std::max(modifier ? modifier->GetResult() : 1.0f, 1.0f);
    return bound(GateType::FireRate, m + (StatUpgradeValues::GetCurrentValue(GateType::FireRate) + pureFireRate));
}

float BulletArgs::PowerCalculation(float purePower) {
    const FloatEffect* modifier = PlayerSignals::GetPowerEffect()();
    // The product of no factors is 1, so the count is tested to make an empty modifier add 0.
    // There is no floor of 1 here: one factor of 0.5 adds 0.5.
    const float m = modifier && modifier->GetEffectCount() > 0 ? modifier->GetResult() : 0.0f;
    return bound(GateType::Power, m + (StatUpgradeValues::GetCurrentValue(GateType::Power) + purePower));
}

float BulletArgs::FireRange() const {
    return bound(GateType::FireRange, fireRange + StatUpgradeValues::GetCurrentValue(GateType::FireRange));
}

void BulletArgs::Clone(const BulletArgs& from) {
    fireRange = from.fireRange;
    power = from.power;
    fireRate = from.fireRate;
}

}  // namespace hexring
