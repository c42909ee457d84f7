#pragma once

#include "engine/scene/component_of.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/menus/counters/currency_ui.h"

namespace hexring {

// A counter bound to one wallet. `Kind` names the wallet's change event (`ChangeEvent()`), its
// fly-in event (`EffectEvent()`) and the shown balance it starts from (`InitialAmount()`).
template <class Kind, class Amount>
class CurrencyUIOf : public engine::ComponentOf<Kind, CurrencyUI> {
public:
    static constexpr auto fields() { return CurrencyUI::currencyFields(); }

protected:
    // Counts up from 0 at each scene load.
    void start() override {
        Kind::ChangeEvent().add(ChangeHandler());
        Kind::EffectEvent().add(this->EffectHandler());
        this->SetCurrencyText(Kind::InitialAmount(), false);
    }
    void onDestroy() override {
        CurrencyUI::onDestroy();
        Kind::ChangeEvent().remove(ChangeHandler());
        Kind::EffectEvent().remove(this->EffectHandler());
    }

private:
    void OnChange(Amount amount) { this->SetCurrencyText(amount, false); }
    engine::Delegate<void(Amount)> ChangeHandler() {
        return engine::Delegate<void(Amount)>::template bind<&CurrencyUIOf::OnChange>(*this);
    }
};

}  // namespace hexring
