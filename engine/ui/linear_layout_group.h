#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// A row or a column of children with spacing between them. With child control on an axis the
// group sets the children's sizes from their layout sizes (minimum to preferred as space allows,
// then flexible shares of what is left); otherwise it only places them. Force-expand gives every
// child a flexible share of at least 1.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void setSpacing(float spacing);
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    bool childControlWidth() const { return _childControlWidth; }
    bool childControlHeight() const { return _childControlHeight; }
    bool reverseArrangement() const { return _reverseArrangement; }
    void setChildForceExpandWidth(bool v) { setFlag(_childForceExpandWidth, v); }
    void setChildForceExpandHeight(bool v) { setFlag(_childForceExpandHeight, v); }
    void setChildControlWidth(bool v) { setFlag(_childControlWidth, v); }
    void setChildControlHeight(bool v) { setFlag(_childControlHeight, v); }
    void setReverseArrangement(bool v) { setFlag(_reverseArrangement, v); }

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

    void calculateAlongAxis(int axis);
    void setChildrenAlongAxis(int axis);

    static constexpr auto linearFields() {
        return std::tuple_cat(layoutGroupFields(),
                              std::make_tuple(field("spacing", &LinearLayoutGroup::_spacing),
                                              field("childForceExpandWidth", &LinearLayoutGroup::_childForceExpandWidth),
                                              field("childForceExpandHeight", &LinearLayoutGroup::_childForceExpandHeight),
                                              field("childControlWidth", &LinearLayoutGroup::_childControlWidth),
                                              field("childControlHeight", &LinearLayoutGroup::_childControlHeight),
                                              field("reverseArrangement", &LinearLayoutGroup::_reverseArrangement)));
    }

private:
    void setFlag(bool& member, bool value);
    void childSizes(const RectTransform& child, int axis, bool control, bool forceExpand, float& min, float& preferred,
                    float& flexible) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _reverseArrangement = false;
};

}  // namespace engine
