/*
 * Sizes a rectangle during the layout pass from the minimum or preferred size of a reference
 * rectangle. The setters, onEnable and lateUpdate only mark the rectangle through SetDirty; the
 * sizing happens in setLayoutHorizontal and setLayoutVertical, which share fit. Both steps add to
 * one tracker that only the horizontal step clears, so the horizontal step has to come first.
 */
#include "game/menus/layout/nested_content_size_fitter.h"

#include <algorithm>

#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/ui/driven_properties.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "game/menus/layout/set_property_utility.h"

namespace hexring {
namespace {

const engine::ComponentType<NestedContentSizeFitter> componentType("NestedContentSizeFitter");

}  // namespace

void NestedContentSizeFitter::setHorizontalFit(FitMode mode) {
    if (SetPropertyUtility::SetStruct(m_HorizontalFit, mode)) SetDirty();
}

void NestedContentSizeFitter::setVerticalFit(FitMode mode) {
    if (SetPropertyUtility::SetStruct(m_VerticalFit, mode)) SetDirty();
}

engine::RectTransform& NestedContentSizeFitter::rect() {
    if (!m_Rect) m_Rect = engine::Ref<engine::RectTransform>(engine::RectTransform::of(gameObject()));
    return *m_Rect;
}

void NestedContentSizeFitter::SetDirty() {
    if (!hasGameObject() || !isActiveAndEnabled()) return;
    engine::LayoutRebuilder::markLayoutForRebuild(rect());
}

void NestedContentSizeFitter::onEnable() {
    SetDirty();
    // Taking the present size as already seen keeps the first lateUpdate from asking again for the
    // layout marked above.
    if (const engine::RectTransform* reference = m_ReferenceTransform.get()) m_ContentSize = reference->size();
}

void NestedContentSizeFitter::onDisable() {
    m_Tracker.clear();
    // Going with its object, it adds no rectangle on the way out.
    if (auto* own = gameObject().getComponent<engine::RectTransform>()) engine::LayoutRebuilder::markLayoutForRebuild(*own);
}

void NestedContentSizeFitter::lateUpdate() {
    const engine::RectTransform* reference = m_ReferenceTransform.get();
    if (!reference) return;
    const engine::Vector2 seen = reference->size();
    bool changed = false;
    // An unconstrained axis is neither compared nor recorded, so its stored size can be stale;
    // fitting it later costs at most one extra layout request.
    if (m_HorizontalFit != FitMode::Unconstrained) {
        changed = changed || seen.x != m_ContentSize.x;
        m_ContentSize.x = seen.x;
    }
    if (m_VerticalFit != FitMode::Unconstrained) {
        changed = changed || seen.y != m_ContentSize.y;
        m_ContentSize.y = seen.y;
    }
    if (changed) SetDirty();
}

void NestedContentSizeFitter::setLayoutHorizontal() {
    // Cleared here and not in setLayoutVertical, where it would drop the horizontal entry just
    // added.
    m_Tracker.clear();
    fit(0);
}

void NestedContentSizeFitter::setLayoutVertical() { fit(1); }

void NestedContentSizeFitter::fit(int axis) {
    const FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    engine::RectTransform& own = rect();
    if (mode == FitMode::Unconstrained) {
        m_Tracker.add(*this, own, engine::DrivenProperties::None);
        return;
    }
    m_Tracker.add(*this, own, axis == 0 ? engine::DrivenProperties::SizeDeltaX : engine::DrivenProperties::SizeDeltaY);
    const engine::RectTransform* reference = m_ReferenceTransform.get();
    // The axis is registered as driven by now, but without a reference its size stays as it was.
    if (!reference) return;
    float size = 0.0f;
    if (mode == FitMode::MinSize) {
        size = engine::LayoutUtility::getMinSize(*reference, axis);
    } else if (mode == FitMode::PreferredSize) {
        size = engine::LayoutUtility::getPreferredSize(*reference, axis);
    } else {
        const float limit = axis == 0 ? m_HorizontalLimit : m_VerticalLimit;
        const float allowance = axis == 0 ? m_HorizontalAllowance : m_VerticalAllowance;
        // The limit caps the preferred size before the allowance goes on, so the result may pass
        // the limit: with limit 200 and allowance 20, a preferred 260 gives 220 and a preferred
        // 150 gives 170.
        size = allowance + std::min(engine::LayoutUtility::getPreferredSize(*reference, axis), limit);
    }
    own.setSizeWithCurrentAnchors(axis, size);
}

}  // namespace hexring
