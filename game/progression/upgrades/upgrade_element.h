#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "game/foundation/stats/price_value_pair.h"
#include "game/foundation/stats/upgrade_data_base.h"
#include "game/menus/widgets/sprite_switchable.h"
#include "game/progression/upgrades/purchase_type.h"
#include "game/progression/wallets/i_purchasable_skip_ads.h"

namespace hexring {

// One menu upgrade's row: its name, level and price, and the buttons that buy a level with coins,
// tickets or a rewarded ad. A maxed upgrade takes nothing on any path.
class UpgradeElement : public engine::ComponentOf<UpgradeElement>, public IPurchasableSkipAds {
public:
    using Condition = std::function<bool(UpgradeElement&)>;

    static constexpr const char* MaxText = "MAX";
    static constexpr const char* CapNotice = "Come back next level!";
    static constexpr const char* SuccessFeedbackId = "successFeedback";

    engine::AssetRef<UpgradeDataBase> upgradeData;
    // Raised after every level change.
    engine::UiEvent<UpgradeDataBase&> onUpgrade;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Button> btnPurchase;
    engine::Ref<engine::Button> btnRewarded;
    engine::Ref<engine::Button> btnSkipAds;
    // Opens the coin bundle popup.
    engine::Ref<engine::Button> btnRedirector;
    engine::Ref<SpriteSwitchable> switchableIcon;
    engine::Ref<SpriteSwitchable> availableUpgrade;
    // Replaces the level text when not empty.
    std::string overrideValueText;
    PurchaseType purchaseType = PurchaseType::CurrentMoney;
    // Coin purchases count against the per-level cap.
    bool clampedWithPurchaseCount = false;
    bool redirectCoinBundle = false;
    bool _greyWhenUnpurchasable = false;
    bool ignoreResetWhenBossKilled = false;
    // Unset means true.
    Condition purchaseCondition;
    Condition interactableCondition;
    std::string interactableDisableMessage;

    static constexpr auto fields() {
        using S = UpgradeElement;
        return std::make_tuple(
            engine::field("upgradeData", &S::upgradeData), engine::field("txtName", &S::txtName),
            engine::field("txtPrice", &S::txtPrice), engine::field("txtValue", &S::txtValue),
            engine::field("btnPurchase", &S::btnPurchase), engine::field("btnRewarded", &S::btnRewarded),
            engine::field("btnSkipAds", &S::btnSkipAds), engine::field("btnRedirector", &S::btnRedirector),
            engine::field("switchableIcon", &S::switchableIcon), engine::field("availableUpgrade", &S::availableUpgrade),
            engine::field("overrideValueText", &S::overrideValueText), engine::field("purchaseType", &S::purchaseType),
            engine::field("clampedWithPurchaseCount", &S::clampedWithPurchaseCount),
            engine::field("redirectCoinBundle", &S::redirectCoinBundle),
            engine::field("_greyWhenUnpurchasable", &S::_greyWhenUnpurchasable),
            engine::field("ignoreResetWhenBossKilled", &S::ignoreResetWhenBossKilled));
    }

    int SkipAdsPrice() const override;
    UpgradeDataBase* UpgradeData() const;
    SpriteSwitchable* SwitchableIcon() const { return switchableIcon.get(); }
    bool resetWhenBossKilled() const;

    PriceValuePair GetCurrentPriceValue();
    PriceValuePair GetNextPriceValue();
    bool EnoughToBuy();
    std::int64_t GetCurrency() const;
    bool IsMaxed();

    void PurchaseWithMoney();
    void PurchaseWithSkipAds();
    void PurchaseWithAdvertisement();
    void RefreshUI();
    void ResetLevel();
    void ResetUpgrade();
    void EndGameAction(bool success);

    // Set up, wired and shown; two frames after the first.
    bool IsInitialised() const { return _initialised; }

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Task<> Init();
    // The two checks every path makes first; false stops the purchase.
    bool ConditionsAllow();
    bool PurchaseAllowed();
    void LevelUp();
    void OnMoneyChanged(std::int64_t) { RefreshUI(); }
    void OnTicketsChanged(int) { RefreshUI(); }
    void ShowButton(const engine::Ref<engine::Button>& button, bool shown);
    UpgradeDataBase* LoadedData();

    bool _initialised = false;
};

}  // namespace hexring
