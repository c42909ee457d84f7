#pragma once

namespace engine {

// The way a slider's or a scrollbar's value grows on screen.
enum class SlideDirection {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
};

}  // namespace engine
