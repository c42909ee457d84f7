/*
 * These tests drive SpellScrollController through a hand rig and record what it raises. Scroll
 * pickups arrive by signal and raise a level that lasts for the run, while the progress upgrade is
 * a direct call that writes the wand and progress levels to the preferences. Both paths report a
 * part level through OnChangedSpellScrollValue and a new wand through the unlock record. The
 * listeners are in place before a rig is built, so what the start raises is recorded too, and
 * forget() separates one step's signals from the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/signals/delegate.h"
#include "game/foundation/config/records/wand_progress_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/run/combat/spell_scroll_controller.h"
#include "support/hand_rig.h"

namespace {

using hexring::CustomParams;
using hexring::PlayerPrefsKeys;
using hexring::SpellScrollController;
using hexring::SpellSignals;

// One raise of the signal. The percent is a fraction of a level, so 0.4 is 40 percent, and it can
// pass 1 when a pickup brings more than one level's worth.
struct ScrollValue {
    float percent;
    bool canProgress;
};

class WandProgress : public run_testing::HandRigTest {
protected:
    void SetUp() override {
        HandRigTest::SetUp();
        SpellSignals::OnChangedSpellScrollValue.add(engine::Delegate<void(float, bool)>::callable(
            this, [this](float percent, bool canProgress) { scrollValues.push_back({percent, canProgress}); }));
        hexring::OsprelSignals::OsprelEvent.add(
            engine::Delegate<void(const std::string&, const std::vector<CustomParams>&)>::callable(
                this, [this](const std::string& type, const std::vector<CustomParams>& params) {
                    // Events of other types are dropped, so the tests can compare the whole list.
                    if (type == "wand_change") wandChanges.push_back(params);
                }));
    }

    // Call it before buildRig() where the start is to see the values; OnProgressUpgraded reads
    // them at the call, so there it also works on a standing rig. The progress level counts the
    // upgrade's whole levels already granted.
    void save(int wandLevel, int progressLevel = 0) {
        e().preferences().setInt(PlayerPrefsKeys::WandLevelInt, wandLevel);
        e().preferences().setInt(PlayerPrefsKeys::ProgressLevelInt, progressLevel);
    }
    // A key never written reads as 0, the same as a saved zero.
    int saved(const char* key) { return e().preferences().getInt(key, 0); }
    // Everything raised so far is forgotten.
    void forget() {
        startSetHand.clear();
        unlockNewHand.clear();
        scrollValues.clear();
        wandChanges.clear();
    }

    std::vector<ScrollValue> scrollValues;
    std::vector<std::vector<CustomParams>> wandChanges;
};

TEST_F(WandProgress, TheShippedIconsMakeFiveWands) {
    // Levels count from 0, so five wands end at level 4, the number the cases below rely on.
    EXPECT_EQ(SpellScrollController::WandLevelCount(), 5);
    EXPECT_EQ(SpellScrollController::TopWandLevel(), 4);
}

// Scrolls fill one level per pickup at most; the levels they reach last for this run only.
TEST_F(WandProgress, ScrollsRaiseTheWandForThisRun) {
    hexring::RemoteConfigContainer::AddValueOrUpdate("wand_progress", hexring::WandProgressProperties{{10, 20}});
    buildRig();
    step();
    forget();
    struct Pickup {
        int scrolls;
        float percent;
        int extra;
        std::optional<int> unlocked;  // the level raised, if one is
    };
    // Each pickup adds scrolls divided by the current level's need. What is left after a level is
    // kept as a fraction, not as scrolls: 4/10 + 7/10 = 1.1 leaves 0.1, and the next 10/20 makes
    // it 0.6. The last row adds 30/20 to 0.8, and one level off 2.3 leaves 1.3.
    const Pickup pickups[] = {
        {4, 0.4f, 0, {}},
        {7, 0.1f, 1, 1},  // 1.1: one level, the rest kept
        {10, 0.6f, 1, {}},   // level 1 needs 20
        {9, 0.05f, 2, 2},
        {10, 0.55f, 2, {}},  // past the list, its last entry
        {25, 0.8f, 3, 3},
        {30, 1.3f, 4, 4},    // one level a pickup; the surplus stays
    };
    int previous = 0;
    for (const Pickup& p : pickups) {
        SCOPED_TRACE(p.scrolls);
        forget();
        SpellSignals::AddSpellScrollValue.raise(p.scrolls);
        EXPECT_NEAR(scrolls().ScrollPercent(), p.percent, 1e-5f);
        EXPECT_EQ(scrolls().ExtraWandLevel(), p.extra);
        // One raise per pickup, even when a level is gained, and it carries the values after the
        // gain.
        ASSERT_EQ(scrollValues.size(), 1u);
        EXPECT_NEAR(scrollValues[0].percent, p.percent, 1e-5f);
        EXPECT_EQ(scrollValues[0].canProgress, p.extra < 4);
        if (p.unlocked) {
            EXPECT_EQ(unlockNewHand, (std::vector<int>{*p.unlocked}));
            // Both numbers are wand levels, with the new one first; the order of the parameters
            // counts in the comparison.
            EXPECT_EQ(wandChanges, (std::vector<std::vector<CustomParams>>{
                                       {CustomParams("wand_current", *p.unlocked), CustomParams("wand_prev", previous)}}));
            previous = *p.unlocked;
        } else {
            EXPECT_TRUE(unlockNewHand.empty());
            EXPECT_TRUE(wandChanges.empty());
        }
    }
    EXPECT_EQ(shownWands(), (std::vector<std::string>{"Wand4"}));
    EXPECT_EQ(saved(PlayerPrefsKeys::WandLevelInt), 0) << "nothing of it is saved";

    // At the top, scrolls change nothing and raise nothing.
    forget();
    SpellSignals::AddSpellScrollValue.raise(50);
    EXPECT_NEAR(scrolls().ScrollPercent(), 1.3f, 1e-5f);
    EXPECT_TRUE(scrollValues.empty());
    EXPECT_TRUE(unlockNewHand.empty());
}

TEST_F(WandProgress, ASavedTopWandTakesNoScrolls) {
    save(4);
    buildRig();
    step();
    forget();
    SpellSignals::AddSpellScrollValue.raise(100);
    // The top is reached here by the saved level alone, with no extra level from this run. Nothing
    // is added to the percent, so an exact comparison holds.
    EXPECT_EQ(scrolls().ScrollPercent(), 0.0f);
    EXPECT_TRUE(scrollValues.empty());
    EXPECT_TRUE(unlockNewHand.empty());
}

// The hand starts with the saved wand, and the progress bar with the upgrade's part level.
TEST_F(WandProgress, TheStartShowsTheSavedWandWithinTheWandsThereAre) {
    struct Case {
        int saved;
        float upgrade;
        int level;
        ScrollValue value;
        bool warned;
    };
    // Only the part level of the upgrade counts at the start: 250 is 2.5 levels and shows 0.5,
    // while the wand stays at the saved 2 although no progress level is saved as granted. Levels
    // out of range are clamped, 7 to 4 and -3 to 0, each with a warning.
    const Case cases[] = {
        {0, 0.0f, 0, {0.0f, true}, false},
        {2, 250.0f, 2, {0.5f, true}, false},
        {4, 475.0f, 4, {0.75f, false}, false},
        // A level the wands do not reach would hide the hand and stop the shooting for good.
        {7, 0.0f, 4, {0.0f, false}, true},
        {-3, 0.0f, 0, {0.0f, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Cleared per case, so that a warning from an earlier case is not counted again.
        engine::Log::clear();
        save(c.saved);
        progressWorth(c.upgrade);
        forget();
        buildRig();
        step();
        EXPECT_EQ(startSetHand, (std::vector<int>{c.level}));
        ASSERT_EQ(scrollValues.size(), 1u);
        EXPECT_NEAR(scrollValues[0].percent, c.value.percent, 1e-5f);
        EXPECT_EQ(scrollValues[0].canProgress, c.value.canProgress);
        EXPECT_TRUE(handObject().activeSelf());
        EXPECT_EQ(shownWands(), (std::vector<std::string>{"Wand" + std::to_string(c.level)}));
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "has no wand"), c.warned ? 1u : 0u);
        EXPECT_EQ(saved(PlayerPrefsKeys::WandLevelInt), c.saved) << "the save is only read";
        // Each case needs a rig of its own, as the start is what is tested. The old one goes
        // first, so that the single raise expected comes from one controller.
        e().destroy(*rig);
        step();
    }
}

// The upgrade's value is in percent of a wand level: its whole levels not granted yet raise the
// saved wand, up to the top wand.
TEST_F(WandProgress, TheProgressUpgradeGrantsItsWholeLevelsOnce) {
    struct Case {
        float value;
        int savedWand, savedProgress;
        float percent;
        int wand, progress;
        std::vector<int> unlocked;
    };
    // The levels to grant are the whole levels less those saved: 310 holds 3, of which 2 are
    // granted, so wand 1 becomes 2 and 0.1 remains. At 900 all nine are booked as granted though
    // the wand stops at 4, so they are not granted later.
    const Case cases[] = {
        {250.0f, 0, 0, 0.5f, 2, 2, {2}},
        {250.0f, 2, 2, 0.5f, 2, 2, {}},    // granted already
        {310.0f, 1, 2, 0.1f, 2, 3, {2}},   // one more whole level
        {150.0f, 3, 0, 0.5f, 4, 1, {4}},
        {900.0f, 0, 0, 0.0f, 4, 9, {4}},   // no further than the top
        {900.0f, 4, 0, 0.0f, 4, 9, {}},    // at the top already
        {550.0f, 7, 0, 0.5f, 4, 5, {}},    // a saved level past the top reads as the top
        {40.0f, 0, 0, 0.4f, 0, 0, {}},
    };
    buildRig();
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        save(c.savedWand, c.savedProgress);
        forget();
        scrolls().OnProgressUpgraded(progressWorth(c.value));
        EXPECT_NEAR(scrolls().ScrollPercent(), c.percent, 1e-5f);
        EXPECT_EQ(saved(PlayerPrefsKeys::WandLevelInt), c.wand);
        EXPECT_EQ(saved(PlayerPrefsKeys::ProgressLevelInt), c.progress);
        // A jump over several levels raises one unlock with the final level: 250 from wand 0 gives
        // {2}, not {1, 2}.
        EXPECT_EQ(unlockNewHand, c.unlocked);
        ASSERT_EQ(scrollValues.size(), 1u);
        EXPECT_NEAR(scrollValues[0].percent, c.percent, 1e-5f);
        EXPECT_EQ(scrollValues[0].canProgress, c.wand < 4);
    }
}

TEST_F(WandProgress, NineHundredPercentShowsTheTopWandOfFive) {
    buildRig();
    step();
    scrolls().OnProgressUpgraded(progressWorth(900.0f));
    EXPECT_EQ(saved(PlayerPrefsKeys::WandLevelInt), 4);
    // Both hands must follow the unlock. An index of 9 would match no wand, so the object, its
    // animator, the visible wand and the stored index are each checked.
    for (const char* parent : {"Main", "Clone"}) {
        EXPECT_TRUE(handObject(parent).activeSelf()) << parent;
        EXPECT_TRUE(animator(parent).enabled()) << parent;
        EXPECT_EQ(shownWands(parent), (std::vector<std::string>{"Wand4"})) << parent;
        EXPECT_EQ(hand(parent).activeWandIndexData.index, 4) << parent;
    }
}

}  // namespace
