/*
 * Checks that CameraDepthMode writes its depth texture mode onto a camera when it becomes active,
 * preferring an assigned target and otherwise taking the camera on its own object. The
 * parameterised test builds the object under test and a second camera, fills in the fields while
 * the object is inactive, runs one frame and then compares the cameras. The second test loads the
 * component from a JSON document and toggles it, which shows that enabling it again writes the
 * mode again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/camera_depth_mode.h"
#include "engine/cameras/camera.h"
#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::Camera;
using engine::DepthTextureMode;
using engine::GameObject;
using kelvaro::CameraDepthMode;

// Without a target it takes the camera of its own object, never another.
enum class Target { OwnCamera, OtherCamera, NoCameraAnywhere };

struct DepthCase {
    std::string name;
    Target target;
    DepthTextureMode mode;
};

void PrintTo(const DepthCase& c, std::ostream* out) { *out << c.name; }

class DepthModes : public testing_support::EngineFixture, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DepthModes, SetTheTargetOrElseTheOwnCamera) {
    const DepthCase& c = GetParam();
    auto& object = GameObject::create("Main Camera");
    Camera* own = c.target == Target::NoCameraAnywhere ? nullptr : &object.addComponent<Camera>();
    // This camera exists in all the cases, so a component that searched the whole scene would be
    // caught changing it.
    Camera& other = GameObject::create("Other").addComponent<Camera>();
    // Added disabled, so that its fields are set before it first runs.
    object.setActive(false);
    auto& depth = object.addComponent<CameraDepthMode>();
    depth.depthTextureMode = c.mode;
    // In the other two cases the target stays empty, which sends the component to its own object
    // for a camera.
    if (c.target == Target::OtherCamera) depth.targetCamera = other;
    object.setActive(true);
    step();

    switch (c.target) {
        case Target::OwnCamera:
            EXPECT_EQ(own->depthTextureMode, c.mode);
            EXPECT_EQ(depth.targetCamera.get(), own) << "the own camera becomes the target";
            EXPECT_EQ(other.depthTextureMode, DepthTextureMode::None);
            break;
        case Target::OtherCamera:
            EXPECT_EQ(other.depthTextureMode, c.mode);
            EXPECT_EQ(own->depthTextureMode, DepthTextureMode::None);
            break;
        case Target::NoCameraAnywhere:
            EXPECT_FALSE(depth.targetCamera);
            EXPECT_EQ(other.depthTextureMode, DepthTextureMode::None);
            break;
    }
    // Having no camera to write to must stay silent too, so the check is shared by all the cases.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DepthModes,
    ::testing::Values(DepthCase{"OwnCameraDepth", Target::OwnCamera, DepthTextureMode::Depth},
                      DepthCase{"OwnCameraFlagsCombined", Target::OwnCamera, DepthTextureMode::Depth | DepthTextureMode::MotionVectors},
                      DepthCase{"OtherCameraNormals", Target::OtherCamera, DepthTextureMode::DepthNormals},
                      DepthCase{"NoCameraChangesNothing", Target::NoCameraAnywhere, DepthTextureMode::Depth}),
    [](const auto& info) { return info.param.name; });

class DepthModeTest : public testing_support::EngineFixture {};

TEST_F(DepthModeTest, AppliesAgainEachTimeItIsEnabledAndReadsFromDocuments) {
    // The document stores the enum as a number, and 3 has to read back as Depth combined with
    // DepthNormals.
    auto& object = engine::ObjectDocument::instantiate(engine::Json::parse(R"({"name": "Main Camera", "components": [
      {"type": "Camera"}, {"type": "CameraDepthMode", "fields": {"depthTextureMode": 3}}]})"));
    auto* camera = object.getComponent<Camera>();
    auto* depth = object.getComponent<CameraDepthMode>();
    ASSERT_NE(depth, nullptr);
    step();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth | DepthTextureMode::DepthNormals);
    EXPECT_TRUE(engine::hasFlag(camera->depthTextureMode, DepthTextureMode::DepthNormals));

    // Clearing the mode by hand makes the next write visible. Disabling must leave None in place,
    // and enabling must write at once, since no frame is stepped in between.
    camera->depthTextureMode = DepthTextureMode::None;
    depth->setEnabled(false);
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::None);
    depth->setEnabled(true);
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth | DepthTextureMode::DepthNormals);
}

}  // namespace
