/*
 * Takes the player from a level's end to the next level. A success skips the screen, adds the
 * coins and restarts at once. Otherwise Opening shows the screen, and a claim goes through a
 * rewarded ad or a skip-ads payment to Claimed. Claimed and the next button both lead to
 * NextLevel, whose sequence flies the coins in, raises the signal, may ask for an ad and restarts.
 * NextLevel does nothing until Opening has set _initialized, and _earned carries the claimed extra
 * from Claimed to the fly-in.
 */
#include "game/menus/level_end/level_completed_ui.h"

#include <functional>
#include <string>
#include <vector>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/config/assets/advertisement_remote_config.h"
#include "game/foundation/config/first_remote_config.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/foundation/signals/rewarded_params.h"
#include "game/menus/level_end/claim_amounts.h"
#include "game/menus/level_end/level_complete_currencies.h"
#include "game/menus/level_end/multiplier_text.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/my_currency.h"
#include "game/progression/wallets/saturating.h"
#include "game/progression/wallets/skip_ads_manager.h"
#include "game/run/level_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<LevelCompletedUI> componentType("LevelCompletedUI");

using FlagHandler = engine::Delegate<void(bool)>;
using StartHandler = engine::Delegate<void()>;
using Click = engine::Delegate<void()>;

// An unset label is passed over, so a screen laid out without some of its parts still runs.
void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void restartLevel() {
    if (LevelManager* levels = LevelManager::Instance()) levels->RestartLevel();
    else engine::Log::error("No level manager: the next level does not load");
}

}  // namespace

void LevelCompletedUI::awake() {
    if (TapTimingBase* needle = multiplierTapTiming.get()) {
        needle->OnChangeValue.addListener(
            engine::Delegate<void(int, float)>::bind<&LevelCompletedUI::OnMultiplierChangedValue>(*this));
    } else {
        engine::Log::error(gameObject().name() + " has no timing needle; its claims multiply by 1");
    }
    if (engine::Button* b = btnClaim.get()) b->onClick().addListener(Click::bind<&LevelCompletedUI::ClaimRewarded>(*this));
    if (engine::Button* b = btnClaimSkipAds.get()) b->onClick().addListener(Click::bind<&LevelCompletedUI::ClaimSkipAds>(*this));
    GameSignals::EndGameAction.add(FlagHandler::bind<&LevelCompletedUI::EndGameAction>(*this));
    GameSignals::StartGameAction.add(StartHandler::bind<&LevelCompletedUI::StartGameAction>(*this));
    // Hiding comes after the listeners are on. They stay on until onDestroy, so the hidden screen
    // still hears the run start and end.
    gameObject().setActive(false);
}

// The signals outlive this screen and their delegates are bound to it, so both must be taken off
// before it goes.
void LevelCompletedUI::onDestroy() {
    GameSignals::EndGameAction.remove(FlagHandler::bind<&LevelCompletedUI::EndGameAction>(*this));
    GameSignals::StartGameAction.remove(StartHandler::bind<&LevelCompletedUI::StartGameAction>(*this));
}

int LevelCompletedUI::SkipAdsPrice() const {
    const LevelEndClaimRemoteConfig* asset = config.get();
    return asset ? asset->RemoteProperties().skipAdsPrice : 0;
}

std::int64_t LevelCompletedUI::Income() {
    const EconomyManager* economy = EconomyManager::Instance();
    return economy ? economy->IncomeForLevel() : 0;
}

void LevelCompletedUI::StartGameAction() {
    // The balances are noted as the run begins, because EndGameAction later shows the difference
    // from them.
    for (LevelCompleteCurrencies* currencies : gameObject().getComponentsInChildren<LevelCompleteCurrencies>(true)) {
        currencies->ForceInit();
    }
}

// The level's end saved the income already; a boss kill only shows it.
void LevelCompletedUI::EndGameAction(bool success) {
    _bossKilled = success;
    if (success) {
        if (EconomyManager* economy = EconomyManager::Instance()) economy->AddMoney(economy->IncomeForLevel());
        GameSignals::NextLevel.raise();
        restartLevel();
        return;
    }
    // Not awaited: the lines and the button below are set up while Opening waits out its delay.
    kelvaro::ExtTask::NoWait(Opening());
    for (LevelCompleteCurrencies* currencies : gameObject().getComponentsInChildren<LevelCompleteCurrencies>(true)) {
        currencies->ForceUpdate();
    }
    if (engine::Button* next = btnNextLevel.get()) {
        // Clearing first leaves one listener however many runs end here; with more, one press
        // would start several sequences. It also drops listeners put on the button elsewhere.
        next->onClick().removeAllListeners();
        next->onClick().addListener(Click::bind<&LevelCompletedUI::NextLevel>(*this));
    }
}

