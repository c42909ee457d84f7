#pragma once

namespace engine {

// The way a slider's or a scrollbar's value grows on screen.
enum class SlideDirection {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
};

// The layout axis it runs along (0 x, 1 y) and whether it runs against that axis.
inline int axisOf(SlideDirection d) { return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1; }
inline bool reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }

}  // namespace engine
