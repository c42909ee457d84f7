#pragma once

#include "engine/scene/component_of.h"
#include "engine/ui/layout_source.h"

namespace engine {

// Sizes set by hand for layout, at priority 1 so they win over a label's or a group's own; -1
// leaves a size to the others. `ignoreLayout` takes the rectangle out of its parent's layout group.
class LayoutElement : public ComponentOf<LayoutElement>, public LayoutSource {
public:
    LayoutElement();

    bool ignoreLayout() const { return _ignoreLayout; }
    void setIgnoreLayout(bool ignore);
    float minWidth() const override { return _minWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredWidth() const override { return _preferredWidth; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _layoutPriority; }
    void setMinWidth(float v) { set(_minWidth, v); }
    void setMinHeight(float v) { set(_minHeight, v); }
    void setPreferredWidth(float v) { set(_preferredWidth, v); }
    void setPreferredHeight(float v) { set(_preferredHeight, v); }
    void setFlexibleWidth(float v) { set(_flexibleWidth, v); }
    void setFlexibleHeight(float v) { set(_flexibleHeight, v); }
    void setLayoutPriority(int priority);

    void readFields(const Json& fields) override;

    static constexpr auto fields() {
        return std::make_tuple(field("ignoreLayout", &LayoutElement::_ignoreLayout),
                               field("minWidth", &LayoutElement::_minWidth), field("minHeight", &LayoutElement::_minHeight),
                               field("preferredWidth", &LayoutElement::_preferredWidth),
                               field("preferredHeight", &LayoutElement::_preferredHeight),
                               field("flexibleWidth", &LayoutElement::_flexibleWidth),
                               field("flexibleHeight", &LayoutElement::_flexibleHeight),
                               field("layoutPriority", &LayoutElement::_layoutPriority));
    }

protected:
    void onEnable() override { setDirty(); }
    void onDisable() override { setDirty(); }

private:
    // A value that is not finite is refused with a logged error.
    void set(float& member, float value);
    void setDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

}  // namespace engine
