#pragma once

#include "engine/math/vector2.h"

namespace engine {

// The screen the UI is laid out on, in reference pixels with the origin at the bottom left and y
// up. It is 1080 x 1920 unless set; a window maps its own pixels onto it. One per engine.
class Screen {
public:
    static constexpr float defaultWidth = 1080.0f;
    static constexpr float defaultHeight = 1920.0f;

    static float width();
    static float height();
    static Vector2 size() { return {width(), height()}; }
    // Sizes of 0 or less, or not finite, are refused with a logged error.
    static void setSize(float width, float height);
    // Bumped at every change, so canvases can tell they must re-fit.
    static int version();
};

}  // namespace engine
