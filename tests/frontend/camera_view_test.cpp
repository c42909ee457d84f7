/*
 * Checks that the window's view of a camera agrees with the engine's own, and that culling keeps
 * what may be seen. Points are projected in two ways, through toViewport() and through the raw
 * projection matrix, and both are compared with the engine camera's answer. The culling checks
 * place spheres relative to the view and ask whether they may show.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/cameras/camera.h"
#include "engine/scene/game_object.h"
#include "frontend/camera_view.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Vector3;
using frontend::CameraView;
using testing_support::expectNear;

class CameraViews : public testing_support::EngineFixture {
protected:
    engine::Camera& camera(bool orthographic) {
        auto& o = engine::GameObject::create("Camera");
        // Off the origin and turned about three axes, so that a swapped axis or a wrong sign shows
        // up in the results.
        o.transform().setPosition({1, 6, -9});
        o.transform().setRotation(engine::Quaternion::euler(25, 10, 5));
        auto& c = o.addComponent<engine::Camera>();
        c.orthographic = orthographic;
        c.orthographicSize = 7;
        c.fieldOfView = 50;
        return c;
    }
    // Where the window's projection puts a world point, as a viewport point.
    static Vector3 projected(const CameraView& view, Vector3 world) {
        const Vector3 v = view.toView(world);
        const auto m = view.projection();
        std::array<float, 4> clip{};
        // The matrix is stored column by column: the element at (row, column) is m[column * 4 +
        // row], and the translation sits in 12 to 15.
        for (int row = 0; row < 4; ++row) clip[row] = m[row] * v.x + m[4 + row] * v.y + m[8 + row] * v.z + m[12 + row];
        // Dividing by w gives -1 to 1; halving and adding 0.5 turns x and y into 0 to 1, so the
        // middle of the screen is 0.5. Depth stays in -1 to 1 for the clip range checks.
        return {clip[0] / clip[3] * 0.5f + 0.5f, clip[1] / clip[3] * 0.5f + 0.5f, clip[2] / clip[3]};
    }
};

// The window must draw a point where the engine's camera says it is, or clicks and pictures part.
TEST_F(CameraViews, DrawPointsWhereTheEnginesCameraPutsThem) {
    for (bool orthographic : {false, true}) {
        const engine::Camera& c = camera(orthographic);
        const engine::Vector2 screen{540, 960};
        // Only the aspect ratio is passed, 540 / 960 = 0.5625, while the engine's camera gets the
        // full size. The two must match, or x would be scaled differently.
        const CameraView view = CameraView::of(c, screen.x / screen.y);
        for (Vector3 p : {Vector3{0, 0, 10}, Vector3{3, 1, 4}, Vector3{-2, 4, 30}}) {
            const Vector3 expected = c.worldToViewportPoint(p, screen);
            const auto mine = view.toViewport(p);
            ASSERT_TRUE(mine);
            expectNear(*mine, expected, 1e-4f);
            const Vector3 gl = projected(view, p);
            EXPECT_NEAR(gl.x, expected.x, 1e-4f);
            EXPECT_NEAR(gl.y, expected.y, 1e-4f);
            // Strictly between -1 and 1, so the point lies between the near and far planes and
            // would not be clipped.
            EXPECT_GT(gl.z, -1.0f);
            EXPECT_LT(gl.z, 1.0f);
        }
    }
}

TEST_F(CameraViews, LeaveOutOnlyWhatLiesWhollyOutside) {
    const CameraView view = CameraView::of(camera(false), 0.5625f);
    // Offsets are turned by the view's rotation, so they read as right, up and forward from the
    // camera whatever its pose.
    const Vector3 ahead = view.position + view.rotation * Vector3{0, 0, 20};
    EXPECT_TRUE(view.mayShow(ahead, 0.5f));
    EXPECT_FALSE(view.mayShow(view.position + view.rotation * Vector3{0, 0, -5}, 1.0f));  // behind
    EXPECT_FALSE(view.mayShow(view.position + view.rotation * Vector3{40, 0, 20}, 1.0f));  // far to the side
    // Its centre is outside, but it reaches in.
    EXPECT_TRUE(view.mayShow(view.position + view.rotation * Vector3{6.5f, 0, 20}, 2.0f));
    EXPECT_FALSE(view.mayShow(view.position + view.rotation * Vector3{0, 0, 2000}, 1.0f));  // past the far plane
    // A point behind the camera has no place in the viewport, so the result is empty and callers
    // must check it.
    EXPECT_FALSE(view.toViewport(view.position + view.rotation * Vector3{0, 0, -1}));
}

}  // namespace
