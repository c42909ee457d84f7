/*
 * Plays one pooled copy of a particle template, then gives the copy back and tells the caller.
 * PlayParticle does the spawning at once; the static Play is a detached task that holds only its
 * own arguments, so it does not need the MyParticle entry to outlive the call.
 */
#include "game/foundation/fx/my_particle.h"

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace hexring {

void MyParticle::PlayParticle(engine::Vector3 position, engine::Quaternion rotation, engine::GameObject* parent,
                              std::function<void()> onComplete, bool manuelPlay) const {
    engine::Template* source = particle.get();
    if (!source) {
        // This path ends the call without running onComplete, so callers must not rely on it here.
        engine::Log::error("Particle " + particleName + " has no template");
        return;
    }
    auto& pool = engine::Engine::current().pool();
    engine::GameObject& copy = pool.spawn(*source, position, rotation, parent);
    auto* system = copy.getComponent<engine::ParticleSystem>();
    if (system && !manuelPlay) system->play(true);
    const float duration = system ? system->duration : 0.0f;
    // The generation is read straight after the spawn and handed back at despawn, so the return
    // names this use of the copy.
    Play(engine::Ref<engine::GameObject>(copy), pool.generation(copy), duration, std::move(onComplete)).forget();
}

engine::Task<> MyParticle::Play(engine::Ref<engine::GameObject> copy, std::uint64_t generation, float duration,
                                std::function<void()> onComplete) {
    co_await kelvaro::ExtTask::WaitSeconds(duration);
    // The copy may be gone with its parent's scene; the pool then has nothing to take back.
    engine::Engine::current().pool().despawn(copy, generation);
    if (onComplete) engine::World::guarded(onComplete);
}

}  // namespace hexring
