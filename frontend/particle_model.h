#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class ParticleSystem;
}

namespace frontend {

// The particles of an emitter as the window draws them, worked out from the system's clock alone so
// a paused system stands still and the same state always draws the same: as many as the system
// counts, the newest at the emitter, each drifting along its own direction (up and outward) while
// it shrinks and fades over its lifetime.
class ParticleModel {
public:
    static constexpr int maxParticles = 1000;

    struct Particle {
        engine::Vector3 position;
        float size = 0.0f;
        engine::Color color;
    };

    // Appends the particles of `system`, emitted at `origin`, to `out`; `seed` keeps one
    // emitter's directions apart from another's.
    static void build(const engine::ParticleSystem& system, engine::Vector3 origin, std::uint64_t seed,
                      std::vector<Particle>& out);
};

}  // namespace frontend
