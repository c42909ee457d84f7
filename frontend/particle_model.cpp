/*
 * Computes an emitter's particles from its clock without storing anything between frames. Each
 * particle has a running emission index; its age follows from that index and the rate, and its
 * direction and pace from a hash of the index and the seed. A particle therefore keeps its course
 * from frame to frame while newer ones push it down the list.
 */
#include "frontend/particle_model.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/rendering/particle_system.h"

namespace frontend {
namespace {

// A cheap, well-mixed hash, so each particle's direction depends on its index alone.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// The top 24 bits fit a float exactly, so the result stays below 1.
float unit(std::uint64_t h) { return static_cast<float>(h >> 40) / static_cast<float>(1ULL << 24); }

}  // namespace

void ParticleModel::build(const engine::ParticleSystem& system, engine::Vector3 origin, std::uint64_t seed,
                          std::vector<Particle>& out) {
    const int count = std::min(system.particleCount(), maxParticles);
    if (count <= 0 || !(system.emissionRate > 0.0f)) return;
    const double elapsed = system.totalTime();
    const double rate = system.emissionRate;
    // Keeps the division of age by lifetime away from zero.
    const float lifetime = std::max(system.startLifetime, 1e-3f);
    // At 10 per second and 2.57 seconds this is 25, so the first two particles are 0.07 and 0.17
    // seconds old.
    const auto newest = static_cast<std::int64_t>(std::floor(elapsed * rate));
    const float speed = 1.5f * std::max(system.startSize, 0.1f);
    for (int i = 0; i < count; ++i) {
        const std::int64_t index = newest - i;
        const float age = static_cast<float>(elapsed - static_cast<double>(index) / rate);
        const float life = std::clamp(age / lifetime, 0.0f, 1.0f);
        const std::uint64_t h = mix(seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(index));
        const float theta = unit(h) * 2.0f * engine::Mathf::pi;
        const float up = 0.3f + 0.7f * unit(mix(h));
        // Completes the direction to unit length, since up lies between 0.3 and 1.
        const float out_ = std::sqrt(std::max(0.0f, 1.0f - up * up));
        const engine::Vector3 direction{out_ * std::cos(theta), up, out_ * std::sin(theta)};
        const float pace = speed * (0.5f + unit(mix(h + 1)));
        Particle p;
        p.position = origin + direction * (pace * age);
        p.size = system.startSize * (1.0f - 0.5f * life);
        p.color = system.startColor;
        p.color.a *= 1.0f - life;
        out.push_back(p);
    }
}

}  // namespace frontend
