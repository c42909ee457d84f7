/*
 * Throws meteors in a stepped world and checks where they come down, how hard, how wide and what
 * they hit. A test first writes its distances, power shares and radii into the remote config, then
 * throws, then steps frames and notes each landing until the meteors are gone. Landings are
 * compared after sorting by generation and x. The remote config entry is static state, so it is
 * cleared on both sides of a test. Tables, template edits and boss set-up have to come before the
 * throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/component_of.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/foundation/config/records/meteor_like_spell_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/combat/evolved_bullet_controller.h"
#include "game/run/combat/item_factory.h"
#include "game/run/combat/meteor_controller.h"
#include "game/run/course/boss_layer.h"
#include "game/run/states/input_manager.h"
#include "support/combat_fixture.h"

namespace {

using combat_testing::Target;
using engine::Quaternion;
using engine::Vector3;
using hexring::Elements;
using hexring::ItemFactory;
using hexring::MeteorController;
using hexring::MeteorLikeSpellProperties;
namespace cards = testing_support::cards;

class MeteorBoss : public engine::ComponentOf<MeteorBoss, hexring::BossControllerBase> {
public:
    static constexpr auto fields() { return bossFields(); }
};
const engine::ComponentType<MeteorBoss> meteorBossType("MeteorBoss");

constexpr const char* TablesKey = "meteor_like_spells";

// Where a meteor came down, with what it hit there.
struct Landing {
    // 0 for the thrown meteor, 1 for its parts, 2 for the parts of those.
    int generation;
    Vector3 at;
    float power;
    float radius;
};

class Meteors : public combat_testing::CombatFixture {
protected:

    void SetUp() override {
        CombatFixture::SetUp();
        // Cleared here as well as in TearDown, so that no test starts with tables it did not
        // write.
        hexring::RemoteConfigContainer::RemoteKeyValuePairs.erase(TablesKey);
        thrownBefore = ItemFactory::ThrownProjectileCount();
    }
    void TearDown() override {
        hexring::RemoteConfigContainer::RemoteKeyValuePairs.erase(TablesKey);
        CombatFixture::TearDown();
    }
    // Three lists in the order distance, power share, radius, with one entry for each generation.
    // A single entry serves them all: distances {4} give landings at z 4, 8 and 12.
    static void tables(MeteorLikeSpellProperties properties) {
        hexring::RemoteConfigContainer::AddValueOrUpdate(TablesKey, std::move(properties));
    }
    // Earth's evolved meteor splits once at a time, Volcanic's in two; None's of the tests' own
    // never splits.
    void withNoneSplitMeteor(Elements element) {
        content.write("Test/Meteor_None", R"({"name": "Meteor_None", "layer": 8, "components": [
            {"type": "MeteorController", "fields": {"meteorLikeSpellsRc": "RemoteConfigs/MeteorLikeSpellsRC",
                                                    "splitMode": 0}}]})");
        // Only the evolved row of this element is changed, so it takes a ThrowEvolved of the same
        // element to spawn the meteor that never splits.
        content.edit("Factory/FactoryPrefabs", [element](engine::Json& table) {
            for (auto& row : table["elementEvolvedPrefabPairs"]) {
                if (row["element"] == static_cast<int>(element)) row["prefab"] = "Test/Meteor_None";
            }
        });
    }
    // Pure power 4, the order's 10 at multiplier 0.5, thrown along +z from (0, 1, 0).
    void throwMeteor(Elements element) {
        // Only the element of the fire card's order is replaced: the element picks the evolved
        // template, while the order keeps the card's power of 10.
        auto fired = derived({cards::Fire0});
        fired->elementType = element;
        ItemFactory::ThrowEvolved({0, 1, 0}, Quaternion::identity(), stats(10, 4), *fired, 0.5f);
    }
    // Every landing until the meteors are all back in the pool, in the order they land.
    std::vector<Landing> landings(int frames = 400) {
        // A pooled object can come back as another meteor while the loop runs, so a meteor is
        // known by its controller and the pool's generation together. By pointer alone a reused
        // one would pass for already landed.
        std::map<std::pair<MeteorController*, std::uint64_t>, int> generations;
        std::vector<std::pair<MeteorController*, std::uint64_t>> landed;
        std::vector<Landing> out;
        for (int i = 0; i < frames; ++i) {
            const auto meteors = e().world().findObjectsOfType<MeteorController>();
            // The first pass may find no meteor yet; from then on an empty world means they are
            // all back. The frame limit ends the loop if one never goes.
            if (meteors.empty() && i > 0) break;
            for (MeteorController* m : meteors) {
                const auto key = std::make_pair(m, e().pool().generation(m->gameObject()));
                if (!generations.contains(key)) generations[key] = m->BulletId();
                const bool hasLanded = std::find(landed.begin(), landed.end(), key) != landed.end();
                // An object without a running tween counts as landed, so a meteor has to be
                // tweening when it is first seen, or its starting point would be taken for the
                // landing. One that stays in the world after landing is noted only once.
                if (hasLanded || engine::Tweens::isTweeningTarget(m->gameObject())) continue;
                landed.push_back(key);
                out.push_back({generations[key], m->transform().position(), m->Args().power, m->radius});
            }
            step();
        }
        return out;
    }
    std::uint64_t thrown() const { return ItemFactory::ThrownProjectileCount() - thrownBefore; }
    // A state machine in the boss state, with an arena whose boss turns at `at` (no boss: none).
    void bossFight(bool withBoss, Vector3 at = {}) {
        auto& arena = engine::GameObject::create("Arena");
        auto& layer = arena.addComponent<hexring::BossLayer>();
        if (withBoss) {
            auto& boss = engine::GameObject::create("Boss");
            // The boss stands 2 further along z than its turning part, so a meteor aimed at the
            // wrong one of the two would land 2 away from `at`.
            boss.transform().setPosition(at + Vector3{0, 0, 2});
            auto& turning = engine::GameObject::create("Turning");
            turning.setParent(&boss, false);
            turning.transform().setPosition(at);
            auto& controller = boss.addComponent<MeteorBoss>();
            controller.rotationObject = turning;
            layer.boss = controller;
        }
        auto& input = engine::GameObject::create("Input").addComponent<hexring::InputManager>();
        input.SetState(hexring::StateEnum::BossState);
        ASSERT_EQ(input.CurrentStateEnum(), hexring::StateEnum::BossState);
    }

    std::uint64_t thrownBefore = 0;
};

// Landings of one frame come in no particular order: both sides are taken by generation, then x.
void expectLandings(std::vector<Landing> actual, std::vector<Landing> expected) {
    // Sorting both sides alike makes index i the same landing in each. Two of one generation must
    // differ in x for that, as Volcanic's first parts do at about -2.12 and 2.12.
    const auto order = [](const Landing& a, const Landing& b) {
        return a.generation != b.generation ? a.generation < b.generation : a.at.x < b.at.x;
    };
    std::sort(actual.begin(), actual.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    // Stops on a different count, because the loop below indexes both lists up to the expected
    // size.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].generation, expected[i].generation);
        EXPECT_NEAR(actual[i].at.x, expected[i].at.x, 1e-3f);
        EXPECT_NEAR(actual[i].at.y, expected[i].at.y, 1e-3f);
        EXPECT_NEAR(actual[i].at.z, expected[i].at.z, 1e-3f);
        EXPECT_NEAR(actual[i].power, expected[i].power, 1e-4f);
        EXPECT_NEAR(actual[i].radius, expected[i].radius, 1e-4f);
    }
}

// Generation 0 takes pure power plus the order's share times the multiplier (4 + 10 x 0.5); each
// part a share of its parent's. A pooled meteor comes back as fresh as it first was.
TEST_F(Meteors, LandAheadGenerationByGenerationAsTheTablesSay) {
    // A step of 3 at 45 degrees goes 3 x 0.7071 = 2.1213 along each of x and z.
    const float d = 3 * std::sqrt(0.5f);
    struct Case {
        const char* name;
        Elements element;
        MeteorLikeSpellProperties tables;
        std::vector<Landing> expected;
    };
    // Distances add up from landing to landing: 5, 5 + 3 = 8, 8 + 2 = 10. Powers run 9, 9 x 0.5 =
    // 4.5 and 4.5 x 0.25 = 1.125. The radius is taken as it stands in the list.
    const MeteorLikeSpellProperties perGeneration{{5, 3, 2}, {1, 0.5f, 0.25f}, {2, 1.5f, 1}};
    // In the second case the share of 0.5 weighs only on the order's part of the thrown meteor, 4
    // + 10 x 0.5 x 0.5 = 6.5, and from then on on the whole power of the parent: 3.25, then 1.625.
    for (const Case& c : {
             Case{"Single: three in a line", Elements::Earth, perGeneration,
                  {{0, {0, 0, 5}, 9, 2}, {1, {0, 0, 8}, 4.5f, 1.5f}, {2, {0, 0, 10}, 1.125f, 1}}},
             Case{"one value for every generation", Elements::Earth, {{4}, {0.5f}, {1.5f}},
                  {{0, {0, 0, 4}, 6.5f, 1.5f}, {1, {0, 0, 8}, 3.25f, 1.5f}, {2, {0, 0, 12}, 1.625f, 1.5f}}},
             Case{"DoubleRecursive: two at -45 and +45, each then straight ahead", Elements::Volcanic, perGeneration,
                  {{0, {0, 0, 5}, 9, 2},
                   {1, {-d, 0, 5 + d}, 4.5f, 1.5f},
                   {1, {d, 0, 5 + d}, 4.5f, 1.5f},
                   {2, {-d, 0, 7 + d}, 1.125f, 1},
                   {2, {d, 0, 7 + d}, 1.125f, 1}}},
         }) {
        SCOPED_TRACE(c.name);
        tables(c.tables);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            const std::uint64_t before = thrown();
            throwMeteor(c.element);
            expectLandings(landings(), c.expected);
            EXPECT_EQ(thrown() - before, 1u) << "parts are no throws";
        }
    }
    // Parts sound like the meteor that was thrown, once a landing: two rounds of 11 landings make
    // 22.
    EXPECT_EQ(throwSounds("meteor_explosion"), 2u * (3 + 3 + 5));
}

TEST_F(Meteors, AMeteorThatNeverSplitsLandsOnce) {
    withNoneSplitMeteor(Elements::Earth);
    tables({{5, 3, 2}, {1, 0.5f, 0.25f}, {2, 1.5f, 1}});
    throwMeteor(Elements::Earth);
    expectLandings(landings(), {{0, {0, 0, 5}, 9, 2}});
}

// Kept as the game has it: the landing sweeps its sphere 6 along +z, a capsule from `radius`
// behind the landing point to 6 + `radius` ahead of it.
TEST_F(Meteors, TheLandingHitsWhatTheSphereMeetsSweptSixAhead) {
    withNoneSplitMeteor(Elements::Earth);
    tables({{5}, {1}, {1}});
    struct Case {
        Vector3 at;
        bool hit;
    };
    // With distance 5 and radius 1 the sphere's centre runs from z 5 to 11, so its ends reach z 4
    // and 12. The cases sit just inside and just outside each limit: 4.05 and 3.9, 11.95 and 12.1,
    // and 0.95 and 1.05 to the side.
    const std::vector<Case> cases{{{0, 0, 4.05f}, true},  {{0, 0, 3.9f}, false}, {{0, 0, 11.95f}, true},
                                  {{0, 0, 12.1f}, false}, {{0.95f, 0, 8}, true}, {{1.05f, 0, 8}, false},
                                  {{0, 0.95f, 5}, true}};
    std::vector<Target*> targets;
    for (const Case& c : cases) {
        Target& t = target(c.at);
        // Shrinks the targets almost to points, so that those meant to miss do not touch the
        // capsule: the one at 3.9 reaches 3.91, short of 4.
        t.gameObject().getComponent<engine::SphereCollider>()->radius = 0.01f;
        targets.push_back(&t);
    }
    throwMeteor(Elements::Earth);
    landings();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(targets[i]->powers.size(), cases[i].hit ? 1u : 0u)
            << cases[i].at.x << ", " << cases[i].at.y << ", " << cases[i].at.z;
    }
}

// Every generation lands on the boss's turning part at height 0; with no boss it lands ahead.
TEST_F(Meteors, InTheBossFightEveryGenerationLandsOnTheBoss) {
    tables({{5, 3, 2}, {1, 0.5f, 0.25f}, {2, 1.5f, 1}});
    const Vector3 boss{3, 2, 20};
    bossFight(true, boss);
    throwMeteor(Elements::Volcanic);
    const auto landed = landings();
    ASSERT_EQ(landed.size(), 5u);
    // The boss's height of 2 is dropped, and the parts neither turn aside nor go on ahead: all
    // five, 1 + 2 + 2, come down at one point.
    for (const Landing& l : landed) EXPECT_LT(Vector3::distance(l.at, {3, 0, 20}), 1e-3f) << l.generation;
}

// The boss layer exists but has no boss, so the table distances hold again, 5 + 3 + 2 = 10 for the
// last landing, and looking for the boss must raise no exception.
TEST_F(Meteors, InTheBossStateWithoutABossTheyLandAheadAsOnTheCourse) {
    tables({{5, 3, 2}, {1, 0.5f, 0.25f}, {2, 1.5f, 1}});
    bossFight(false);
    throwMeteor(Elements::Earth);
    const auto landed = landings();
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_NEAR(landed.back().at.z, 10, 1e-3f);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

// A meteor whose element's evolved template is a flat shot makes no part, and spawns none.
TEST_F(Meteors, AMeteorWhoseEvolvedTemplateIsNoMeteorDoesNotSplit) {
    tables({{5, 3, 2}, {1, 0.5f, 0.25f}, {2, 1.5f, 1}});
    // The basic row now spawns a meteor, and the evolved row, where a meteor looks for its parts,
    // a flat shot. The throw has to be a ThrowBullet, as a ThrowEvolved would spawn the flat shot
    // itself.
    content.edit("Factory/FactoryPrefabs", [](engine::Json& table) {
        for (auto& row : table["elementPrefabPairs"]) {
            if (row["element"] == 16) row["prefab"] = "Factory/Projectiles/Meteor_Earth";
        }
        for (auto& row : table["elementEvolvedPrefabPairs"]) {
            if (row["element"] == 16) row["prefab"] = "Factory/Projectiles/Evolved_Fire";
        }
    });
    auto earth = derived({cards::Earth0});
    ASSERT_EQ(earth->elementType, Elements::Earth);
    ItemFactory::ThrowBullet({0, 1, 0}, Quaternion::identity(), stats(10, 4), *earth, 1);
    EXPECT_EQ(landings().size(), 1u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "is no meteor"), 1u);
    EXPECT_TRUE(e().world().findObjectsOfType<hexring::EvolvedBulletController>().empty());
    // An idle copy would mean that the template had been spawned and handed back; the check above
    // finds one that is still in the world.
    EXPECT_EQ(e().pool().idleCount(shipped("Factory/Projectiles/Evolved_Fire")), 0u) << "nothing left out of the pool";
}

// Bad remote data costs nothing but a log line.
TEST_F(Meteors, AnEmptyRemoteTableIsLoggedAndStoodInFor) {
    withNoneSplitMeteor(Elements::Earth);
    // Each empty list is reported by itself, hence three log lines, and 5, 1 and 1 stand in for
    // them: distance 5, power 4 + 10 x 0.5 x 1 = 9, radius 1.
    tables({{}, {}, {}});
    throwMeteor(Elements::Earth);
    expectLandings(landings(), {{0, {0, 0, 5}, 9, 1}});
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "is empty"), 3u);
}

}  // namespace
