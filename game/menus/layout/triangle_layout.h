#pragma once

#include <tuple>

#include "engine/math/vector2.h"
#include "engine/scene/component_of.h"

namespace hexring {

// Places its direct children as a pyramid every frame: a widest top row (3, 4 or 5 cells by the
// number of children), each row below one cell narrower, rows curving up towards their ends, the
// whole centred on the object.
class TriangleLayout : public engine::ComponentOf<TriangleLayout> {
public:
    engine::Vector2 cellSize;
    // How far a row's ends rise.
    float curveOffset = 200.0f;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("cellSize", &TriangleLayout::cellSize),
                               engine::field("curveOffset", &TriangleLayout::curveOffset));
    }

    // The top row's width for `childCount` children.
    static int FirstRowWidth(int childCount);
    // Places the children now; every frame does it too.
    void Arrange();

protected:
    void update() override { Arrange(); }
};

}  // namespace hexring
