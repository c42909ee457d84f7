/*
 * Plays three short animations on a chest with one moving part and reads back which animation a
 * track is on, how far it has run and where the lid stands. Time moves only through step(), so
 * each expected position can be worked out from the curves' straight lines between two keys. The
 * tests cover the handover from one animation to the next, loops, replacing what plays, tracks
 * posing over each other, and refused names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/json_mapping.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/skeleton_view.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::SkeletonView;

// A lid that rises over a second ("open"), and two half-second loops that sway it ("sway") or
// spin the lock ("spin").
const char* kAnimations = R"([
  {"name": "open", "length": 1.0, "curves": [
    {"path": "Lid", "property": 0, "keys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0}},
                                            {"time": 1, "value": {"x": 0, "y": 100, "z": 0}}]}]},
  {"name": "sway", "length": 0.5, "curves": [
    {"path": "Lid", "property": 0, "keys": [{"time": 0, "value": {"x": 0, "y": 100, "z": 0}},
                                            {"time": 0.5, "value": {"x": 50, "y": 100, "z": 0}}]}]},
  {"name": "spin", "length": 0.5, "curves": [
    {"path": "Lid", "property": 0, "keys": [{"time": 0, "value": {"x": -10, "y": -10, "z": 0}},
                                            {"time": 0.5, "value": {"x": -10, "y": -10, "z": 0}}]}]}
])";

// The three animations move the same object to places that do not overlap: "open" keeps x at 0,
// "sway" keeps y at 100, and "spin" holds the lid at (-10, -10). The lid's position therefore
// tells which of them posed it last.
class SkeletonViewTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& chest = GameObject::create("Chest");
        lid = &GameObject::create("Lid");
        // The curves find their target by the path "Lid" below the object that carries the view,
        // so both the name and the parent matter.
        lid->setParent(&chest);
        view = &chest.addComponent<SkeletonView>();
        view->animations = engine::JsonMapping::read<std::vector<engine::AnimationClip>>(kAnimations);
    }
    engine::Vector3 lidAt() const { return lid->transform().localPosition(); }
    // An idle track has no entry and current() gives null; the placeholder lets tests compare
    // strings without checking for that first.
    std::string playing(int track = 0) const {
        const auto* entry = view->current(track);
        return entry ? entry->animation : std::string("(idle)");
    }

    GameObject* lid = nullptr;
    SkeletonView* view = nullptr;
};

// Walks one timeline through five moments; `now` carries on from case to case, so the cases must
// stay in rising order of time.
TEST_F(SkeletonViewTest, PlaysOnceThenTheQueuedLoopFromWhereTheFirstEnded) {
    ASSERT_TRUE(view->setAnimation(0, "open", false));
    ASSERT_TRUE(view->addAnimation(0, "sway", true));
    EXPECT_EQ(view->queued(0), 1u);
    struct Case {
        double at;
        const char* playing;
        float x, y;
    };
    // Frames of 0.125 s; "sway" takes over at 1.0 and then loops every 0.5 s.
    double now = 0.0;
    // "sway" starts at 1.0, so 1.25 is 0.25 s into it, half of its 0.5 s, and x is 25. At 1.75 it
    // is 0.75 s in, which wraps to 0.25 and gives 25 again; at 3.0 four whole cycles have passed
    // and x is back at 0.
    for (const Case& c : {Case{0.5, "open", 0.0f, 50.0f}, Case{1.0, "sway", 0.0f, 100.0f},
                          Case{1.25, "sway", 25.0f, 100.0f}, Case{1.75, "sway", 25.0f, 100.0f},
                          Case{3.0, "sway", 0.0f, 100.0f}}) {
        // The small margin keeps a rounding error in the sum from adding one frame too many.
        while (now < c.at - 1e-9) {
            step(1, 0.125);
            now += 0.125;
        }
        SCOPED_TRACE(c.at);
        EXPECT_EQ(playing(), c.playing);
        EXPECT_NEAR(lidAt().x, c.x, 1e-3f);
        EXPECT_NEAR(lidAt().y, c.y, 1e-3f);
    }
    // An animation leaves the queue when it becomes the current one.
    EXPECT_EQ(view->queued(0), 0u);
    EXPECT_TRUE(view->current(0)->loop);
}

TEST_F(SkeletonViewTest, AFrameAcrossTheEndCarriesItsRestIntoTheNextAnimation) {
    view->setAnimation(0, "open", false);
    view->addAnimation(0, "sway", true);
    // "open" uses 1.0 s of this single frame and the remaining 0.1 s goes to "sway", which moves x
    // by 50 in 0.5 s and so reaches 10.
    step(1, 1.1);
    EXPECT_EQ(playing(), "sway");
    EXPECT_NEAR(view->current(0)->time, 0.1, 1e-6);
    EXPECT_NEAR(lidAt().x, 10.0f, 1e-3f);
}

TEST_F(SkeletonViewTest, AQueuedAnimationWaitsForTheEndOfALoopsCycle) {
    view->setAnimation(0, "sway", true);
    step(1, 0.6);  // into the second cycle
    // Added at 0.6, while the second cycle runs from 0.5 to 1.0. At 0.9 the loop is still playing;
    // at 1.1 "open" has taken over and is 0.1 s in.
    view->addAnimation(0, "open", false);
    step(1, 0.3);
    EXPECT_EQ(playing(), "sway") << "the cycle ends at 1.0";
    step(1, 0.2);
    EXPECT_EQ(playing(), "open");
    EXPECT_NEAR(view->current(0)->time, 0.1, 1e-6);
    step(1, 5.0);
    EXPECT_EQ(playing(), "open") << "a finished animation holds its end";
    EXPECT_NEAR(lidAt().y, 100.0f, 1e-3f);
    // "open" is 5.1 s past its start here, 4.1 s beyond its length. That surplus must not be
    // passed on, so after one frame "sway" is at 0.125 and no further.
    view->addAnimation(0, "sway", true);
    step(1, 0.125);
    EXPECT_EQ(playing(), "sway") << "added after the end: it starts at once, not in the past";
    EXPECT_NEAR(view->current(0)->time, 0.125, 1e-6);
}

TEST_F(SkeletonViewTest, SettingAnAnimationDropsTheQueueAndPosesAtOnce) {
    view->setAnimation(0, "open", false);
    view->addAnimation(0, "sway", true);
    step(1, 0.5);
    view->setAnimation(0, "spin", true);
    EXPECT_EQ(view->queued(0), 0u);
    // Halfway through "open" x was 0, so -10 can only come from the new animation, with no step in
    // between.
    EXPECT_NEAR(lidAt().x, -10.0f, 1e-3f) << "posed before the next frame";
    // Three full cycles of "spin": had "sway" stayed in the queue, it would have taken over at the
    // end of the first.
    step(3, 0.5);
    EXPECT_EQ(playing(), "spin");
}

TEST_F(SkeletonViewTest, AddingToAnIdleTrackPlaysAtOnceAndHigherTracksPoseOver) {
    // Track 1 is filled before track 0, so the posing order checked below follows the track number
    // and not the order of the calls.
    view->addAnimation(1, "spin", true);
    view->addAnimation(0, "open", false);
    EXPECT_EQ(playing(0), "open");
    EXPECT_EQ(playing(1), "spin");
    step(1, 0.5);
    EXPECT_NEAR(lidAt().y, -10.0f, 1e-3f) << "track 1 poses after track 0";
    // With track 1 gone the lid shows track 0 again, which kept running underneath: 0.75 s into
    // "open" gives y = 75.
    view->clearTrack(1);
    step(1, 0.25);
    EXPECT_NEAR(lidAt().y, 75.0f, 1e-3f);
    EXPECT_EQ(playing(1), "(idle)");
}

TEST_F(SkeletonViewTest, DurationsAndUnknownNames) {
    EXPECT_FLOAT_EQ(view->duration("open"), 1.0f);
    EXPECT_FLOAT_EQ(view->duration("sway"), 0.5f);
    // Clears earlier entries so that the count at the end is exact: one error each from
    // duration(), setAnimation() and addAnimation().
    engine::Log::clear();
    EXPECT_FLOAT_EQ(view->duration("missing"), 0.0f);
    view->setAnimation(0, "open", false);
    // The name is checked before the track is touched; otherwise the refused call would already
    // have stopped "open".
    EXPECT_FALSE(view->setAnimation(0, "missing", true));
    EXPECT_FALSE(view->addAnimation(0, "missing", true));
    EXPECT_EQ(playing(), "open") << "a refused name leaves the track alone";
    EXPECT_EQ(view->queued(0), 0u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 3u);
}

}  // namespace
