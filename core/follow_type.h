#pragma once

namespace kelvaro {

// The spaces of a follower and its target: the first word names the follower's, the second the
// target's.
enum class FollowType { WorldToWorld = 0, ScreenToWorld = 1, WorldToScreen = 2, ScreenToScreen = 3 };

}  // namespace kelvaro
