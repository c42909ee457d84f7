/*
 * Checks how a Camera maps world points to the screen and back, and which camera counts as the
 * main one. The table-driven test passes its own 200 x 100 screen and so doesn't depend on the
 * engine's size; the others use the size and the enabled cameras that the engine keeps. Screen
 * points start at the bottom left, and their z is the distance along the camera's forward axis,
 * negative behind it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/cameras/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using testing_support::expectNear;

struct ProjectionCase {
    // Also the end of the test's name, so gtest needs it to be unique and free of spaces and
    // punctuation.
    std::string name;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    float fieldOfView;
    bool orthographic;
    Vector3 world;
    Vector3 screen;  // worked out by hand on a 200 x 100 screen
};

// gtest prints a case through this; without it a failure would show the struct's raw bytes.
void PrintTo(const ProjectionCase& c, std::ostream* out) { *out << c.name; }

class Projection : public testing_support::EngineFixture, public ::testing::WithParamInterface<ProjectionCase> {
protected:
    Camera& camera(const ProjectionCase& c) {
        auto& object = GameObject::create("Camera");
        object.transform().setPosition(c.cameraPosition);
        object.transform().setRotation(Quaternion::euler(c.cameraEuler));
        auto& cam = object.addComponent<Camera>();
        cam.fieldOfView = c.fieldOfView;
        cam.orthographic = c.orthographic;
        // Half the view's height. In OrthographicInside x = -5 is a quarter of the 20-wide view
        // left of the centre: 100 - 50 = 50 pixels.
        cam.orthographicSize = 5.0f;
        return cam;
    }
    static constexpr Vector2 screen{200.0f, 100.0f};
};

// In RightHalfway the view is 40 wide at depth 10, so x = 10 is a quarter of it right of the
// centre: 100 + 50 = 150. The way back can find the world point because the screen point's z keeps
// the depth.
TEST_P(Projection, WorldToScreenMatchesTheHandWorkedPointAndComesBack) {
    const ProjectionCase& c = GetParam();
    Camera& cam = camera(c);
    expectNear(cam.worldToScreenPoint(c.world, screen), c.screen, 1e-3f);
    expectNear(cam.screenToWorldPoint(c.screen, screen), c.world, 1e-3f);
    const Vector3 viewport = cam.worldToViewportPoint(c.world, screen);
    expectNear(viewport, {c.screen.x / 200.0f, c.screen.y / 100.0f, c.screen.z}, 1e-5f);
}

// Field of view 90: at distance d the view is 2d high and 4d wide (a screen twice as wide as high).
INSTANTIATE_TEST_SUITE_P(
    Cases, Projection,
    ::testing::Values(
        ProjectionCase{"Centre", {0, 0, 0}, {0, 0, 0}, 90, false, {0, 0, 10}, {100, 50, 10}},
        ProjectionCase{"RightHalfway", {0, 0, 0}, {0, 0, 0}, 90, false, {10, 0, 10}, {150, 50, 10}},
        ProjectionCase{"BottomLeftCorner", {0, 0, 0}, {0, 0, 0}, 90, false, {-20, -10, 10}, {0, 0, 10}},
        ProjectionCase{"TopEdgeAtSixtyDegrees", {0, 0, 0}, {0, 0, 0}, 60, false, {0, 5.773503f, 10}, {100, 100, 10}},
        // Turned to look along +x: its right is -z.
        ProjectionCase{"MovedAndTurned", {1, 2, 3}, {0, 90, 0}, 90, false, {11, 2, -7}, {150, 50, 10}},
        // Looking down at the course from above and behind.
        ProjectionCase{"PitchedDown", {0, 10, -10}, {45, 0, 0}, 90, false, {0, 0, 0}, {100, 50, 14.142136f}},
        ProjectionCase{"BehindTheCamera", {0, 0, 0}, {0, 0, 0}, 90, false, {0, 0, -4}, {100, 50, -4}},
        // Orthographic size 5: 10 high and 20 wide whatever the distance.
        ProjectionCase{"OrthographicCorner", {0, 0, 0}, {0, 0, 0}, 60, true, {10, 5, 3}, {200, 100, 3}},
        ProjectionCase{"OrthographicInside", {0, 0, 0}, {0, 0, 0}, 60, true, {-5, 0, 1}, {50, 50, 1}}),
    [](const auto& info) { return info.param.name; });

class Cameras : public testing_support::EngineFixture {};

TEST_F(Cameras, WithoutASizeTheEnginesScreenCounts) {
    auto& cam = GameObject::create("Camera").addComponent<Camera>();
    cam.fieldOfView = 90.0f;
    EXPECT_EQ(Camera::screenSize(), (Vector2{540, 960}));
    // At 90 degrees and depth 10 half the view's height is 10, so y = 10 is the top edge at either
    // screen size.
    expectNear(cam.worldToScreenPoint({0, 10, 10}), {270, 960, 10}, 1e-3f);
    e().cameras().setScreenSize({960, 540});
    expectNear(cam.worldToScreenPoint({0, 10, 10}), {480, 540, 10}, 1e-3f);
    // One side of zero refuses the whole size: the 100 isn't taken over either.
    e().cameras().setScreenSize({0, 100});
    EXPECT_EQ(Camera::screenSize(), (Vector2{960, 540}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "screen size must be positive"), 1u);
}

TEST_F(Cameras, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto& other = GameObject::create("Overlay").addComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    auto& first = GameObject::create("Main");
    first.setTag(Camera::mainCameraTag);
    auto& main = first.addComponent<Camera>();
    auto& second = GameObject::create("Spare");
    second.setTag(Camera::mainCameraTag);
    auto& spare = second.addComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    main.setEnabled(false);
    EXPECT_EQ(Camera::main(), &spare);
    main.setEnabled(true);
    EXPECT_EQ(Camera::main(), &spare) << "in the order they were enabled";
    e().destroyImmediate(second);
    EXPECT_EQ(Camera::main(), &main);
    // The tag is read when main() is asked, not when a camera is enabled. The overlay camera was
    // enabled first and stayed so, which puts it ahead once it is tagged.
    other.gameObject().setTag(Camera::mainCameraTag);
    EXPECT_EQ(Camera::main(), &other);
}

}  // namespace
