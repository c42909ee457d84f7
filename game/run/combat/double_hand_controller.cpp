/*
 * Shows either one hand or two and slides the player's hand to fit. On start it warms up the clone
 * hand, hides it, and then raises the double-hand signal if a stored purchase asks for it. That
 * signal comes back to this component's own handler, which ignores repeats and runs the switch.
 * The same component answers queries about the state and clears the chapter-based purchase after a
 * win.
 */
#include "game/run/combat/double_hand_controller.h"

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<DoubleHandController> componentType("DoubleHandController");

using FlagHandler = engine::Delegate<void(bool)>;
using FlagProvider = engine::Delegate<bool()>;

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}

void slideTo(const engine::Ref<engine::GameObject>& object, float x) {
    if (auto* o = object.get()) engine::Tweens::localMoveX(*o, x, DoubleHandController::SlideSeconds);
}

}  // namespace

void DoubleHandController::awake() {
    PlayerSignals::SetDoublehandActive.add(FlagHandler::bind<&DoubleHandController::SetDoublehandActive>(*this));
    GameSignals::EndGameAction.add(FlagHandler::bind<&DoubleHandController::EndGameAction>(*this));
    PlayerSignals::IsDoubleHandActive.add(FlagProvider::bind<&DoubleHandController::IsDoubleHandActive>(*this));
}

void DoubleHandController::onDestroy() {
    PlayerSignals::SetDoublehandActive.remove(FlagHandler::bind<&DoubleHandController::SetDoublehandActive>(*this));
    GameSignals::EndGameAction.remove(FlagHandler::bind<&DoubleHandController::EndGameAction>(*this));
    PlayerSignals::IsDoubleHandActive.remove(FlagProvider::bind<&DoubleHandController::IsDoubleHandActive>(*this));
}

// The flow waits over several frames, so it is started without being awaited.
void DoubleHandController::start() { kelvaro::ExtTask::NoWait(StartFlow()); }

// The clone hand's components set themselves up while it is there but too small to see.
engine::Task<> DoubleHandController::StartFlow() {
    // Scaled to zero rather than deactivated, since an inactive object's components would not be
    // set up.
    if (auto* clone = cloneHandParent.get()) clone->transform().setLocalScale(engine::Vector3::zero());
    co_await kelvaro::ExtTask::WaitFrames(2);
    // Fetched again because the clone may be gone after the wait. Its scale is restored before it
    // is hidden, so showing it later only needs setActive.
    if (auto* clone = cloneHandParent.get()) {
        clone->transform().setLocalScale(engine::Vector3::one());
        clone->setActive(false);
    }
    const auto& prefs = engine::Engine::current().preferences();
    // Either purchase is enough; an absent key reads as 0, and values other than 1 count as off.
    if (prefs.getInt(PlayerPrefsKeys::PermanentDoubleHandsInt, 0) == 1 ||
        prefs.getInt(PlayerPrefsKeys::ChapterBasedDoubleHandsInt, 0) == 1) {
        // Raised as a signal rather than called directly, so other subscribers learn of it too. It
        // comes after the clone is hidden, or that step would undo the switch.
        PlayerSignals::SetDoublehandActive.raise(true);
    }
}

void DoubleHandController::SetDoublehandActive(bool active) {
    if (active == _isActive) return;
    // Set before the switch has finished, so a second request to turn on during its one-frame wait
    // is dropped and the flow does not run twice.
    _isActive = active;
    if (active) {
        kelvaro::ExtTask::NoWait(SwitchOn());
        return;
    }
    // The player's hand slides back to the middle, while the clone vanishes at once.
    slideTo(playerHandParent, 0.0f);
    show(cloneHandParent, false);
}

engine::Task<> DoubleHandController::SwitchOn() {
    // The player's hand goes off for one frame and returns in the same step as the clone, so both
    // are enabled together.
    show(playerHandParent, false);
    co_await kelvaro::ExtTask::WaitFrames(1);
    show(playerHandParent, true);
    show(cloneHandParent, true);
    // The slides start only once both hands are active again.
    slideTo(playerHandParent, HandOffset);
    slideTo(cloneHandParent, HandOffset);
}

// A double hand bought for one chapter ends with its boss; the hands stay until the scene reloads.
void DoubleHandController::EndGameAction(bool success) {
    // After a loss the flag stays, so the next attempt at the chapter still starts with two hands.
    // The permanent purchase is not touched.
    if (success) engine::Engine::current().preferences().setInt(PlayerPrefsKeys::ChapterBasedDoubleHandsInt, 0);
}

}  // namespace hexring
