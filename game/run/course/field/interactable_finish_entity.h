#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/text.h"
#include "game/foundation/config/records/level_end_hex_reward_type.h"
#include "game/foundation/config/records/placement.h"
#include "game/run/combat/i_bullet_interact.h"
#include "game/run/player/i_interact_enter.h"

namespace hexring {

// A block of the level-end field: shots wear it down and a broken one leaves its reward (coins, a
// tome or a chest) on the ground; a standing one ends the run where the player meets it.
class InteractableFinishEntity : public engine::ComponentOf<InteractableFinishEntity>,
                                 public IInteractEnter,
                                 public IBulletInteract {
public:
    static constexpr const char* TomeSource = "level_end_reward";
    static constexpr const char* ChestSource = "level_end";
    // The pickup floats this high above a standing block and lands when it breaks.
    static constexpr float PickupHeight = 2.8f;
    static constexpr float EffectHeight = 1.5f;

    engine::Ref<engine::Text> txtHealth;
    // The coin, tome and chest pickups, by reward type.
    std::vector<engine::Ref<engine::GameObject>> rewardVisuals;
    Placement placement = Placement::LEFT;
    engine::Ref<engine::GameObject> model;

    LevelEndHexRewardType rewardType = LevelEndHexRewardType::DEFAULT;
    float health = 0.0f;
    int rewardCoin = 0;
    std::string rewardChest;
    int rewardTome = 0;
    int row = 0;

    static constexpr auto fields() {
        using F = InteractableFinishEntity;
        return std::make_tuple(engine::field("txtHealth", &F::txtHealth), engine::field("rewardVisuals", &F::rewardVisuals),
                               engine::field("placement", &F::placement), engine::field("model", &F::model));
    }

    // The pickup of the block's reward; null when the block has none for it.
    engine::GameObject* objRoot() const;
    void Init(float health, int prize);
    void AdjustVisuals();

    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return health > 0.0f; }
    engine::Task<bool> InteractWithBullet(BulletArgs args) override;
    void InteractEnter() override;

protected:
    void awake() override { AdjustVisuals(); }

private:
    // The row the player reached: the block's group among the field's rows.
    int RowGroupIndex() const;
    void Collect();
};

}  // namespace hexring
