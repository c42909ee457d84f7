#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/rect.h"

namespace frontend {

// Fits the engine's reference screen into a window at its own proportions, centred, with bars
// on the sides that are left over. Window points have their origin at the top left and y down;
// screen points are the engine's, origin bottom left and y up.
class Letterbox {
public:
    Letterbox() = default;
    Letterbox(engine::Vector2 window, engine::Vector2 screen);

    // The part of the window the screen covers, in window points (x, y is its top-left corner).
    engine::Rect viewport() const { return _viewport; }
    // Window points per screen unit.
    float scale() const { return _scale; }
    engine::Vector2 screen() const { return _screen; }

    engine::Vector2 toScreen(engine::Vector2 windowPoint) const;
    engine::Vector2 toWindow(engine::Vector2 screenPoint) const;
    // Edges count as inside.
    bool contains(engine::Vector2 windowPoint) const;
    // The nearest point of the screen.
    engine::Vector2 clampToScreen(engine::Vector2 screenPoint) const;

private:
    engine::Vector2 _screen{1.0f, 1.0f};
    engine::Rect _viewport;
    float _scale = 0.0f;
};

}  // namespace frontend
