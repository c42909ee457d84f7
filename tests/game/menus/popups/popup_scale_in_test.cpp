/*
 * Opens the shipped popup frame with the time scale at 0 and checks its panel's scale and opacity
 * after a number of steps, so an animation on the scaled clock would never move. Activating the
 * popup starts the animation from its beginning, and deactivating it part way puts the panel back
 * to full size at once.
 */
#include <gtest/gtest.h>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "game/menus/popups/popup_scale_in.h"
#include "support/child_named.h"
#include "support/engine_fixture.h"

namespace {

// The shipped popup frame, opened while the game is paused (time scale 0), as popups are.
class PopupFrame : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto* frame = e().resources().load<engine::Template>("UI/PopupFrame");
        ASSERT_NE(frame, nullptr);
        popup = &engine::ObjectDocument::instantiate(frame->document());
        // The popup is switched off here so that each test's own activation is what starts the
        // animation.
        popup->setActive(false);
        panel = &testing_support::child(*popup, "Panel");
        engine::Time::setTimeScale(0.0f);
    }
    float scale() const { return panel->transform().localScale().x; }
    float alpha() const { return panel->getComponent<engine::CanvasGroup>()->alpha(); }

    engine::GameObject* popup = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(PopupFrame, GrowsInFromFourFifthsAndFadesInOnTheUnscaledClock) {
    popup->setActive(true);
    EXPECT_FLOAT_EQ(scale(), hexring::PopupScaleIn::StartScale);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    // This is 3 of the 15 steps that make up 0.25 s, so both values must have left their start.
    step(3);
    EXPECT_GT(scale(), hexring::PopupScaleIn::StartScale);
    EXPECT_GT(alpha(), 0.0f);
    step(12);  // 0.25 s
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(PopupFrame, ClosedMidWayItOpensFromTheStartAgain) {
    popup->setActive(true);
    step(4);
    popup->setActive(false);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "a closed popup keeps no half-grown panel";
    // The wait is longer than the whole animation, so progress that ran on while closed would show
    // as a finished panel on opening.
    step(20);
    popup->setActive(true);
    EXPECT_FLOAT_EQ(scale(), hexring::PopupScaleIn::StartScale);
    step(15);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

}  // namespace
