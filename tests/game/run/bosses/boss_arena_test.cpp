/*
 * Checks how a boss arena picks its boss, lets the player in and limits the player's movement. The
 * arena is built from a JSON scene whose bosses are bare test components, and raising LevelCreated
 * makes the layer choose a boss from the beaten-boss count in the preferences. That choice must
 * therefore be stored before the signal is raised. The later fixtures add a player controller and
 * drive the run's input with a simulated pointer, measuring distances to the boss and to the
 * centre. The last tests call the clamping function and the joystick directly, without an arena.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/log.h"
#include "engine/scene/component_of.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/ui/pointer_driver.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/bosses/player_controller_boss.h"
#include "game/run/course/boss_layer.h"
#include "game/run/course/interactable_begin_boss_layer.h"
#include "game/run/states/boss_state.h"
#include "game/run/states/joystick.h"
#include "support/child_named.h"
#include "support/expect_near.h"
#include "support/run_fixture.h"

namespace {

using engine::Vector3;
using hexring::BossLayer;
using hexring::GameSignals;
using hexring::StateEnum;
using run_testing::StateChange;

// Adds nothing to the base controller except a component type, so the arena's JSON can place plain
// bosses that differ only in their bossId.
class TestBoss : public engine::ComponentOf<TestBoss, hexring::BossControllerBase> {
public:
    static constexpr auto fields() { return bossFields(); }
};
// The string is the name the JSON uses, both as a component "type" and after the # in
// "Mage#TestBoss". The two must match for the references to resolve.
const engine::ComponentType<TestBoss> testBossType("TestBoss");

// The arena 100 along the course: its centre at 120, the bosses at 130, the entry point at 110.
const char* kArena = R"({"name": "BossArena", "position": {"x": 0, "y": 0, "z": 100},
  "components": [{"type": "BossLayer", "fields": {"allBosses": ["Mage#TestBoss", "Valkyrie#TestBoss"],
                                                  "center": "Center", "vcam": "Cam#VirtualCamera"}}],
  "children": [
    {"name": "Center", "position": {"x": 0, "y": 0, "z": 20}},
    {"name": "Mage", "position": {"x": 0, "y": 0, "z": 30}, "components": [{"type": "TestBoss", "fields": {"bossId": "mage_01"}}]},
    {"name": "Valkyrie", "position": {"x": 0, "y": 0, "z": 30},
     "components": [{"type": "TestBoss", "fields": {"bossId": "valkyrie_01"}}]},
    {"name": "Cam", "components": [{"type": "VirtualCamera"},
                                   {"type": "VirtualCameraListenerLevelCreated", "fields": {"cameraName": "bossCam"}}]},
    {"name": "Entry", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
                                     {"type": "InteractableBeginBossLayer", "fields": {"target": "EntryPoint"}}]},
    {"name": "EntryPoint", "position": {"x": 0, "y": 0, "z": 10}}]})";

using testing_support::child;
using testing_support::expectNear;

class BossArena : public run_testing::RunTest {
protected:
    // The boss manager is built before the arena, and one step runs before a test raises any
    // signal, so the scene's components are in place when LevelCreated arrives.
    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
        build(R"({"name": "Bosses", "components": [{"type": "BossManager"}]})");
        arena = &build(kArena);
        step();
    }
    BossLayer& layer() { return *arena->getComponent<BossLayer>(); }
    engine::GameObject& boss(const char* name) { return child(*arena, name); }
    // Changes the stored count alone. The arena takes notice at the next LevelCreated, so call
    // this before raising it.
    void chapter(int bossesBeaten) { e().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, bossesBeaten); }

    // Points into the scene and does not own the object; valid once SetUp has run.
    engine::GameObject* arena = nullptr;
};

TEST_F(BossArena, EachLevelShowsTheChaptersBossAndAimsTheCamera) {
    struct Case {
        int chapter;
        const char* shown;
        const char* hidden;
    };
    // Chapter 9 expects the same boss as chapter 0, which covers a count that has run past the end
    // of the boss order.
    for (const Case& c : {Case{0, "Mage", "Valkyrie"}, Case{1, "Valkyrie", "Mage"}, Case{9, "Mage", "Valkyrie"}}) {
        SCOPED_TRACE(c.chapter);
        chapter(c.chapter);
        auto& cam = *child(*arena, "Cam").getComponent<engine::VirtualCamera>();
        // Switched on again for each case, so that finding it off below is the work of this raise
        // and not left over from the case before.
        cam.setEnabled(true);
        GameSignals::LevelCreated.raise();
        ASSERT_TRUE(layer().boss);
        EXPECT_EQ(&layer().boss->gameObject(), &boss(c.shown));
        EXPECT_TRUE(boss(c.shown).activeSelf());
        EXPECT_FALSE(boss(c.hidden).activeSelf());
        EXPECT_FALSE(cam.enabled());
        EXPECT_EQ(cam.follow.get(), playerObject);
        EXPECT_EQ(cam.lookAt.get(), &boss(c.shown));
    }
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

// The chapter's boss is the paladin, whom this arena cannot host.
TEST_F(BossArena, WithoutTheChaptersBossTheArenaKeepsItsFirstOrNone) {
    // Two bosses beaten makes paladin_01 the chapter's boss. No entry in the arena carries that
    // id, so the layer logs an error and falls back to the first entry of allBosses, the mage.
    chapter(2);
    GameSignals::LevelCreated.raise();
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no boss with the chapter's id \"paladin_01\"; it keeps mage_01"), 1u);
    EXPECT_EQ(&layer().boss->gameObject(), &boss("Mage"));
    EXPECT_TRUE(boss("Mage").activeSelf());
    EXPECT_FALSE(boss("Valkyrie").activeSelf());

    // With the list emptied there is no first entry to fall back on. The second raise must also
    // drop what the first one set, both the boss and the camera's look-at target.
    layer().allBosses.clear();
    GameSignals::LevelCreated.raise();
    EXPECT_FALSE(layer().boss);
    EXPECT_EQ(child(*arena, "Cam").getComponent<engine::VirtualCamera>()->lookAt.get(), nullptr);
}

TEST_F(BossArena, TheEntryWalksThePlayerInThenStartsTheFight) {
    GameSignals::StartGame();
    input().SetState(StateEnum::FinishState);
    // Two units off the middle and 60 short of the entry point at z 110, so both legs of the walk
    // have a distance to cover.
    playerObject->transform().setPosition({2, 0, 50});
    // Forgets the changes made while setting up, so the record starts with the one that
    // InteractEnter causes.
    changes.clear();
    auto& entry = *child(*arena, "Entry").getComponent<hexring::InteractableBeginBossLayer>();
    entry.InteractEnter();
    EXPECT_EQ(state(), StateEnum::EmptyState);
    // First to the middle of the course, then on to the entry point: 0.2 s and 0.3 s.
    int frames = 0;
    bool centredFirst = true;
    // The frame limit ends the loop if the fight never starts; the checks after it then fail
    // instead of the test hanging.
    while (state() != StateEnum::BossState && frames < 120) {
        step();
        ++frames;
        const Vector3 at = playerObject->transform().position();
        // Looks at every frame: any progress along the course while x is still off the middle
        // means the two legs overlapped or ran in the wrong order.
        if (at.z > 50.0f + 1e-4f && std::fabs(at.x) > 1e-4f) centredFirst = false;
    }
    EXPECT_TRUE(centredFirst);
    // The legs add up to 0.5 s, which is 30 frames at 60 a second, with one frame of slack for
    // where the state change falls.
    EXPECT_NEAR(frames, 30, 1);
    expectNear(playerObject->transform().position(), {0, 0, 110}, 1e-3f);
    EXPECT_EQ(changes, (std::vector<StateChange>{{StateEnum::FinishState, StateEnum::EmptyState},
                                                 {StateEnum::EmptyState, StateEnum::BossState}}));
    // Entering again once the fight is on must do nothing. Forty more frames outlast a whole walk,
    // so a second one would have added its state changes by then.
    entry.InteractEnter();
    step(40);
    EXPECT_EQ(changes.size(), 2u);
}

// The fight's player answers the look-up, as the boss fight will provide it.
class BossSteering : public BossArena {
protected:
    // The look-up is answered before LevelCreated and StartGame are raised. The tests enter
    // BossState themselves, after placing the player where they need it.
    void SetUp() override {
        BossArena::SetUp();
        fighter = &playerObject->addComponent<hexring::PlayerControllerBoss>();
        hexring::BossSignals::GetPlayerController.add(
            engine::Delegate<hexring::PlayerControllerBoss*()>::callable(this, [this] { return fighter; }));
        chapter(0);
        GameSignals::LevelCreated.raise();
        GameSignals::StartGame();
    }
    float toBoss() { return Vector3::distance(playerObject->transform().position(), boss("Mage").transform().position()); }
    float fromCentre() { return Vector3::distance(playerObject->transform().position(), child(*arena, "Center").transform().position()); }

    hexring::PlayerControllerBoss* fighter = nullptr;
};

TEST_F(BossSteering, PushingAtTheBossComesNoCloserThanTen) {
    playerObject->transform().setPosition({0, 0, 120});  // the centre, 10 from the boss
    input().SetState(StateEnum::BossState);
    engine::PointerDriver pointer(e());
    pointer.press({540, 500});
    pointer.moveTo({540, 800}, 3);  // straight up the screen: towards the boss
    // Keeps the smallest distance over all frames, since a check at the end alone would miss a
    // player who dips inside the limit and is pushed back out. The start is exactly 10 away, so
    // any net step forward breaks the rule.
    float nearest = toBoss();
    for (int frame = 0; frame < 120; ++frame) {
        pointer.wait();
        nearest = std::min(nearest, toBoss());
    }
    EXPECT_GE(nearest, 10.0f - 1e-3f);
    pointer.release();
}

TEST_F(BossSteering, PushingSidewaysStopsAtTheArenaEdge) {
    // Two short of the centre and 12 from the boss, so neither limit holds the player at the
    // start.
    playerObject->transform().setPosition({0, 0, 118});
    input().SetState(StateEnum::BossState);
    engine::PointerDriver pointer(e());
    pointer.press({540, 500});
    pointer.moveTo({900, 500}, 3);
    for (int frame = 0; frame < 600; ++frame) pointer.wait();
    EXPECT_NEAR(fromCentre(), 8.0f, 0.05f);
    // On a circle of radius 8, an x above 7 leaves at most about 3.9 along the course (the root of
    // 64 - 49), so the player really went sideways.
    EXPECT_GT(playerObject->transform().position().x, 7.0f);
    // Facing the boss.
    const Vector3 facing = playerObject->transform().forward();
    const Vector3 towards = (boss("Mage").transform().position() - playerObject->transform().position()).normalized();
    // A dot product above 0.999 allows less than three degrees between the two directions.
    EXPECT_GT(Vector3::dot(facing, towards), 0.999f);

    // Let go: the player stops where it is.
    pointer.release();
    // Thirty frames let any remaining motion run out before the resting place is noted; the next
    // 60 must not change it.
    step(30);
    const Vector3 rest = playerObject->transform().position();
    step(60);
    expectNear(playerObject->transform().position(), rest, 1e-3f);
}

TEST_F(BossSteering, WithoutABossTheJoystickMovesNothing) {
    // Taken away after LevelCreated has chosen it, so the fight state runs with an empty boss
    // reference.
    layer().boss.reset();
    playerObject->transform().setPosition({0, 0, 118});
    input().SetState(StateEnum::BossState);
    engine::PointerDriver pointer(e());
    pointer.press({540, 500});
    pointer.moveTo({900, 500}, 3);
    pointer.wait(30);
    expectNear(playerObject->transform().position(), {0, 0, 118}, 1e-6f);
}

TEST(KeepInArena, TheBossDistanceWinsOverTheRadius) {
    struct Case {
        Vector3 target;
        Vector3 boss;
        Vector3 kept;
    };
    // Positions are relative to the arena's centre. In the first case the target is 9 from the
    // boss and is pushed back by 1 to reach 10. In the second, 12 is cut to the radius of 8, which
    // is still about 12.8 from the boss. In the third there is no direction to push in.
    for (const Case& c : {Case{{0, 0, 1}, {0, 0, 10}, {0, 0, 0}},    // straight at the boss
                          Case{{12, 0, 0}, {0, 0, 10}, {8, 0, 0}},   // past the edge
                          Case{{0, 0, 5}, {0, 0, 5}, {0, 0, 5}},     // on the boss: stays
                          Case{{0, 0, -7}, {0, 0, 5}, {0, 0, -7}}}) {  // far enough already
        const Vector3 kept = hexring::BossState::KeepInArena(c.target, c.boss);
        expectNear(kept, c.kept, 1e-4f);
    }
}

class JoystickTest : public run_testing::RunTest {
protected:
    // The input surface is built and stepped before the pad is created, and the pad gets a step of
    // its own before a test uses it.
    void SetUp() override {
        RunTest::SetUp();
        build(run_testing::kInputSurface);
        step();
        stick = engine::ObjectDocument::instantiate(engine::Json::parse(R"({"name": "Pad", "components": [{"type": "RectTransform"}, {"type": "Joystick", "fields": {"joystickHandle": "Handle"}}], "children": [{"name": "Handle", "components": [{"type": "RectTransform"}]}]})"))
                    .getComponent<hexring::Joystick>();
        step();
    }
    Vector3 handle() { return stick->joystickHandle->transform().position(); }
    Vector3 base() { return stick->transform().position(); }

    hexring::Joystick* stick = nullptr;
};

TEST_F(JoystickTest, TheHandleStaysWithinReachAndTheAxisIsAUnitVector) {
    // The stick is hidden by a zero scale rather than by being deactivated; SetJoystickPosition
    // brings it to full size.
    EXPECT_EQ(stick->transform().localScale(), Vector3::zero());
    EXPECT_EQ(stick->GetAxis(), Vector3::zero());
    stick->SetJoystickPosition({500, 500});
    EXPECT_EQ(stick->transform().localScale(), Vector3::one());
    struct Case {
        engine::Vector2 pointer;
        Vector3 handleAt;
    };
    // The handle reaches 150 from the base at (500, 500). A pointer 300 to the right is held at
    // 650, one 30 up is followed exactly, and the offset (-90, -120) is just 150 long and so is
    // kept. The axis has length 1 each time, so it tells direction and not how far the stick is
    // pushed.
    for (const Case& c : {Case{{800, 500}, {650, 500, 0}}, Case{{500, 530}, {500, 530, 0}}, Case{{410, 380}, {410, 380, 0}}}) {
        stick->SetJoystickHandlePosition(c.pointer);
        expectNear(handle(), c.handleAt, 1e-3f);
        EXPECT_NEAR(stick->GetAxis().magnitude(), 1.0f, 1e-5f);
    }
    expectNear(base(), {500, 500, 0}, 1e-3f);
    stick->ResetJoystick();
    EXPECT_EQ(stick->GetAxis(), Vector3::zero());
    EXPECT_EQ(stick->transform().localScale(), Vector3::zero());
}

// Unpinned, the handle goes all the way to the finger and the base is drawn after it, staying the
// reach of 150 behind: 900 - 150 = 750.
TEST_F(JoystickTest, AnUnpinnedBaseTrailsTheFinger) {
    stick->isPinned = false;
    stick->SetJoystickPosition({500, 500});
    stick->SetJoystickHandlePosition({900, 500});
    expectNear(handle(), {900, 500, 0}, 1e-3f);
    expectNear(base(), {750, 500, 0}, 1e-3f);
}

}  // namespace
