#pragma once

namespace engine {

// The shapes a mesh renderer draws: unit primitives scaled by the transform, or a mesh by name.
enum class PrimitiveShape { Box = 0, Sphere = 1, Cylinder = 2, Capsule = 3, Quad = 4, Mesh = 5 };

}  // namespace engine
