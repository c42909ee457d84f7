#pragma once

namespace engine {

// What a camera draws behind everything: the scene's sky, or its background colour.
enum class CameraClearFlags { Skybox = 0, SolidColor = 1 };

}  // namespace engine
