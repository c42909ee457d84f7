#pragma once

#include <cstdint>
#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/config/assets/level_end_claim_remote_config.h"
#include "game/menus/level_end/tap_timing_base.h"
#include "game/progression/wallets/i_purchasable_skip_ads.h"

namespace hexring {

// The way from one level to the next. After a boss kill the scene reloads at once; after a run
// stopped in the level-end field this screen opens a second later, shows what the level earned
// and offers the needle's multiplier for a rewarded ad or tickets. The level's income is saved
// with the level's end, before this screen hears of it; only claimed coins are saved here.
class LevelCompletedUI : public engine::ComponentOf<LevelCompletedUI>, public IPurchasableSkipAds {
public:
    // Shares the claimed coins fly in as.
    static constexpr int lod = 5;
    static constexpr float OpenSeconds = 1.0f;
    static constexpr float FlyInDelaySeconds = 0.5f;
    static constexpr float FlyInStepSeconds = 0.05f;
    static constexpr float FlyInSettleSeconds = 1.5f;
    // The icons leave from around the earned line, this far at most.
    static constexpr int FlyInScatter = 50;
    static constexpr const char* EarnedPrefix = "<sprite index=0> ";
    static constexpr const char* RewardedName = "level_end_multiplier";
    static constexpr const char* ClaimSource = "level_end_claim";

    engine::AssetRef<LevelEndClaimRemoteConfig> config;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtEarned;
    // What the claim would pay in all.
    engine::Ref<engine::Text> txtClaim;
    // The ticket claim's price, shown until the store's skip-ads button switch takes it over.
    engine::Ref<engine::Text> txtSkipAdsPrice;
    // Around txtEarned.
    engine::Ref<engine::GameObject> earnedMoney;
    engine::Ref<engine::Button> btnNextLevel;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnClaimSkipAds;
    engine::Ref<TapTimingBase> multiplierTapTiming;
    // Holds the multiplier offer.
    engine::Ref<engine::GameObject> multiplierPanel;

    // Opened, with the level's income known.
    bool _initialized = false;
    // Claimed on this screen.
    std::int64_t _earned = 0;
    bool _bossKilled = false;

    static constexpr auto fields() {
        using S = LevelCompletedUI;
        return std::make_tuple(
            engine::field("config", &S::config), engine::field("txtLevel", &S::txtLevel),
            engine::field("txtEarned", &S::txtEarned), engine::field("txtClaim", &S::txtClaim),
            engine::field("txtSkipAdsPrice", &S::txtSkipAdsPrice),
            engine::field("earnedMoney", &S::earnedMoney), engine::field("btnNextLevel", &S::btnNextLevel),
            engine::field("btnClaim", &S::btnClaim), engine::field("btnClaimSkipAds", &S::btnClaimSkipAds),
            engine::field("multiplierTapTiming", &S::multiplierTapTiming),
            engine::field("multiplierPanel", &S::multiplierPanel));
    }

    int SkipAdsPrice() const override;

    void EndGameAction(bool success);
    void StartGameAction();
    void OnMultiplierChangedValue(int index, float value);
    void ClaimRewarded();
    void ClaimSkipAds();
    void Claimed(bool success);
    void NextLevel();
    void SetEarnedText(std::int64_t earned);
    void TryShowInterstitial();

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Task<> Opening();
    engine::Task<> NextLevelSequence();
    engine::Task<> FlyInEarned();
    static std::int64_t Income();
};

}  // namespace hexring
