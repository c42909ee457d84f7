/*
 * Feeds hand-made SDL events to the input bridge and checks what comes out in the engine: pointer
 * events on a button, keyboard state, focus, pause and quit. The static helpers build the events,
 * send passes them on with the letterbox and window size, and step runs the engine's frame.
 * Pointer results are read from the shared journal after a step, while key and window events show
 * as soon as they are sent.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/keyboard.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_fixture.h"
#include "frontend/input_bridge.h"

namespace {

using engine::Vector2;
using frontend::InputBridge;
using frontend::Letterbox;

// A 1000 x 960 window: the screen shows at half size with bars 230 points wide at the sides.
class InputBridges : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& c = canvas();
        auto& button = panel(c.gameObject(), "Button", {540, 960}, {400, 200});
        // The button is centred on the 1080 x 1920 screen, and its recorder writes each pointer
        // event to the journal. The pointer kept here does not own the component.
        recorder = &button.gameObject().addComponent<ui_testing::PointerRecorder>(journal, "button", ui_testing::allPointerEvents);
        step();
    }
    void send(const SDL_Event& event, bool overPanel = false) { bridge.handle(event, letterbox, window, overPanel); }
    // SDL_Event is a union, so only the member that belongs to the type may be filled in: motion
    // for moves, button for presses and releases. Positions are window points with y counted down
    // from the top.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_MOUSEMOTION) {
            ev.motion.x = x;
            ev.motion.y = y;
            ev.motion.which = which;
        } else {
            ev.button.x = x;
            ev.button.y = y;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.which = which;
        }
        return ev;
    }
    // SDL gives touches as fractions of the window, not points: {0.5, 0.5} in this window is the
    // point (500, 480).
    static SDL_Event finger(Uint32 type, SDL_FingerID id, Vector2 fraction) {
        SDL_Event ev{};
        ev.type = type;
        ev.tfinger.fingerId = id;
        ev.tfinger.x = fraction.x;
        ev.tfinger.y = fraction.y;
        return ev;
    }
    // SDL sets repeat to a non-zero value on the extra key-down events it sends while a key is
    // held.
    static SDL_Event key(SDL_Keycode code, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.keysym.sym = code;
        ev.key.repeat = repeat;
        return ev;
    }
    static SDL_Event window_(Uint8 what) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = what;
        return ev;
    }

    ui_testing::PointerRecorder* recorder = nullptr;
    Vector2 window{1000, 960};
    // Members are initialised in the order they are declared, so window has to stay above this
    // line, which reads it.
    Letterbox letterbox{window, {engine::Screen::width(), engine::Screen::height()}};
    InputBridge bridge{e()};
};

TEST_F(InputBridges, AClickThroughTheLetterboxReachesTheButton) {
    // The window's centre is the screen's centre, where the button is.
    send(mouse(SDL_MOUSEBUTTONDOWN, 500, 480));
    step();
    // Two points across and one down are 4 and 2 screen units, little enough for the press to
    // remain a click.
    send(mouse(SDL_MOUSEBUTTONUP, 502, 481));
    step();
    EXPECT_EQ(journal, (ui_testing::Journal{"button.down", "button.up", "button.click"}));
}

TEST_F(InputBridges, ADragMovesInScreenUnitsAndEndsAtTheEdgeWhenItLeaves) {
    send(mouse(SDL_MOUSEBUTTONDOWN, 500, 480));
    step();
    send(mouse(SDL_MOUSEMOTION, 520, 480));  // 20 points: 40 screen units, past the drag threshold
    step();
    send(mouse(SDL_MOUSEMOTION, 990, 480));  // out into the bar: held at the screen's right edge
    step();
    send(mouse(SDL_MOUSEBUTTONUP, 990, 480));
    step();
    ASSERT_EQ(journal.front(), "button.down");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "button.beginDrag"), journal.end());
    ASSERT_GE(recorder->dragDeltas.size(), 2u);
    // The press at 500 is (500 - 230) / 0.5 = 540 on the screen and the move to 520 is 580. The
    // move to 990 would be 1520 and is held at 1080, which leaves 500 for the second delta.
    EXPECT_EQ(recorder->dragDeltas[0], (Vector2{40, 0}));
    EXPECT_EQ(recorder->dragDeltas[1], (Vector2{1080 - 580, 0}));
    EXPECT_EQ(journal.back(), "button.endDrag");
}

TEST_F(InputBridges, PressesInTheBarsOnThePanelOrMadeFromTouchesAreNotTheGames) {
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 480));  // in the bar
    send(mouse(SDL_MOUSEBUTTONUP, 100, 480));
    // This point is the middle of the button, so only the panel flag keeps the press from it.
    send(mouse(SDL_MOUSEBUTTONDOWN, 500, 480), true);  // on the debug panel
    send(mouse(SDL_MOUSEBUTTONUP, 500, 480), true);
    send(mouse(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_TOUCH_MOUSEID));  // SDL's copy of a touch
    send(mouse(SDL_MOUSEBUTTONUP, 500, 480, SDL_TOUCH_MOUSEID));
    step(2);
    EXPECT_TRUE(journal.empty());
    // A refused press must not leave the bridge believing that the mouse is held.
    EXPECT_FALSE(bridge.isMouseDown());
}

TEST_F(InputBridges, TouchesArePointersToo) {
    send(finger(SDL_FINGERDOWN, 77, {0.5f, 0.5f}));
    step();
    send(finger(SDL_FINGERUP, 77, {0.5f, 0.5f}));
    step();
    EXPECT_EQ(journal, (ui_testing::Journal{"button.down", "button.up", "button.click"}));
    // A finger never seen down is ignored.
    send(finger(SDL_FINGERUP, 5, {0.5f, 0.5f}));
    step();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(InputBridges, KeysAndWindowEventsReachTheApplication) {
    send(key(SDLK_F1));
    EXPECT_TRUE(bridge.takePanelToggle());
    // Taking the toggle also clears it, so one key press flips the panel once.
    EXPECT_FALSE(bridge.takePanelToggle());
    EXPECT_FALSE(e().quitRequested());

    send(window_(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(e().isApplicationFocused());
    send(window_(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(e().isApplicationFocused());
    send(window_(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(e().isApplicationPaused());
    EXPECT_TRUE(bridge.isMinimized());
    send(window_(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(e().isApplicationPaused());

    send(key(SDLK_ESCAPE));
    EXPECT_TRUE(e().quitRequested());
}

// Letters reach the engine's keyboard for the frame they fall in; other keys do not.
TEST_F(InputBridges, LetterKeysAreHeldAndPressedOnTheEnginesKeyboard) {
    const engine::Keyboard& keys = e().keyboard();
    send(key(SDLK_x));
    send(key(SDLK_F1));
    EXPECT_TRUE(keys.isDown(engine::Key::X));
    EXPECT_TRUE(keys.wasPressedThisFrame(engine::Key::X));
    EXPECT_FALSE(keys.isDown(engine::Key::A));
    // The new frame ends the "pressed this frame" state, and the repeat sent next must not bring
    // it back.
    step();
    send(key(SDLK_x, SDL_KEYDOWN, 1));
    EXPECT_FALSE(keys.wasPressedThisFrame(engine::Key::X));
    send(key(SDLK_x, SDL_KEYUP));
    EXPECT_FALSE(keys.isDown(engine::Key::X));
    send(key(SDLK_a));
    EXPECT_TRUE(keys.wasPressedThisFrame(engine::Key::A));
    send(key(SDLK_z));
    EXPECT_TRUE(keys.isDown(engine::Key::Z));
}

}  // namespace
