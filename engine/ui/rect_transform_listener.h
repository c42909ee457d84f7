#pragma once

namespace engine {

// A component that wants to hear when its object's rectangle changes size; components derive
// from it beside Component and the rect transform finds them.
class RectTransformListener {
public:
    virtual ~RectTransformListener() = default;
    virtual void onRectTransformDimensionsChange() = 0;
};

}  // namespace engine
