#pragma once

namespace engine {

class RectTransform;

// The sizes layout reads off a rectangle from its LayoutSource components (0 where none has a
// say). Axis 0 is the width, 1 the height; the preferred size is never below the minimum.
class LayoutUtility {
public:
    static float getMinSize(const RectTransform& rect, int axis);
    static float getPreferredSize(const RectTransform& rect, int axis);
    static float getFlexibleSize(const RectTransform& rect, int axis);
    static float getMinWidth(const RectTransform& rect) { return getMinSize(rect, 0); }
    static float getPreferredWidth(const RectTransform& rect) { return getPreferredSize(rect, 0); }
    static float getFlexibleWidth(const RectTransform& rect) { return getFlexibleSize(rect, 0); }
    static float getMinHeight(const RectTransform& rect) { return getMinSize(rect, 1); }
    static float getPreferredHeight(const RectTransform& rect) { return getPreferredSize(rect, 1); }
    static float getFlexibleHeight(const RectTransform& rect) { return getFlexibleSize(rect, 1); }
};

}  // namespace engine
