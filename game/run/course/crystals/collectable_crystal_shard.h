#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "game/run/player/i_collectable.h"

namespace hexring {

// One shard of a crystal: once knocked free and landed it flies into the nearest spell-slot
// layer ahead, where it counts towards new spell slots.
class CollectableCrystalShard : public engine::ComponentOf<CollectableCrystalShard>, public ICollectable {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    engine::Transform& Transform() override { return transform(); }
    // Once: leaves its group and registers with the nearest spell-slot layer; with none ahead it
    // is hidden.
    void Collect() override;
    bool IsCollected() const override { return _isCollected; }
    void SetIsCollected(bool collected) override { _isCollected = collected; }

private:
    bool _isCollected = false;
};

}  // namespace hexring
