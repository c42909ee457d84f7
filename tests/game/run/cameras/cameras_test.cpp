/*
 * Drives the run scene's cameras and backdrop through state changes and signals, then reads back
 * what ended up enabled, live, coloured or logged. One fixture adds a main camera and three
 * virtual cameras, whose listeners register with the camera manager under a name; setting a state
 * makes the manager switch between those names. The other fixture has a boss manager and a saved
 * chapter, from which the scenery and the sky are chosen. Scenery is checked after the
 * level-created signal, the sky after its first step and again when a boss's end animation starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ext_task.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/camera_noise.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/assets/boss_order_remote_config.h"
#include "game/foundation/config/first_remote_config.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/cameras/camera_manager.h"
#include "game/run/cameras/skybox_swapper.h"
#include "game/run/cameras/virtual_camera_listener.h"
#include "support/child_named.h"
#include "support/run_fixture.h"

namespace {

using hexring::CameraManager;
using hexring::GameSignals;
using hexring::StateEnum;

// The game scene's main camera and its three cameras; only the first starts live.
const char* kCameras = R"({"name": "Cameras", "children": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraBrain"},
     {"type": "EnvironmentMainCameraColor", "fields": {"colorPerBoss": [
        {"r": 1, "g": 0, "b": 0, "a": 1}, {"r": 0, "g": 1, "b": 0, "a": 1}, {"r": 0, "g": 0, "b": 1, "a": 1}]}}]},
  {"name": "default", "components": [{"type": "VirtualCamera"}, {"type": "CameraNoise"},
     {"type": "VirtualCameraListener", "fields": {"cameraName": "default", "initCam": true}}]},
  {"name": "finishstate", "components": [{"type": "VirtualCamera", "enabled": false},
     {"type": "VirtualCameraListener", "fields": {"cameraName": "finishstate"}}]},
  {"name": "bossCam", "components": [{"type": "VirtualCamera", "enabled": false},
     {"type": "VirtualCameraListener", "fields": {"cameraName": "bossCam"}}]}]})";

class Cameras : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
        cameras = &build(kCameras);
        step();
    }
    // Looked up afresh at each call and dereferenced unchecked, so a manager must be on record
    // when this is used.
    CameraManager& manager() { return *CameraManager::Instance(); }
    engine::VirtualCamera& cam(const std::string& name) {
        return *testing_support::child(*cameras, name).getComponent<engine::VirtualCamera>();
    }
    // The names of the enabled virtual cameras among the registered ones.
    std::vector<std::string> enabled() {
        std::vector<std::string> names;
        for (const auto& listener : manager().allVirtualCameras()) {
            // An entry whose listener or camera is null is passed over, so a camera that has gone
            // counts as not enabled.
            if (listener && listener->virtualCamera && listener->virtualCamera->enabled()) names.push_back(listener->cameraName);
        }
        return names;
    }
    std::string live() {
        // With no live camera the answer is an empty name, so a comparison fails with a readable
        // message instead of crashing.
        auto* camera = e().cameras().liveCamera();
        return camera ? camera->gameObject().name() : "";
    }

    engine::GameObject* cameras = nullptr;
};

// Every state picks its camera, and the one it picks is the only one on.
TEST_F(Cameras, ExactlyOneCameraIsLiveThroughTheStates) {
    EXPECT_EQ(enabled(), (std::vector<std::string>{"default"}));
    struct Case {
        StateEnum state;
        const char* camera;
    };
    for (const Case& c : {Case{StateEnum::RunState, "default"}, Case{StateEnum::FinishState, "finishstate"},
                          Case{StateEnum::BossState, "bossCam"}, Case{StateEnum::RunState, "default"}}) {
        SCOPED_TRACE(c.camera);
        input().SetState(c.state);
        // The enabled flags are read before any step because SetState switches them at once. The
        // live camera is read only after the step below, which gives the engine a frame to take up
        // the change.
        EXPECT_EQ(enabled(), (std::vector<std::string>{c.camera}));
        EXPECT_EQ(manager().SelectedVirtualCamera(), &cam(c.camera));
        step();
        EXPECT_EQ(live(), c.camera);
    }
    // No registered camera has this name, so the request leaves the current one on instead of
    // turning everything off.
    manager().SetVirtualCamera("chest_anim_camera");
    EXPECT_EQ(enabled(), (std::vector<std::string>{"default"}));
}

TEST_F(Cameras, ACameraOfTheFinishAreaRegistersWithEveryNewManager) {
    auto& area = build(R"({"name": "FinishArea", "children": [{"name": "arena", "components": [
        {"type": "VirtualCamera", "enabled": false},
        {"type": "VirtualCameraListenerLevelCreated", "fields": {"cameraName": "arenaCam"}}]}]})");
    area.dontDestroyOnLoad();
    step();
    // The area's camera has been built and stepped but is not counted yet: this kind of listener
    // registers on the level-created signal, which takes the count from 3 to 4.
    EXPECT_EQ(manager().allVirtualCameras().size(), 3u);
    GameSignals::LevelCreated.raise();
    EXPECT_EQ(manager().allVirtualCameras().size(), 4u);

    e().destroy(manager().gameObject());
    step();
    auto& next = *build(R"({"name": "Managers", "components": [{"type": "CameraManager"}]})").getComponent<CameraManager>();
    EXPECT_EQ(CameraManager::Instance(), &next);
    // The new manager starts with an empty list. The signal brings in the area's camera alone; the
    // three scene cameras registered earlier and do not answer it, hence a count of 1 and not 4.
    GameSignals::LevelCreated.raise();
    ASSERT_EQ(next.allVirtualCameras().size(), 1u);
    next.SetVirtualCamera("arenaCam");
    EXPECT_TRUE(area.children()[0]->getComponent<engine::VirtualCamera>()->enabled());
}

// The shake runs on real time: it ends while the game clock stands still.
TEST_F(Cameras, AShakeSetsTheNoiseGainForItsRealTime) {
    // Child 1 is the default camera, the one that is live here and the only one built with a noise
    // component.
    auto* noise = cameras->children()[1]->getComponent<engine::CameraNoise>();
    e().setTimeScale(0.0f);
    auto shake = manager().CameraShake(0.1f, 4.0f);
    EXPECT_EQ(noise->amplitudeGain, 4.0f);
    // At 60 steps a second, 5 steps are about 0.083 s, still inside the 0.1 s shake. The 3 further
    // steps make about 0.133 s, past its end, so the gain must be back to 0.
    step(5);
    EXPECT_EQ(noise->amplitudeGain, 4.0f);
    step(3);
    EXPECT_TRUE(shake.isDone());
    EXPECT_EQ(noise->amplitudeGain, 0.0f);

    input().SetState(StateEnum::FinishState);  // a camera without noise
    auto none = manager().CameraShake(0.1f, 4.0f);
    // With no noise component to drive, the shake is finished as soon as it is asked for, and the
    // default camera's gain is left alone.
    EXPECT_TRUE(none.isDone());
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(Cameras, AShakeWhoseCameraGoesEndsWithoutTouchingIt) {
    kelvaro::ExtTask::NoWait(manager().CameraShake(1.0f, 2.0f));
    // The shake is already running and holds its camera's noise when that camera is destroyed.
    e().destroy(*cameras->children()[1]);
    // 90 steps are 1.5 s, longer than the 1 s shake, so its closing write of the gain would have
    // come due by now. Touching the destroyed noise then would show up as a logged exception.
    step(90);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

// The menus take screen points on the UI's reference screen, whatever the window's pixels.
TEST_F(Cameras, AWorldPointLandsOnTheSameSpotOfTheReferenceScreenAtAnyWindowSize) {
    step();
    for (const engine::Vector3 world : {engine::Vector3{0, 0, 20}, engine::Vector3{3, 2, 30}, engine::Vector3{-4, 6, 15}}) {
        // Half the reference screen in each direction, so a pixel position doubled is the canvas
        // position: pixel (270, 480) is canvas (540, 960).
        e().cameras().setScreenSize({540, 960});
        const engine::Vector3 pixel = manager().WorldToScreenPoint(world);
        const engine::Vector2 point = manager().WorldToCanvasPoint(world);
        EXPECT_NEAR(point.x, pixel.x * 2.0f, 0.01f);
        EXPECT_NEAR(point.y, pixel.y * 2.0f, 0.01f);
        // A quarter of the reference size with the same 9:16 shape. A different shape would change
        // the camera's view, and the two canvas points could no longer be compared.
        e().cameras().setScreenSize({270, 480});
        const engine::Vector2 again = manager().WorldToCanvasPoint(world);
        EXPECT_NEAR(again.x, point.x, 0.05f);
        EXPECT_NEAR(again.y, point.y, 0.05f);
    }
}

TEST_F(Cameras, TheBackgroundColourFollowsTheChapter) {
    // Saved before the camera is built, because the colour is checked straight after the build
    // with no step. Chapter 4 with three colours gives entry 4 % 3 = 1, green.
    e().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, 4);
    auto& again = build(R"({"name": "Main", "components": [{"type": "Camera"},
        {"type": "EnvironmentMainCameraColor", "fields": {"colorPerBoss": [
          {"r": 1, "g": 0, "b": 0, "a": 1}, {"r": 0, "g": 1, "b": 0, "a": 1}, {"r": 0, "g": 0, "b": 1, "a": 1}]}}]})");
    EXPECT_EQ(again.getComponent<engine::Camera>()->backgroundColor, (engine::Color{0, 1, 0, 1}));
}

// Chapter 1's boss, valkyrie_01, fights among trees.
class Environments : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        build(R"({"name": "Bosses", "components": [{"type": "BossManager"}]})");
        // The manager is built first, but the order does not matter: it reads the saved chapter
        // whenever it is asked.
        e().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, 1);
    }
};

TEST_F(Environments, OnlyTheCurrentBosssSceneryIsShown) {
    auto& world = build(R"({"name": "World",
      "components": [{"type": "EnvironmentSwapper", "fields": {"environments": [
        {"bossEnvironments": [0, 1, 2], "visualRoot": "Stone"}, {"bossEnvironments": [3], "visualRoot": "Tree"}]}}],
      "children": [{"name": "Stone"}, {"name": "Tree", "active": false}]})");
    step();
    // The scene starts the wrong way round, with Stone shown and Tree hidden, so both roots must
    // change for the checks to pass. Arena 3 is in Tree's list and not in Stone's.
    GameSignals::LevelCreated.raise();
    EXPECT_FALSE(world.children()[0]->activeSelf());
    EXPECT_TRUE(world.children()[1]->activeSelf());
}

TEST_F(Environments, TheSkyFollowsTheBossAndAMissingOneIsLogged) {
    auto& sky = *build(R"({"name": "Sky", "components": [{"type": "SkyboxSwapper", "fields": {"skyboxMaterials": [
        {"bossEnvironment": [3, 4, 5], "skyboxMaterial": {"shader": "Skybox/Forest"}},
        {"bossEnvironment": [6], "skyboxMaterial": {"shader": "Skybox/Temple"}}]}}]})")
                     .getComponent<hexring::SkyboxSwapper>();
    // The first step is enough for the sky of the current boss; no signal has been raised yet.
    step();
    ASSERT_TRUE(e().renderSettings().skybox());
    EXPECT_EQ(e().renderSettings().skybox()->shader, "Skybox/Forest");

    // The next chapter's boss, paladin_01, has the temple sky.
    hexring::BossSignals::OnBossEndAnimationStarted.raise();
    // The saved chapter is still 1 here, so the signal alone moved the sky on to the next boss.
    ASSERT_TRUE(e().renderSettings().skybox());
    EXPECT_EQ(e().renderSettings().skybox()->shader, "Skybox/Temple");

    // Chapter 2 fights paladin_01; the next, mage_02, among stones, which have no sky listed.
    e().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, 2);
    hexring::BossSignals::OnBossEndAnimationStarted.raise();
    // A failed lookup clears the sky, so the temple from the previous signal does not linger.
    EXPECT_FALSE(e().renderSettings().skybox());
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "Could not find skybox material for STONE_02"), 1u);
    (void)sky;
}

// A remote boss order may name an arena the game does not know; the sky says which.
TEST_F(Environments, AnArenaWithoutANameIsLoggedByItsNumber) {
    auto* order = hexring::FirstRemoteConfig<hexring::BossOrderRemoteConfig>();
    ASSERT_TRUE(order);
    // Replaces the boss list with a single row before the sky is built. The saved chapter is 1,
    // and with one boss it loops to row 1 % 1 = 0, so the current arena is 42.
    order->CloneRemoteData(R"({"defaultProperties": {"bossConfigs": [{"bossEnvironment": 42}]}})");
    step();
    build(R"({"name": "Sky", "components": [{"type": "SkyboxSwapper", "fields": {"skyboxMaterials": [
        {"bossEnvironment": [3], "skyboxMaterial": {"shader": "Skybox/Forest"}}]}}]})");
    step();
    EXPECT_FALSE(e().renderSettings().skybox());
    // The arena is logged as its number here, where a known one such as STONE_02 is logged by
    // name.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "Could not find skybox material for 42"), 1u);
}

}  // namespace
