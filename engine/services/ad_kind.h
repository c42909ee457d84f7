#pragma once

namespace engine {

// The full-screen ads the ad manager shows.
enum class AdKind { Rewarded, Interstitial };

}  // namespace engine
