#pragma once

namespace engine {

// A component that sets rectangles during layout: its own (a self controller, such as a size
// fitter, runs first) or its children's (a layout group). Widths are set for the whole tree
// before heights, parents before children.
class LayoutController {
public:
    virtual ~LayoutController() = default;

    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
    virtual bool isSelfController() const { return false; }
};

}  // namespace engine
