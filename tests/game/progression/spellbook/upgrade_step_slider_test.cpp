/*
 * Checks the stepped sliders that sit beside an upgrade row: how a level is split into groups of
 * steps, what a finished group grants and what the slider then shows. The fixture writes the step
 * configs and upgrade documents into the test content and builds a row whose slider component
 * refers to the row's UpgradeElement. A purchase goes out as a rewarded-ad request, which the
 * fixture answers with success, and the tests then compare the recorded events, the preferences
 * and the slider's rect and values. slider() has to run before buy(), because it sets the element
 * that buy() uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/foundation/config/records/upgrade_step_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/foundation/signals/rewarded_params.h"
#include "game/progression/spellbook/upgrade_step_slider_base.h"
#include "game/progression/upgrades/upgrade_element.h"
#include "game/progression/wallets/economy_manager.h"
#include "support/spell_unlock_fixture.h"

namespace {

using engine::LogLevel;
using hexring::PlayerPrefsKeys;
using hexring::UpgradeStepSliderBase;
using Progress = UpgradeStepSliderBase::Progress;
using namespace testing_support::cards;

// Each key is written into a step asset by steps() and used again by resolveSteps(), so a value
// resolved later reaches the slider through the asset it already holds.
constexpr const char* NewSpellSteps = "test_steps_new_spell";
constexpr const char* CapacitySteps = "test_steps_spell_capacity";

class StepSliders : public testing_support::SpellUnlockFixture {
protected:
    void SetUp() override {
        SpellUnlockFixture::SetUp();
        // The expected events below carry this number as game_level=7.
        e().preferences().setInt(PlayerPrefsKeys::VirtualLevelInt, 7);
        steps(NewSpellSteps, "RemoteConfigs/StepsNewSpell");
        steps(CapacitySteps, "RemoteConfigs/StepsSpellCapacity");
        // The shipped upgrade documents are copied under the same Data/Upgrades path that slider()
        // loads them from.
        for (const char* upgrade : {"NewSpellUnlock", "SpellCapacity"}) {
            content.write(std::string("Data/Upgrades/") + upgrade,
                          testing_support::readFile(std::filesystem::path(HEXRING_CONTENT_DIR) / "Data" / "Upgrades" /
                                                    (std::string(upgrade) + ".json")));
        }
        engine::GameObject::create("Economy").addComponent<hexring::EconomyManager>();
        // Every rewarded ad is watched to the end: a level bought.
        hexring::OsprelAdSignals::TryShowRewarded.add(engine::Delegate<void(const hexring::RewardedParams&)>::callable(
            this, [](const hexring::RewardedParams& params) { params.OnCompleted(true); }));
    }
    // The default groups are 3 and 5 steps: levels 0 to 2 lie in the first group, 3 to 7 in the
    // second, and from 8 on the group of 5 repeats.
    void steps(const char* key, const std::string& path) {
        content.write(path, std::string(R"({"$type": "UpgradeStepRemoteConfig", "remoteConfigKey": ")") + key +
                                R"(", "defaultProperties": {"steps": [3, 5]}})");
    }
    // Puts a value under the key as a remote answer would, in place of the asset's default {3, 5}.
    static void resolveSteps(const char* key, std::vector<int> sizes) {
        hexring::RemoteConfigContainer::AddValueOrUpdate(key, hexring::UpgradeStepProperties{std::move(sizes)});
    }

    // An upgrade row at `level` with its stepped slider of the given kind beside it.
    UpgradeStepSliderBase& slider(const std::string& kind, int level = 0) {
        const bool newSpell = kind == "NewSpellUnlockStepSlider";
        const std::string upgrade = newSpell ? "Data/Upgrades/NewSpellUnlock" : "Data/Upgrades/SpellCapacity";
        auto* data = e().resources().load<hexring::UpgradeDataBase>(upgrade);
        data->Load();
        // Set after Load(), so that nothing loaded can replace it, and before the row is built, so
        // that the slider's first drawing already uses it.
        data->level = level;
        // A reference such as "#UpgradeElement" names a component on the row itself, while
        // "Bar#Slider" names one on the child called Bar.
        auto& row = engine::ObjectDocument::instantiate(
            {{"name", "Row"},
             {"components",
              {{{"type", "RectTransform"}},
               {{"type", "UpgradeElement"}, {"fields", {{"upgradeData", upgrade}}}},
               {{"type", kind},
                {"fields",
                 {{"config", newSpell ? "RemoteConfigs/StepsNewSpell" : "RemoteConfigs/StepsSpellCapacity"},
                  {"upgrade", "#UpgradeElement"},
                  {"sliderRect", "Bar#RectTransform"},
                  {"slider", "Bar#Slider"}}}}}},
             {"children",
              {{{"name", "Bar"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Slider"}, {"fields", {{"wholeNumbers", true}}}}}}}}}});
        step();
        element = row.getComponent<hexring::UpgradeElement>();
        // Looking for the base type finds either kind of slider, so one helper serves both.
        auto* found = row.getComponent<UpgradeStepSliderBase>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The slider's width in steps, its maximum and its value.
    static std::vector<float> shown(UpgradeStepSliderBase& s) {
        // Dividing by StepWidth turns the width back into a count of steps, so a bar for a group
        // of 5 reads as 5 whatever a step measures.
        return {s.sliderRect->sizeDelta().x / UpgradeStepSliderBase::StepWidth, s.slider->maxValue(), s.slider->value()};
    }
    // Old events are dropped first, so the test compares those of this purchase alone. The ad
    // delegate completes inside the call, so the new level and its effects can be read as soon as
    // this returns.
    void buy() {
        events.clear();
        element->PurchaseWithAdvertisement();
    }

    // Null until slider() has built a row; a second call would point it at the newer row.
    hexring::UpgradeElement* element = nullptr;
};

// One level looked up in one list of group sizes; logged tells whether reading that list must
// report an error.
struct ProgressCase {
    std::vector<int> steps;
    int level;
    Progress expected;
    bool logged;
};

TEST_F(StepSliders, ProgressTakesTheGroupsInOrderAndTheLastOneForEver) {
    auto& s = slider("SpellCapacityStepSlider");
    // Whole groups are taken off the level until it fits. With {3, 5}, level 12 leaves 9 after the
    // first group, and 9 modulo 5 gives step 4 of 5. Level 2000000000 leaves 1999999997, which
    // gives step 2. A level below 0 stays as it is in the first group. In {0, 4} the 0 reads as 1,
    // so level 6 leaves 5 and lands on step 1 of 4.
    for (const ProgressCase& c : {
             ProgressCase{{3, 5}, 0, {0, 3}, false}, ProgressCase{{3, 5}, 2, {2, 3}, false},
             ProgressCase{{3, 5}, 3, {0, 5}, false}, ProgressCase{{3, 5}, 8, {0, 5}, false},
             ProgressCase{{3, 5}, 12, {4, 5}, false}, ProgressCase{{3, 5}, 2000000000, {2, 5}, false},
             ProgressCase{{3, 5}, -1, {-1, 3}, false}, ProgressCase{{4}, 9, {1, 4}, false},
             // Sizes the remote rules refuse read as 1.
             ProgressCase{{}, 0, {0, 1}, true}, ProgressCase{{}, 6, {0, 1}, true}, ProgressCase{{0}, 6, {0, 1}, true},
             ProgressCase{{-1}, 0, {0, 1}, true}, ProgressCase{{0, 4}, 6, {1, 4}, true},
         }) {
        // Without this an error from an earlier case would count for the next one.
        engine::Log::clear();
        resolveSteps(CapacitySteps, c.steps);
        EXPECT_EQ(s.CalculateProgress(c.level), c.expected) << ::testing::PrintToString(c.steps) << " at " << c.level;
        EXPECT_EQ(engine::Log::count(LogLevel::Error) > 0, c.logged) << ::testing::PrintToString(c.steps);
    }
}

TEST_F(StepSliders, TheSliderShowsTheSavedLevelsPlaceInItsGroup) {
    auto& s = slider("NewSpellUnlockStepSlider", 4);
    // Level 4 is one step past the first group of 3, hence a bar 5 steps wide with a maximum of 5
    // and a value of 1.
    EXPECT_EQ(shown(s), (std::vector<float>{5, 5, 1}));
}

TEST_F(StepSliders, AFullGroupOfNewSpellStepsUnlocksTheNextSpellAndRedraws) {
    controller();
    auto& s = slider("NewSpellUnlockStepSlider", 2);
    EXPECT_EQ(shown(s), (std::vector<float>{3, 3, 2}));
    buy();
    // The event names the group just finished as 3/3, although level 3 is already step 0 of the
    // next group, which is what the slider shows below.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "new_spell_unlock_upgraded(game_level=7, spell_will_unlock=Fire0, upgrade_progress=3/3)",
                          "new_spell_unlocked(spell_name=Fire0, game_level=7)", "upgrade_level_up(upgrade_name=new_spell, upgrade_level=3)"}));
    EXPECT_TRUE(unlocked(Fire0));
    EXPECT_EQ(shown(s), (std::vector<float>{5, 5, 0}));

    buy();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "new_spell_unlock_upgraded(game_level=7, spell_will_unlock=Air0, upgrade_progress=1/5)",
                          "upgrade_level_up(upgrade_name=new_spell, upgrade_level=4)"}));
    // Air0 is named as the spell to come but stays locked until its group of 5 is full.
    EXPECT_FALSE(unlocked(Air0));
    EXPECT_EQ(shown(s), (std::vector<float>{5, 5, 1}));
}

// A reset lands on progress 0: it counts as a full group, reported as step 0 of the first group.
TEST_F(StepSliders, AResetToLevelZeroGrantsTheGroupsReward) {
    controller();
    auto& s = slider("NewSpellUnlockStepSlider", 4);
    events.clear();
    element->ResetLevel();
    // No upgrade_level_up is expected here: a reset sends the step events without counting as a
    // purchase.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "new_spell_unlock_upgraded(game_level=7, spell_will_unlock=Fire0, upgrade_progress=0/3)",
                          "new_spell_unlocked(spell_name=Fire0, game_level=7)"}));
    EXPECT_TRUE(unlocked(Fire0));
    EXPECT_EQ(shown(s), (std::vector<float>{3, 3, 0}));
}

// Without a spell left to name (or a controller to name it) no step event goes out.
TEST_F(StepSliders, NoNextSpellNoStepEvent) {
    auto& s = slider("NewSpellUnlockStepSlider", 2);
    buy();
    EXPECT_EQ(events, (std::vector<std::string>{"upgrade_level_up(upgrade_name=new_spell, upgrade_level=3)"}));
    controller();
    // With these spells already unlocked, the controller is there but has no next spell to name.
    for (int id : {Fire0, Air0, Water0, Earth0}) e().preferences().setInt(PlayerPrefsKeys::IsUnlockedSpell(id), 1);
    buy();
    EXPECT_EQ(events, (std::vector<std::string>{"upgrade_level_up(upgrade_name=new_spell, upgrade_level=4)"}));
    // The slider moves on even when no step event goes out: two purchases from level 2 give level
    // 4, step 1 of 5.
    EXPECT_EQ(shown(s), (std::vector<float>{5, 5, 1}));
}

// The event counts the slots before the group's new one: four orders of one slot are 4 of 12.
TEST_F(StepSliders, AFullGroupOfCapacityStepsOpensASlot) {
    setOrders({{Empty}, {Empty}, {Empty}, {Empty}});
    auto& s = slider("SpellCapacityStepSlider", 2);
    // Building the orders and the row may have raised signals, and only those of the purchase are
    // compared.
    signals.clear();
    buy();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "spell_capacity_upgraded(game_level=7, unlocked_spell_capacity=4, upgrade_progress=3/3)",
                          "upgrade_level_up(upgrade_name=spell_capacity, upgrade_level=3)"}));
    // The new slot goes to the first order and the other three keep theirs.
    EXPECT_EQ(savedSlotIds(), (std::vector<std::vector<int>>{{Empty, Empty}, {Empty}, {Empty}, {Empty}}));
    EXPECT_EQ(signals, (std::vector<std::string>{"SpellOrdersChanged", "OnUnlockedNewSlot"}));
    EXPECT_EQ(shown(s), (std::vector<float>{5, 5, 0}));
}

TEST_F(StepSliders, TheSliderLetsGoOfTheUpgradeWhenDestroyed) {
    auto& s = slider("SpellCapacityStepSlider");
    // The count is compared with its earlier value, since the slider need not be the only
    // listener. Only the slider component is destroyed, so the element can still be asked
    // afterwards.
    const auto before = element->onUpgrade.listenerCount();
    e().destroyImmediate(s);
    EXPECT_EQ(element->onUpgrade.listenerCount(), before - 1);
}

}  // namespace
