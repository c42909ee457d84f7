#pragma once

#include <tuple>

#include "engine/cameras/camera_clear_flags.h"
#include "engine/cameras/depth_texture_mode.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component_of.h"

namespace engine {

// A view of the world from its object's transform, looking along its forward (+z) with +y up.
// The main camera is the first enabled camera of an active object tagged "MainCamera".
//
// Screen points are in pixels of a screen `screenSize` across, origin at the bottom-left corner,
// x to the right and y up (as the editor's are); their z is the distance in front of the camera
// along its forward, negative behind it. Viewport points are the same over a screen of 1 x 1.
// Without a size the engine's screen size counts (CameraSystem::screenSize).
class Camera : public ComponentOf<Camera> {
public:
    static constexpr const char* mainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    static constexpr auto fields() {
        using C = Camera;
        return std::make_tuple(field("fieldOfView", &C::fieldOfView), field("nearClipPlane", &C::nearClipPlane),
                               field("farClipPlane", &C::farClipPlane), field("orthographic", &C::orthographic),
                               field("orthographicSize", &C::orthographicSize), field("clearFlags", &C::clearFlags),
                               field("backgroundColor", &C::backgroundColor),
                               field("depthTextureMode", &C::depthTextureMode));
    }

    // Null when there is none; for use at once, not to keep.
    static Camera* main();

    static Vector2 screenSize();
    // The screen's width over its height (1 for a screen of no height).
    float widthOverHeight(Vector2 screen) const;

    Vector3 worldToViewportPoint(Vector3 world, Vector2 screen) const;
    Vector3 viewportToWorldPoint(Vector3 viewport, Vector2 screen) const;
    Vector3 worldToScreenPoint(Vector3 world, Vector2 screen) const;
    Vector3 screenToWorldPoint(Vector3 point, Vector2 screen) const;
    Vector3 worldToViewportPoint(Vector3 world) const { return worldToViewportPoint(world, screenSize()); }
    Vector3 viewportToWorldPoint(Vector3 viewport) const { return viewportToWorldPoint(viewport, screenSize()); }
    Vector3 worldToScreenPoint(Vector3 world) const { return worldToScreenPoint(world, screenSize()); }
    Vector3 screenToWorldPoint(Vector3 point) const { return screenToWorldPoint(point, screenSize()); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Half the view's width and height: at distance 1 when the view widens with distance, in units for an orthographic one.
    Vector2 halfExtents(Vector2 screen) const;
};

}  // namespace engine
