/*
 * Presses the debug panel's buttons and flips its switches by category and name, then asks the ad
 * and store services whether each one took effect. Both tables pair a panel entry with a lambda
 * that reads the service itself, so a press that changed only the panel would fail. A new entry
 * needs only a new row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/services/ad_service.h"
#include "engine/services/store_service.h"
#include "support/engine_fixture.h"

namespace {

using engine::AdOutcome;
using engine::PurchaseAnswer;

class ServiceSwitchesTest : public testing_support::EngineFixture {};

// The debug panel reaches every switch of the ad and store stand-ins from start-up on.
TEST_F(ServiceSwitchesTest, ThePanelSetsEverySwitch) {
    e().startUp();
    auto& panel = e().debugOptions();
    auto& ads = e().ads();
    auto& store = e().store();
    struct Button {
        const char* category;
        const char* name;
        std::function<bool()> holds;
    };
    // The four buttons of a category set one shared value, so each press replaces the one before
    // it.
    const Button buttons[] = {
        {"Ads", "Ads closed early", [&] { return ads.outcome() == AdOutcome::ClosedEarly; }},
        {"Ads", "Ads fail to load", [&] { return ads.outcome() == AdOutcome::FailedToLoad; }},
        {"Ads", "Ads fail to show", [&] { return ads.outcome() == AdOutcome::FailsToShow; }},
        {"Ads", "Ads shown", [&] { return ads.outcome() == AdOutcome::Shown; }},
        {"Store", "Purchases cancelled", [&] { return store.purchaseAnswer() == PurchaseAnswer::Cancelled; }},
        {"Store", "Purchases fail", [&] { return store.purchaseAnswer() == PurchaseAnswer::Failed; }},
        {"Store", "Purchases never answer", [&] { return store.purchaseAnswer() == PurchaseAnswer::Never; }},
        {"Store", "Purchases succeed", [&] { return store.purchaseAnswer() == PurchaseAnswer::Success; }},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(panel.press(b.category, b.name));
        EXPECT_TRUE(b.holds());
    }
    struct Switch {
        const char* category;
        const char* name;
        std::function<bool()> get;
    };
    const Switch switches[] = {{"Ads", "Banner fill", [&] { return ads.bannerFill(); }},
                               {"Ads", "Init withheld", [&] { return ads.initWithheld(); }},
                               {"Ads", "Mediation off", [&] { return ads.mediationOff(); }},
                               {"Store", "Init fails", [&] { return store.initFails(); }}};
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        // On, off, on gives at least two real changes whatever state the switch starts in, and
        // leaves it on.
        for (const bool on : {true, false, true}) {
            EXPECT_TRUE(panel.setSwitch(s.category, s.name, on));
            EXPECT_EQ(s.get(), on);
        }
    }
}

}  // namespace
