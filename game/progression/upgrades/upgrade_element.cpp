/*
 * Sells levels of one upgrade asset and redraws its row when the coin or ticket balance changes.
 * Starting the element launches a coroutine that waits two frames before it subscribes to signals
 * and buttons. The three purchase methods pass the same gate, pay in their own way and meet again
 * in LevelUp, which they call only after a successful answer. The level is kept in the asset, not
 * in the row, and code that needs it goes through LoadedData.
 */
#include "game/progression/upgrades/upgrade_element.h"

#include <stdexcept>
#include <string>

#include "core/ext_task.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/fx/haptic_manager.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/rewarded_params.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/progression/tutorials/tutorial_base.h"
#include "game/progression/wallets/centre_notice.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/my_currency.h"
#include "game/progression/wallets/saturating.h"
#include "game/progression/wallets/skip_ads_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<UpgradeElement> componentType("UpgradeElement");

using FlagHandler = engine::Delegate<void(bool)>;
using MoneyHandler = engine::Delegate<void(std::int64_t)>;
using CountHandler = engine::Delegate<void(int)>;

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

}  // namespace

UpgradeDataBase* UpgradeElement::UpgradeData() const { return upgradeData.get(); }

// The level read from its save first, wherever the element is asked before anything else read it.
UpgradeDataBase* UpgradeElement::LoadedData() {
    UpgradeDataBase* data = UpgradeData();
    if (!data) {
        engine::Log::error("The upgrade element " + gameObject().name() + " has no upgrade (" + upgradeData.path() + ")");
        return nullptr;
    }
    if (!data->isLoaded) data->Load();
    return data;
}

// Being const, this cannot go through LoadedData, so it neither loads the save nor logs a missing
// asset. The 0 returned then counts as no ticket price, which hides the ticket button and stops
// PurchaseWithSkipAds.
int UpgradeElement::SkipAdsPrice() const {
    const UpgradeDataBase* data = UpgradeData();
    return data ? data->GetSkipAdsPrice() : 0;
}

bool UpgradeElement::resetWhenBossKilled() const {
    return !ignoreResetWhenBossKilled && RemoteConfigContainer::ResetUpgradeWhenSucceed;
}

PriceValuePair UpgradeElement::GetCurrentPriceValue() {
    UpgradeDataBase* data = LoadedData();
    return data ? data->GetCurrentPriceValue() : PriceValuePair{};
}

PriceValuePair UpgradeElement::GetNextPriceValue() {
    UpgradeDataBase* data = LoadedData();
    return data ? data->GetNextPriceValue() : PriceValuePair{};
}

// A missing asset counts as maxed, so PurchaseAllowed turns it away and the coin and ticket
// purchases can use the data without a null check of their own.
bool UpgradeElement::IsMaxed() {
    UpgradeDataBase* data = LoadedData();
    return !data || data->IsMaxed();
}

// Compares the balance with the price alone. A maxed level or a failing condition is not
// considered, so true does not mean that a purchase would go through.
bool UpgradeElement::EnoughToBuy() { return GetCurrency() >= GetNextPriceValue().price; }

std::int64_t UpgradeElement::GetCurrency() const {
    switch (purchaseType) {
        case PurchaseType::CurrentMoney: {
            const EconomyManager* economy = EconomyManager::Instance();
            // Without a wallet the balance reads as zero, so the row can still be drawn.
            return economy ? economy->money : 0;
        }
    }
    // Reached only when the field holds a number outside the enum.
    throw std::out_of_range("purchaseType");
}

// NoWait lets start return while the setup is still pending; IsInitialised tells when it has run
// through.
void UpgradeElement::start() { kelvaro::ExtTask::NoWait(Init()); }

// The signals are not owned by the row, so each handler added in Init is taken off here, by a
// delegate built from the same method and object. A new subscription there needs its match here.
void UpgradeElement::onDestroy() {
    GameSignals::EndGameAction.remove(FlagHandler::bind<&UpgradeElement::EndGameAction>(*this));
    CurrencySignals::MoneyChange.remove(MoneyHandler::bind<&UpgradeElement::OnMoneyChanged>(*this));
    CurrencySignals::SkipAdsCountChange.remove(CountHandler::bind<&UpgradeElement::OnTicketsChanged>(*this));
}

