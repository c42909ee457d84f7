/*
 * Drives the ad service through requests, countdowns, closing and the banner, and checks what the
 * requester hears and what stays on screen. Answers to show() collect in results, and time moves
 * only through step() and runFor(). In batch mode an ad ends by itself when its countdown is over,
 * while without it the ad waits for a tap from a PointerDriver. Tests that loop over a table
 * rebuild the engine for each case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/services/ad_service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_driver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "support/engine_fixture.h"

namespace {

using engine::AdKind;
using engine::AdOutcome;
using engine::AdResult;
using engine::AdService;

class AdServiceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().scenes().registerScene("First", [](engine::Scene&) {});
        e().scenes().registerScene("Second", [](engine::Scene&) {});
        // Loads at once instead of at the end of a frame, so the tests start with "First" active.
        e().scenes().loadNow(0);
    }

    AdService& ads() { return e().ads(); }

    // Initialization completes a frame after it is asked for, so the step is needed before an ad
    // can be served.
    void initialize() {
        ads().initialize();
        step();
    }

    void show(AdKind kind) {
        // Both kinds report into the same list, so its order is the order in which the answers
        // arrived.
        auto record = [this](AdResult r) { results.push_back(r); };
        if (kind == AdKind::Rewarded) ads().showRewarded("double_hand", record);
        else ads().showInterstitial("", record);
    }

    // Steps real time in frames of `frame` seconds up to `seconds` past now.
    void runFor(double seconds) { step(static_cast<int>(seconds / frame + 0.5)); }

    // Gives the button's centre in screen coordinates, which is where the pointer driver taps. The
    // button needs a RectTransform on its own object.
    static engine::Vector2 centreOf(engine::Button& button) {
        return button.gameObject().getComponent<engine::RectTransform>()->screenRect().center();
    }

    std::vector<AdResult> results;
};

// Each outcome of each kind, headless: what the requester hears, when, and that nothing is left.
TEST_F(AdServiceTest, EveryOutcomeEndsWithOneResultAndNoOverlay) {
    struct Case {
        AdOutcome outcome;
        // Both kinds run through the same four outcomes; a failing one has no duration and must
        // answer without an overlay.
        AdKind kind;
        // Whether an ad is offered before the request. An ad that fails to show is still offered,
        // while one that failed to load is not.
        bool available;
        double endsAfter;  // real seconds; 0: the frame after the request
        AdResult result;
    };
    const Case cases[] = {
        {AdOutcome::Shown, AdKind::Rewarded, true, AdService::rewardedSeconds, AdResult::Watched},
        {AdOutcome::Shown, AdKind::Interstitial, true, AdService::interstitialSeconds, AdResult::Watched},
        {AdOutcome::ClosedEarly, AdKind::Rewarded, true, AdService::closedEarlySeconds, AdResult::ClosedEarly},
        {AdOutcome::ClosedEarly, AdKind::Interstitial, true, AdService::closedEarlySeconds, AdResult::ClosedEarly},
        {AdOutcome::FailedToLoad, AdKind::Rewarded, false, 0, AdResult::FailedToShow},
        {AdOutcome::FailedToLoad, AdKind::Interstitial, false, 0, AdResult::FailedToShow},
        {AdOutcome::FailsToShow, AdKind::Rewarded, true, 0, AdResult::FailedToShow},
        {AdOutcome::FailsToShow, AdKind::Interstitial, true, 0, AdResult::FailedToShow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "outcome " << static_cast<int>(c.outcome) << " kind "
                                        << static_cast<int>(c.kind));
        // Gives each case a new engine. The results belong to the test object and survive this, so
        // they are cleared by hand.
        TearDown();
        SetUp();
        results.clear();
        // Lets the ad end without a player once its time is up.
        e().setBatchMode(true);
        initialize();
        ads().setOutcome(c.outcome);
        // Game time stands still while an ad shows; the countdown runs on real time.
        e().setTimeScale(0.0f);
        EXPECT_EQ(ads().isRewardedAvailable(), c.available);
        EXPECT_EQ(ads().isInterstitialReady(), c.available);
        show(c.kind);
        EXPECT_TRUE(results.empty()) << "never inside the request";
        const bool shows = c.endsAfter > 0;
        EXPECT_EQ(ads().overlay() != nullptr, shows);
        if (shows) {
            EXPECT_EQ(ads().overlay()->kind(), c.kind);
            EXPECT_FALSE(ads().isRewardedAvailable()) << "one ad at a time";
            // Stops a tenth of a second before the end, and the 0.2 seconds further down carry it
            // just past. For outcomes without an overlay those 0.2 seconds cover the next frame,
            // when the failure is due.
            runFor(c.endsAfter - 0.1);
            EXPECT_TRUE(results.empty());
            EXPECT_NE(ads().overlay(), nullptr);
        }
        runFor(0.2);
        EXPECT_EQ(results, std::vector<AdResult>{c.result});
        // Keeps running well after the answer, so that a second one would be caught.
        runFor(AdService::rewardedSeconds);
        EXPECT_EQ(results.size(), 1u) << "exactly one result";
        EXPECT_EQ(ads().overlay(), nullptr);
        // Looks for the object itself as well, since the service could drop its pointer and leave
        // the overlay in the world.
        EXPECT_EQ(e().world().findObjectOfType<engine::AdOverlay>(), nullptr);
    }
}

// The switches that keep ads away altogether.
TEST_F(AdServiceTest, WithheldInitOrMediationOffShowsNothing) {
    struct Case {
        bool withheld;
        bool mediationOff;
        bool initialized;
    };
    // The normal case comes first for contrast. Withholding stops initialization altogether, while
    // with mediation off initialization still completes but no ad is served.
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "withheld " << c.withheld << " mediation off " << c.mediationOff);
        TearDown();
        SetUp();
        results.clear();
        e().setBatchMode(true);
        // Both switches are set before initialize() so that they already hold when it runs.
        ads().setInitWithheld(c.withheld);
        ads().setMediationOff(c.mediationOff);
        int initializedEvents = 0;
        ads().addInitializedHandler([&] { ++initializedEvents; });
        ads().initialize();
        EXPECT_EQ(initializedEvents, 0) << "the event comes a frame later";
        // Runs far longer than the one frame needed, so a late or repeated event would be counted
        // too.
        step(30);
        EXPECT_EQ(initializedEvents, c.initialized ? 1 : 0);
        EXPECT_EQ(ads().isInitialized(), c.initialized);
        const bool serves = c.initialized && !c.mediationOff;
        EXPECT_EQ(ads().isMediationInitialized(), serves);
        EXPECT_EQ(ads().isRewardedAvailable(), serves);
        show(AdKind::Rewarded);
        step();
        // One frame after the request a served ad is still counting and has not answered, while a
        // refused one has already reported its failure. Hence the list is empty exactly when ads
        // are served.
        EXPECT_EQ(results.empty(), serves);
        ads().loadBanner();
        step(2);
        EXPECT_EQ(ads().isBannerLoaded(), serves);
    }
}

// In the window nobody closes the ad but the player: "Skip" while it counts, "Close" after.
TEST_F(AdServiceTest, InTheWindowThePlayerClosesTheAd) {
    struct Case {
        AdKind kind;
        bool skip;  // pressed half-way; otherwise the close button once it shows
        AdResult result;
    };
    // There is no interstitial case with skip, because that kind has no skip button to press.
    const Case cases[] = {{AdKind::Rewarded, true, AdResult::ClosedEarly},
                          {AdKind::Rewarded, false, AdResult::Watched},
                          {AdKind::Interstitial, false, AdResult::Watched}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " skip " << c.skip);
        TearDown();
        SetUp();
        results.clear();
        initialize();
        show(c.kind);
        // Valid only while the ad is up, so it is not used after the step that ends the ad.
        engine::AdOverlay* overlay = ads().overlay();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->skipButton() != nullptr, c.kind == AdKind::Rewarded) << "interstitials cannot be skipped";
        engine::PointerDriver pointer(e());
        if (c.skip) {
            runFor(2.0);
            // Three seconds are still to run at the tap, which is why the result is ClosedEarly.
            EXPECT_EQ(overlay->secondsLeft(), 3);
            pointer.tap(centreOf(*overlay->skipButton()));
        } else {
            runFor(c.kind == AdKind::Rewarded ? AdService::rewardedSeconds : AdService::interstitialSeconds);
            ASSERT_TRUE(overlay->countdownEnded());
            EXPECT_EQ(overlay->secondsLeft(), 0);
            // The countdown is over, but without batch mode nothing ends the ad, however long it
            // stands.
            runFor(10.0);
            EXPECT_TRUE(results.empty()) << "it waits for the player";
            ASSERT_TRUE(overlay->closeButton()->gameObject().activeInHierarchy());
            pointer.tap(centreOf(*overlay->closeButton()));
        }
        step();
        EXPECT_EQ(results, std::vector<AdResult>{c.result});
        EXPECT_EQ(ads().overlay(), nullptr);
    }
}

// Pointers meant for the game under the ad reach the ad.
TEST_F(AdServiceTest, TheOverlayTakesEveryPointer) {
    engine::Canvas& game = engine::Canvas::create("Game", 100);
    auto& rect = engine::RectTransform::create("Play", &game.gameObject());
    // Anchors at the corners with no extra size stretch the button over the whole canvas, so a tap
    // at any point of the screen would reach it.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    rect.gameObject().addComponent<engine::Image>();
    int gameClicks = 0;
    rect.gameObject().addComponent<engine::Button>().onClick().addListener(
        engine::Delegate<void()>::callable(this, [&] { ++gameClicks; }));
    initialize();
    engine::PointerDriver pointer(e());
    // Shows that the button does react before the ad is up; without this the unchanged count below
    // would prove nothing.
    pointer.tap({540, 1500});
    EXPECT_EQ(gameClicks, 1);
    show(AdKind::Interstitial);
    pointer.tap({540, 1500});
    // A second point near the corner, so the overlay has to cover more than the middle of the
    // screen.
    pointer.tap({50, 50});
    EXPECT_EQ(gameClicks, 1);
}

// A scene load leaves the ad up and counting; an overlay torn down anyway still answers, once.
TEST_F(AdServiceTest, AnOverlayOutlivesSceneLoadsAndAnswersWhenTornDown) {
    e().setBatchMode(true);
    initialize();
    show(AdKind::Rewarded);
    runFor(2.0);
    // Requested two seconds into the ad; the load itself happens during the steps that follow.
    e().scenes().loadScene("Second");
    step(2);
    ASSERT_NE(ads().overlay(), nullptr);
    // Only the rest of the countdown is run, so a load that restarted or paused it would leave the
    // results empty here.
    runFor(AdService::rewardedSeconds - 2.0);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Watched});

    results.clear();
    show(AdKind::Interstitial);
    // Destroys the overlay's object directly, past its buttons and countdown; the requester must
    // still get an answer, and it counts as closed early.
    e().destroy(ads().overlay()->gameObject());
    step();
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::ClosedEarly});
    runFor(AdService::rewardedSeconds);
    EXPECT_EQ(results.size(), 1u);

    results.clear();
    show(AdKind::Rewarded);
    // Here engine is the fixture's member, not the namespace. Resetting it destroys the engine
    // with the ad still up, and the answer must arrive during that teardown; results is a member
    // of the test, so it is still there to receive it.
    engine.reset();  // the process ends with the ad up
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::ClosedEarly});
}

// A second request while one shows fails on its own and leaves the first running.
TEST_F(AdServiceTest, ARequestDuringAnAdFailsAlone) {
    e().setBatchMode(true);
    initialize();
    show(AdKind::Rewarded);
    show(AdKind::Interstitial);
    step();
    // Only the second request has answered, a frame later; the first is still counting.
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::FailedToShow});
    ASSERT_NE(ads().overlay(), nullptr);
    EXPECT_EQ(ads().overlay()->kind(), AdKind::Rewarded);
    runFor(AdService::rewardedSeconds);
    // The order matters: the refusal came first, and the running ad then ended normally with its
    // own result.
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::FailedToShow, AdResult::Watched}));
}

// The banner: loaded a frame after it is asked for, when there is fill; a strip across the very
// bottom; shown, hidden and destroyed on request, and kept over scene loads.
TEST_F(AdServiceTest, TheBannerIsAStripAtTheBottom) {
    for (const bool fill : {false, true}) {
        SCOPED_TRACE(testing::Message() << "fill " << fill);
        TearDown();
        SetUp();
        results.clear();
        initialize();
        // Fill has to be set before loadBanner(), as it decides whether the request brings a
        // banner.
        ads().setBannerFill(fill);
        int loadedEvents = 0;
        ads().addBannerLoadedHandler([&] { ++loadedEvents; });
        ads().loadBanner();
        // The second request joins the first: one loaded event is expected, not two.
        ads().loadBanner();
        EXPECT_FALSE(ads().isBannerLoaded());
        step(3);
        EXPECT_EQ(loadedEvents, fill ? 1 : 0);
        EXPECT_EQ(ads().isBannerLoaded(), fill);
        ads().showBanner();
        // Showing a banner that is already up logs no second line, and without fill neither call
        // shows or logs anything.
        ads().showBanner();
        EXPECT_EQ(ads().isBannerShowing(), fill);
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, AdService::bannerShownLine), fill ? 1u : 0u);
        if (!fill) continue;
        // The banner must survive this load, and it is measured in the new scene.
        e().scenes().loadScene("Second");
        step(2);
        ASSERT_TRUE(ads().isBannerShowing());
        step();  // laid out
        auto* strip = ads().banner()->gameObject().getComponentInChildren<engine::Image>();
        const engine::Rect r = strip->rectTransform().screenRect();
        EXPECT_FLOAT_EQ(r.x, 0.0f);
        // Screen coordinates start at the bottom left, so y = 0 puts the strip at the lower edge.
        EXPECT_FLOAT_EQ(r.y, 0.0f);
        EXPECT_FLOAT_EQ(r.width, engine::Screen::width());
        EXPECT_FLOAT_EQ(r.height, engine::BannerStrip::height);
        ads().hideBanner();
        EXPECT_FALSE(ads().isBannerShowing());
        // Showing after a hide is a new appearance, so the shown line is logged a second time.
        ads().showBanner();
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, AdService::bannerShownLine), 2u);
        ads().destroyBanner();
        // Destroying twice has to be harmless, and the removal is logged only once.
        ads().destroyBanner();
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, AdService::bannerRemovedLine), 1u);
        // The banner's object is gone only after the step, so the world is searched afterwards.
        step();
        EXPECT_FALSE(ads().isBannerLoaded());
        EXPECT_EQ(e().world().findObjectOfType<engine::BannerStrip>(), nullptr);
    }
}

}  // namespace
