#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/scene/component_of.h"
#include "game/foundation/fx/my_particle.h"

namespace hexring {

// Plays named one-shot particle effects from the pool.
class ParticleManager : public engine::ComponentOf<ParticleManager, kelvaro::MonoSingleton<ParticleManager>> {
public:
    std::vector<MyParticle> allParticles;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("allParticles", &ParticleManager::allParticles));
    }

    // The first entry whose name matches ignoring case; nothing when none does. Without a parent the
    // copy goes under the manager's own object.
    void PlayParticle(std::string_view particleName, engine::Vector3 position, engine::GameObject* parent = nullptr,
                      std::function<void()> onComplete = {}, bool manuelPlay = false);
    void PlayParticle(std::string_view particleName, engine::Vector3 position, engine::Quaternion rotation,
                      engine::GameObject* parent = nullptr, std::function<void()> onComplete = {},
                      bool manuelPlay = false);

    const MyParticle* Find(std::string_view particleName) const;
};

}  // namespace hexring
