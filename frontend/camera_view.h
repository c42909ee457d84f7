#pragma once

#include <array>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
}

namespace frontend {

// What the window sees the world through for one frame: a camera's pose and lens over a viewport
// of the given width over height, and what it draws behind everything.
class CameraView {
public:
    engine::Vector3 position;
    engine::Quaternion rotation;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float aspect = 1.0f;
    // The background: a flat colour, or a sky fading from `skyBottom` at the horizon line of the
    // screen's foot to `skyTop` at its head.
    engine::Color skyTop;
    engine::Color skyBottom;

    static CameraView of(const engine::Camera& camera, float aspect);

    // In the camera's own frame: x right, y up, z the distance in front.
    engine::Vector3 toView(engine::Vector3 world) const;
    // Viewport point (0..1 across, y up) and distance in front; none behind the near plane.
    std::optional<engine::Vector3> toViewport(engine::Vector3 world) const;
    // Whether a sphere may show: false only when it lies wholly outside the view.
    bool mayShow(engine::Vector3 centre, float radius) const { return mayShowInView(toView(centre), radius); }
    // The same for a centre in the camera's own frame, as toView gives it.
    bool mayShowInView(engine::Vector3 viewCentre, float radius) const;
    // World units per viewport height at that distance.
    float unitsPerViewportHeight(float distance) const;

    // Column-major 4 x 4 clip-space projection for OpenGL, from the view frame above (z forward).
    std::array<float, 16> projection() const;
};

}  // namespace frontend
