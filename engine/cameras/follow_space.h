#pragma once

namespace engine {

// How a virtual camera's follow offset is read: along the world axes, or turned with the target.
enum class FollowSpace { World = 0, Target = 1 };

}  // namespace engine
