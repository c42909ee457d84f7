#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/driven_rect_tracker.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/rect_transform_listener.h"

namespace engine {

class RectTransform;

// Base of the layout groups: places its laid-out children (active, with a rect transform, not
// ignoring layout) inside its rectangle less the padding, and tells its own parent its sizes. It
// marks itself for a rebuild when enabled, resized, or when its children change.
class LayoutGroup : public Component, public LayoutSource, public LayoutController, public RectTransformListener {
public:
    RectOffset padding() const { return _padding; }
    void setPadding(RectOffset padding);
    Alignment childAlignment() const { return _childAlignment; }
    void setChildAlignment(Alignment alignment);

    void calculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

    void onRectTransformDimensionsChange() override { setDirty(); }

    // Marks this group's rectangle for the next layout pass.
    void setDirty();
    // Marks it when the laid-out children are not those of the last pass; the rebuilder asks.
    void checkChildren();

protected:
    LayoutGroup();

    void onEnable() override;
    void onDisable() override;

    // The children found by the last horizontal input step, less any destroyed since.
    std::vector<RectTransform*> rectChildren() const;
    RectTransform& rectTransform() const;
    float alignmentOnAxis(int axis) const;
    // Where a block of `requiredSpaceWithoutPadding` starts along an axis: the padding's start plus
    // the free space times the child alignment's fraction on that axis.
    float getStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float totalMinSize(int axis) const { return _totalMin[axis]; }
    float totalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float totalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // Drives a child along an axis from the top left: its anchors to the top-left corner, its
    // position `pos` from the padding box's start and, when given, its size.
    void setChildAlongAxis(RectTransform& child, int axis, float pos);
    void setChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    static constexpr auto layoutGroupFields() {
        return std::make_tuple(field("padding", &LayoutGroup::_padding), field("childAlignment", &LayoutGroup::_childAlignment));
    }

    DrivenRectTracker _tracker;

private:
    std::vector<std::uint64_t> childSignature() const;

    RectOffset _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
    std::vector<Ref<RectTransform>> _rectChildren;
    std::vector<std::uint64_t> _lastChildren;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

}  // namespace engine
