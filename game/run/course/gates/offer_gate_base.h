#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/run/combat/i_bullet_interact.h"
#include "game/run/player/i_interact_enter.h"

namespace hexring {

// A free trial of a feature that an offer sells: the gate stands only in the level before the
// offer's, with the player moved to the start of it, and passing it switches the feature on once.
// Shots count against it and change nothing.
class OfferGateBase : public engine::Component, public IInteractEnter, public IBulletInteract {
public:
    static constexpr float PlayerStartZ = -20.0f;

    void InteractEnter() override;
    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return true; }
    engine::Task<bool> InteractWithBullet(BulletArgs args) override;

    bool Interacted() const { return _interacted; }

protected:
    OfferGateBase() = default;

    void start() override;

    // The shown level the offer comes at; none when the configuration cannot say.
    virtual std::optional<int> OfferLevel() const = 0;
    // The gate stays: what it shows, and what it keeps for the player's entry.
    virtual void Shown() {}
    virtual void Claim() = 0;

private:
    bool _interacted = false;
};

}  // namespace hexring
