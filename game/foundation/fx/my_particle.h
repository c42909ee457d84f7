#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/data/json_field.h"
#include "engine/data/template.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/tasks/task.h"

namespace engine {
class GameObject;
}

namespace hexring {

// One named particle effect: the template the pool copies to play it.
struct MyParticle {
    std::string particleName;
    engine::AssetRef<engine::Template> particle;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("particleName", &MyParticle::particleName),
                               engine::field("particle", &MyParticle::particle));
    }

    // Spawns a copy from the pool, plays it (unless `manuelPlay`), waits its duration in game time,
    // returns it to the pool and runs `onComplete`. The flow belongs to the pool, not the scene: it
    // finishes even when the scene that asked for it goes away.
    void PlayParticle(engine::Vector3 position, engine::Quaternion rotation, engine::GameObject* parent,
                      std::function<void()> onComplete, bool manuelPlay) const;

private:
    static engine::Task<> Play(engine::Ref<engine::GameObject> copy, std::uint64_t generation, float duration,
                               std::function<void()> onComplete);
};

}  // namespace hexring
