#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/data/ref_json.h"
#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/signals/event_slot.h"
#include "engine/tasks/task.h"
#include "engine/ui/slider.h"
#include "game/foundation/config/records/required_hit_reward_pair.h"
#include "game/run/combat/i_bullet_interact.h"
#include "game/run/player/i_interact_enter.h"

namespace hexring {

// A gate across the track: shots raise its value through a table of level steps, and running
// through it collects what it shows. Locked by a lock in front of it, or closed once another gate
// of its row was passed.
class InteractableGateBase : public engine::Component, public IInteractEnter, public IBulletInteract {
public:
    static constexpr float PunchScale = 0.2f;
    static constexpr float PunchSeconds = 0.1f;

    // The bar towards the next level, and what shows instead once the gate is maxed.
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::GameObject> maxedObject;
    // Shot power gathered; below 0 on a downgrade gate.
    float value = 0.0f;
    // The lock in front of the gate (it holds a ClosedGate).
    engine::Ref<engine::GameObject> closedGate;
    // Seconds the bar takes to rise.
    float increaseDuration = 0.25f;
    bool isDeactive = false;

    // After the player passed the gate.
    engine::EventSlot<> OnInteracted;

    void InteractEnter() override;
    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return !isDeactive; }
    engine::Task<bool> InteractWithBullet(BulletArgs args) override;

    virtual bool IsMaxed() const = 0;
    virtual std::vector<RequiredHitRewardPair> RequiredHitRewardPairs() const = 0;
    virtual void Init() = 0;
    virtual void IncreaseValue(float power) = 0;
    virtual void GiveRewards() = 0;

    int Level() const;
    void AdjustProgress();

protected:
    InteractableGateBase() = default;

    static constexpr auto gateFields() {
        using G = InteractableGateBase;
        return std::make_tuple(engine::field("progressSlider", &G::progressSlider), engine::field("maxedObject", &G::maxedObject),
                               engine::field("value", &G::value), engine::field("closedGate", &G::closedGate),
                               engine::field("increaseDuration", &G::increaseDuration),
                               engine::field("isDeactive", &G::isDeactive));
    }

    void start() override { Init(); }

    // Scale punch of a counted shot; one still swinging is put back first, so punches never add up.
    void Punch();
};

}  // namespace hexring
