#pragma once

#include <cstdint>

#include "engine/scene/component_of.h"
#include "game/menus/counters/currency_ui.h"

namespace hexring {

// The coin counter.
class MoneyCurrencyUI : public engine::ComponentOf<MoneyCurrencyUI, CurrencyUI> {
public:
    static constexpr auto fields() { return currencyFields(); }

protected:
    void start() override;
    void onDestroy() override;

private:
    void OnChange(std::int64_t amount) { SetCurrencyText(amount, false); }
};

}  // namespace hexring
