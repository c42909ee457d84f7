/*
 * Checks the components that tie one transform to another or to a fixed value. TransformFollower
 * is set up through the Followers fixture, which provides a target object; the tests cover
 * smoothing, snapping, clamping, offsets, update order, scale, rotation and conversion between
 * screen and world through a camera. PositionLocker and RotationLocker are then tested for pinning
 * chosen components while leaving the others alone. The tests move the target or the locked
 * object, step some frames and compare with positions worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "core/position_locker.h"
#include "core/rotation_locker.h"
#include "core/transform_follower.h"
#include "engine/cameras/camera.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;
using kelvaro::FollowType;
using kelvaro::TransformFollower;
using testing_support::expectNear;

// Runs a function in its every-frame callback, after components created before it.
class Mover : public engine::Component {
public:
    std::function<void()> onUpdate;

protected:
    void update() override {
        if (onUpdate) onUpdate();
    }
};

class Followers : public testing_support::EngineFixture {
protected:
    TransformFollower& follower(kelvaro::MyAxis position = {true, true, true}) {
        // The component is configured right after it is added. This works because it does its
        // first following in the next step, so no frame sees the default fields.
        auto& f = engine::GameObject::create("follower").addComponent<TransformFollower>();
        f.target = target;
        f.positionAxis = position;
        return f;
    }

    void SetUp() override {
        EngineFixture::SetUp();
        // Ref is assigned from the object and may outlive it, which the test that destroys the
        // target depends on.
        target = GameObject::create("target");
    }
    GameObject& targetObject() { return *target; }

    engine::Ref<GameObject> target;
};

TEST_F(Followers, CoversTheSameShareOfTheRemainingWayEachFrame) {
    auto& f = follower();
    step();  // snaps onto the target at the origin
    expectNear(f.transform().position(), Vector3::zero());

    targetObject().transform().setPosition({8, -16, 0});
    float remaining = 1.0f;
    for (int frame = 1; frame <= 6; ++frame) {
        step();
        // By default an eighth of the remaining way is covered per frame. From the origin towards
        // (8, -16, 0) the first frame gives (1, -2, 0) and the second (1.875, -3.75, 0).
        remaining *= 0.875f;
        expectNear(f.transform().position(), Vector3{8, -16, 0} * (1.0f - remaining));
    }
}

TEST_F(Followers, RunOnceSnapsBeforeTheFirstFrameThenStays) {
    targetObject().transform().setPosition({4, 5, 6});
    auto& f = follower();
    f.runOnce = true;
    // With such a small smoothness, a gradual follow would barely have left the origin after one
    // frame, so arriving at (4, 5, 6) shows that the snap ignores it.
    f.smoothness = 0.01f;
    step();
    expectNear(f.transform().position(), {4, 5, 6});
    targetObject().transform().setPosition({-1, -1, -1});
    step(5);
    expectNear(f.transform().position(), {4, 5, 6});
}

TEST_F(Followers, ClampsFollowedAxesAndLeavesTheOthers) {
    auto& f = follower({true, true, false});
    f.transform().setPosition({0, 0, 7});
    f.clampedAxis.x = true;
    f.clampedAxis.minX = -3;
    f.clampedAxis.maxX = 3;
    f.clampedAxis.z = true;  // not followed: its clamp does not move it
    f.clampedAxis.maxZ = 1;
    f.posOffset = {0, 1, 0};
    targetObject().transform().setPosition({10, 20, 30});
    step(200);
    // Target plus offset is (10, 21, 30). The clamp cuts x to 3, y has no clamp, and z keeps its
    // own 7 even though maxZ is 1.
    expectNear(f.transform().position(), {3, 21, 7});
}

TEST_F(Followers, FollowsInWorldSpaceUnderARotatedScaledParent) {
    auto& parent = GameObject::create("parent");
    parent.transform().setPosition({1, 2, 3});
    parent.transform().setRotation(Quaternion::euler(0, 90, 0));
    parent.transform().setLocalScale({2, 2, 2});
    auto& f = follower();
    f.gameObject().setParent(&parent);
    // The offset is in world units: with a parent scaled by 2 the result still lies 0.5 above the
    // target, not 1.
    f.posOffset = {0, 0.5f, 0};
    targetObject().transform().setPosition({-4, 0, 9});
    step();
    expectNear(f.transform().position(), {-4, 0.5f, 9});
}

TEST_F(Followers, LateFollowersSeeTheMovesOfTheirOwnFrame) {
    auto& early = follower();
    auto& late = follower();
    early.smoothness = late.smoothness = 1.0f;
    late.lateUpdate = true;
    int frame = 0;
    // Created after the followers, so it moves the target after their every-frame callbacks.
    GameObject::create("mover").addComponent<Mover>().onUpdate = [&] {
        targetObject().transform().setPosition({static_cast<float>(++frame), 0, 0});
    };
    step(3);
    // In frame 3 the early follower runs while the target is still at 2, then the mover sets 3,
    // and the late follower reads that.
    EXPECT_FLOAT_EQ(late.transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(early.transform().position().x, 2.0f) << "follows the move of the frame before";
}

TEST_F(Followers, ScaleFollowsSmoothlyAndEulerAnglesAtOnce) {
    auto& f = follower({});
    f.scaleAxis = {true, false, true};
    f.eulerAxis = {false, true, false};
    f.transform().setLocalScale({1, 5, 1});
    f.transform().setRotation(Quaternion::euler(20, 0, 0));
    step();  // snap: scale (1, 5, 1) and heading 0 are already the target's
    targetObject().transform().setLocalScale({9, 9, 3});
    targetObject().transform().setRotation(Quaternion::euler(0, 135, 40));
    step();
    // An eighth of the way takes x from 1 to 1 + 8 / 8 = 2 and z from 1 to 1 + 2 / 8 = 1.25, while
    // y is not followed and stays 5.
    expectNear(f.transform().localScale(), {2, 5, 1.25f});
    const Vector3 angles = f.transform().rotation().eulerAngles();
    EXPECT_NEAR(angles.x, 20.0f, 1e-3f);
    // The heading jumps to 135 in the same single frame, without smoothing. The target's roll of
    // 40 is not followed, so z stays 0.
    EXPECT_NEAR(angles.y, 135.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
}

TEST_F(Followers, QuaternionComponentsBlendTowardsTheTargetsKeepingW) {
    targetObject().transform().setRotation(Quaternion::euler(0, 90, 0));  // (0, 0.7071, 0, 0.7071)
    auto& f = follower({});
    f.quaternionAxis.y = true;
    f.runOnce = true;
    step();
    // One snap from identity: y taken from the target, w kept at 1, then normalised.
    const float n = std::sqrt(0.5f + 1.0f);
    expectNear(f.transform().rotation(), {0, std::sqrt(0.5f) / n, 0, 1.0f / n});

    f.runOnce = false;
    // One snap does not reach the target because w is kept. Repeating the blend and the
    // normalising closes the gap, so many frames are needed here.
    step(300);
    expectNear(f.transform().rotation(), targetObject().transform().rotation(), 1e-3f);
}

TEST_F(Followers, NothingHappensWithoutATarget) {
    auto& f = follower();
    f.transform().setPosition({1, 2, 3});
    f.target.reset();
    step();
    f.target = target;
    // The second half covers a reference whose object has been destroyed. The follower has not run
    // since it got the target back, so any movement would have to come from the dead object.
    e().destroyImmediate(targetObject());
    step(2);
    expectNear(f.transform().position(), {1, 2, 3});
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 0u);
    EXPECT_EQ(engine::Log::count(LogLevel::Exception), 0u);
}

// ---- screen and world space ----

struct SpaceCase {
    std::string name;
    FollowType type;
    Vector3 target;
    Vector3 offset;
    Vector3 expected;
};

void PrintTo(const SpaceCase& c, std::ostream* out) { *out << c.name; }

class FollowerSpaces : public Followers, public ::testing::WithParamInterface<SpaceCase> {};

// The main camera at the origin looking along +z with a field of view of 90, on the default
// 540 x 960 screen: at distance 10 the view is 20 high and 11.25 wide.
TEST_P(FollowerSpaces, ConvertThroughTheMainCamera) {
    const SpaceCase& c = GetParam();
    auto& cameraObject = GameObject::create("Main Camera");
    cameraObject.setTag(engine::Camera::mainCameraTag);
    cameraObject.addComponent<engine::Camera>().fieldOfView = 90.0f;
    targetObject().transform().setPosition(c.target);
    auto& f = follower();
    f.followType = c.type;
    f.posOffset = c.offset;
    step();
    expectNear(f.transform().position(), c.expected, 1e-3f);
    // This also holds for the case where both spaces are the same, so the main camera is looked up
    // and remembered even when no conversion uses it.
    EXPECT_EQ(f._cam.get(), cameraObject.getComponent<engine::Camera>());
}

// The offset is added before the conversion. In the corner case (-5.625, 5, 10) plus (0, 5, 0) is
// the top left of the view, which is screen point (0, 960); in the edge case the offset supplies
// the depth of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowerSpaces,
    ::testing::Values(
        // A marker on the screen over something in the world: its screen point, at z 0.
        SpaceCase{"ScreenOverWorldCentre", FollowType::ScreenToWorld, {0, 0, 10}, {}, {270, 480, 0}},
        SpaceCase{"ScreenOverWorldCorner", FollowType::ScreenToWorld, {-5.625f, 5, 10}, {0, 5, 0}, {0, 960, 0}},
        // Something in the world under a point of the screen, z in front of the camera.
        SpaceCase{"WorldUnderScreenCentre", FollowType::WorldToScreen, {270, 480, 4}, {}, {0, 0, 4}},
        SpaceCase{"WorldUnderScreenEdge", FollowType::WorldToScreen, {540, 480, 0}, {0, 0, 10}, {5.625f, 0, 10}},
        SpaceCase{"SameSpaceNeedsNoCamera", FollowType::ScreenToScreen, {3, 4, 5}, {1, 0, 0}, {4, 4, 5}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Followers, AGivenCameraIsUsedInsteadOfTheMainOne) {
    auto& main = GameObject::create("Main Camera");
    main.setTag(engine::Camera::mainCameraTag);
    main.addComponent<engine::Camera>();
    auto& ui = GameObject::create("UI Camera");
    ui.transform().setPosition({0, 0, -10});
    auto& uiCamera = ui.addComponent<engine::Camera>();
    uiCamera.orthographic = true;
    // The size is half the view height, so 960 units cover 960 pixels and one unit is one pixel.
    // The target at x 100 therefore appears at 270 + 100 = 370.
    uiCamera.orthographicSize = 480.0f;
    targetObject().transform().setPosition({100, 0, 0});
    auto& f = follower();
    // The object is inactive while the camera is assigned, so the follower cannot pick the main
    // camera first.
    f.gameObject().setActive(false);
    f._cam = uiCamera;
    f.followType = FollowType::ScreenToWorld;
    f.gameObject().setActive(true);
    step();
    expectNear(f.transform().position(), {370, 480, 0}, 1e-3f);
}

TEST_F(Followers, WithoutACameraScreenModesReportOnceAndFollowInWorldSpace) {
    auto& a = follower();
    a.followType = FollowType::ScreenToWorld;
    auto& b = follower();
    b.followType = FollowType::WorldToScreen;
    targetObject().transform().setPosition({2, 0, 0});
    step(10);
    // Ten frames and two followers give two messages, so each follower reports its missing camera
    // only once.
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "has no camera"), 2u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 2u);
    for (auto* f : {&a, &b}) expectNear(f->transform().position(), {2, 0, 0});

    // A camera that comes later is found then.
    auto& cam = GameObject::create("Main Camera");
    cam.setTag(engine::Camera::mainCameraTag);
    cam.addComponent<engine::Camera>();
    b.runOnce = true;
    // This is the centre of the screen at depth 3, which for a camera at the origin lies straight
    // ahead at (0, 0, 3).
    targetObject().transform().setPosition({270, 480, 3});
    a.Follow(1.0f);
    b.Follow(1.0f);
    expectNear(b.transform().position(), {0, 0, 3}, 1e-3f);
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 2u);
}

// ---- lockers ----

TEST_F(Followers, PositionLockerHoldsThePinnedHeight) {
    auto& lock = GameObject::create("locked").addComponent<kelvaro::PositionLocker>();
    lock.y = true;
    // The 100s belong to axes that are not locked and must never show up in the position.
    lock.overridePos = {100, 2, 100};
    const Vector3 moves[] = {{5, 7, -3}, {-1, -50, 0}, {0, 2, 8}};
    for (Vector3 p : moves) {
        lock.transform().setPosition(p);
        step();
        expectNear(lock.transform().position(), {p.x, 2, p.z});
    }
}

struct LockCase {
    std::string name;
    bool x, y, z, isLocal, isZero;
};

void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

class RotationLocks : public testing_support::EngineFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(RotationLocks, PinsTheChosenRawComponentsAndKeepsW) {
    const auto& c = GetParam();
    auto& parent = GameObject::create("parent");
    // The turned parent makes local and world rotation differ, so a locker working in the wrong
    // space would fail.
    parent.transform().setRotation(Quaternion::euler(0, 0, 45));
    auto& child = GameObject::create("child");
    child.setParent(&parent);
    auto read = [&] { return c.isLocal ? child.transform().localRotation() : child.transform().rotation(); };
    auto write = [&](Quaternion q) {
        if (c.isLocal) child.transform().setLocalRotation(q);
        else child.transform().setRotation(q);
    };

    // The starting rotation has to be set before the first step, because the locker records
    // firstRotation from it.
    write(Quaternion::euler(10, 20, 30));
    auto& lock = child.addComponent<kelvaro::RotationLocker>();
    lock.x = c.x;
    lock.y = c.y;
    lock.z = c.z;
    lock.isLocal = c.isLocal;
    lock.isZero = c.isZero;
    step();
    const Quaternion first = Quaternion::euler(10, 20, 30);
    expectNear(lock.firstRotation, first, 1e-4f);

    const Quaternion later = Quaternion::euler(-60, 100, 5);
    write(later);
    step();
    const Quaternion pinned = c.isZero ? Quaternion{0, 0, 0, 0} : first;
    // Components are replaced one by one and the result is not normalised. LocalToZero, for
    // example, expects (0, 0, 0, later.w), while the case named Nothing expects the later rotation
    // whole, although isZero is set.
    const Quaternion expected{c.x ? pinned.x : later.x, c.y ? pinned.y : later.y, c.z ? pinned.z : later.z, later.w};
    expectNear(read(), expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationLocks,
                         ::testing::Values(LockCase{"WorldToFirst", true, false, true, false, false},
                                           LockCase{"WorldToZero", true, false, true, false, true},
                                           LockCase{"LocalToFirst", false, true, false, true, false},
                                           LockCase{"LocalToZero", true, true, true, true, true},
                                           LockCase{"Nothing", false, false, false, false, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
