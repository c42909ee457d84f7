#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/vector2.h"
#include "engine/signals/event_slot.h"
#include "game/foundation/spells/upgrade_card_type.h"

namespace hexring {

// Balances and the icons that fly into their counters.
class CurrencySignals {
public:
    CurrencySignals() = delete;

    // (from, delay, onStart, onComplete): icons fly from a point of the UI's reference screen to
    // the counter after the delay; the caller adds to the shown balance in onComplete.
    using FlyEffectSlot =
        engine::EventSlot<engine::Vector2, float, const std::function<void()>&, const std::function<void()>&>;

    static inline FlyEffectSlot ShowMoneyEffect;
    // The new shown balance.
    static inline engine::EventSlot<std::int64_t> MoneyChange;
    static inline FlyEffectSlot ShowSkipAdsClaimEffect;
    static inline engine::EventSlot<int> SkipAdsCountChange;
    static inline FlyEffectSlot ShowTomeEffect;
    static inline engine::EventSlot<int> TomeCountChange;
    // (card, count)
    static inline engine::EventSlot<UpgradeCardType, int> CardValueChanged;
};

}  // namespace hexring
