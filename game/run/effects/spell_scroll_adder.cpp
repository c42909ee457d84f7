/*
 * Turns the stop of a particle system into one spell-scroll point. The component subscribes to its
 * own object's system in awake, raises the signal from the handler and unsubscribes in onDestroy;
 * without a system it logs an error and stays idle.
 */
#include "game/run/effects/spell_scroll_adder.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/spell_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellScrollAdder> componentType("SpellScrollAdder");

using StopHandler = engine::Delegate<void(engine::ParticleSystem&)>;

}  // namespace

void SpellScrollAdder::awake() {
    _system = engine::Ref<engine::ParticleSystem>(getComponent<engine::ParticleSystem>());
    if (engine::ParticleSystem* system = _system.get()) {
        system->onStopped.add(StopHandler::bind<&SpellScrollAdder::OnParticleSystemStopped>(*this));
    } else {
        engine::Log::error("The scroll adder on " + gameObject().name() + " has no particle system to wait for");
    }
}

void SpellScrollAdder::onDestroy() {
    if (engine::ParticleSystem* system = _system.get()) {
        // Bound to the same method and object as in awake, so the removal matches the entry added
        // there.
        system->onStopped.remove(StopHandler::bind<&SpellScrollAdder::OnParticleSystemStopped>(*this));
    }
}

// Adds 1 for each stop, so a system that plays and stops twice adds 2.
void SpellScrollAdder::OnParticleSystemStopped(engine::ParticleSystem&) { SpellSignals::AddSpellScrollValue.raise(1); }

}  // namespace hexring
