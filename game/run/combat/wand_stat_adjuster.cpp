/*
 * Applies the configured buffs of a wand whenever a hand announces that it has unlocked one. The
 * handler picks the wand's entry by its index, scales each buff by the shared multiplier and
 * writes it to the fire-rate or power modifier under one fixed key. No state is kept here between
 * calls.
 */
#include "game/run/combat/wand_stat_adjuster.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/float_effect.h"
#include "game/run/combat/hand_model.h"

namespace hexring {
namespace {

const engine::ComponentType<WandStatAdjuster> componentType("WandStatAdjuster");

using HandHandler = engine::Delegate<void(HandModel&)>;

// The modifier is looked up at each call instead of being stored. If there is none, that buff is
// logged and skipped, and the others still go on.
void setWandEffect(const PlayerSignals::FloatEffectLookup& modifier, float value) {
    if (FloatEffect* effect = modifier()) {
        effect->AddOrUpdateEffect(WandStatAdjuster::WandEffect, value);
    } else {
        engine::Log::error("WandStatAdjuster: no modifier to buff the wand with");
    }
}

}  // namespace

void WandStatAdjuster::awake() {
    PlayerSignals::OnUnlockedNewHand.add(HandHandler::bind<&WandStatAdjuster::OnUnlockedNewHand>(*this));
}

void WandStatAdjuster::onDestroy() {
    PlayerSignals::OnUnlockedNewHand.remove(HandHandler::bind<&WandStatAdjuster::OnUnlockedNewHand>(*this));
}

// A factor of the last wand that this one does not name stays as it was.
void WandStatAdjuster::OnUnlockedNewHand(HandModel& hand) {
    const WandStatsRemoteConfig* asset = config.get();
    if (!asset) return engine::Log::error("WandStatAdjuster: no wand-stats configuration");
    // A local copy that must outlive the loop, since wand below refers into it.
    const WandStatsProperties stats = asset->RemoteProperties();
    if (stats.properties.empty()) {
        return engine::Log::error("WandStatAdjuster: the wand-stats configuration lists no wand");
    }
    const int last = static_cast<int>(stats.properties.size()) - 1;
    // An index outside the list takes the nearest entry: with five wands, 7 reads entry 4 and -1
    // reads entry 0. The empty check above keeps last from being -1.
    const auto& wand = stats.properties[static_cast<std::size_t>(std::clamp(hand.activeWandIndexData.index, 0, last))];
    for (const auto& buff : wand.buffValueList) {
        const float value = buff.value * stats.statMultiplier;
        // Each case continues the outer loop, so the throw is reached only by a value outside the
        // three cases. Buffs applied before it stay in place. FireRange is accepted but changes
        // nothing.
        switch (buff.buffType) {
            case GateType::FireRate: setWandEffect(PlayerSignals::GetFireRateEffect(), value); continue;
            case GateType::Power: setWandEffect(PlayerSignals::GetPowerEffect(), value); continue;
            case GateType::FireRange: continue;
        }
        throw std::out_of_range("buffType");
    }
}

}  // namespace hexring
