/*
 * Switches the looks of stat and spell gates to match saved progress and the boss environment.
 * Each adjuster applies its look in awake, again when its evolve signal is raised, and drops its
 * handler in onDestroy. The two stat adjusters share one signal and choose by environment, while
 * the spell adjuster chooses a material by a saved step alone.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/bosses/boss_manager.h"
#include "game/run/course/gates/gate_parts.h"
#include "game/run/course/gates/spell_gate_skin_adjuster.h"
#include "game/run/course/gates/stat_gate_header_game_object_adjuster.h"
#include "game/run/course/gates/stat_gate_skin_adjuster.h"

namespace hexring {
namespace {

const engine::ComponentType<StatGateSkinAdjuster> statSkinType("StatGateSkinAdjuster");
const engine::ComponentType<StatGateHeaderGameObjectAdjuster> statHeaderType("StatGateHeaderGameObjectAdjuster");
const engine::ComponentType<SpellGateSkinAdjuster> spellSkinType("SpellGateSkinAdjuster");

using Handler = engine::Delegate<void()>;

// An empty result makes both stat adjusters return before they touch an object, so the gate keeps
// what the scene set up.
std::optional<BossEnvironment> currentEnvironment(const engine::GameObject& gate) {
    if (const BossManager* bosses = BossManager::Instance.get()) return bosses->CurrentBossEnvironment();
    engine::Log::error("No boss manager to dress " + gate.name() + " by; it keeps its looks");
    return std::nullopt;
}

bool listed(const std::vector<BossEnvironment>& environments, BossEnvironment environment) {
    return std::find(environments.begin(), environments.end(), environment) != environments.end();
}

}  // namespace

void StatGateSkinAdjuster::awake() {
    // The handler is bound to this component, so onDestroy must remove it with the same method and
    // object; otherwise the signal would call into a destroyed component.
    PlayerSignals::EvolveStatGate.add(Handler::bind<&StatGateSkinAdjuster::Adjust>(*this));
    Adjust();
}

void StatGateSkinAdjuster::onDestroy() { PlayerSignals::EvolveStatGate.remove(Handler::bind<&StatGateSkinAdjuster::Adjust>(*this)); }

void StatGateSkinAdjuster::Adjust() {
    const std::optional<BossEnvironment> environment = currentEnvironment(gameObject());
    if (!environment) return;
    const int accepted = PlayerPrefsKeys::StatGateCapacityOfferAcceptCurrent();
    for (const StatEnvPair& pair : statEnvPairs) {
        const bool here = listed(pair.environment, *environment);
        const int last = static_cast<int>(pair.skin.size()) - 1;
        // With three skins and 5 accepted offers, last is 2 and the third skin is chosen. With no
        // skins last is -1; the max keeps the upper bound at 0, as std::clamp needs low <= high,
        // and the loop below does not run.
        const int look = std::clamp(accepted, 0, std::max(last, 0));
        // Visits the whole list, so skins that are not chosen are switched off, as are those of
        // pairs meant for other environments.
        for (int j = 0; j <= last; ++j) gate_parts::SetShown(pair.skin[static_cast<std::size_t>(j)], here && j == look);
    }
}

void StatGateHeaderGameObjectAdjuster::awake() {
    PlayerSignals::EvolveStatGate.add(Handler::bind<&StatGateHeaderGameObjectAdjuster::Adjust>(*this));
    Adjust();
}

void StatGateHeaderGameObjectAdjuster::onDestroy() {
    PlayerSignals::EvolveStatGate.remove(Handler::bind<&StatGateHeaderGameObjectAdjuster::Adjust>(*this));
}

void StatGateHeaderGameObjectAdjuster::Adjust() {
    const std::optional<BossEnvironment> environment = currentEnvironment(gameObject());
    if (!environment) return;
    for (const StatGateHeaderPair& pair : statGateHeaderPairs) gate_parts::SetShown(pair.txtHeader, listed(pair.environment, *environment));
}

void SpellGateSkinAdjuster::awake() {
    PlayerSignals::EvolveSpellGate.add(Handler::bind<&SpellGateSkinAdjuster::Adjust>(*this));
    Adjust();
}

void SpellGateSkinAdjuster::onDestroy() { PlayerSignals::EvolveSpellGate.remove(Handler::bind<&SpellGateSkinAdjuster::Adjust>(*this)); }

void SpellGateSkinAdjuster::Adjust() {
    engine::MeshRenderer* renderer = gateRenderer.get();
    // The empty test also guards the clamp below, whose upper bound would otherwise be -1.
    if (!renderer || allSkins.empty()) {
        engine::Log::error("The spell gate skins of " + gameObject().name() + " need a renderer and at least one skin");
        return;
    }
    const int step = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::SpellGateEvolveLevelInt, 0);
    if (step < 0) engine::Log::error("Saved " + std::string(PlayerPrefsKeys::SpellGateEvolveLevelInt) + " " + std::to_string(step) + " is below 0; the first skin shows");
    // With four materials, a saved step of 6 gives index 3 and a step of -1 gives index 0.
    const auto index = static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(allSkins.size()) - 1));
    renderer->setSharedMaterial(allSkins[index]);
}

}  // namespace hexring
