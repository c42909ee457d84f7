#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/run/player/i_collectable.h"

namespace testing_support {

// A crystal shard as far as a spell-slot layer is concerned.
class TestShard : public engine::Component, public hexring::ICollectable {
public:
    engine::Transform& Transform() override { return transform(); }
    void Collect() override {}
    bool IsCollected() const override { return _collected; }
    void SetIsCollected(bool collected) override { _collected = collected; }

private:
    bool _collected = false;
};

}  // namespace testing_support
