#pragma once

#include <span>

namespace hexring {

// Where the bot runs: to the lane of the best gate in the nearest row ahead.
class GateLaneChoice {
public:
    // A gate the bot can see: where it stands and what running through it would give now.
    struct Sighting {
        float x = 0.0f;
        float z = 0.0f;
        float reward = 0.0f;  // signed, as the gate shows it
        bool live = true;     // false once locked or its row was passed
    };

    // The track's centre when no row is ahead.
    static constexpr float Centre = 0.0f;
    // Gates closer than this along the track stand in one row.
    static constexpr float RowDepth = 1.0f;

    // The lane to run in: the highest reward of the nearest row of live gates ahead of `playerZ`,
    // a tie going to the lane closest to the centre.
    static float Lane(float playerZ, std::span<const Sighting> gates);
};

}  // namespace hexring