engine::Task<> UpgradeElement::Init() {
    // The name depends on neither wallet nor remote values, so it is set before the wait.
    if (UpgradeDataBase* data = LoadedData()) setText(txtName, data->upgradeName);
    // The wallets and the remote switches are in place by then.
    co_await kelvaro::ExtTask::WaitFrames(2);

    // Balance changes during the wait cause no redraw; the RefreshUI that ends the setup reads the
    // balance as it stands by then.
    GameSignals::EndGameAction.add(FlagHandler::bind<&UpgradeElement::EndGameAction>(*this));
    CurrencySignals::MoneyChange.add(MoneyHandler::bind<&UpgradeElement::OnMoneyChanged>(*this));
    CurrencySignals::SkipAdsCountChange.add(CountHandler::bind<&UpgradeElement::OnTicketsChanged>(*this));

    using Click = engine::Delegate<void()>;
    // A row may lack any of these buttons; it then has no click for that action and the rest still
    // works.
    if (auto* b = btnRewarded.get()) b->onClick().addListener(Click::bind<&UpgradeElement::PurchaseWithAdvertisement>(*this));
    if (auto* b = btnSkipAds.get()) b->onClick().addListener(Click::bind<&UpgradeElement::PurchaseWithSkipAds>(*this));
    if (auto* b = btnRedirector.get()) {
        b->onClick().addListener(Click::callable(this, [] {
            // While a tutorial is active the click is dropped, so the popup does not open in the
            // middle of it.
            if (TutorialBase::CurrentActiveTutorials().empty()) IAPSignals::OpenCoinBundlePopup.raise();
        }));
    }
    if (auto* b = btnPurchase.get()) b->onClick().addListener(Click::bind<&UpgradeElement::PurchaseWithMoney>(*this));

    // The ticket/rewarded switch of type 1 comes with the store's skip-ads buttons; until then the
    // visibility table alone decides.
    if (static_cast<int>(RemoteConfigContainer::IncrementalsPurchaseType) > 2) throw std::out_of_range("IncrementalsPurchaseType");

    // In the first case the row's own flag decides: redirectCoinBundle true means redirect without
    // greying, false means greying without redirect. The other two cases overwrite the flags set
    // in the scene. This has to come before RefreshUI, which reads both, and an unknown value
    // throws before the row counts as initialised.
    switch (RemoteConfigContainer::IncrementalsRedirectType) {
        case IncrementalRedirectType::SpellbookRedirectOtherGrey: _greyWhenUnpurchasable = !redirectCoinBundle; break;
        case IncrementalRedirectType::AllRedirect:
            redirectCoinBundle = true;
            _greyWhenUnpurchasable = false;
            break;
        case IncrementalRedirectType::AllRedirectButGrey:
            redirectCoinBundle = true;
            _greyWhenUnpurchasable = true;
            break;
        default: throw std::out_of_range("IncrementalsRedirectType");
    }
    _initialised = true;
    RefreshUI();
}

void UpgradeElement::ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (auto* b = button.get()) b->gameObject().setActive(shown);
}

void UpgradeElement::RefreshUI() {
    UpgradeDataBase* data = LoadedData();
    if (!data) return;
    // In the lines below, c says that the purchase condition holds, m that the upgrade is maxed, p
    // is the next level's price and b the balance.
    const bool c = !purchaseCondition || purchaseCondition(*this);
    const bool m = data->IsMaxed();
    const std::int64_t p = data->GetNextPriceValue().price;
    const std::int64_t b = GetCurrency();

    // A failed purchase condition also shows as MAX, not just the last level. Otherwise the
    // currency's enum number picks the icon, so CurrentMoney uses sprite index 0.
    setText(txtPrice, !c || m ? std::string(MaxText)
                              : "<sprite index=" + std::to_string(static_cast<int>(purchaseType)) + "> " +
                                    MyCurrency::ConvertCurrency(p));
    // Levels count from zero, so a stored 0 reads Lv.1. Widening to 64 bits before adding one
    // keeps the largest int from overflowing.
    setText(txtValue, overrideValueText.empty() ? "Lv." + std::to_string(std::int64_t{data->level} + 1) : overrideValueText);

    const bool affordable = b >= p && !m;
    // With the flag off the button's interactable state is left alone, so a click can still reach
    // PurchaseWithMoney when coins are short.
    if (_greyWhenUnpurchasable) {
        if (auto* button = btnPurchase.get()) button->setInteractable(c && affordable);
    }
    // Exactly enough coins is enough: with redirecting on and a price of 80, a balance of 79 shows
    // the redirector and 80 hides it.
    ShowButton(btnRedirector, b < p && redirectCoinBundle);
    if (auto* icon = switchableIcon.get()) icon->SetActive(c && affordable, false);
    if (auto* available = availableUpgrade.get()) {
        // Visible when the next level can be paid for or when none is left; the inner switch then
        // tells these two apart.
        available->gameObject().setActive(b >= p || m);
        available->SetActive(!m, false);
    }
    const auto type = RemoteConfigContainer::IncrementalsPurchaseType;
    const bool offered = c && !m;
    // The coin balance plays no part in these two buttons, so they stay on offer to a player short
    // of coins.
    ShowButton(btnRewarded, offered && type == IncrementalPurchaseType::CoinSkipadsRewarded);
    // Free levels have no ticket price to pay.
    ShowButton(btnSkipAds, offered && type != IncrementalPurchaseType::OnlyCoin && SkipAdsPrice() > 0);
}

// The interactable condition comes first and explains its refusal with a notice. A failing
// purchase condition refuses silently, as the row already shows MAX for it.
bool UpgradeElement::ConditionsAllow() {
    if (interactableCondition && !interactableCondition(*this)) {
        CentreNotice::Show(interactableDisableMessage);
        return false;
    }
    return !purchaseCondition || purchaseCondition(*this);
}

