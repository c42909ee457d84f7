#pragma once

namespace engine {
class GameObject;
}

namespace hexring {

// Knocks a shard group loose: each of its shards leaves the group, hops to the ground somewhere
// around where it was (the higher it sat in the group, the higher and longer its hop) and is
// collected when it lands.
class ShardScatter {
public:
    ShardScatter() = delete;

    // How far from its place a shard may land: 0.8 of the course's lateral limit of 3.5.
    static constexpr float LateralReach = 2.8f;
    // The highest shard of a group hops this high.
    static constexpr float HighestHop = 2.0f;
    static constexpr float HopSecondsPerHeight = 0.25f;

    // A group without shards (one released before) releases nothing.
    static void Release(engine::GameObject& group);
};

}  // namespace hexring
