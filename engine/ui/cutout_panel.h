#pragma once

#include <tuple>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A darkening panel with holes: it covers its rectangle in its colour but inside its shown
// cut-outs, each the ellipse (a circle) or the whole rectangle (a line) of a rect transform whose
// object is active. The holes are for the eye only: pointers hit the whole panel, and what gets
// through is up to the handlers on it.
class CutoutPanel : public ComponentOf<CutoutPanel, Graphic> {
public:
    // A stretch of a screen row, in screen x.
    struct Span {
        float from = 0.0f;
        float to = 0.0f;
        bool operator==(const Span&) const = default;
    };

    CutoutPanel();

    std::vector<Ref<RectTransform>> circles;
    std::vector<Ref<RectTransform>> lines;

    // Whether the panel leaves this screen point clear: inside a shown circle or line.
    bool isCutOut(Vector2 point) const;
    // What the panel darkens of the screen row at height `y`, left to right; nothing where the
    // row misses it.
    std::vector<Span> darkSpans(float y) const;

    static constexpr auto fields() {
        return std::tuple_cat(graphicFields(), std::make_tuple(field("circles", &CutoutPanel::circles),
                                                               field("lines", &CutoutPanel::lines)));
    }
};

}  // namespace engine
