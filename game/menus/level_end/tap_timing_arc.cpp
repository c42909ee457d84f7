/*
 * Turns the back-and-forth sweep of a target into a slot index. While the picker is active, the
 * inherited lateUpdate calls CalculateValue, which leans the pivot after the target and hands the
 * same angle to RemapValue; a change of slot comes back through OnChangeValue and enlarges that
 * slot's text. Slot values are filled in awake from the configuration, and a bought multiplier is
 * then laid over one of them, again on each purchase signal. The stored preference, not the
 * product in the signal, decides that multiplier.
 */
#include "game/menus/level_end/tap_timing_arc.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/menus/level_end/multiplier_text.h"

namespace hexring {
namespace {

const engine::ComponentType<TapTimingArc> componentType("TapTimingArc");

using PurchaseHandler = engine::Delegate<void(ProductBase&)>;
using ChangeHandler = engine::Delegate<void(int, float)>;

}  // namespace

// TakeRemoteValues must run before AdjustIAPMultiplier: it writes every slot when the
// configuration has multipliers, so the other order would lose the bought one.
void TapTimingArc::awake() {
    TargetAnimation();
    OnChangeValue.addListener(ChangeHandler::bind<&TapTimingArc::RiseTextAnimation>(*this));
    TakeRemoteValues();
    AdjustIAPMultiplier();
    IAPSignals::IAPProductPurchased.add(PurchaseHandler::bind<&TapTimingArc::IAPProductPurchased>(*this));
}

void TapTimingArc::onDestroy() {
    IAPSignals::IAPProductPurchased.remove(PurchaseHandler::bind<&TapTimingArc::IAPProductPurchased>(*this));
}

void TapTimingArc::TargetAnimation() {
    engine::GameObject* target = targetObj.get();
    if (!target) {
        engine::Log::error(gameObject().name() + " has no target to sweep");
        return;
    }
    engine::Vector3 start = target->transform().localPosition();
    // Only x is moved to the edge; y and z stay as the scene placed them. The sweep then runs from
    // -275 to 275 and back without end.
    start.x = -TargetEdge;
    target->transform().setLocalPosition(start);
    engine::Tweens::localMoveX(*target, TargetEdge, RemoteConfigContainer::LevelEndTapTimingDuration)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setEase(engine::Ease::InOutSine);
}

// A document shorter than the arc gives its last value to the slots past its end.
void TapTimingArc::TakeRemoteValues() {
    const LevelEndClaimRemoteConfig* asset = config.get();
    if (!asset) {
        engine::Log::error(gameObject().name() + " has no claim configuration (" + config.path() + "); its slots keep their values");
        return;
    }
    const std::vector<float> multipliers = asset->RemoteProperties().multipliers;
    if (multipliers.size() < minMaxValues.size()) {
        engine::Log::error("The claim configuration has " + std::to_string(multipliers.size()) + " multipliers for " +
                           std::to_string(minMaxValues.size()) + " slots; the slots past its end take its last");
    }
    for (std::size_t i = 0; i < minMaxValues.size(); ++i) {
        // With multipliers {2, 3} and four slots the values become 2, 3, 3, 3. An empty list
        // leaves the slots' own values, and the check also keeps size() - 1 from wrapping around.
        if (!multipliers.empty()) minMaxValues[i].value = multipliers[std::min(i, multipliers.size() - 1)];
        ShowSlotText(static_cast<int>(i));
    }
}

void TapTimingArc::ShowSlotText(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (index >= txtMultipliers.size() || index >= minMaxValues.size()) return;
    if (engine::Text* text = txtMultipliers[index].get()) text->setText(MultiplierText(minMaxValues[index].value));
}

void TapTimingArc::AdjustIAPMultiplier() {
    // Zero, also the default when nothing is stored, and negative numbers mean no bought
    // multiplier, and the slot keeps its value.
    const int m = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::LevelEndClaimOverrideInt, 0);
    if (m <= 0) return;
    if (static_cast<std::size_t>(PurchasedSlot) >= minMaxValues.size()) {
        engine::Log::error(gameObject().name() + " has no slot " + std::to_string(PurchasedSlot) + " for the bought multiplier");
        return;
    }
    minMaxValues[PurchasedSlot].value = static_cast<float>(m);
    ShowSlotText(PurchasedSlot);
}

void TapTimingArc::IAPProductPurchased(ProductBase&) { AdjustIAPMultiplier(); }

int TapTimingArc::CalculateValue() {
    engine::GameObject* pivot = rotationObj.get();
    engine::GameObject* target = targetObj.get();
    // Without a pivot or a target the needle counts as pointing straight up, at 0 degrees.
    if (!pivot || !target) return RemapValue(0.0f);
    const engine::Vector3 d = target->transform().position() - pivot->transform().position();
    // x comes first in atan2, so the angle is measured from straight up: a target 100 right and
    // 100 above gives 45, one 100 left and 100 above gives -45.
    const float angle = std::atan2(d.x, d.y) * 180.0f / std::numbers::pi_v<float>;
    pivot->transform().setLocalRotation(engine::Quaternion::euler({0.0f, 0.0f, angle}));
    return RemapValue(angle);
}

int TapTimingArc::RemapValue(float angle) const {
    // Relies on the slots running from the largest angle down. With angles 30, 0 and -30, an angle
    // of 10 skips the first and returns 1, while -40 matches none and returns -1.
    for (std::size_t i = 0; i < minMaxValues.size(); ++i) {
        if (minMaxValues[i].angle <= angle) return static_cast<int>(i);
    }
    return -1;
}

void TapTimingArc::RiseTextAnimation(int index, float) {
    for (std::size_t i = 0; i < txtMultipliers.size(); ++i) {
        engine::Text* text = txtMultipliers[i].get();
        if (!text) continue;
        // Every text gets a tween, so the previously risen one shrinks back to 1 while the new one
        // grows.
        engine::Tweens::scale(text->gameObject(), static_cast<int>(i) == index ? RisenScale : 1.0f, RiseSeconds);
    }
}

}  // namespace hexring
