/*
 * Plays pooled particle effects by name and checks when their copies appear and go back, then
 * checks the pools on their own. The particle tests build a scene holding one manager whose table
 * has a single effect, so the content and the scene must be in place before startUp. Each test
 * then plays an effect, advances frames with step and looks for a live copy in the world. The pool
 * tests compare object addresses to tell a reused object from a new copy.
 */
#include <gtest/gtest.h>

#include "engine/data/object_document.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/foundation/fx/pool.h"
#include "game/foundation/fx/pool_manager.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using hexring::ParticleManager;

class Particles : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().resources().setRoot(content.root());
        // With playOnAwake off, a copy that is found playing was started by the manager. The
        // duration of 1.0 is what the frame counts in the tests are measured against.
        content.write("Particles/Hit", R"({"name": "Hit", "components": [{"type": "ParticleSystem", "fields": {"duration": 1.0, "playOnAwake": false}}]})");
        // The callback runs at each load of "game", so loading the scene again in a test builds
        // the manager's object anew.
        e().scenes().registerScene("game", [](engine::Scene&) {
            auto& go = engine::ObjectDocument::instantiate(engine::Json::parse(
                R"({"name": "Particles", "components": [{"type": "ParticleManager", "fields": {
                    "allParticles": [{"particleName": "hit", "particle": "Particles/Hit"}]}}]})"));
            go.setName("Particles");
        });
        e().startUp();
    }
    // The copy out of the pool, if any.
    engine::ParticleSystem* outCopy() {
        // Returns the first system found, which is enough because each test plays one effect at a
        // time. Null means that nothing was spawned or that the copy has been taken back.
        for (auto* system : e().world().findObjectsOfType<engine::ParticleSystem>()) return system;
        return nullptr;
    }
    testing_support::ContentFolder content;
};

TEST_F(Particles, ANameMatchesIgnoringCaseAndTheCopyGoesBackAfterItsDuration) {
    int completed = 0;
    // The table entry is "hit", so asking for "Hit" also exercises the case-insensitive match.
    ParticleManager::Instance()->PlayParticle("Hit", {1, 2, 3}, nullptr, [&] { ++completed; });
    auto* copy = outCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_EQ(copy->transform().position(), (engine::Vector3{1, 2, 3}));
    // No parent was given, so the copy hangs under the manager's own object.
    EXPECT_EQ(copy->gameObject().parent(), &ParticleManager::Instance()->gameObject());
    // Frames 1 to 30 run at normal speed, 120 pass with time stopped, then 32 more run. Only 30 +
    // 32 = 62 frames count towards the duration, so completion falls in the last group.
    step(30);
    e().setTimeScale(0.0f);
    step(120);
    EXPECT_EQ(completed, 0) << "an ad holds game time, and the copy stays out";
    EXPECT_NE(outCopy(), nullptr);
    e().setTimeScale(1.0f);
    step(32);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(outCopy(), nullptr);
}

TEST_F(Particles, AnUnknownNamePlaysNothing) {
    bool completed = false;
    ParticleManager::Instance()->PlayParticle("Nope", {}, nullptr, [&] { completed = true; });
    EXPECT_EQ(outCopy(), nullptr);
    // Far longer than the 62 frames a known effect needs, so a late callback would be caught as
    // well.
    step(120);
    EXPECT_FALSE(completed);
}

TEST_F(Particles, AManualPlayIsSpawnedAndTakenBackWithoutStarting) {
    // The last argument asks for a manual play: the copy is spawned but left stopped. It still
    // goes back after the effect's duration, and the empty completion callback must be tolerated
    // then.
    ParticleManager::Instance()->PlayParticle("hit", {}, nullptr, {}, true);
    auto* copy = outCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isPlaying());
    step(62);
    EXPECT_EQ(outCopy(), nullptr);
}

TEST_F(Particles, APlayOutlivesTheSceneThatAskedForIt) {
    int completed = 0;
    ParticleManager::Instance()->PlayParticle("hit", {}, nullptr, [&] { ++completed; });
    // The scene is loaded again while the play is under way. The completion must still arrive
    // exactly once, since the caller may be waiting for it.
    e().scenes().loadScene("game");
    step(70);
    EXPECT_EQ(completed, 1) << "the flow despawned what was left of its copy and reported";
}

class Pools : public testing_support::EngineFixture {};

TEST_F(Pools, FetchCopiesOnceThenReusesWhatWasAdded) {
    auto& original = engine::GameObject::create("Bullet");
    // The id is lower case while the object is "Bullet", which shows that the parent is named
    // after the id and the copy after the original.
    hexring::Pool pool("bullet");
    EXPECT_EQ(pool._poolParent->name(), "Pool_bullet");
    auto& first = pool.FetchElement(original, {1, 0, 0}, engine::Quaternion::identity(), nullptr, true);
    EXPECT_NE(&first, &original);
    EXPECT_EQ(first.name(), "Bullet");
    pool.AddElement(first);
    EXPECT_FALSE(first.activeSelf());
    auto& again = pool.FetchElement(original, {0, 0, 5}, engine::Quaternion::identity(), nullptr, true);
    // The same address proves reuse. The object last stood at (1, 0, 0), so the fetch has to
    // activate it and place it again.
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.activeSelf());
    EXPECT_EQ(again.transform().position(), (engine::Vector3{0, 0, 5}));
}

TEST_F(Pools, ThePoolManagerKeepsOnePoolPerIdAndNoDuplicates) {
    // The manager is used through static members and idPoolPair is dereferenced below, so Init
    // comes first.
    hexring::PoolManager::Init();
    auto& a = engine::GameObject::create("a");
    hexring::PoolManager::AddElement("x", a);
    // A pool that kept the same object twice could hand it to two callers at once, so the second
    // add must leave one entry.
    hexring::PoolManager::AddElement("x", a);
    ASSERT_EQ(hexring::PoolManager::idPoolPair->size(), 1u);
    EXPECT_EQ(hexring::PoolManager::idPoolPair->at("x")->poolObjects.size(), 1u);
    auto& fetched = hexring::PoolManager::FetchElement("x", a, {}, engine::Quaternion::identity(), nullptr);
    EXPECT_EQ(&fetched, &a);
    EXPECT_EQ(hexring::PoolManager::BulletFormat(), "bullet");
}

}  // namespace
