/*
 * Registers the component type during static initialization and copies the chosen depth-texture
 * flags onto a camera.
 */
#include "core/camera_depth_mode.h"

#include "engine/scene/component_types.h"

namespace kelvaro {
namespace {

const engine::ComponentType<CameraDepthMode> componentType("CameraDepthMode");

}  // namespace

void CameraDepthMode::Apply() {
    // The camera found is stored, so later calls skip the lookup; if there is none, nothing is
    // set.
    if (!targetCamera) targetCamera = getComponent<engine::Camera>();
    if (engine::Camera* camera = targetCamera.get()) camera->depthTextureMode = depthTextureMode;
}

}  // namespace kelvaro
