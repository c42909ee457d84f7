/*
 * Gives the CurrencyUIOf base its coin-specific parts as static functions: the change signal, the
 * fly-effect slot and a starting amount of 64 bits.
 */
#pragma once

#include <cstdint>

#include "game/foundation/signals/currency_signals.h"
#include "game/menus/counters/currency_ui_of.h"

namespace hexring {

// The coin counter.
class MoneyCurrencyUI : public CurrencyUIOf<MoneyCurrencyUI, std::int64_t> {
public:
    static auto& ChangeEvent() { return CurrencySignals::MoneyChange; }
    static CurrencySignals::FlyEffectSlot& EffectEvent() { return CurrencySignals::ShowMoneyEffect; }
    static std::int64_t InitialAmount();
};

}  // namespace hexring
