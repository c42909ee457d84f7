/*
 * Answers requests for a modifier by id, and clears the listed modifiers when it wakes and when a
 * level is created. awake connects one handler to each of two signals, and onDestroy removes them
 * with delegates bound to the same object and methods. _registered keeps the two in step.
 */
#include "game/foundation/stats/float_effect_adjuster.h"

#include <stdexcept>

#include "engine/scene/component_types.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<FloatEffectAdjuster> componentType("FloatEffectAdjuster");

using Provider = engine::Delegate<FloatEffect*(const std::string&)>;
using Handler = engine::Delegate<void()>;

}  // namespace

FloatEffect* FloatEffectAdjuster::GetFloatEffect(const std::string& id) {
    for (const auto& ref : floatEffectsSO) {
        FloatEffect* effect = ref.get();
        if (effect && effect->effectId == id) return effect;
    }
    throw std::out_of_range("FloatEffectAdjuster: no modifier with the id \"" + id + "\"");
}

void FloatEffectAdjuster::awake() {
    MonoSingletonDontDestroy::awake();
    // The base awake may have destroyed this object as a second copy. It must stop here, or the
    // signals would also hold handlers bound to an object that is going away.
    if (isDestroyed()) return;
    PlayerSignals::GetFloatEffect.add(Provider::bind<&FloatEffectAdjuster::GetFloatEffect>(*this));
    GameSignals::LevelCreated.add(Handler::bind<&FloatEffectAdjuster::LevelCreated>(*this));
    _registered = true;
    // Clears factors that were added before this object woke, without waiting for the first level.
    ResetAll();
}

void FloatEffectAdjuster::onDestroy() {
    // A copy that left awake early has connected nothing, so there is nothing to remove.
    if (!_registered) return;
    PlayerSignals::GetFloatEffect.remove(Provider::bind<&FloatEffectAdjuster::GetFloatEffect>(*this));
    GameSignals::LevelCreated.remove(Handler::bind<&FloatEffectAdjuster::LevelCreated>(*this));
    _registered = false;
}

void FloatEffectAdjuster::LevelCreated() { ResetAll(); }

void FloatEffectAdjuster::ResetAll() {
    for (const auto& ref : floatEffectsSO) {
        if (FloatEffect* effect = ref.get()) effect->ResetEffect();
    }
}

}  // namespace hexring
