#pragma once

namespace engine {

// Which extra textures a camera renders for its shaders; flags that combine.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DepthTextureMode operator&(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool hasFlag(DepthTextureMode mode, DepthTextureMode flag) { return (mode & flag) == flag; }

}  // namespace engine
