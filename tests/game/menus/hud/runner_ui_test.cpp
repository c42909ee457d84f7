/*
 * Checks the wand bar of the run HUD: a slider for progress to the next wand, icons and level
 * captions for the current and next one. Scroll signals move the slider, hand signals set icons
 * and captions, and state changes hide the whole bar for the boss fight. The tests raise these
 * signals and read the child objects, sampling the slider frame by frame where the course of the
 * movement matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/signals/signal_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/menus/hud/runner_ui.h"
#include "support/child_named.h"
#include "support/engine_fixture.h"
#include "game/menus/hud/logged.h"

namespace {

using hexring::StateEnum;
using testing_support::child;

// The wand bar over the shipped icon table, whose five "hands" icons are the five wands.
const char* kWandBar = R"({"name": "WandBar",
  "components": [{"type": "RectTransform"}, {"type": "RunnerUI", "fields": {
    "spellScrollBar": "Scroll#Slider", "currentGlovesIcon": "Current#Image", "nextGlovesIcon": "Next#Image",
    "txtLevelNext": "NextLevel#Text", "txtLevelCurrent": "CurrentLevel#Text"}}],
  "children": [
    {"name": "Scroll", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
    {"name": "Current", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Next", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "CurrentLevel", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "NextLevel", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

class WandBar : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Signals outlive a test, so they are reset first, before the new bar subscribes to them.
        engine::SignalRegistry::resetAll();
        bar = &engine::ObjectDocument::instantiate(engine::Json::parse(kWandBar));
    }

    engine::Slider& scroll() { return *child(*bar, "Scroll").getComponent<engine::Slider>(); }
    // The helpers look the child up by name on every call and need it to carry the component asked
    // for.
    const std::string& sprite(const char* name) { return child(*bar, name).getComponent<engine::Image>()->sprite(); }
    const std::string& caption(const char* name) { return child(*bar, name).getComponent<engine::Text>()->text(); }

    // The scroll value after each of `frames` frames.
    std::vector<float> run(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            step();
            values.push_back(scroll().value());
        }
        return values;
    }

    engine::GameObject* bar = nullptr;
};

// A wand gained while the bar stood at 0.8: it fills up, starts empty and fills to 0.3, all in 0.4 s.
TEST_F(WandBar, AGainedWandFillsTheBarUpThenRunsFromEmptyToTheNewValue) {
    scroll().setValue(0.8f);
    // The target 0.3 lies below the current 0.8, which is how the bar can tell that a wand was
    // gained. The flag true says that there is a further wand to fill towards.
    hexring::SpellSignals::OnChangedSpellScrollValue.raise(0.3f, true);
    const std::vector<float> values = run(30);

    // Ends as the index of the last sample before the first fall, which is the peak of the climb.
    std::size_t top = 0;
    while (top + 1 < values.size() && values[top + 1] >= values[top]) ++top;
    // The frame that ends the climb may already start the refill.
    EXPECT_GT(values[top], 0.95f);
    // 0.2 s is 12 frames, so the peak is expected at index 11; the bounds leave a little room for
    // the frame on which the climb starts and ends.
    EXPECT_GE(top, 10u);
    EXPECT_LE(top, 13u) << "the climb to full takes 0.2 s";
    EXPECT_LT(values[top + 1], 0.1f) << "then the bar starts from empty";
    // After the drop the value may only rise or rest, up to the last sample.
    for (std::size_t i = top + 1; i + 1 < values.size(); ++i) EXPECT_LE(values[i], values[i + 1]) << i;
    // Index 22 is the 23rd frame, at about 0.38 s, and index 25 the 26th, at about 0.43 s: one
    // lies before the end at 0.4 s, the other after it.
    EXPECT_LT(values[22], 0.3f) << "still filling before 0.4 s";
    EXPECT_FLOAT_EQ(values[25], 0.3f);
    EXPECT_FLOAT_EQ(values.back(), 0.3f);
}

TEST_F(WandBar, ProgressWithinAWandRunsStraightToTheValue) {
    // The target is above the current value, so there is no trip through full and empty.
    scroll().setValue(0.3f);
    hexring::SpellSignals::OnChangedSpellScrollValue.raise(0.5f, true);
    const std::vector<float> values = run(15);
    for (std::size_t i = 0; i + 1 < values.size(); ++i) EXPECT_LE(values[i], values[i + 1]) << i;
    // Together with the rising order and the end value, this shows that the bar does not
    // overshoot.
    EXPECT_LE(values.front(), 0.5f);
    // The 14th frame, about 0.23 s in, by which time the run must be over.
    EXPECT_FLOAT_EQ(values[13], 0.5f);
}

// The level captions and the two hands for each wand level; at the last wand the bar goes.
TEST_F(WandBar, EachWandShowsItsHandsAndTheLastOneHidesTheBar) {
    struct Case {
        int level;
        const char* current;
        const char* next;
        bool barShown;
        const char* currentCaption;
        const char* nextCaption;
    };
    // At level 4 there is no icon for a fifth step, so the pictures stay on the last pair, 3 and
    // 4, while the captions go on to 4 and 5.
    const Case cases[] = {
        {0, "icons/hands_0", "icons/hands_1", true, "Lv.0", "Lv.1"},
        {3, "icons/hands_3", "icons/hands_4", true, "Lv.3", "Lv.4"},
        // Five wands: level 4 is the last.
        {4, "icons/hands_3", "icons/hands_4", false, "Lv.4", "Lv.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // One bar goes through the cases in turn, so each signal must replace what the one before
        // it showed.
        hexring::PlayerSignals::UnlockNewHand.raise(c.level);
        EXPECT_EQ(sprite("Current"), c.current);
        EXPECT_EQ(sprite("Next"), c.next);
        EXPECT_EQ(scroll().gameObject().activeSelf(), c.barShown);
        EXPECT_EQ(caption("CurrentLevel"), c.currentCaption);
        EXPECT_EQ(caption("NextLevel"), c.nextCaption);
    }
}

// A level below 0 would pick a hand before the first: it is shown as wand 0, with an error.
TEST_F(WandBar, ANegativeWandLevelReadsAsTheFirstWand) {
    // This signal sets the wand at the start of a run and must lead to the same display as
    // UnlockNewHand. The level -2 is raised to 0 for icons and captions alike, but the error
    // quotes the value that came in.
    hexring::PlayerSignals::StartSetHand.raise(-2);
    EXPECT_EQ(sprite("Current"), "icons/hands_0");
    EXPECT_EQ(sprite("Next"), "icons/hands_1");
    EXPECT_EQ(caption("CurrentLevel"), "Lv.0");
    EXPECT_TRUE(scroll().gameObject().activeSelf());
    EXPECT_TRUE(hud_testing::loggedError("wand level -2"));
}

TEST_F(WandBar, NoFurtherWandHidesTheBarAndTheBossFightHidesTheHud) {
    // With false there is no further wand, so the slider is hidden whatever value comes along; the
    // rest of the bar stays.
    hexring::SpellSignals::OnChangedSpellScrollValue.raise(0.5f, false);
    EXPECT_FALSE(scroll().gameObject().activeSelf());

    hexring::GameSignals::stateChange.raise(StateEnum::EmptyState, StateEnum::RunState);
    hexring::GameSignals::stateChange.raise(StateEnum::RunState, StateEnum::FinishState);
    // Neither the run nor the finish hides the bar, so the next check shows that BossState alone
    // does it. There the root object is switched off, not only the slider.
    EXPECT_TRUE(bar->activeSelf());
    hexring::GameSignals::stateChange.raise(StateEnum::FinishState, StateEnum::BossState);
    EXPECT_FALSE(bar->activeSelf());
}

}  // namespace
