#pragma once

#include <tuple>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/component_of.h"

namespace engine {

class Canvas;
class RectTransform;

// Something a canvas draws: a coloured rectangle of its object's rect transform (added when the
// object has none). Raycast targets are what pointers hit; a graphic that is not one lets the
// pointer through to what lies beneath.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    virtual void setColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha);
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform& rectTransform() const;
    // The nearest enabled canvas on this object or above; null outside any canvas.
    Canvas* canvas() const;
    // The colour's alpha times the canvas groups' alpha: what drawing uses.
    float effectiveAlpha() const;

    // Whether `point` (screen space) falls in the rectangle and the shape.
    bool raycast(Vector2 point) const;
    // Whether a point inside the rectangle hits the shape: all of it unless a kind of graphic
    // says otherwise. The canvas checks the raycast-target flag, groups, masks and the rectangle
    // before asking.
    virtual bool raycastShape(Vector2 point) const {
        (void)point;
        return true;
    }

protected:
    Graphic();

    void awake() override;

    // The graphic's fields, for the field lists of the kinds of graphic.
    static constexpr auto graphicFields() {
        return std::make_tuple(field("color", &Graphic::_color), field("raycastTarget", &Graphic::_raycastTarget));
    }

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
};

}  // namespace engine
