/*
 * Converts points between the world, the viewport and the screen, and enters the camera in the
 * engine's camera system while it is enabled. World points are first brought into the camera's own
 * axes, then divided by the view's half extents; the way back undoes those steps in reverse. The
 * screen versions only scale the viewport ones, and z stays the distance along forward throughout.
 */
#include "engine/cameras/camera.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

const ComponentType<Camera> componentType("Camera");

// Points on the camera's own plane cannot be divided by their depth; they are taken this far in front.
constexpr float minDepth = 1e-6f;

}  // namespace

Camera* Camera::main() {
    auto* engine = Engine::tryCurrent();
    return engine ? engine->cameras().mainCamera() : nullptr;
}

Vector2 Camera::screenSize() {
    auto* engine = Engine::tryCurrent();
    return engine ? engine->cameras().screenSize() : CameraSystem::defaultScreenSize;
}

float Camera::widthOverHeight(Vector2 screen) const { return screen.y > 0.0f ? screen.x / screen.y : 1.0f; }

Vector2 Camera::halfExtents(Vector2 screen) const {
    // The tangent of half the vertical angle is the half height at distance 1: 60 degrees gives
    // about 0.577. An orthographic view has the same half height at any distance.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::deg2Rad);
    return {halfHeight * widthOverHeight(screen), halfHeight};
}

Vector3 Camera::worldToViewportPoint(Vector3 world, Vector2 screen) const {
    const Transform& t = transform();
    const Vector3 local = Quaternion::inverse(t.rotation()) * (world - t.position());
    const Vector2 half = halfExtents(screen);
    float scale = 1.0f;
    if (!orthographic) {
        // Keeps the sign of the depth, so a point just behind the camera is still treated as
        // behind.
        const float depth = std::fabs(local.z) < minDepth ? std::copysign(minDepth, local.z) : local.z;
        scale = depth;
    }
    // Maps -1..1 across the view to 0..1. At 60 degrees and depth 10, a local y of 5.77 gives 5.77
    // / (10 * 0.577) * 0.5 + 0.5 = 1, the top edge.
    return {local.x / (scale * half.x) * 0.5f + 0.5f, local.y / (scale * half.y) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport, Vector2 screen) const {
    const Transform& t = transform();
    const Vector2 half = halfExtents(screen);
    // Multiplies by the depth that the other direction divides by. In a perspective view, a z of 0
    // therefore gives the camera's own position for every x and y.
    const float scale = orthographic ? 1.0f : viewport.z;
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x * scale, (viewport.y - 0.5f) * 2.0f * half.y * scale,
                        viewport.z};
    return t.position() + t.rotation() * local;
}

Vector3 Camera::worldToScreenPoint(Vector3 world, Vector2 screen) const {
    const Vector3 v = worldToViewportPoint(world, screen);
    return {v.x * screen.x, v.y * screen.y, v.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 point, Vector2 screen) const {
    // A screen without width or height would otherwise divide by zero.
    const float w = screen.x > 0.0f ? screen.x : 1.0f;
    const float h = screen.y > 0.0f ? screen.y : 1.0f;
    return viewportToWorldPoint({point.x / w, point.y / h, point.z}, screen);
}

void Camera::onEnable() { Engine::current().cameras().add(*this); }

void Camera::onDisable() {
    // Disabling may happen when no engine is left, whereas enabling requires one.
    if (auto* engine = Engine::tryCurrent()) engine->cameras().remove(*this);
}

}  // namespace engine
