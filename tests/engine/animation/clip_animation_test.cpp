/*
 * Plays a one-second clip on a small object tree in frames of 0.25 s and checks the pose, the clip
 * time and the calls made at event times. The fixture puts a ClipAnimation and an EventJournal on
 * one parent, so that the journal notes the calls while the curves turn the children. A test
 * starts play, moves time with frames() or step(), then reads the yaw or the journal's lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/clip_animation.h"
#include "engine/data/json_mapping.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/event_journal.h"

namespace {

using engine::ClipAnimation;
using engine::GameObject;
using engine::Json;
using testing_support::EventJournal;

// Two doors that swing open over a second, and say so at the end.
const char* kDoorClip = R"({"name": "open", "length": 1.0, "events": [{"time": 1.0, "functionName": "Opened"}],
  "curves": [
    {"path": "Left", "property": 1, "keys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0}},
                                             {"time": 1, "value": {"x": 0, "y": -90, "z": 0}}]},
    {"path": "Right", "property": 1, "keys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0}},
                                              {"time": 1, "value": {"x": 0, "y": 90, "z": 0}}]}]})";

class ClipAnimationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& doors = GameObject::create("Doors");
        // Left becomes child 0 and Right child 1, the order the calls to yaw() rely on. The names
        // must match the curves' paths.
        for (const char* side : {"Left", "Right"}) GameObject::create(side).setParent(&doors);
        journal = &doors.addComponent<EventJournal>();
        animation = &doors.addComponent<ClipAnimation>();
        animation->clip = engine::JsonMapping::read<engine::AnimationClip>(kDoorClip);
    }
    // The angle comes back in 0 to 360 degrees, so the left door's -90 reads as 270 and its
    // half-way -45 as 315.
    float yaw(int child) {
        return animation->gameObject().children().at(child)->transform().localRotation().eulerAngles().y;
    }
    void frames(int count, double dt) {
        for (int i = 0; i < count; ++i) {
            ++journal->frame;
            step(1, dt);
        }
    }

    EventJournal* journal = nullptr;
    ClipAnimation* animation = nullptr;
};

TEST_F(ClipAnimationTest, PlaysOnceToItsEndAndStopsPosedThere) {
    frames(3, 0.25);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(yaw(0), 0.0f, 1e-4f) << "nothing before it is played";

    animation->play();
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_DOUBLE_EQ(animation->length(), 1.0);
    frames(2, 0.25);
    EXPECT_NEAR(yaw(0), 315.0f, 1e-3f);
    EXPECT_NEAR(yaw(1), 45.0f, 1e-3f);
    frames(3, 0.25);  // past the end
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_DOUBLE_EQ(animation->time(), 1.0);
    EXPECT_NEAR(yaw(0), 270.0f, 1e-3f);
    EXPECT_NEAR(yaw(1), 90.0f, 1e-3f);
    frames(4, 0.25);
    // Play began after frame 3, so 1.0 s is reached in frame 7. The single line also shows that
    // later frames don't call it again.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"7:Opened"}));
}

TEST_F(ClipAnimationTest, PlayingAgainStartsOverAndStopHoldsThePose) {
    animation->play();
    frames(3, 0.25);
    animation->play();
    EXPECT_NEAR(yaw(1), 0.0f, 1e-3f) << "posed at the start at once";
    frames(1, 0.25);
    animation->stop();
    frames(8, 0.25);
    // One frame after the restart is a quarter of a linear turn: 90 * 0.25 = 22.5.
    EXPECT_NEAR(yaw(1), 22.5f, 1e-3f);
    EXPECT_TRUE(journal->lines.empty());
}

TEST_F(ClipAnimationTest, ALoopingClipCallsEachLoopAndWaitsWhileDisabled) {
    animation->clip.loop = true;
    animation->clip.events = {{0.5f, "Tick", ""}};
    animation->play();
    frames(5, 0.25);  // 1.25 s: ticks at 0.5
    animation->setEnabled(false);
    frames(10, 0.25);
    animation->setEnabled(true);
    frames(2, 0.25);  // to 1.75: the tick at 1.5
    // Frames 6 to 15 pass while it is disabled and add no time, so frame 16 goes from 1.25 to 1.5
    // and calls the second tick.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"2:Tick", "16:Tick"}));
    EXPECT_NEAR(yaw(1), 67.5f, 1e-3f);
}

TEST_F(ClipAnimationTest, ADocumentMayPlayItAutomatically) {
    Json door = Json::parse(R"({"name": "Gate", "children": [{"name": "Left"}, {"name": "Right"}],
      "components": [{"type": "ClipAnimation", "fields": {"playAutomatically": true, "speed": 2}}]})");
    door["components"][0]["fields"]["clip"] = Json::parse(kDoorClip);
    auto& gate = engine::ObjectDocument::instantiate(door);
    auto* clip = gate.getComponent<ClipAnimation>();
    ASSERT_NE(clip, nullptr);
    // At speed 2 this is 0.5 s of the clip, half of the right door's 90 degrees.
    step(1, 0.25);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_NEAR(gate.children().at(1)->transform().localRotation().eulerAngles().y, 45.0f, 1e-3f);
}

}  // namespace
