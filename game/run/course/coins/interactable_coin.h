#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/rendering/material_property_block.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "engine/ui/text.h"
#include "game/run/combat/i_bullet_interact.h"

namespace hexring {

// A coin block on the course: shots wear it down, and the shot that breaks it pays the prize,
// scaled by the income upgrade, saved at once and shown when the flying coins land.
class InteractableCoin : public engine::ComponentOf<InteractableCoin>, public IBulletInteract {
public:
    static constexpr const char* Source = "interactable_coin";
    static constexpr const char* WearProperty = "_Value";

    float health = 1.0f;
    int rewardCoin = 0;
    engine::Ref<engine::Text> txtReward;
    // Its material reads the wear shown, 0 to 1.
    engine::Ref<engine::Renderer> coinRenderer;

    static constexpr auto fields() {
        using C = InteractableCoin;
        return std::make_tuple(engine::field("health", &C::health), engine::field("rewardCoin", &C::rewardCoin),
                               engine::field("txtReward", &C::txtReward), engine::field("coinRenderer", &C::coinRenderer));
    }

    int RewardCoin() const;
    float CurrentHealth() const { return _currentHealth; }

    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return _currentHealth > 0.0f; }
    engine::Task<bool> InteractWithBullet(BulletArgs args) override;

    void TakeDamage(float damage);
    void AdjustVisuals();

protected:
    void awake() override;

private:
    void Break();

    engine::MaterialPropertyBlock _propertyBlock;
    float _currentHealth = 0.0f;
};

}  // namespace hexring
