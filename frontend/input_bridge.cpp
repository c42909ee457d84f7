/*
 * Sorts SDL events into calls on the engine and its current event system. A press is let through
 * only if it lands inside the letterbox and off the debug panel; once let through, its moves and
 * release follow wherever the pointer goes, so the UI sees each drag end. _mouseDown and the
 * finger map remember which presses were accepted, and events of refused ones are dropped.
 */
#include "frontend/input_bridge.h"

#include <optional>

#include "engine/engine.h"
#include "engine/input/key.h"
#include "engine/ui/event_system.h"

namespace frontend {
namespace {

std::optional<engine::Key> letterKey(SDL_Keycode code) {
    // SDL's letter codes run on from a to z, and the cast relies on engine::Key numbering its
    // letters the same way from 0: SDLK_c becomes 2.
    if (code < SDLK_a || code > SDLK_z) return std::nullopt;
    return static_cast<engine::Key>(code - SDLK_a);
}

}  // namespace

void InputBridge::handle(const SDL_Event& event, const Letterbox& letterbox, engine::Vector2 window, bool pointerOverPanel) {
    switch (event.type) {
        case SDL_QUIT:
            _engine.requestQuit();
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is skipped, so holding F1 does not flip the panel back and forth and a
            // held letter is pressed once.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE) _engine.requestQuit();
            if (event.key.keysym.sym == SDLK_F1) _panelToggle = true;
            if (const auto key = letterKey(event.key.keysym.sym)) _engine.keyboard().press(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = letterKey(event.key.keysym.sym)) _engine.keyboard().release(*key);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.setApplicationFocused(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: _engine.setApplicationFocused(false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Pause is sent only on a change of state, so a repeated minimise event does
                    // not pause twice.
                    if (!_minimized) _engine.setApplicationPaused(true);
                    _minimized = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // Several of these events can follow one another, and some come without a
                    // minimise before them; only the first after a minimise resumes the engine.
                    if (_minimized) _engine.setApplicationPaused(false);
                    _minimized = false;
                    break;
                default: break;
            }
            break;
        // Touches arrive as their own events; the mouse events SDL makes from them are skipped.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || pointerOverPanel) break;
            if (!letterbox.contains({static_cast<float>(event.button.x), static_cast<float>(event.button.y)})) break;
            // Set only for an accepted press, which is what lets the motion and release cases
            // below pass.
            _mouseDown = true;
            press({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, 0, letterbox);
            break;
        case SDL_MOUSEMOTION:
            // The panel and the letterbox are not checked here, so a drag begun in the game goes
            // on over the panel or the bars.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            move({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, 0, letterbox);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            _mouseDown = false;
            release({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, 0, letterbox);
            break;
        case SDL_FINGERDOWN: {
            // SDL gives touches as fractions of the window: 0.5 across a window 540 points wide is
            // 270.
            const engine::Vector2 p{event.tfinger.x * window.x, event.tfinger.y * window.y};
            if (pointerOverPanel || !letterbox.contains(p)) break;
            // The finger claims its number only after the checks, so a refused touch has none and
            // its later events find -1.
            press(p, fingerPointer(event.tfinger.fingerId, true), letterbox);
            break;
        }
        case SDL_FINGERMOTION: {
            const int id = fingerPointer(event.tfinger.fingerId, false);
            if (id >= 0) move({event.tfinger.x * window.x, event.tfinger.y * window.y}, id, letterbox);
            break;
        }
        case SDL_FINGERUP: {
            const int id = fingerPointer(event.tfinger.fingerId, false);
            if (id < 0) break;
            release({event.tfinger.x * window.x, event.tfinger.y * window.y}, id, letterbox);
            // Erased after the release, which frees the number for the next finger to land.
            _fingers.erase(event.tfinger.fingerId);
            break;
        }
        default: break;
    }
}

bool InputBridge::takePanelToggle() {
    // Reading clears the flag, so a press of F1 is acted on by one call only.
    const bool toggle = _panelToggle;
    _panelToggle = false;
    return toggle;
}

// Each finger down keeps the smallest pointer number free when it landed; -1 for one not down.
int InputBridge::fingerPointer(SDL_FingerID finger, bool claim) {
    // A finger already down keeps its number, whether or not it is claimed again.
    if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
    if (!claim) return -1;
    int id = 0;
    // The map is ordered by finger, not by number, so the search starts over after each number
    // found taken. With 0 and 2 in use, 0 is taken, 1 is not, and the result is 1.
    for (bool taken = true; taken; ) {
        taken = false;
        for (const auto& [f, used] : _fingers) {
            if (used == id) {
                taken = true;
                ++id;
                break;
            }
        }
    }
    _fingers[finger] = id;
    return id;
}

void InputBridge::press(engine::Vector2 p, int pointerId, const Letterbox& letterbox) {
    // Without a current event system the press is dropped. The point needs no clamping, as handle
    // has already checked that it lies inside the letterbox.
    if (auto* events = engine::EventSystem::tryCurrent()) events->pointerDown(letterbox.toScreen(p), pointerId);
}

void InputBridge::move(engine::Vector2 p, int pointerId, const Letterbox& letterbox) {
    if (auto* events = engine::EventSystem::tryCurrent()) {
        // A drag may leave the picture, so the point is held to the screen's edge.
        events->pointerMove(letterbox.clampToScreen(letterbox.toScreen(p)), pointerId);
    }
}

void InputBridge::release(engine::Vector2 p, int pointerId, const Letterbox& letterbox) {
    if (auto* events = engine::EventSystem::tryCurrent()) {
        // Clamped rather than dropped, because a press left without its release would stay down in
        // the UI.
        events->pointerUp(letterbox.clampToScreen(letterbox.toScreen(p)), pointerId);
    }
}

}  // namespace frontend
