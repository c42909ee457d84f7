/*
 * Requests a layout rebuild when a fit setting changes, and during the rebuild sets the
 * rectangle's size on each fitted axis from LayoutUtility. The horizontal pass must come before
 * the vertical one, because it clears the record of driven properties for both.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/scene/game_object.h"
#include "engine/ui/driven_properties.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() { UiTypes::ensureRegistered(); }

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    if (_horizontalFit == mode) return;
    _horizontalFit = mode;
    setDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    if (_verticalFit == mode) return;
    _verticalFit = mode;
    setDirty();
}

void ContentSizeFitter::setDirty() {
    if (!hasGameObject() || !isActiveAndEnabled()) return;
    LayoutRebuilder::markLayoutForRebuild(RectTransform::of(gameObject()));
}

void ContentSizeFitter::onDisable() {
    _tracker.clear();
    // Looks the component up without insisting on one, and marks the layout so that it is worked
    // out again without this fitter.
    if (auto* rt = gameObject().getComponent<RectTransform>()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void ContentSizeFitter::readFields(const Json& fields) {
    ComponentOf::readFields(fields);
    // Fields are loaded without the setters, so the rebuild has to be requested here.
    setDirty();
}

void ContentSizeFitter::setLayoutHorizontal() {
    _tracker.clear();
    fit(0);
}

void ContentSizeFitter::setLayoutVertical() { fit(1); }

void ContentSizeFitter::fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    RectTransform& rt = RectTransform::of(gameObject());
    if (mode == FitMode::Unconstrained) {
        _tracker.add(*this, rt, DrivenProperties::None);
        return;
    }
    // Claims only the fitted axis, leaving the size on the other free for others to set.
    _tracker.add(*this, rt, axis == 0 ? DrivenProperties::SizeDeltaX : DrivenProperties::SizeDeltaY);
    const float size = mode == FitMode::MinSize ? LayoutUtility::getMinSize(rt, axis) : LayoutUtility::getPreferredSize(rt, axis);
    rt.setSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