engine::Task<> LevelCompletedUI::Opening() {
    co_await kelvaro::ExtTask::WaitSeconds(OpenSeconds);
    gameObject().setActive(true);
    // Any multiple of no income is nothing, so the multiplier has no use then.
    if (Income() <= 0) setActive(multiplierPanel.get(), false);
    const int shown = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::VirtualLevelInt,
                                                                     PlayerPrefsKeys::VirtualLevelDefault);
    // The stored number is taken as having moved on to the next level already: a stored 8 reads
    // Level 7.
    setText(txtLevel, "Level " + std::to_string(shown - 1));
    setText(txtSkipAdsPrice, std::to_string(SkipAdsPrice()));
    // Set last, once the texts are filled, since it is what lets NextLevel go ahead.
    _initialized = true;
}

void LevelCompletedUI::OnMultiplierChangedValue(int, float value) {
    // Shows the whole claim, the saved income included, while Claimed pays only the part beyond
    // it: income 100 at 2.5 reads as 250 here and pays 150 there.
    setText(txtClaim, MyCurrency::ConvertCurrency(claim_amounts::Total(Income(), value)));
}

void LevelCompletedUI::ClaimRewarded() {
    TapTimingBase* needle = multiplierTapTiming.get();
    // The needle is stopped before the ad is asked for, because Claimed reads the value again
    // after it and should pay the multiplier reported here.
    const float m = needle ? needle->GetValueAndStop() : 1.0f;
    const std::vector<CustomParams> params{CustomParams("multiplier_value", MultiplierText(m))};
    // The answer may come after the screen has gone, so the callback holds a handle and checks it
    // instead of capturing this.
    const engine::Ref<LevelCompletedUI> self(*this);
    OsprelAdSignals::TryShowRewarded.raise(RewardedParams(RewardedName, params, params, params, [self](bool ok) {
        if (LevelCompletedUI* screen = self.get()) screen->Claimed(ok);
    }));
}

void LevelCompletedUI::ClaimSkipAds() {
    // Held still until the payment is answered, as Claimed takes the multiplier from the needle's
    // resting value.
    if (TapTimingBase* needle = multiplierTapTiming.get()) needle->Stop();
    const engine::Ref<LevelCompletedUI> self(*this);
    SkipAdsManager::SpendSkipAds(
        SkipAdsPrice(),
        [self](bool ok) {
            if (LevelCompletedUI* screen = self.get()) screen->Claimed(ok);
        },
        ClaimSource, ClaimSource);
}

void LevelCompletedUI::Claimed(bool success) {
    TapTimingBase* needle = multiplierTapTiming.get();
    const float m = needle ? needle->GetValue() : 1.0f;
    // After a failed ad or payment the needle runs again and both buttons are still in place, so
    // the player can have another try.
    if (!success) {
        if (needle) needle->Restart();
        return;
    }
    const std::int64_t extra = claim_amounts::Extra(Income(), m);
    // The extra is saved at once, so the saving does not hang on the animation. The coin counter
    // gets the same amount later, share by share, from FlyInEarned.
    EconomyManager::SaveReward(extra, ClaimSource);
    _earned = SaturatingAdd(_earned, extra);
    SetEarnedText(_earned);
    // Both buttons go, whichever was used, since they claim the same income.
    if (engine::Button* b = btnClaim.get()) b->gameObject().setActive(false);
    if (engine::Button* b = btnClaimSkipAds.get()) b->gameObject().setActive(false);
    if (engine::Text* earned = txtEarned.get()) {
        // Two yoyo loops make one pulse: 0.2 seconds up to 1.2 and 0.2 seconds back.
        engine::Tweens::scale(earned->gameObject(), 1.2f, 0.2f).setLoops(2, engine::LoopType::Yoyo).setEase(engine::Ease::OutSine);
    }
    NextLevel();
}

void LevelCompletedUI::SetEarnedText(std::int64_t earned) {
    if (earned <= 0) return;
    setActive(earnedMoney.get(), true);
    setText(txtEarned, EarnedPrefix + MyCurrency::ConvertCurrency(_earned));
}

