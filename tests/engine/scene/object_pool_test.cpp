/*
 * Checks a pool that lends out copies of a template and takes them back for reuse. spawn() hands
 * out an idle copy if there is one and otherwise makes a new one; despawn() switches the copy off
 * and parks it under a holder object in the persistent scene. Each lending raises the copy's
 * generation number, and a despawn that names an older number is ignored, so code left over from
 * an earlier lending cannot take the copy from its new user. Tests tell reused copies from new
 * ones by address, by generation, and by the counters of a probe component.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/data/template.h"
#include "engine/scene/component_of.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scene.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// Counts its lifecycle, so a test can tell a reused copy from a fresh one.
class PoolProbe : public engine::ComponentOf<PoolProbe> {
public:
    int power = 0;
    int awakes = 0;
    int enables = 0;
    int disables = 0;
    // Only `power` is listed, so it is what documents can set and what copies carry over. The
    // counters are left out and begin at 0 in a new copy, although the original has already woken
    // once.
    static constexpr auto fields() { return std::make_tuple(engine::field("power", &PoolProbe::power)); }

protected:
    void awake() override { ++awakes; }
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};

// Ties the name "PoolProbe" to the class for documents that mention it. As a constant at namespace
// scope it exists before any test runs.
const engine::ComponentType<PoolProbe> probeType("PoolProbe");

// Positions have gone through rotations and scales, so they are compared by distance and not for
// equality.
bool near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; }

class Pool : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().resources().setRoot(content.root());
        // Templates in a scene are usually kept switched off.
        original = &GameObject::create("Spark");
        // 7 differs from the default of 0, so finding it in a copy proves the value was carried
        // over.
        original->addComponent<PoolProbe>().power = 7;
        auto& child = GameObject::create("Glow");
        child.setParent(original, false);
        original->setActive(false);
    }

    engine::ObjectPool& pool() { return e().pool(); }
    GameObject& spawn(GameObject* parent = nullptr, Vector3 at = {}) {
        return pool().spawn(*original, at, Quaternion::identity(), parent);
    }
    // Climbs the parents and goes by the holder's name. It starts at the parent, so the holder
    // itself does not count as being inside.
    static bool inHolder(const GameObject& o) {
        for (const GameObject* p = o.parent(); p; p = p->parent()) {
            if (p->name() == engine::ObjectPool::holderName) return true;
        }
        return false;
    }

    testing_support::ContentFolder content;
    GameObject* original = nullptr;
};

TEST_F(Pool, SpawnsAFullCopyAtAWorldPlaceUnderAParent) {
    auto& parent = GameObject::create("Parent");
    // The parent is moved, turned and doubled in size so that world and local placement differ.
    // Taken as local, the height of 2 would end up at 4.
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quaternion::euler(0, 90, 0));
    parent.transform().setLocalScale({2, 2, 2});
    const Quaternion turn = Quaternion::euler(0, 45, 0);

    auto& copy = pool().spawn(*original, {1, 2, 3}, turn, &parent);
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_TRUE(near(copy.transform().position(), {1, 2, 3}));
    EXPECT_LT(Quaternion::angle(copy.transform().rotation(), turn), 0.01f);
    EXPECT_TRUE(copy.activeInHierarchy()) << "a copy of a switched-off template is lent out active";
    ASSERT_NE(copy.getComponent<PoolProbe>(), nullptr);
    EXPECT_EQ(copy.getComponent<PoolProbe>()->power, 7);
    ASSERT_EQ(copy.children().size(), 1u);
    EXPECT_EQ(copy.children()[0]->name(), "Glow");
    EXPECT_EQ(pool().generation(copy), 1u);

    // Without a parent the copy becomes a root of the active scene.
    auto& loose = spawn(nullptr, {0, 5, 0});
    EXPECT_EQ(loose.parent(), nullptr);
    EXPECT_EQ(loose.scene(), &e().scenes().activeScene());
    EXPECT_TRUE(near(loose.transform().position(), {0, 5, 0}));
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 0u);
}

TEST_F(Pool, DespawningTwiceTakesItBackOnce) {
    auto& copy = spawn();
    auto* probe = copy.getComponent<PoolProbe>();
    pool().despawn(copy);
    pool().despawn(copy);
    step();

    EXPECT_FALSE(copy.isDestroyed());
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(inHolder(copy));
    EXPECT_EQ(copy.root().scene(), &e().scenes().persistentScene());
    EXPECT_EQ(probe->disables, 1);
    // The second despawn must not list the copy again, or two later spawns would be given the same
    // object. It shows up only as an Info entry, not as a warning.
    EXPECT_EQ(pool().idleCount(*original), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Info, "already back"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Warning) + engine::Log::count(LogLevel::Error), 0u);
}

TEST_F(Pool, ReusesAnIdleCopyAsIfItWereNew) {
    auto& parent = GameObject::create("Parent");
    auto& first = spawn(&parent, {1, 0, 0});
    first.transform().setLocalScale({0, 0, 0});  // tweened away before it went back
    pool().despawn(first);

    auto& again = spawn(nullptr, {0, 0, 9});
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.activeInHierarchy());
    EXPECT_EQ(again.parent(), nullptr);
    EXPECT_EQ(again.scene(), &e().scenes().activeScene()) << "at the root of the active scene, not the holder's";
    EXPECT_TRUE(near(again.transform().position(), {0, 0, 9}));
    // A reused copy gets its scale back from the template; otherwise the one shrunk to nothing
    // above would come back invisible.
    EXPECT_EQ(again.transform().localScale(), Vector3::one());
    auto* probe = again.getComponent<PoolProbe>();
    // One awake and two enables show that this is the old copy switched on again, not a new one.
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->enables, 2);
    EXPECT_EQ(pool().idleCount(*original), 0u);

    // Idle copies belong to their own template only.
    auto& other = GameObject::create("Other");
    pool().despawn(again);
    auto& otherCopy = pool().spawn(other, {}, Quaternion::identity());
    EXPECT_NE(&otherCopy, &again);
    EXPECT_EQ(pool().idleCount(*original), 1u);

    // A copy that died while idle is skipped, not handed out.
    e().destroyImmediate(again);
    auto& fresh = spawn();
    EXPECT_NE(fresh.getComponent<PoolProbe>(), nullptr);
    // Generation 1 marks a new copy. The destroyed one had been lent twice already and would have
    // come back as 3.
    EXPECT_EQ(pool().generation(fresh), 1u);
}

TEST_F(Pool, GenerationsTellALateFlowItsCopyWasLentAgain) {
    auto& copy = spawn();
    const Ref<GameObject> held(copy);
    // A flow that holds a copy for a while keeps this number next to the reference. The reference
    // alone cannot tell it that the copy has since been lent to someone else, as the object is
    // still the same.
    const auto lent = pool().generation(copy);
    EXPECT_EQ(lent, 1u);
    pool().despawn(held, lent);
    EXPECT_FALSE(pool().isOut(copy, lent));

    auto& again = spawn();
    ASSERT_EQ(&again, &copy);
    EXPECT_EQ(pool().generation(again), 2u);
    EXPECT_TRUE(pool().isOut(again, 2));

    pool().despawn(held, lent);  // the first flow, late
    EXPECT_TRUE(again.activeSelf()) << "a stale despawn leaves the new lending alone";
    EXPECT_TRUE(pool().isOut(again, 2));
    pool().despawn(held, 2);
    EXPECT_FALSE(again.activeSelf());

    // 0 is the answer for an object that is not the pool's, which leaves 1 for the first lending.
    // The template itself counts as such an object.
    EXPECT_EQ(pool().generation(*original), 0u);
    EXPECT_FALSE(pool().isPooled(*original));
}

TEST_F(Pool, ManyCopiesComeBackAndGoOutAgainWithoutLoss) {
    constexpr int n = 300;  // several bins' worth
    std::set<GameObject*> made;
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(&spawn());
    made.insert(out.begin(), out.end());
    for (int round = 0; round < 3; ++round) {
        for (auto* o : out) pool().despawn(*o);
        EXPECT_EQ(pool().idleCount(*original), static_cast<std::size_t>(n));
        // Half go out again, the rest wait; then all go out.
        out.clear();
        for (int i = 0; i < n / 2; ++i) out.push_back(&spawn());
        // Of the 150 lent out, 75 go back, so 150 + 75 = 225 are idle. The loop below asks for
        // just those 225 to reach 300 again, which leaves none.
        for (int i = 0; i < n / 4; ++i) pool().despawn(*out[static_cast<std::size_t>(i)]);
        // The first quarter was just returned, and the pool may lend those copies again, so they
        // must leave the list before it is refilled.
        out.erase(out.begin(), out.begin() + n / 4);
        while (static_cast<int>(out.size()) < n) out.push_back(&spawn());
        EXPECT_EQ(pool().idleCount(*original), 0u);
    }
    // Equal sets of 300 show both that no copy was lent twice at once and that no new one was made
    // in the three rounds.
    EXPECT_EQ(std::set<GameObject*>(out.begin(), out.end()), made) << "every copy reused, none made twice";
    step();
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 0u);
}

TEST_F(Pool, ASceneLoadTakesTheCopiesThatWereOut) {
    e().scenes().registerScene("first", [](engine::Scene&) { GameObject::create("Course"); });
    e().scenes().registerScene("second", [](engine::Scene&) {});
    // The template has to survive the load too, as it is spawned from again afterwards.
    original->dontDestroyOnLoad();
    e().startUp();

    GameObject* course = e().scenes().activeScene().roots().front().get();
    ASSERT_EQ(course->name(), "Course");
    const Ref<GameObject> underCourse(spawn(course));
    const Ref<GameObject> atRoot(spawn());
    auto& waiting = spawn();
    pool().despawn(waiting);
    // This copy has been in the holder, which survives loads. Once lent out it has to belong to
    // the active scene again, or it would outlive the scene it was used in.
    const Ref<GameObject> reusedAtRoot(spawn());  // from the holder to the scene's root
    ASSERT_EQ(reusedAtRoot.get(), &waiting);
    auto& idle = spawn();
    pool().despawn(idle);

    ASSERT_TRUE(e().scenes().loadScene("second"));
    step();
    EXPECT_FALSE(underCourse);
    EXPECT_FALSE(atRoot);
    EXPECT_FALSE(reusedAtRoot);
    EXPECT_FALSE(idle.isDestroyed()) << "idle copies wait in the holder, which survives loads";

    // Both references are empty by now. Giving them back does nothing and logs no warning, so a
    // flow that outlives its scene need not check first.
    pool().despawn(underCourse);
    pool().despawn(atRoot, 1);
    EXPECT_EQ(&spawn(), &idle);
    // The idle copy was lent once before the load, so its count goes on to 2.
    EXPECT_EQ(pool().generation(idle), 2u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error) + engine::Log::count(LogLevel::Warning), 0u);
}

TEST_F(Pool, WhatDidNotComeFromThePoolIsDestroyed) {
    const Ref<GameObject> stranger(GameObject::create("Stranger"));
    const Ref<GameObject> copy(spawn());
    // The child of a copy is not itself known to the pool, so despawning it is treated just like
    // despawning the stranger: both are destroyed at the end of the frame, while the copy lives
    // on.
    const Ref<GameObject> part(*copy->children().at(0));
    pool().despawn(*stranger);
    pool().despawn(*part);  // part of a copy, not a copy
    step();
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(part);
    EXPECT_TRUE(copy);
    EXPECT_EQ(engine::Log::count(LogLevel::Info, "did not come from the pool"), 2u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 0u);
}

TEST_F(Pool, TemplateAssetsAreKeyedByTheirIdentity) {
    content.write("Fx/Puff", R"({"name": "Puff", "scale": {"x": 2, "y": 2, "z": 2},
        "components": [{"type": "PoolProbe", "fields": {"power": 3}}]})");
    // Spawning by path returns a pointer because the template may not load; spawning from an
    // object returns a reference.
    auto* puff = pool().spawn("Fx/Puff", {0, 1, 0}, Quaternion::identity());
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->name(), "Puff(Clone)");
    EXPECT_EQ(puff->getComponent<PoolProbe>()->power, 3);
    EXPECT_EQ(puff->transform().localScale(), (Vector3{2, 2, 2}));
    puff->transform().setLocalScale(Vector3::one());
    pool().despawn(*puff);

    const auto* asset = e().resources().load<engine::Template>("Fx/Puff");
    ASSERT_NE(asset, nullptr);
    // The copy was spawned by path, yet it is counted under the loaded asset. Both ways in share
    // one set of idle copies.
    EXPECT_EQ(pool().idleCount(*asset), 1u);
    auto& again = pool().spawn(*asset, {}, Quaternion::identity());
    EXPECT_EQ(&again, puff);
    // The copy was set to a scale of 1 before it went back. What returns is the template's 2, not
    // a general default of 1.
    EXPECT_EQ(again.transform().localScale(), (Vector3{2, 2, 2})) << "the template's own scale comes back";

    // A path with no template behind it gives null and an error that names the path.
    EXPECT_EQ(pool().spawn("Fx/Nothing", {}, Quaternion::identity()), nullptr);
    EXPECT_GE(engine::Log::count(LogLevel::Error, "Fx/Nothing"), 1u);
}

TEST_F(Pool, ALostHolderIsMadeAgain) {
    auto& copy = spawn();
    pool().despawn(copy);
    const Ref<GameObject> held(copy);
    // Destroying the holder takes the idle copies inside it along, so the pool is left with an
    // entry for a copy that no longer exists.
    e().destroyImmediate(pool().holder());
    EXPECT_FALSE(held);
    auto& fresh = spawn();
    EXPECT_NE(&fresh, &copy);
    pool().despawn(fresh);
    EXPECT_TRUE(inHolder(fresh));
    // The count is 1, not 2: the copy lost with the old holder is not counted.
    EXPECT_EQ(pool().idleCount(*original), 1u);
}

}  // namespace
