#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "game/run/combat/i_bullet_interact.h"

namespace hexring {

// A practice target: shows the power of every shot that hits it.
class TestInteractable : public engine::ComponentOf<TestInteractable>, public IBulletInteract {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return true; }
    engine::Task<bool> InteractWithBullet(BulletArgs args) override;
};

}  // namespace hexring