void LevelCompletedUI::NextLevel() {
    if (!_initialized) return;
    if (TapTimingBase* needle = multiplierTapTiming.get()) needle->gameObject().setActive(false);
    if (engine::Button* next = btnNextLevel.get()) {
        // Switched off as well as hidden, so that no further press starts a second sequence beside
        // this one.
        next->setInteractable(false);
        next->gameObject().setActive(false);
    }
    kelvaro::ExtTask::NoWait(NextLevelSequence());
}

engine::Task<> LevelCompletedUI::NextLevelSequence() {
    // Awaited, so the shares get their time before the level moves on; with nothing claimed it
    // finishes at once.
    co_await FlyInEarned();
    GameSignals::NextLevel.raise();
    // Nothing waits for an answer here: the restart follows whether or not an ad was asked for.
    TryShowInterstitial();
    restartLevel();
    gameObject().setActive(false);
}

// Each share lands on the coin counter, which then shows it; the line here counts down as they go.
engine::Task<> LevelCompletedUI::FlyInEarned() {
    if (_earned == 0) co_return;
    // Named first: a lambda that captures a handle, built inside the awaited expression, lets go of
    // the handle twice with this compiler.
    const engine::Ref<LevelCompletedUI> self(*this);
    std::function<bool()> opened = [self] { return self && self->_initialized; };
    co_await kelvaro::ExtTask::WaitUntil(opened);
    co_await kelvaro::ExtTask::WaitSeconds(FlyInDelaySeconds);
    // The remainder goes last. Were lod 5, 23 coins would fly as five fours and a three, the line
    // reading 19, 15, 11, 7, 3 and then nothing. With fewer coins than lod the equal shares are 0
    // and the last carries everything.
    const auto parts = claim_amounts::FlyInParts<lod>(_earned);
    std::int64_t remaining = _earned;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::int64_t part = parts[i];
        remaining -= part;
        // With no listener there is no flight to land, so the share is not added to the counter
        // either; Claimed has saved it already.
        if (CurrencySignals::ShowMoneyEffect.empty()) continue;
        engine::Vector2 from{};
        if (engine::Text* earned = txtEarned.get()) {
            const engine::Vector3 at = earned->transform().position();
            from = {at.x, at.y};
        }
        // One random number shifts both axes, so the starting points scatter along a diagonal.
        const auto r = static_cast<float>(engine::Engine::current().random().range(-FlyInScatter, FlyInScatter));
        // Worked out now and captured by value, because remaining keeps falling as the loop queues
        // the later shares.
        const std::string shown = remaining > 0 ? EarnedPrefix + MyCurrency::ConvertCurrency(remaining) : std::string();
        CurrencySignals::ShowMoneyEffect.raise(
            {from.x + r, from.y + r}, FlyInStepSeconds * static_cast<float>(i),
            [label = txtEarned, shown] { setText(label, shown); },
            [part] {
                // The manager is looked up when the callback runs, not captured, so one that is
                // missing by then is passed over.
                if (EconomyManager* economy = EconomyManager::Instance()) economy->AddMoney(part);
            });
    }
    // The loop only queues the effects; this pause gives them time to land before the line is
    // hidden.
    co_await kelvaro::ExtTask::WaitSeconds(FlyInSettleSeconds);
    setActive(earnedMoney.get(), false);
}

void LevelCompletedUI::TryShowInterstitial() {
    if (_bossKilled) return;
    const AdvertisementRemoteConfig* ads = FirstRemoteConfig<AdvertisementRemoteConfig>();
    if (!ads) {
        engine::Log::error("No advertisement configuration: no interstitial after the level");
        return;
    }
    const AdvertisementProperties schedule = ads->RemoteProperties();
    // Reported but not refused: InterstitialDue takes an interval of 0 or less as no repeats.
    if (schedule.interstitialInterval < 0) {
        engine::Log::error("The interstitial interval is " + std::to_string(schedule.interstitialInterval) +
                           "; only the first interstitial level has one");
    }
    if (!claim_amounts::InterstitialDue(LevelManager::AnalyticsLevel(), schedule.firstInterstitialLevel,
                                        schedule.interstitialInterval)) {
        return;
    }
    OsprelAdSignals::TryShowInterstitial.raise(InterstitialParams("", {}));
}

}  // namespace hexring
