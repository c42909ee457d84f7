/*
 * Runs a particle system for a number of fixed steps, then has the model turn its state into a
 * list of particles, which the tests compare with what the system reports. The list is rebuilt
 * from scratch on each call, so pausing, stopping and capping can be seen by building again after
 * the system has changed.
 */
#include <gtest/gtest.h>

#include "engine/rendering/particle_system.h"
#include "engine/scene/game_object.h"
#include "frontend/particle_model.h"
#include "support/engine_fixture.h"

namespace {

using frontend::ParticleModel;

class ParticleModels : public testing_support::EngineFixture {
protected:
    engine::ParticleSystem& emitter() {
        auto& p = engine::GameObject::create("Sparks").addComponent<engine::ParticleSystem>();
        p.emissionRate = 40;
        p.startLifetime = 1;
        p.startSize = 0.5f;
        p.startColor = engine::Color{1, 0.5f, 0, 1};
        return p;
    }
    // Position and number are the same on every call, so two builds can differ only through the
    // system's own state.
    std::vector<ParticleModel::Particle> build(const engine::ParticleSystem& p) {
        std::vector<ParticleModel::Particle> out;
        ParticleModel::build(p, {1, 2, 3}, 9, out);
        return out;
    }
};

TEST_F(ParticleModels, AsManyAsTheSystemCountsNewestAtTheEmitterFadingWithAge) {
    auto& p = emitter();
    step(120);  // two seconds: a full lifetime of particles
    const auto particles = build(p);
    ASSERT_EQ(static_cast<int>(particles.size()), p.particleCount());
    // 40 a second living for one second gives about 40 particles, well above 10, so front and back
    // are far apart in age.
    ASSERT_GT(particles.size(), 10u);
    EXPECT_LT(engine::Vector3::distance(particles.front().position, {1, 2, 3}), 0.1f);
    EXPECT_GT(particles.front().color.a, particles.back().color.a);
    EXPECT_GT(particles.front().size, particles.back().size);
    for (const auto& q : particles) EXPECT_GE(q.position.y, 2.0f);  // they drift upward
}

TEST_F(ParticleModels, APausedSystemStandsStillAndAStoppedOneShowsNothing) {
    auto& p = emitter();
    step(30);
    p.pause();
    const auto before = build(p);
    step(30);
    const auto after = build(p);
    ASSERT_EQ(before.size(), after.size());
    // Comparing index by index, with no tolerance, also demands that the order stays the same
    // between builds.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].position, after[i].position);
    p.stop();
    EXPECT_TRUE(build(p).empty());
}

TEST_F(ParticleModels, ABusyEmitterIsCapped) {
    auto& p = emitter();
    p.emissionRate = 1e6f;
    // Two steps are a thirtieth of a second, in which a rate of a million calls for some 33,000
    // particles.
    step(2);
    EXPECT_EQ(static_cast<int>(build(p).size()), ParticleModel::maxParticles);
}

}  // namespace
