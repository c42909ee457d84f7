#include <gtest/gtest.h>

#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/services/ad_outcome.h"
#include "game/monetisation/ads/wait_load_ads.h"
#include "support/ad_fixture.h"
#include "support/child_named.h"

namespace {

using engine::Vector3;

// A rewarded-ad button under the component that hides it.
constexpr const char* kButton = R"({"name": "RewardedOffer",
  "components": [{"type": "WaitLoadAds", "fields": {"obj": "Button"}}],
  "children": [{"name": "Button"}]})";

class WaitLoadAdsTest : public ads_testing::AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        offer = &build(kButton);
        button = &testing_support::child(*offer, "Button");
    }
    Vector3 scale() const { return button->transform().localScale(); }

    engine::GameObject* offer = nullptr;
    engine::GameObject* button = nullptr;
};

// Hidden while nobody can answer, and while no ad is available; full size once one is, within a
// poll.
TEST_F(WaitLoadAdsTest, StaysHiddenUntilARewardedAdIsAvailable) {
    EXPECT_EQ(scale(), Vector3::zero());
    ads().setOutcome(engine::AdOutcome::FailedToLoad);
    runFor(1.0);
    EXPECT_EQ(scale(), Vector3::zero()) << "before the ad SDK is up";
    startAds();
    runFor(1.0);
    EXPECT_EQ(scale(), Vector3::zero()) << "no ad to show";
    ads().setOutcome(engine::AdOutcome::Shown);
    runFor(0.15);
    EXPECT_EQ(scale(), Vector3::one());
}

// Each enable hides it again and waits anew: while a rewarded ad runs none is available.
TEST_F(WaitLoadAdsTest, EveryEnableWaitsAgain) {
    startAds();
    runFor(0.15);
    ASSERT_EQ(scale(), Vector3::one());
    hexring::OsprelAdSignals::TryShowRewarded.raise(hexring::RewardedParams("double_hand", {}));
    offer->setActive(false);
    offer->setActive(true);
    EXPECT_EQ(scale(), Vector3::zero());
    runFor(engine::AdService::rewardedSeconds - 1.0);
    EXPECT_EQ(scale(), Vector3::zero()) << "the ad still runs";
    runFor(1.5);
    EXPECT_EQ(scale(), Vector3::one());
}

}  // namespace
