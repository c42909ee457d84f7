/*
 * Ties a graphic to its object's rect transform, canvas and canvas groups.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"

namespace engine {

Graphic::Graphic() { UiTypes::ensureRegistered(); }

void Graphic::awake() { RectTransform::of(gameObject()); }

void Graphic::setAlpha(float alpha) {
    Color c = _color;
    // An alpha that is not finite becomes opaque; going through the virtual setColor lets
    // overrides see the change.
    c.a = std::isfinite(alpha) ? alpha : 1.0f;
    setColor(c);
}

RectTransform& Graphic::rectTransform() const { return RectTransform::of(gameObject()); }

Canvas* Graphic::canvas() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        // A disabled canvas is passed over and the search goes on upward.
        if (auto* c = o->getComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}

float Graphic::effectiveAlpha() const { return _color.a * CanvasGroup::stateOf(gameObject()).alpha; }

// The rectangle is tested first, because raycastShape expects a point inside it.
bool Graphic::raycast(Vector2 point) const { return rectTransform().containsScreenPoint(point) && raycastShape(point); }

}  // namespace engine
