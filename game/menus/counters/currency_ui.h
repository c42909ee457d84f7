#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/text.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/state_enum.h"

namespace hexring {

class IconLanding;

// A balance counter of the top bar: it counts to each new amount and takes the icons that fly
// into it. Each kind binds it to one wallet. Hidden during the boss fight.
class CurrencyUI : public engine::Component {
public:
    static constexpr int MaxVisualCount = 50;
    static constexpr float CountSeconds = 0.1f;
    static constexpr float FlightDelaySeconds = 0.5f;
    static constexpr float FlightSeconds = 0.5f;
    static constexpr float PunchSeconds = 0.2f;
    // How long a request past the flight limit waits before its landing.
    static constexpr float OverflowSeconds = 1.0f;

    engine::Ref<engine::Text> txtCurrency;
    // The amount shown now.
    std::int64_t _oldMoney = 0;
    engine::Ref<engine::GameObject> currencyIconTemplate;
    // The flights' target and the punch's subject.
    engine::Ref<engine::GameObject> currencyIcon;
    // Where flying icons are spawned.
    engine::Ref<engine::GameObject> pool;
    // Icons in flight now.
    int _moneyEffectCount = 0;

    static constexpr auto currencyFields() {
        using S = CurrencyUI;
        return std::make_tuple(engine::field("txtCurrency", &S::txtCurrency), engine::field("_oldMoney", &S::_oldMoney),
                               engine::field("currencyIconTemplate", &S::currencyIconTemplate),
                               engine::field("currencyIcon", &S::currencyIcon), engine::field("pool", &S::pool));
    }

    void SetCurrencyText(std::int64_t currency, bool instant);
    // `from` is a point of the reference screen. Every request's onComplete runs exactly once,
    // also when the counter goes (a scene load) before its icon lands.
    void CurrencyEffect(engine::Vector2 from, float delay, const std::function<void()>& onStart,
                        const std::function<void()>& onComplete);
    void StateChange(StateEnum oldState, StateEnum newState);

protected:
    // Only its kinds are made.
    CurrencyUI() = default;

    void awake() override;
    // The kinds call it first from their own.
    void onDestroy() override;

    CurrencySignals::FlyEffectSlot::Handler EffectHandler();

private:
    engine::Task<> Flight(engine::Vector2 from, float delay, std::function<void()> onStart,
                          std::shared_ptr<IconLanding> landing);
    // False when there is nothing to fly.
    bool Launch(engine::Vector2 from, const std::shared_ptr<IconLanding>& landing);
    void Punch();
    void ShowAmount(std::int64_t amount);
};

}  // namespace hexring
