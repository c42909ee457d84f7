/*
 * Plugs the skip-ads signals and starting count into the CurrencyUIOf base, which takes this class
 * as template argument and counts in int.
 */
#pragma once

#include <cstdint>

#include "game/foundation/signals/currency_signals.h"
#include "game/menus/counters/currency_ui_of.h"

namespace hexring {

// The skip-ads ticket counter.
class SkipAdsCurrencyUI : public CurrencyUIOf<SkipAdsCurrencyUI, int> {
public:
    static auto& ChangeEvent() { return CurrencySignals::SkipAdsCountChange; }
    static CurrencySignals::FlyEffectSlot& EffectEvent() { return CurrencySignals::ShowSkipAdsClaimEffect; }
    static int InitialAmount();
};

}  // namespace hexring
