/*
 * Holds hand-set sizes and marks the rectangle for a rebuild when one of them changes. The setters
 * and readFields() both end in setDirty(), which passes the object's RectTransform to
 * LayoutRebuilder. Loaded values bypass the setters, so readFields() checks them itself.
 */
#include "engine/ui/layout_element.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"

namespace engine {

LayoutElement::LayoutElement() { UiTypes::ensureRegistered(); }

void LayoutElement::set(float& member, float value) {
    if (!std::isfinite(value)) {
        Log::error("Layout element: a size that is not finite is refused");
        return;
    }
    // Setting the same size again, even every frame, causes no rebuild.
    if (member == value) return;
    member = value;
    setDirty();
}

void LayoutElement::setIgnoreLayout(bool ignore) {
    if (_ignoreLayout == ignore) return;
    _ignoreLayout = ignore;
    setDirty();
}

void LayoutElement::setLayoutPriority(int priority) {
    if (_layoutPriority == priority) return;
    _layoutPriority = priority;
    setDirty();
}

void LayoutElement::setDirty() {
    // There is no test for being enabled, because onDisable() also comes through here and the
    // layout must then be redone without these sizes.
    if (!hasGameObject()) return;
    if (auto* rt = gameObject().getComponent<RectTransform>()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void LayoutElement::readFields(const Json& fields) {
    ComponentOf::readFields(fields);
    for (float* f : {&_minWidth, &_minHeight, &_preferredWidth, &_preferredHeight, &_flexibleWidth, &_flexibleHeight}) {
        if (!std::isfinite(*f)) {
            Log::error("Layout element '" + gameObject().name() + "': a size that is not finite reads as unset");
            *f = -1.0f;
        }
    }
    setDirty();
}

}  // namespace engine
