/*
 * Swaps the wand model of a hand when either of two player signals brings a wand level. Both lead
 * to SetHand, which records the matching entry and announces the hand, or hides everything when no
 * entry matches.
 */
#include "game/run/combat/hand_model.h"

#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/combat/shoot_controller.h"

namespace hexring {
namespace {

const engine::ComponentType<HandModel> componentType("HandModel");

using LevelHandler = engine::Delegate<void(int)>;

}  // namespace

void HandModel::awake() {
    if (const auto* shooter = gameObject().getComponentInParent<ShootController>(true)) isCloneHand = shooter->isClone;
    PlayerSignals::UnlockNewHand.add(LevelHandler::bind<&HandModel::SetHand>(*this));
    PlayerSignals::StartSetHand.add(LevelHandler::bind<&HandModel::SetHand>(*this));
}

void HandModel::onDestroy() {
    PlayerSignals::UnlockNewHand.remove(LevelHandler::bind<&HandModel::SetHand>(*this));
    PlayerSignals::StartSetHand.remove(LevelHandler::bind<&HandModel::SetHand>(*this));
}

void HandModel::SetHand(int wandLevel) {
    const WandIndexData* entry = nullptr;
    for (const auto& data : wandIndexData) {
        if (data.index == wandLevel) {
            entry = &data;
            break;
        }
    }
    // The subscriptions last until onDestroy, so a hidden hand still gets later levels, and one
    // with a wand brings it back.
    if (!entry) {
        if (auto* animator = _handAnimator.get()) animator->setEnabled(false);
        gameObject().setActive(false);
        for (const auto& data : wandIndexData) {
            if (auto* wand = data.wand.get()) wand->setActive(false);
        }
        return;
    }
    if (auto* animator = _handAnimator.get()) animator->setEnabled(true);
    gameObject().setActive(true);
    // The old wand goes off before the new one goes on. If both are the same object, the reverse
    // order would leave it hidden.
    if (auto* previous = _currentWand.get()) previous->setActive(false);
    if (auto* wand = entry->wand.get()) wand->setActive(true);
    _currentWand = entry->wand;
    activeWandIndexData = *entry;
    // Raised last, so listeners that read the hand find the new wand and entry already in place.
    PlayerSignals::OnUnlockedNewHand.raise(*this);
}

}  // namespace hexring