// A maxed upgrade takes nothing on any path.
bool UpgradeElement::PurchaseAllowed() { return ConditionsAllow() && !IsMaxed(); }

void UpgradeElement::PurchaseWithMoney() {
    if (!PurchaseAllowed()) return;
    UpgradeDataBase* data = LoadedData();
    // The counter is keyed by upgrade name, so upgrades with equal names would share one cap.
    const std::string usedKey = PlayerPrefsKeys::UsedSoftCurrencyCountInt(data->upgradeName);
    // With a maximum of 3, stored counts 0 to 2 pass and 3 is refused, before any coins are asked
    // for.
    if (clampedWithPurchaseCount && prefs().getInt(usedKey, 0) >= RemoteConfigContainer::MaxSoftCurrencyUpgradeCountInLevel) {
        CentreNotice::Show(CapNotice);
        return;
    }
    EconomyManager* economy = EconomyManager::Instance();
    if (!economy) {
        engine::Log::error("No coin wallet in the scene: the upgrade " + data->upgradeName + " cannot be bought");
        return;
    }
    economy->SpendMoney(
        data->GetNextPriceValue().price,
        [this, usedKey](bool ok) {
            if (!ok) return;
            // Counted only once the payment has succeeded, so a failed one uses up none of the
            // cap. The saturating add keeps the count from wrapping to a negative number, which
            // would reopen the cap.
            if (clampedWithPurchaseCount) prefs().setInt(usedKey, SaturatingAdd(prefs().getInt(usedKey, 0), 1));
            LevelUp();
        },
        "upgrade");
}

void UpgradeElement::PurchaseWithSkipAds() {
    if (!PurchaseAllowed()) return;
    const int price = SkipAdsPrice();
    UpgradeDataBase* data = LoadedData();
    // The button is hidden at such a price, but the method is public and can be called without it;
    // going on would ask for zero or fewer tickets.
    if (price <= 0) {
        engine::Log::error("The upgrade " + data->upgradeName + " has no ticket price (" + std::to_string(price) +
                           "); it is not sold for tickets");
        return;
    }
    SkipAdsManager::SpendSkipAds(
        price,
        [this](bool ok) {
            if (!ok) return;
            LevelUp();
            RefreshUI();
        },
        "upgrade", data->upgradeName);
}

void UpgradeElement::PurchaseWithAdvertisement() {
    if (!PurchaseAllowed()) return;
    const UpgradeDataBase* data = LoadedData();
    // An ad can outlast the row, so the callback holds a Ref and gives up when it yields null
    // instead of using a destroyed element.
    engine::Ref<UpgradeElement> self(*this);
    OsprelAdSignals::TryShowRewarded.raise(RewardedParams(data ? data->upgradeName : std::string(), [self](bool ok) {
        UpgradeElement* element = self.get();
        if (!ok || !element) return;
        element->LevelUp();
        element->RefreshUI();
    }));
}

// Grants one level without asking about payment and without redrawing; the ticket and ad callbacks
// call RefreshUI themselves afterwards.
void UpgradeElement::LevelUp() {
    UpgradeDataBase* data = LoadedData();
    // Tested again because the last level may have been reached between the gate and the answer,
    // for instance while an ad was playing.
    if (!data || data->IsMaxed()) return;
    // The id is one constant for all rows, so a level-up here also ends the punch still playing on
    // another row.
    engine::Tweens::kill(SuccessFeedbackId, true);
    engine::Tweens::sequence()
        .append(engine::Tweens::punchRotation(gameObject(), {0, 0, 10}, 0.1f, 30, 1.0f))
        .setId(SuccessFeedbackId);
    data->Upgrade();
    // Raised after the upgrade, so listeners and the event below see the new level.
    onUpgrade.invoke(*data);
    OsprelSignals::OsprelEvent.raise("upgrade_level_up",
                                     {CustomParams("upgrade_name", data->upgradeName), CustomParams("upgrade_level", data->level)});
    if (HapticManager* haptics = HapticManager::Instance()) haptics->Haptic(engine::HapticType::HeavyImpact);
}

// Raises onUpgrade just as a purchase does, so listeners that derive stats from the level follow
// the reset.
void UpgradeElement::ResetLevel() {
    UpgradeDataBase* data = LoadedData();
    if (!data) return;
    data->ResetLevel();
    onUpgrade.invoke(*data);
    RefreshUI();
}

// Unlike ResetLevel, leaves onUpgrade silent: the row is redrawn, but listeners are not told.
void UpgradeElement::ResetUpgrade() {
    UpgradeDataBase* data = LoadedData();
    if (!data) return;
    data->ResetLevel();
    RefreshUI();
}

void UpgradeElement::EndGameAction(bool success) {
    if (success && resetWhenBossKilled()) ResetLevel();
}

}  // namespace hexring
