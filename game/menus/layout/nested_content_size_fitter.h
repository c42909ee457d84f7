#pragma once

#include <tuple>

#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/driven_rect_tracker.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_listener.h"
#include "game/menus/layout/fit_mode.h"

namespace hexring {

// Sizes its own rectangle after another one's minimum or preferred size on each axis it fits, for
// a frame or badge that follows content it does not hold. It watches the reference's size at the
// end of every frame and asks for a new layout when a fitted axis changed.
class NestedContentSizeFitter : public engine::ComponentOf<NestedContentSizeFitter>,
                                public engine::LayoutController,
                                public engine::RectTransformListener {
public:
    static constexpr float DefaultLimit = 200.0f;

    // The reference's size last seen, on the fitted axes.
    engine::Vector2 m_ContentSize;
    engine::Ref<engine::RectTransform> m_ReferenceTransform;
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    // With LimitedPreferredSize: the preferred size is taken up to the limit, the allowance added.
    float m_HorizontalLimit = DefaultLimit;
    float m_VerticalLimit = DefaultLimit;
    float m_HorizontalAllowance = 0.0f;
    float m_VerticalAllowance = 0.0f;

    static constexpr auto fields() {
        using F = NestedContentSizeFitter;
        return std::make_tuple(engine::field("m_ContentSize", &F::m_ContentSize),
                               engine::field("m_ReferenceTransform", &F::m_ReferenceTransform),
                               engine::field("m_HorizontalFit", &F::m_HorizontalFit), engine::field("m_VerticalFit", &F::m_VerticalFit),
                               engine::field("m_HorizontalLimit", &F::m_HorizontalLimit),
                               engine::field("m_VerticalLimit", &F::m_VerticalLimit),
                               engine::field("m_HorizontalAllowance", &F::m_HorizontalAllowance),
                               engine::field("m_VerticalAllowance", &F::m_VerticalAllowance));
    }

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void setHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return m_VerticalFit; }
    void setVerticalFit(FitMode mode);

    // Marks its own rectangle for the next layout pass, while it is active.
    void SetDirty();

    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    bool isSelfController() const override { return true; }
    void onRectTransformDimensionsChange() override { SetDirty(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    engine::RectTransform& rect();
    void fit(int axis);

    engine::Ref<engine::RectTransform> m_Rect;
    engine::DrivenRectTracker m_Tracker;
};

}  // namespace hexring
