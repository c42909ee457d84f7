/*
 * Checks which virtual camera is live, how a CameraBrain follows it and blends after a switch, and
 * how noise shakes the view. Enabled virtual cameras compete in the engine's cameras, where
 * liveCamera() answers at once. The brain acts during a step: after the late-frame callbacks it
 * takes the live camera's pose, blended and shaken if need be, and moves its own object. A test
 * therefore changes cameras, targets or gains first, then steps, then compares the brain's
 * transform with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/cameras/camera.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/camera_noise.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::CameraBrain;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::VirtualCamera;
using testing_support::expectNear;

class VirtualCameras : public testing_support::EngineFixture {
protected:
    // At equal priority the camera enabled last is live, so the order in which a test makes its
    // cameras matters. One asked for as disabled is switched off right after it is added.
    VirtualCamera& virtualCamera(const std::string& name, Vector3 at = {}, bool enabled = true) {
        auto& object = GameObject::create(name);
        object.transform().setPosition(at);
        auto& cam = object.addComponent<VirtualCamera>();
        cam.setEnabled(enabled);
        return cam;
    }
    // The tag makes this the main camera. The brain shares its object, and so can set the Camera's
    // field of view along with the pose.
    CameraBrain& mainCamera() {
        auto& object = GameObject::create("Main Camera");
        object.setTag(engine::Camera::mainCameraTag);
        object.addComponent<engine::Camera>();
        return object.addComponent<CameraBrain>();
    }
    std::string live() {
        VirtualCamera* cam = e().cameras().liveCamera();
        return cam ? cam->gameObject().name() : "";
    }
};

// ---- which camera is live ----

struct LiveCase {
    std::string name;
    // A camera left out keeps its default priority, which is below the 20 used in the cases.
    std::map<std::string, int> priorities;
    // "+A" enables A, "-A" disables it, "xA" destroys its object, "!A" / "^A" deactivate and
    // activate its object; after each, the live camera ("" for none).
    std::vector<std::pair<std::string, std::string>> steps;
};

void PrintTo(const LiveCase& c, std::ostream* out) { *out << c.name; }

class LiveCameras : public VirtualCameras, public ::testing::WithParamInterface<LiveCase> {};

// The cameras start disabled, so none is live at first. In HigherPriorityWins B, at 20, stays live
// through +A and +C; once it is disabled, C wins over A as the later enabled of two equals.
TEST_P(LiveCameras, FollowTheEnables) {
    const LiveCase& c = GetParam();
    std::map<std::string, VirtualCamera*> cams;
    for (const char* name : {"A", "B", "C"}) {
        cams[name] = &virtualCamera(name, {}, false);
        if (auto it = c.priorities.find(name); it != c.priorities.end()) cams[name]->priority = it->second;
    }
    EXPECT_EQ(live(), "");
    for (const auto& [op, expected] : c.steps) {
        // The pointers aren't renewed after a destroy, so a list of steps must not name a camera
        // again after its "x".
        VirtualCamera& cam = *cams.at(op.substr(1));
        switch (op[0]) {
            case '+': cam.setEnabled(true); break;
            case '-': cam.setEnabled(false); break;
            case 'x': e().destroyImmediate(cam.gameObject()); break;
            case '!': cam.gameObject().setActive(false); break;
            case '^': cam.gameObject().setActive(true); break;
        }
        EXPECT_EQ(live(), expected) << "after " << op;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiveCameras,
    ::testing::Values(
        LiveCase{"TheLastEnabledIsLive", {}, {{"+A", "A"}, {"+B", "B"}, {"+C", "C"}, {"-C", "B"}, {"-A", "B"}, {"-B", ""}}},
        // The game's switch: disable the live one, enable the next.
        LiveCase{"SwitchingByName", {}, {{"+A", "A"}, {"-A", ""}, {"+B", "B"}, {"-B", ""}, {"+A", "A"}}},
        LiveCase{"EnablingAgainMakesItLiveAgain", {}, {{"+A", "A"}, {"+B", "B"}, {"-A", "B"}, {"+A", "A"}}},
        LiveCase{"EnablingTheLiveOneAgainChangesNothing", {}, {{"+A", "A"}, {"+B", "B"}, {"+B", "B"}}},
        LiveCase{"HigherPriorityWins", {{"B", 20}}, {{"+B", "B"}, {"+A", "B"}, {"+C", "B"}, {"-B", "C"}}},
        LiveCase{"InactiveObjectsAreNotLive", {}, {{"+A", "A"}, {"+B", "B"}, {"!B", "A"}, {"^B", "B"}}},
        LiveCase{"DestroyedCamerasAreNotLive", {}, {{"+A", "A"}, {"+B", "B"}, {"+C", "C"}, {"xC", "B"}, {"xA", "B"}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(VirtualCameras, CamerasAreFoundByName) {
    virtualCamera("default");
    auto& boss = virtualCamera("bossCam", {}, false);
    EXPECT_EQ(e().cameras().findVirtualCamera("bossCam"), nullptr) << "only enabled ones";
    boss.setEnabled(true);
    EXPECT_EQ(e().cameras().findVirtualCamera("bossCam"), &boss);
    EXPECT_TRUE(boss.isLive());
}

// ---- where the view goes ----

// Moves its object in the late-frame callbacks.
class LateMover : public engine::Component {
public:
    // Added once a frame, whatever the frame's length.
    Vector3 velocity;

protected:
    void lateUpdate() override { transform().setPosition(transform().position() + velocity); }
};

TEST_F(VirtualCameras, TheMainCameraTakesTheLivePoseAfterTheLateFrame) {
    auto& player = GameObject::create("Player");
    player.addComponent<LateMover>().velocity = {0, 0, 1};
    auto& cam = virtualCamera("default");
    cam.follow = player;
    cam.followOffset = {0, 5, -10};
    cam.lookAt = player;
    cam.lookAtOffset = {0, 1, 0};
    cam.fieldOfView = 50.0f;
    auto& brain = mainCamera();
    // Three late updates bring the player to z = 3, and the camera to 3 - 10 = -7. Had it been
    // posed before the last of them, it would be at -8.
    step(3);
    expectNear(player.transform().position(), {0, 0, 3});
    expectNear(brain.transform().position(), {0, 5, -7});
    const Vector3 look = (Vector3{0, 1, 3} - Vector3{0, 5, -7}).normalized();
    expectNear(brain.transform().forward(), look);
    // World up crossed with the look direction gives the right axis, and look crossed with right
    // gives an up square to both, so the view has no roll.
    expectNear(brain.transform().up(), Vector3::cross(look, Vector3::cross(Vector3::up(), look).normalized()));
    // The virtual camera moves itself too.
    expectNear(cam.transform().position(), {0, 5, -7});
    EXPECT_FLOAT_EQ(brain.getComponent<engine::Camera>()->fieldOfView, 50.0f);
}

TEST_F(VirtualCameras, AnOffsetInTargetSpaceTurnsWithTheTarget) {
    auto& rig = GameObject::create("Rig");
    rig.transform().setPosition({2, 0, 0});
    rig.transform().setRotation(Quaternion::euler(0, 90, 0));
    auto& cam = virtualCamera("finishstate");
    cam.transform().setRotation(Quaternion::euler(10, 0, 0));
    cam.follow = rig;
    cam.followOffset = {0, 3, -4};
    // Turned by 90 degrees the rig faces +x, so 4 behind it is -4 in x: (2, 0, 0) + (-4, 3, 0) =
    // (-2, 3, 0).
    cam.followSpace = engine::FollowSpace::Target;
    auto& brain = mainCamera();
    step();
    expectNear(brain.transform().position(), {-2, 3, 0});
    EXPECT_NEAR(Quaternion::angle(brain.transform().rotation(), Quaternion::euler(10, 0, 0)), 0.0f, 1e-2f)
        << "no look-at target: its own rotation";
}

struct BlendCase {
    std::string name;
    // Set on the camera that is switched to; 0 cuts in the very first frame.
    float blendTime;
    std::vector<float> xAfterFrames;  // frames of 0.25 s after the switch
};

void PrintTo(const BlendCase& c, std::ostream* out) { *out << c.name; }

class Blends : public VirtualCameras, public ::testing::WithParamInterface<BlendCase> {};

// The frame that notices the switch is t = 0, so a timed blend first shows the old place. In
// OneSecond the next frame has t = 0.25: 3 * 0.0625 - 2 * 0.015625 = 0.15625 of the way to 10,
// which is 1.5625.
TEST_P(Blends, EaseFromTheOldCameraToTheNew) {
    const BlendCase& c = GetParam();
    virtualCamera("default", {0, 0, 0});
    auto& brain = mainCamera();
    // Lets the brain take up the default camera first, so that the later switch has a view to
    // blend from.
    step();
    auto& boss = virtualCamera("bossCam", {10, 0, 0});
    boss.blendTime = c.blendTime;
    for (std::size_t i = 0; i < c.xAfterFrames.size(); ++i) {
        step(1, 0.25);
        EXPECT_NEAR(brain.transform().position().x, c.xAfterFrames[i], 1e-4f) << "frame " << i;
    }
    EXPECT_FALSE(brain.isBlending());
    EXPECT_EQ(brain.activeCamera(), &boss);
}

// Eased in and out: 3t^2 - 2t^3 of the way at t of the blend time.
INSTANTIATE_TEST_SUITE_P(Cases, Blends,
                         ::testing::Values(BlendCase{"Cut", 0.0f, {10, 10}},
                                           BlendCase{"OneSecond", 1.0f, {0, 1.5625f, 5, 8.4375f, 10, 10}},
                                           BlendCase{"HalfASecond", 0.5f, {0, 5, 10}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(VirtualCameras, ABlendFollowsTheCameraItLeavesAndACutShortOneGoesOnFromWhereItWas) {
    auto& runner = GameObject::create("Runner");
    auto& from = virtualCamera("default");
    from.follow = runner;
    auto& brain = mainCamera();
    step();
    auto& to = virtualCamera("finishstate", {0, 0, 10});
    to.blendTime = 1.0f;
    step(2, 0.25);  // the switch, then a quarter of the blend
    runner.transform().setPosition({0, 0, -10});
    step(1, 0.25);  // half-way between the moved runner and the new camera
    // The middle of where both cameras are now: (-10 + 10) / 2 = 0. From the runner's first place
    // it would have been 5.
    expectNear(brain.transform().position(), {0, 0, 0});
    EXPECT_TRUE(brain.isBlending());
    EXPECT_FLOAT_EQ(brain.blendProgress(), 0.5f);

    e().destroyImmediate(from.gameObject());
    step(1, 0.25);  // the old camera's last place stands in
    expectNear(brain.transform().position(), {0, 0, -10 + 20 * 0.84375f});

    // The new blend starts from the in-between view at z = 6.875, not from finishstate's 10. With
    // 0.5 s in frames of 0.25 s, the first frame stands still, the second is half-way and the
    // third arrives.
    auto& boss = virtualCamera("bossCam", {100, 0, 0});
    boss.blendTime = 0.5f;
    const Vector3 at = brain.transform().position();
    step(1, 0.25);
    expectNear(brain.transform().position(), at);
    step(1, 0.25);
    expectNear(brain.transform().position(), Vector3::lerp(at, {100, 0, 0}, 0.5f));
    step(1, 0.25);
    expectNear(brain.transform().position(), {100, 0, 0});
}

TEST_F(VirtualCameras, WithoutALiveCameraTheViewStaysPut) {
    auto& cam = virtualCamera("default", {3, 4, 5});
    auto& brain = mainCamera();
    step();
    cam.setEnabled(false);
    step(3);
    expectNear(brain.transform().position(), {3, 4, 5});
    // The brain goes on naming the camera it showed last, even though that one is disabled.
    EXPECT_EQ(brain.activeCamera(), &cam);
}

// ---- noise ----

class Noise : public VirtualCameras {
protected:
    // The gain is left at its default, which gives no shake, so a test must set amplitudeGain to
    // see one.
    engine::CameraNoise& shaker(VirtualCamera& cam) {
        auto& noise = cam.gameObject().addComponent<engine::CameraNoise>();
        noise.positionAmplitude = {0.1f, 0.1f, 0.1f};
        noise.rotationAmplitude = {1, 1, 1};
        return noise;
    }
};

TEST_F(Noise, AGainOfZeroIsNoShakeAndAGainShakesWithinItsAmplitude) {
    auto& cam = virtualCamera("default", {1, 2, 3});
    auto& noise = shaker(cam);
    auto& brain = mainCamera();
    step(10);
    // Compared exactly and not with a tolerance: without a gain nothing at all may be added to the
    // pose.
    EXPECT_EQ(brain.transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(brain.transform().rotation(), Quaternion::identity());

    noise.amplitudeGain = 4.0f;
    float furthest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        step();
        const Vector3 offset = brain.transform().position() - Vector3{1, 2, 3};
        // Gain times amplitude bounds each axis: 4 * 0.1 = 0.4 in position and 4 * 1 = 4 degrees
        // in rotation. Turns about three axes together may reach 4 * sqrt(3), about 6.93 degrees.
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::fabs(offset[axis]), 0.4f + 1e-4f);
        EXPECT_LE(Quaternion::angle(brain.transform().rotation(), Quaternion::identity()), 4.0f * std::sqrt(3.0f) + 1e-2f);
        furthest = std::max(furthest, offset.magnitude());
    }
    // The upper bounds would hold for a view that never moved, so this asks for a real shake.
    EXPECT_GT(furthest, 0.1f);
    // The shake is the view's, not the camera's.
    expectNear(cam.transform().position(), {1, 2, 3});

    noise.amplitudeGain = 0.0f;
    // The view returns to the exact place, so 120 frames of shake have left nothing behind in the
    // transform.
    step();
    EXPECT_EQ(brain.transform().position(), (Vector3{1, 2, 3}));
}

TEST_F(Noise, TheShakeRunsOnRealTimeWhileTheGameIsPaused) {
    auto& cam = virtualCamera("default");
    shaker(cam).amplitudeGain = 1.0f;
    auto& brain = mainCamera();
    e().setTimeScale(0.0f);
    step();
    const Vector3 first = brain.transform().position();
    step();
    // No game time passes between the two steps; a shake driven by it would have stood still.
    EXPECT_NE(brain.transform().position(), first);
}

// Runs five frames in an engine of its own, which goes when the function returns, so two calls
// differ in nothing but the seed. The brain's object has no Camera here: the pose is set without
// one.
std::vector<Vector3> shakeOf(std::uint64_t seed) {
    engine::Engine engine(seed);
    auto& cam = GameObject::create("cam").addComponent<VirtualCamera>();
    auto& noise = cam.gameObject().addComponent<engine::CameraNoise>();
    noise.amplitudeGain = 1.0f;
    noise.positionAmplitude = {1, 1, 1};
    auto& object = GameObject::create("Main Camera");
    auto& brain = object.addComponent<CameraBrain>();
    std::vector<Vector3> out;
    for (int i = 0; i < 5; ++i) {
        engine.step(1.0 / 60);
        out.push_back(brain.transform().position());
    }
    return out;
}

TEST_F(Noise, TheSameSeedShakesTheSameWay) {
    // Lets go of the fixture's engine first, so that it doesn't live beside the ones made in
    // shakeOf().
    engine.reset();
    const auto a = shakeOf(7);
    EXPECT_EQ(shakeOf(7), a);
    EXPECT_NE(shakeOf(8), a);
}

}  // namespace
