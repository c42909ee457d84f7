/*
 * Pins down which callbacks a component receives, in what order and how often, as its object is
 * created, switched on and off, and destroyed. Recorder components write labelled entries into a
 * journal shared by the test, and each test compares that journal with the full expected sequence.
 * Waking and enabling happen at once, inside the call that causes them, while start and the frame
 * callbacks wait for step(). Destruction comes in two forms: destroy() waits for the end of the
 * frame, destroyImmediate() does not. Frame lengths are chosen to decide whether a fixed step
 * falls into a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace {

using testing_support::Recorder;
using Journal = std::vector<std::string>;

class Lifecycle : public testing_support::EngineFixture {
protected:
    Journal journal;
};

TEST_F(Lifecycle, CreatedObjectRunsCallbacksInFrameOrder) {
    auto& go = engine::GameObject::create("a");
    go.addComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a.awake", "a.onEnable"}));
    journal.clear();

    // 0.02 s is one whole fixed step, so fixedUpdate runs once, after start and before update.
    step(1, 0.02);
    EXPECT_EQ(journal, (Journal{"a.start", "a.fixedUpdate", "a.update", "a.lateUpdate"}));
    journal.clear();

    go.setActive(false);
    step();
    go.setActive(true);
    e().destroy(go);
    EXPECT_EQ(journal, (Journal{"a.onDisable", "a.onEnable"}));  // deferred: still alive this frame
    // The frame of 1/60 s above and this 0.001 s together make about 0.018 s, short of a fixed
    // step, so no fixedUpdate appears. The object still gets its update and lateUpdate before the
    // pending destroy is carried out.
    step(1, 0.001);
    EXPECT_EQ(journal, (Journal{"a.onDisable", "a.onEnable", "a.update", "a.lateUpdate", "a.onDisable", "a.onDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
    auto& go = engine::GameObject::create("a");
    go.setActive(false);
    // Added to an inactive object, the component does not wake yet. The later activations show
    // that awake runs once, on the first of them, while onEnable runs on each.
    auto& r = go.addComponent<Recorder>(journal, "a");
    r.recordFrames = false;
    step();
    EXPECT_TRUE(journal.empty());
    go.setActive(true);
    go.setActive(false);
    go.setActive(true);
    EXPECT_EQ(journal, (Journal{"a.awake", "a.onEnable", "a.onDisable", "a.onEnable"}));
}

TEST_F(Lifecycle, DisabledComponentWakesButStartsWhenFirstEnabled) {
    auto& go = engine::GameObject::create("a");
    auto& r = go.addComponent<Recorder>(journal, "a");
    // Keeps update, fixedUpdate and lateUpdate out of the journal, so the frames stepped below do
    // not bury the entries that matter. Start is still recorded.
    r.recordFrames = false;
    r.setEnabled(false);
    // Three frames pass without a start: it is not tied to waking but waits for the first frame in
    // which the component is enabled.
    step(3);
    EXPECT_EQ(journal, (Journal{"a.awake", "a.onEnable", "a.onDisable"}));
    journal.clear();
    r.setEnabled(true);
    step();
    EXPECT_EQ(journal, (Journal{"a.onEnable", "a.start"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    auto& spawner = engine::GameObject::create("s").addComponent<Recorder>(journal, "s");
    spawner.recordFrames = false;
    bool spawned = false;
    spawner.onUpdate = [&] {
        // onUpdate runs every frame, also with recordFrames off, so without this guard the second
        // frame would create another "b".
        if (spawned) return;
        spawned = true;
        engine::GameObject::create("b").addComponent<Recorder>(journal, "b").recordFrames = true;
    };
    step(1, 0.001);
    // "b" wakes inside the spawner's update but gets no lateUpdate in that same frame. It joins
    // the frame callbacks from the next one on, with start first.
    EXPECT_EQ(journal, (Journal{"s.awake", "s.onEnable", "s.start", "b.awake", "b.onEnable"}));
    journal.clear();
    step(1, 0.001);
    EXPECT_EQ(journal, (Journal{"b.start", "b.update", "b.lateUpdate"}));
}

TEST_F(Lifecycle, ParentsAndChildrenShareActivation) {
    auto& parent = engine::GameObject::create("p");
    auto& child = engine::GameObject::create("c");
    child.setParent(&parent);
    child.addComponent<Recorder>(journal, "c").recordFrames = false;
    parent.setActive(false);
    // activeSelf() is the child's own switch and stays on. activeInHierarchy() also takes the
    // parents into account, and it is this one that drives onDisable and onEnable.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    // Destroying the parent takes its children along: the child gets onDisable and then onDestroy
    // before the call returns.
    e().destroyImmediate(parent);
    EXPECT_EQ(journal, (Journal{"c.awake", "c.onEnable", "c.onDisable", "c.onEnable", "c.onDisable", "c.onDestroy"}));
    EXPECT_TRUE(child.isDestroyed());
}

TEST_F(Lifecycle, OnDestroyOnlyForComponentsThatWoke) {
    auto& go = engine::GameObject::create("a");
    go.setActive(false);
    go.addComponent<Recorder>(journal, "a");
    e().destroyImmediate(go);
    // A component that never woke gets no onDestroy either, so clean-up in onDestroy can count on
    // awake having run.
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, DestroyImmediateFromOwnAwakeIsSafe) {
    auto& go = engine::GameObject::create("a");
    engine::Ref<engine::GameObject> ref(go);
    go.setActive(false);
    auto& first = go.addComponent<Recorder>(journal, "first");
    go.addComponent<Recorder>(journal, "second");
    // Destroys the object while its components are being woken. "first" has woken and so gets
    // onDestroy, but never onEnable or onDisable; "second" is never woken at all.
    first.onAwake = [&] { e().destroyImmediate(go); };
    go.setActive(true);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (Journal{"first.awake", "first.onDestroy"}));
    // Runs a frame afterwards, to show that nothing of the destroyed object is still waiting in
    // the engine's lists.
    step();
}

TEST_F(Lifecycle, ThrowingCallbackIsLoggedAndFrameGoesOn) {
    auto& bad = engine::GameObject::create("bad").addComponent<Recorder>(journal, "bad");
    bad.recordFrames = false;
    bad.onUpdate = [] { throw std::runtime_error("boom in update"); };
    // Created after the throwing component, so its update would be the one lost if an exception
    // ended the frame.
    engine::GameObject::create("good").addComponent<Recorder>(journal, "good");
    journal.clear();
    step(2, 0.001);
    // One entry for each of the two frames: a component that throws is not switched off and is
    // called again next time.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "boom in update"), 2u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.update"), 2);
}

TEST_F(Lifecycle, RefsEmptyOnceDestroyed) {
    auto& go = engine::GameObject::create("a");
    auto& r = go.addComponent<Recorder>(journal, "a");
    engine::Ref<engine::GameObject> goRef(go);
    engine::Ref<Recorder> compRef(r);
    // A reference to a component converts to one of its base type and follows the same object, so
    // it empties along with the others.
    engine::Ref<engine::Component> baseRef = compRef;
    EXPECT_TRUE(goRef && compRef && baseRef);
    e().destroy(go);
    EXPECT_TRUE(goRef) << "a deferred destroy keeps the object until the end of the frame";
    step();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(baseRef == nullptr);
    // Two empty references compare equal even when their types differ.
    EXPECT_TRUE(compRef == goRef);
}

TEST_F(Lifecycle, RemovingAComponentAtRunTime) {
    auto& go = engine::GameObject::create("a");
    auto& r = go.addComponent<Recorder>(journal, "a");
    r.recordFrames = false;
    e().destroyImmediate(r);
    EXPECT_EQ(go.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal, (Journal{"a.awake", "a.onEnable", "a.onDisable", "a.onDestroy"}));
}

TEST_F(Lifecycle, PauseFocusAndQuitReachActiveComponents) {
    auto& active = engine::GameObject::create("on").addComponent<Recorder>(journal, "on");
    active.recordFrames = false;
    auto& off = engine::GameObject::create("off");
    off.addComponent<Recorder>(journal, "off").recordFrames = false;
    // Switched off before the messages are sent, so none of them reaches it and only "on" appears
    // in the journal.
    off.setActive(false);
    journal.clear();
    e().setApplicationPaused(true);
    e().setApplicationFocused(false);
    bool serviceTold = false;
    e().addQuittingHandler([&] { serviceTold = true; });
    e().quit();
    // The second call must add nothing: components hear of quitting once.
    e().quit();
    EXPECT_EQ(journal, (Journal{"on.pause(true)", "on.focus(false)", "on.quit"}));
    EXPECT_TRUE(serviceTold);
    EXPECT_FALSE(e().isPlaying());
}

}  // namespace
