#include <gtest/gtest.h>

#include "engine/input/keyboard.h"
#include "support/engine_fixture.h"

namespace {

using engine::Key;

class KeyboardState : public testing_support::EngineFixture {
protected:
    engine::Keyboard& keys() { return e().keyboard(); }
};

// A press counts in the frame it falls in, however short the hold; holding on is no new press.
TEST_F(KeyboardState, APressLastsUntilItsFrameEndsAndAHoldIsNoNewPress) {
    EXPECT_FALSE(keys().isDown(Key::X));
    keys().press(Key::X);
    keys().release(Key::X);
    EXPECT_FALSE(keys().isDown(Key::X));
    EXPECT_TRUE(keys().wasPressedThisFrame(Key::X));
    EXPECT_FALSE(keys().wasPressedThisFrame(Key::Y));
    step();
    EXPECT_FALSE(keys().wasPressedThisFrame(Key::X));

    keys().press(Key::X);
    step();
    keys().press(Key::X);  // the window's repeat of a held key
    EXPECT_TRUE(keys().isDown(Key::X));
    EXPECT_FALSE(keys().wasPressedThisFrame(Key::X));
    keys().release(Key::X);
    keys().press(Key::X);
    EXPECT_TRUE(keys().wasPressedThisFrame(Key::X));
}

// What a component sees during its frame.
TEST_F(KeyboardState, AFrameSeesThePressOfTheEventsBeforeIt) {
    bool seen = false;
    e().addPhaseHandler(engine::FramePhase::Tweens, [&] { seen = keys().wasPressedThisFrame(Key::A); });
    keys().press(Key::A);
    step();
    EXPECT_TRUE(seen);
    step();
    EXPECT_FALSE(seen);
}

}  // namespace
