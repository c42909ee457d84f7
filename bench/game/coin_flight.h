#pragma once

#include <functional>

#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/progression/wallets/economy_manager.h"

namespace bench_support {

// One coin flying from `from` into the coin counter: saved already, shown when it lands, as a
// coin block pays.
inline void RequestCoinFlight(engine::Vector2 from, const engine::Ref<hexring::EconomyManager>& wallet) {
    hexring::CurrencySignals::ShowMoneyEffect.raise(from, 0.0f, std::function<void()>(), [wallet] {
        if (auto* economy = wallet.get()) economy->AddMoney(1);
    });
}

}  // namespace bench_support
