/*
 * Shows a wallet balance that counts to its new amount, and flies icons into the counter. A fly-in
 * request becomes a Flight task: it waits, calls onStart, then either launches a pooled icon or,
 * when too many are in flight or there is nothing to fly, waits and lands without one. An
 * IconLanding shared by the task and the icon's tween carries the completion, so it runs whichever
 * way the flight ends. _moneyEffectCount tracks the icons between launch and settling.
 */
#include "game/menus/counters/currency_ui.h"

#include <exception>
#include <utility>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tween/tweens.h"
#include "game/foundation/signals/game_signals.h"
#include "game/progression/wallets/my_currency.h"

namespace hexring {

// A fly-in request's completion, run once: when its icon lands, or when the flight goes
// unfinished (its counter or its icon destroyed), since the reward it shows is saved already.
class IconLanding {
public:
    explicit IconLanding(std::function<void()> onComplete) : _onComplete(std::move(onComplete)) {}
    // A copy would hold the completion as well and run it a second time.
    IconLanding(const IconLanding&) = delete;
    IconLanding& operator=(const IconLanding&) = delete;
    // Not once the engine is going: nothing is left to show the reward.
    ~IconLanding() {
        if (!engine::Engine::tryCurrent()) return;
        // An exception leaving a destructor ends the program, so one thrown by the completion is
        // logged here.
        try {
            Land();
        } catch (...) {
            engine::Log::exception(std::current_exception());
        }
    }

    void Land() {
        // The callback is moved out before it runs, so a second Land, the destructor after a
        // landing, or a callback that comes back here finds it empty.
        if (std::function<void()> call = std::exchange(_onComplete, {})) call();
    }

private:
    std::function<void()> _onComplete;
};

namespace {

using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;

engine::ObjectPool& objectPool() { return engine::Engine::current().pool(); }

}  // namespace

void CurrencyUI::awake() { GameSignals::stateChange.add(StateHandler::bind<&CurrencyUI::StateChange>(*this)); }

void CurrencyUI::onDestroy() { GameSignals::stateChange.remove(StateHandler::bind<&CurrencyUI::StateChange>(*this)); }

// Builds the handler from the same method and object each time, so the kinds can pass it to both
// add and remove.
CurrencySignals::FlyEffectSlot::Handler CurrencyUI::EffectHandler() {
    return CurrencySignals::FlyEffectSlot::Handler::bind<&CurrencyUI::CurrencyEffect>(*this);
}

void CurrencyUI::StateChange(StateEnum, StateEnum newState) { gameObject().setActive(newState != StateEnum::BossState); }

void CurrencyUI::ShowAmount(std::int64_t amount) {
    // Follows each step of a count, so a new count starts from the number on screen: one that
    // comes in at 150 on the way to 200 starts at 150.
    _oldMoney = amount;
    if (engine::Text* text = txtCurrency.get()) text->setText(MyCurrency::ConvertCurrency(amount));
}

void CurrencyUI::SetCurrencyText(std::int64_t currency, bool instant) {
    if (instant) {
        ShowAmount(currency);
        return;
    }
    const engine::Ref<CurrencyUI> self(*this);
    engine::Tweens::value<std::int64_t>(_oldMoney, currency, CountSeconds,
                                        [self](std::int64_t shown) {
                                            if (CurrencyUI* counter = self.get()) counter->ShowAmount(shown);
                                        })
        .setTarget(gameObject());
}

void CurrencyUI::CurrencyEffect(engine::Vector2 from, float delay, const std::function<void()>& onStart,
                                const std::function<void()>& onComplete) {
    // The landing is made before the task begins, so a task dropped during one of its waits still
    // destroys it and thereby completes the request.
    kelvaro::ExtTask::NoWait(Flight(from, delay, onStart, std::make_shared<IconLanding>(onComplete)));
}

// The callbacks and the landing are taken by value because the coroutine outlives the caller's
// references.
engine::Task<> CurrencyUI::Flight(engine::Vector2 from, float delay, std::function<void()> onStart,
                                  std::shared_ptr<IconLanding> landing) {
    co_await kelvaro::ExtTask::WaitSeconds(delay);
    if (onStart) onStart();
    if (_moneyEffectCount <= MaxVisualCount && Launch(from, landing)) co_return;
    co_await kelvaro::ExtTask::WaitSeconds(OverflowSeconds);
    Punch();
    landing->Land();
}

bool CurrencyUI::Launch(engine::Vector2 from, const std::shared_ptr<IconLanding>& landing) {
    engine::GameObject* original = currencyIconTemplate.get();
    engine::GameObject* target = currencyIcon.get();
    // Checked before the spawn and the count, so a false return leaves nothing to undo.
    if (!original || !target) {
        engine::Log::error(gameObject().name() + " has no icon template or icon to fly to; the reward lands at once");
        return false;
    }
    const engine::Vector3 start{from.x, from.y, 0.0f};
    engine::GameObject& copy = objectPool().spawn(*original, start, engine::Quaternion::identity(), pool.get());
    // A fresh copy's rect transform first places it by its anchors.
    copy.transform().setPosition(start);
    copy.transform().setLocalScale(engine::Vector3::one());
    ++_moneyEffectCount;

    const engine::Ref<CurrencyUI> self(*this);
    const engine::Ref<engine::GameObject> icon(copy);
    // The pool can hand the same object out again; the generation taken now ties the later despawn
    // to this use of it.
    const std::uint64_t generation = objectPool().generation(copy);
    // Landed or cut short (the icon destroyed with its scene), the count and the reward settle once.
    auto settle = [self, landing, icon, generation, done = std::make_shared<bool>(false)](bool landed) {
        // onComplete and onKill hold separate copies of this lambda, so the flag is shared between
        // them: a kill that follows a completion returns here.
        if (std::exchange(*done, true)) return;
        if (CurrencyUI* counter = self.get()) {
            // The slot is given back before the landing runs, so a completion that asks for
            // another flight sees the lower count.
            --counter->_moneyEffectCount;
            if (landed) counter->Punch();
        }
        objectPool().despawn(icon, generation);
        // Outside the counter check: the reward completes even when the counter is gone.
        landing->Land();
    };
    // Half a second of delay and half a second of flight land the icon one second after launch,
    // matching the overflow wait.
    engine::Tweens::move(copy, target->transform().position(), FlightSeconds)
        .setDelay(FlightDelaySeconds)
        .setUnscaled()
        .onComplete([settle] { settle(true); })
        .onKill([settle] { settle(false); });
    return true;
}

void CurrencyUI::Punch() {
    engine::GameObject* icon = currencyIcon.get();
    if (!icon) return;
    const engine::TweenId id(*icon);
    // A running punch is finished and rewound first; a new one started in mid-swing would take the
    // swollen scale as its base, and quick landings would leave the icon the wrong size.
    engine::Tweens::complete(id);
    engine::Tweens::rewind(id);
    engine::Tweens::punchScale(*icon, {0.2f, 0.2f, 0.2f}, PunchSeconds, 10, 1.0f).setId(id).setUnscaled();
}

}  // namespace hexring
