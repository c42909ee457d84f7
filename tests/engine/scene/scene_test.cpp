/*
 * Exercises scene loading, component lookup, transform parenting, tags and layers on a running
 * engine. Two registered scenes each spawn one Recorder, which writes its lifecycle calls into the
 * shared journal, so a load can be checked as an exact sequence of strings. Loads are only
 * requested by the call and happen in step(), which is why the tests step before they look at the
 * result. Tests clear the journal after setup so that only the calls under test remain.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace {

using testing_support::Recorder;
using Journal = std::vector<std::string>;

// Two empty component types, so that a lookup can succeed only by type and not by any content.
class Marker : public engine::Component {};
class OtherMarker : public engine::Component {};

class Scenes : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registration order gives the build index: "first" is 0 and "second" is 1. The callback
        // fills the scene when it is loaded, so a reload spawns a new recorder.
        e().scenes().registerScene("first", [this](engine::Scene&) { spawn("first"); });
        e().scenes().registerScene("second", [this](engine::Scene&) { spawn("second"); });
    }
    void spawn(const std::string& label) {
        // Per-frame entries are switched off, since they would break the exact journal
        // comparisons.
        engine::GameObject::create(label).addComponent<Recorder>(journal, label).recordFrames = false;
    }
    Journal journal;
};

TEST_F(Scenes, SingleLoadDestroysTheOldSceneCompletelyFirst) {
    e().startUp();
    ASSERT_EQ(e().scenes().activeScene().name(), "first");
    auto& kept = engine::GameObject::create("kept");
    kept.addComponent<Recorder>(journal, "kept").recordFrames = false;
    kept.dontDestroyOnLoad();
    step();
    // Drops the awake and enable entries of "first" and "kept", leaving the journal to the load
    // alone.
    journal.clear();

    EXPECT_TRUE(e().scenes().loadScene("second"));
    EXPECT_TRUE(journal.empty()) << "a requested load waits for the end of the frame";
    step();
    // The old object is disabled and destroyed before the new one awakes, and "kept" adds no entry
    // because the load does not touch it.
    EXPECT_EQ(journal, (Journal{"first.onDisable", "first.onDestroy", "second.awake", "second.onEnable"}));
    EXPECT_EQ(e().scenes().activeScene().name(), "second");
    EXPECT_EQ(e().scenes().activeScene().buildIndex(), 1);
    EXPECT_FALSE(kept.isDestroyed());
    EXPECT_EQ(kept.scene(), &e().scenes().persistentScene());
}

// An object kept under a surviving parent comes back into the playing scene as one of its roots,
// and goes with that scene's next load.
TEST_F(Scenes, AnObjectMovedIntoTheActiveSceneLeavesItsParentAndGoesWithTheScene) {
    e().startUp();
    auto& holder = engine::GameObject::create("holder");
    holder.dontDestroyOnLoad();
    holder.transform().setPosition({0, 5, 0});
    auto& child = engine::GameObject::create("child");
    // Parenting keeps the world position here, so the local position is set afterwards: (0, 5, 0)
    // + (1, 0, 0) gives the world place (1, 5, 0) checked below.
    child.setParent(&holder);
    child.transform().setLocalPosition({1, 0, 0});
    child.addComponent<Recorder>(journal, "child").recordFrames = false;
    // The child was created in the active scene and came over only by being put under the holder.
    ASSERT_EQ(child.scene(), &e().scenes().persistentScene());
    journal.clear();

    child.moveToScene(e().scenes().activeScene());
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_EQ(child.scene(), &e().scenes().activeScene());
    EXPECT_EQ(child.transform().position(), engine::Vector3(1, 5, 0)) << "its world place stays";
    EXPECT_TRUE(holder.children().empty());
    EXPECT_TRUE(journal.empty()) << "it was active and stays active";

    // The load destroys the child, so its plain reference must not be used after the step; the Ref
    // can still be asked and turns empty.
    const engine::Ref<engine::GameObject> moved(child);
    EXPECT_TRUE(e().scenes().loadScene("second"));
    step();
    EXPECT_FALSE(moved);
    EXPECT_FALSE(holder.isDestroyed());
}

TEST_F(Scenes, AsyncLoadReportsProgressThenDone) {
    e().startUp();
    auto op = e().scenes().loadSceneAsync(1);
    ASSERT_TRUE(op);
    // Starts below any valid progress, so the first comparison passes even at 0.
    float last = -1.0f;
    int frames = 0;
    // The limit of 100 frames turns a load that never finishes into a failure instead of a hang.
    while (!op->isDone() && frames < 100) {
        EXPECT_GE(op->progress(), last);
        // Progress stays at or below 0.9 until the operation is done and reads 1 only then, with
        // the old scene active the whole time.
        EXPECT_LE(op->progress(), 0.9f);
        last = op->progress();
        EXPECT_EQ(e().scenes().activeScene().name(), "first");
        step();
        ++frames;
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_GT(frames, 1);
    EXPECT_EQ(e().scenes().activeScene().name(), "second");
}

TEST_F(Scenes, ReloadByNameAndUnknownScenes) {
    e().startUp();
    step();
    journal.clear();
    EXPECT_TRUE(e().scenes().loadScene(e().scenes().activeScene().name()));
    step();
    // Loading the active scene by its own name is a real reload: the old object goes and a new one
    // awakes.
    EXPECT_EQ(journal, (Journal{"first.onDisable", "first.onDestroy", "first.awake", "first.onEnable"}));
    EXPECT_FALSE(e().scenes().loadScene("nowhere"));
    // Only indices 0 and 1 are registered, so 7 yields no operation. Both refusals log an error,
    // which makes the count of two.
    EXPECT_FALSE(e().scenes().loadSceneAsync(7));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 2u);
}

TEST_F(Scenes, FindingComponents) {
    auto& root = engine::GameObject::create("root");
    auto& child = engine::GameObject::create("child");
    auto& grandchild = engine::GameObject::create("grandchild");
    child.setParent(&root);
    grandchild.setParent(&child);
    // The markers sit at opposite ends of the chain, so one is reached only by searching down and
    // the other only by searching up.
    auto& deep = grandchild.addComponent<Marker>();
    auto& top = root.addComponent<OtherMarker>();

    EXPECT_EQ(root.getComponentInChildren<Marker>(), &deep);
    EXPECT_EQ(grandchild.getComponentInParent<OtherMarker>(), &top);
    EXPECT_EQ(root.getComponent<Marker>(), nullptr);
    EXPECT_EQ(e().findObjectOfType<Marker>(), &deep);

    // Switching off the middle object makes the grandchild inactive too, though its own flag is
    // untouched; searches then skip it unless passed true.
    child.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>(true), &deep);
    EXPECT_EQ(root.getComponentsInChildren<Marker>().size(), 0u);
    EXPECT_EQ(root.getComponentsInChildren<Marker>(true).size(), 1u);
    EXPECT_EQ(e().findObjectOfType<Marker>(), nullptr);
    // The upward search starts from an inactive object and still succeeds, because the root that
    // holds the component is active. Once the root is off, it takes true to find it.
    EXPECT_EQ(grandchild.getComponentInParent<OtherMarker>(), &top);
    root.setActive(false);
    EXPECT_EQ(grandchild.getComponentInParent<OtherMarker>(), nullptr);
    EXPECT_EQ(grandchild.getComponentInParent<OtherMarker>(true), &top);
}

TEST_F(Scenes, TransformsFollowTheirParents) {
    auto& parent = engine::GameObject::create("p");
    auto& child = engine::GameObject::create("c");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalRotation(engine::Quaternion::angleAxis(90, engine::Vector3::up()));
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setPosition({10, 0, 2});
    child.setParent(&parent);  // world position stays
    auto p = child.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.z, 2, 1e-5);
    auto local = child.transform().localPosition();
    // A 90 degree yaw points the parent's right along world -z, so the world offset (0, 0, 2) lies
    // at -2 on its x axis, and the scale of 2 halves that to -1.
    EXPECT_NEAR(local.x, -1, 1e-5);  // 2 units ahead in world is 1 unit to the parent's left
    EXPECT_NEAR(local.z, 0, 1e-5);
    parent.transform().setPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 0, 1e-5);
    EXPECT_NEAR(child.transform().position().z, 2, 1e-5);
}

TEST_F(Scenes, TagsAndLayers) {
    auto& go = engine::GameObject::create("a");
    EXPECT_TRUE(go.compareTag("Untagged"));
    go.setTag("Platform");
    go.setLayer(6);
    // Layer 40 is refused with one logged error and the object keeps layer 6.
    go.setLayer(40);
    EXPECT_TRUE(go.compareTag("Platform"));
    EXPECT_EQ(go.layer(), 6);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "layer"), 1u);
}

}  // namespace
