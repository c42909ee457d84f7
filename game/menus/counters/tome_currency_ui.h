/*
 * Hands CurrencyUIOf the tome signals by reference, so that subscribers reach the shared
 * CurrencySignals objects, together with a starting count of type int.
 */
#pragma once

#include <cstdint>

#include "game/foundation/signals/currency_signals.h"
#include "game/menus/counters/currency_ui_of.h"

namespace hexring {

// The tome counter.
class TomeCurrencyUI : public CurrencyUIOf<TomeCurrencyUI, int> {
public:
    static auto& ChangeEvent() { return CurrencySignals::TomeCountChange; }
    static CurrencySignals::FlyEffectSlot& EffectEvent() { return CurrencySignals::ShowTomeEffect; }
    static int InitialAmount();
};

}  // namespace hexring
