/*
 * Takes a snapshot of a camera and does the geometry of looking through it. The factory copies the
 * pose and lens, toView carries a world point into the camera's frame, and the viewport,
 * visibility and projection methods work in that frame, each with an orthographic and a
 * perspective case.
 */
#include "frontend/camera_view.h"

#include <algorithm>
#include <cmath>

#include "engine/cameras/camera.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"

namespace frontend {

CameraView CameraView::of(const engine::Camera& camera, float aspect) {
    CameraView v;
    const engine::Transform& t = camera.transform();
    v.position = t.position();
    v.rotation = t.rotation();
    v.fieldOfView = camera.fieldOfView;
    v.nearClip = camera.nearClipPlane;
    // Keeps far beyond near, since projection divides by their difference: near 0.3 and far 0.1
    // give 0.301.
    v.farClip = std::max(camera.farClipPlane, camera.nearClipPlane + 1e-3f);
    v.orthographic = camera.orthographic;
    v.orthographicSize = camera.orthographicSize;
    // Zero, negative and NaN aspects all fail this test and become 1.
    v.aspect = aspect > 0.0f ? aspect : 1.0f;
    v.skyTop = v.skyBottom = camera.backgroundColor;
    return v;
}

engine::Vector3 CameraView::toView(engine::Vector3 world) const {
    return engine::Quaternion::inverse(rotation) * (world - position);
}

float CameraView::unitsPerViewportHeight(float distance) const {
    if (orthographic) return orthographicSize * 2.0f;
    // At 60 degrees and distance 10 this is 2 * 10 * tan(30 degrees), about 11.55 units.
    return 2.0f * distance * std::tan(fieldOfView * 0.5f * engine::Mathf::deg2Rad);
}

std::optional<engine::Vector3> CameraView::toViewport(engine::Vector3 world) const {
    const engine::Vector3 v = toView(world);
    // Refused before the division below, which needs a height above zero; a point past the far
    // plane is still returned.
    if (v.z < nearClip) return std::nullopt;
    const float height = unitsPerViewportHeight(v.z);
    if (!(height > 0.0f)) return std::nullopt;
    const float width = height * aspect;
    return engine::Vector3{v.x / width + 0.5f, v.y / height + 0.5f, v.z};
}

bool CameraView::mayShowInView(engine::Vector3 v, float radius) const {
    if (v.z + radius < nearClip || v.z - radius > farClip) return false;
    if (orthographic) {
        return std::fabs(v.x) <= orthographicSize * aspect + radius && std::fabs(v.y) <= orthographicSize + radius;
    }
    // At 90 degrees and aspect 1, a centre at x 5, z 3 lies (5 - 3) / sqrt(2), about 1.41, outside
    // the side plane, so radius 1 is hidden and radius 2 may show.
    const float ty = std::tan(fieldOfView * 0.5f * engine::Mathf::deg2Rad);
    const float tx = ty * aspect;
    // Distance outside each side plane through the eye, as the plane's normal measures it.
    if ((std::fabs(v.x) - v.z * tx) / std::sqrt(1.0f + tx * tx) > radius) return false;
    if ((std::fabs(v.y) - v.z * ty) / std::sqrt(1.0f + ty * ty) > radius) return false;
    return true;
}

std::array<float, 16> CameraView::projection() const {
    // The view frame (x right, y up, z forward) has the handedness of OpenGL's normalised device
    // space already, so nothing is mirrored: front faces wind clockwise on screen.
    std::array<float, 16> m{};
    const float n = nearClip, f = farClip;
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        m[0] = 1.0f / w;
        m[5] = 1.0f / h;
        // Maps z linearly, with no divide by distance: near goes to -1 and far to 1.
        m[10] = 2.0f / (f - n);
        m[14] = -(f + n) / (f - n);
        m[15] = 1.0f;
        return m;
    }
    const float ty = std::tan(fieldOfView * 0.5f * engine::Mathf::deg2Rad);
    m[0] = 1.0f / (ty * aspect);
    m[5] = 1.0f / ty;
    m[10] = (f + n) / (f - n);
    m[11] = 1.0f;
    // As m[11] copies z into w, the divide by w gives depth -1 at n and 1 at f.
    m[14] = -2.0f * f * n / (f - n);
    return m;
}

}  // namespace frontend
