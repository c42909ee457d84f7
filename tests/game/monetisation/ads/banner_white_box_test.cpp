#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/services/banner_strip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/game_scenes.h"
#include "game/monetisation/ads/banner_white_box.h"
#include "game/run/level_manager.h"
#include "support/ad_fixture.h"

namespace {

using hexring::BannerWhiteBox;
using hexring::OsprelAdSignals;
using hexring::PlayerPrefsKeys;

constexpr engine::Color Slate{0x2B / 255.0f, 0x2D / 255.0f, 0x42 / 255.0f, 1.0f};

// The backdrop as the shipped loading scene places it.
engine::Json shippedBox() {
    std::ifstream in(std::string(HEXRING_CONTENT_DIR) + "/Scenes/" + hexring::GameScenes::loadingScene + ".json");
    const engine::Json scene = engine::Json::parse(in);
    for (const auto& root : scene.at("roots")) {
        if (root.value("name", "") == "BannerWhiteBox") return root;
    }
    ADD_FAILURE() << "the loading scene has no BannerWhiteBox";
    return engine::Json::object();
}

class BannerWhiteBoxTest : public ads_testing::AdFixture {
protected:
    BannerWhiteBox& build() {
        engine::GameObject& object = engine::ObjectDocument::instantiate(shippedBox());
        boxObject = engine::Ref<engine::GameObject>(object);
        return *object.getComponent<BannerWhiteBox>();
    }
    bool boxShown() {
        BannerWhiteBox* box = boxObject ? boxObject->getComponent<BannerWhiteBox>() : nullptr;
        return box && box->whiteBox && box->whiteBox->activeSelf();
    }

    engine::Ref<engine::GameObject> boxObject;
};

// Shown and hidden with the banner: hidden until it first shows, then with each of the tab bar's
// requests; one made after the banner has loaded shows at once. It lies under the strip, exactly.
TEST_F(BannerWhiteBoxTest, ShowsExactlyWhileTheBannerDoes) {
    startAds();
    build();
    step();
    EXPECT_FALSE(boxShown());
    runFor(0.3);
    ASSERT_TRUE(ads().isBannerShowing());
    EXPECT_TRUE(boxShown());
    OsprelAdSignals::BannerSetActive.raise(false);
    EXPECT_FALSE(boxShown());
    OsprelAdSignals::BannerSetActive.raise(true);
    EXPECT_TRUE(boxShown());

    step();  // laid out
    BannerWhiteBox& box = *boxObject->getComponent<BannerWhiteBox>();
    const engine::Rect under = box.whiteBox->getComponent<engine::RectTransform>()->screenRect();
    const engine::Rect strip = ads().banner()->gameObject().getComponentInChildren<engine::Image>()->rectTransform().screenRect();
    EXPECT_FLOAT_EQ(under.x, strip.x);
    EXPECT_FLOAT_EQ(under.y, strip.y);
    EXPECT_FLOAT_EQ(under.width, strip.width);
    EXPECT_FLOAT_EQ(under.height, strip.height);
    const engine::Color colour = box.whiteBox->getComponent<engine::Image>()->color();
    for (const auto& [got, want] : {std::pair{colour.r, Slate.r}, std::pair{colour.g, Slate.g}, std::pair{colour.b, Slate.b},
                                    std::pair{colour.a, Slate.a}}) {
        EXPECT_NEAR(got, want, 0.5f / 255.0f) << "slate #2B2D42";
    }
    EXPECT_EQ(boxObject->getComponent<engine::Canvas>()->sortingOrder(), engine::BannerStrip::sortingOrder - 1)
        << "right behind the banner, over every screen of the game";

    engine::Engine::current().destroyImmediate(*boxObject);
    build();
    EXPECT_TRUE(boxShown());
}

// Seven checks of "no_ads", at 0 to 6 seconds of game time: the flag saved before a check
// removes the backdrop at that check; saved after the last one, never.
TEST_F(BannerWhiteBoxTest, RemovesItselfAtTheFirstCheckThatFindsNoAds) {
    for (int check = 0; check <= BannerWhiteBox::NoAdsChecks; ++check) {
        SCOPED_TRACE(testing::Message() << "flag saved before check " << check);
        TearDown();
        SetUp();
        const double savedAt = check - 0.5;
        if (savedAt < 0) e().preferences().setInt(PlayerPrefsKeys::NoAdsInt, 1);
        build();
        std::optional<double> goneAt;
        for (int frameIndex = 1; frameIndex <= 10 * 60 && !goneAt; ++frameIndex) {
            const double now = frameIndex * frame;
            if (savedAt >= 0 && now >= savedAt && now < savedAt + frame) e().preferences().setInt(PlayerPrefsKeys::NoAdsInt, 1);
            step();
            if (!boxObject) goneAt = now;
        }
        if (check == BannerWhiteBox::NoAdsChecks) {
            EXPECT_FALSE(goneAt) << "gone at " << *goneAt;
            continue;
        }
        ASSERT_TRUE(goneAt);
        EXPECT_GE(*goneAt, check * BannerWhiteBox::NoAdsCheckSeconds);
        EXPECT_LE(*goneAt, check * BannerWhiteBox::NoAdsCheckSeconds + 2 * frame);
    }
}

// The checks go by game time: while an ad holds it still, none comes.
TEST_F(BannerWhiteBoxTest, TheChecksWaitWhileGameTimeStandsStill) {
    build();
    step();
    e().setTimeScale(0.0f);
    e().preferences().setInt(PlayerPrefsKeys::NoAdsInt, 1);
    runFor(10.0);
    EXPECT_TRUE(boxObject);
    e().setTimeScale(1.0f);
    runFor(1.1);
    EXPECT_FALSE(boxObject);
}

// Gone, it takes its handler with it.
TEST_F(BannerWhiteBoxTest, WhenDestroyedItNoLongerListens) {
    const std::size_t before = OsprelAdSignals::BannerActivateChanged.count();
    build();
    EXPECT_EQ(OsprelAdSignals::BannerActivateChanged.count(), before + 1);
    e().destroy(*boxObject);
    step();
    EXPECT_EQ(OsprelAdSignals::BannerActivateChanged.count(), before);
    OsprelAdSignals::BannerActivateChanged.raise(true);
}

// The real start-up: the loading scene is loaded once, and its backdrop outlives every load of the
// game scene, one for the whole process.
TEST_F(BannerWhiteBoxTest, TheLoadingSceneMakesOneForTheProcess) {
    hexring::GameScenes::RegisterAll(e().scenes());
    e().startUp();
    for (int i = 0; i < 600 && e().scenes().activeScene().name() != hexring::GameScenes::gameScene; ++i) step();
    ASSERT_EQ(e().scenes().activeScene().name(), hexring::GameScenes::gameScene);
    for (int load = 0; load < 3; ++load) {
        auto* level = e().findObjectOfType<hexring::LevelManager>();
        ASSERT_NE(level, nullptr);
        level->RestartLevel();
        runFor(1.0);
    }
    const auto boxes = e().world().findObjectsOfType<BannerWhiteBox>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->gameObject().parent(), nullptr);
    EXPECT_NE(boxes[0]->gameObject().scene(), &e().scenes().activeScene()) << "kept over scene loads";
}

}  // namespace
