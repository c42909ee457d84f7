#include "game/run/combat/capacity_change_listener_hand.h"

#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/signals/spell_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<CapacityChangeListenerHand> componentType("CapacityChangeListenerHand");

using Handler = engine::Delegate<void()>;

}  // namespace

void CapacityChangeListenerHand::start() {
    SpellSignals::OnUnlockedNewSlot.add(Handler::bind<&CapacityChangeListenerHand::OnUnlockedNewSlot>(*this));
}

void CapacityChangeListenerHand::onDestroy() {
    SpellSignals::OnUnlockedNewSlot.remove(Handler::bind<&CapacityChangeListenerHand::OnUnlockedNewSlot>(*this));
}

// A spin still going is finished first, so slots gained in a row never leave the hand askew.
void CapacityChangeListenerHand::OnUnlockedNewSlot() {
    engine::GameObject* hand = handParent.get();
    if (!hand) return;
    engine::Tweens::completeTarget(*hand);
    engine::Tweens::localRotate(*hand, {0.0f, 360.0f, 0.0f}, SpinSeconds, engine::RotateMode::LocalAxisAdd)
        .setId(engine::TweenId(*hand));
}

}  // namespace hexring
