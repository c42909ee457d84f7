#pragma once

#include <string>

namespace engine {

// One animation on a track of a skeleton view: playing now, or waiting its turn.
struct SkeletonTrackEntry {
    std::string animation;
    bool loop = false;
    // Seconds since it started, loops unrolled.
    double time = 0.0;
};

}  // namespace engine
