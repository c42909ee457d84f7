#pragma once

#include <tuple>

#include "engine/cameras/camera.h"
#include "engine/cameras/depth_texture_mode.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"

namespace kelvaro {

// Sets a camera's depth-texture flags when enabled and again before its first frame: the target
// camera's, or else the one on its own object (which then becomes the target).
class CameraDepthMode : public engine::ComponentOf<CameraDepthMode> {
public:
    engine::Ref<engine::Camera> targetCamera;
    engine::DepthTextureMode depthTextureMode = engine::DepthTextureMode::None;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("targetCamera", &CameraDepthMode::targetCamera),
                               engine::field("depthTextureMode", &CameraDepthMode::depthTextureMode));
    }

protected:
    void onEnable() override { Apply(); }
    void start() override { Apply(); }

private:
    void Apply();
};

}  // namespace kelvaro
