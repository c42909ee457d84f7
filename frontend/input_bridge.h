#pragma once

#include <cstdint>
#include <map>

#include <SDL.h>

#include "frontend/letterbox.h"

namespace engine {
class Engine;
}

namespace frontend {

// Turns the window's events into the engine's: the left mouse button and touches become pointer
// presses, moves and releases on the UI's event system (the path the tests and the bot use), in
// screen units through the letterbox; closing the window or Escape asks the engine to quit; F1
// asks for the debug panel; letter keys reach the engine's keyboard; focus and minimising reach
// the application's focus and pause hooks.
class InputBridge {
public:
    explicit InputBridge(engine::Engine& engine) : _engine(engine) {}

    // `window` is the window's size in points; `pointerOverPanel` keeps presses on the debug panel
    // away from the game.
    void handle(const SDL_Event& event, const Letterbox& letterbox, engine::Vector2 window, bool pointerOverPanel);

    // True once per F1 press since the last call.
    bool takePanelToggle();
    bool isMinimized() const { return _minimized; }
    bool isMouseDown() const { return _mouseDown; }

private:
    void press(engine::Vector2 windowPoint, int pointerId, const Letterbox& letterbox);
    void move(engine::Vector2 windowPoint, int pointerId, const Letterbox& letterbox);
    void release(engine::Vector2 windowPoint, int pointerId, const Letterbox& letterbox);
    int fingerPointer(SDL_FingerID finger, bool claim);

    engine::Engine& _engine;
    std::map<SDL_FingerID, int> _fingers;
    bool _mouseDown = false;
    bool _minimized = false;
    bool _panelToggle = false;
};

}  // namespace frontend
