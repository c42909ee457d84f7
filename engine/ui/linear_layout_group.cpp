/*
 * Arranges children in a line, with one routine for both axes and both directions.
 * calculateAlongAxis() turns the children's sizes into totals, and setChildrenAlongAxis() later
 * reads those totals back to share out the space the rectangle really got. Along the line sizes
 * add up with spacing between them; across it each child is placed on its own. The totals include
 * padding, so they compare directly with the rectangle's full size.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LinearLayoutGroup::setSpacing(float spacing) {
    if (!std::isfinite(spacing)) {
        Log::error("Layout group: a spacing that is not finite is refused");
        return;
    }
    if (_spacing == spacing) return;
    _spacing = spacing;
    setDirty();
}

void LinearLayoutGroup::setFlag(bool& member, bool value) {
    if (member == value) return;
    member = value;
    setDirty();
}

void LinearLayoutGroup::childSizes(const RectTransform& child, int axis, bool control, bool forceExpand, float& min,
                                   float& preferred, float& flexible) const {
    // A child whose size is not controlled keeps its current one, which serves as both minimum and
    // preferred so that it cannot shrink.
    if (!control) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::getMinSize(child, axis);
        preferred = LayoutUtility::getPreferredSize(child, axis);
        flexible = LayoutUtility::getFlexibleSize(child, axis);
    }
    // Forced expansion applies to uncontrolled children as well: their slot grows, though they do
    // not.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void LinearLayoutGroup::calculateAlongAxis(int axis) {
    const RectOffset pad = padding();
    const float combinedPadding = static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical());
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis is not the one the children run along: for a row that is axis 1, for a
    // column axis 0.
    const bool across = _vertical != (axis == 1);
    const auto children = rectChildren();
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        childSizes(*child, axis, control, forceExpand, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing per child, but there is one gap fewer than children. An empty
    // group added none, so nothing is taken off.
    if (!across && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void LinearLayoutGroup::setChildrenAlongAxis(int axis) {
    const Rect own = rectTransform().rect();
    const float size = axis == 0 ? own.width : own.height;
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignment = alignmentOnAxis(axis);
    const RectOffset pad = padding();
    const bool across = _vertical != (axis == 1);
    auto children = rectChildren();
    // Only placement is reversed; the totals do not depend on order.
    if (_reverseArrangement) std::reverse(children.begin(), children.end());

    if (across) {
        const float inner = size - static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical());
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            childSizes(*child, axis, control, forceExpand, min, preferred, flexible);
            // With a size of 200, an inner space of 180, minimum 50 and preferred 100, a rigid
            // child gets 100 and a flexible one 180. If the inner space is only 30, the child
            // keeps its minimum of 50 and overflows.
            const float required = Mathf::clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = getStartOffset(axis, required);
            if (control) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                setChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? pad.left : pad.top);
    float flexibleShare = 0.0f;
    const float surplus = size - totalPreferredSize(axis);
    if (surplus > 0) {
        // getStartOffset() adds the padding itself, so it is taken out of the total first. This
        // branch also keeps the division below from having a zero divisor.
        if (totalFlexibleSize(axis) == 0) pos = getStartOffset(axis, totalPreferredSize(axis) - static_cast<float>(axis == 0 ? pad.horizontal() : pad.vertical()));
        else flexibleShare = surplus / totalFlexibleSize(axis);
    }
    float minToPreferred = 0.0f;
    // Below the preferred total, all children shrink by the same fraction. With a total minimum of
    // 100, a preferred total of 200 and a size of 150, the fraction is 0.5, so a child ranging
    // from 40 to 80 gets 60. Equal totals would divide by zero; the fraction then stays 0, which
    // gives the same sizes.
    if (totalMinSize(axis) != totalPreferredSize(axis)) {
        minToPreferred = Mathf::clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
    }
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        childSizes(*child, axis, control, forceExpand, min, preferred, flexible);
        // Extra space goes out by flexible weight: a surplus of 100 over weights 1 and 3 adds 25
        // and 75.
        const float childSize = Mathf::lerpUnclamped(min, preferred, minToPreferred) + flexible * flexibleShare;
        if (control) {
            setChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            // The child keeps its size and is aligned within its slot: 40 wide in a slot of 100,
            // centred, it moves 30 along.
            setChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot rather than the child's own size, so uncontrolled children do not
        // close up the expanded space.
        pos += childSize + _spacing;
    }
}

void LinearLayoutGroup::calculateLayoutInputHorizontal() {
    // The base step refreshes the child list that the measuring below goes through; the vertical
    // step reuses it without collecting again.
    LayoutGroup::calculateLayoutInputHorizontal();
    calculateAlongAxis(0);
}

void LinearLayoutGroup::calculateLayoutInputVertical() { calculateAlongAxis(1); }

void LinearLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(0); }

void LinearLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(1); }

}  // namespace engine
