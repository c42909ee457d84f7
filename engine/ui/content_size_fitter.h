/*
 * Declares a component that takes part in layout and also listens to its own rectangle. Changes to
 * modes, fields or dimensions go through setDirty, and the layout passes then do the sizing.
 */
#pragma once

#include "engine/scene/component_of.h"
#include "engine/ui/driven_rect_tracker.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_transform_listener.h"

namespace engine {

class RectTransform;

// Sizes its own rectangle to its content's minimum or preferred size on each axis it fits,
// keeping the anchors.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter>,
                          public LayoutController,
                          public RectTransformListener {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter();

    FitMode horizontalFit() const { return _horizontalFit; }
    void setHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return _verticalFit; }
    void setVerticalFit(FitMode mode);

    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    // It resizes the object it sits on, not that object's children.
    bool isSelfController() const override { return true; }
    void onRectTransformDimensionsChange() override { setDirty(); }

    // Does nothing while the component is inactive; onEnable makes up for requests dropped that
    // way.
    void setDirty();
    void readFields(const Json& fields) override;

    static constexpr auto fields() {
        return std::make_tuple(field("horizontalFit", &ContentSizeFitter::_horizontalFit),
                               field("verticalFit", &ContentSizeFitter::_verticalFit));
    }

protected:
    void onEnable() override { setDirty(); }
    void onDisable() override;

private:
    void fit(int axis);

    // Both axes start unconstrained, so a newly added fitter changes no size until a mode is
    // chosen.
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    // Holds what this fitter drives; emptied on disable and at the start of each horizontal pass.
    DrivenRectTracker _tracker;
};

}  // namespace engine
