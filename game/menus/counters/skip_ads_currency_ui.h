#pragma once

#include <cstdint>

#include "engine/scene/component_of.h"
#include "game/menus/counters/currency_ui.h"

namespace hexring {

// The skip-ads ticket counter.
class SkipAdsCurrencyUI : public engine::ComponentOf<SkipAdsCurrencyUI, CurrencyUI> {
public:
    static constexpr auto fields() { return currencyFields(); }

protected:
    void start() override;
    void onDestroy() override;

private:
    void OnChange(int amount) { SetCurrencyText(amount, false); }
};

}  // namespace hexring
