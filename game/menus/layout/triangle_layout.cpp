/*
 * Lays the children out in two passes: the first fills rows downwards from y 0 in child order, the
 * second lifts them all by half the distance between the first and last row. Local positions are
 * overwritten, z included.
 */
#include "game/menus/layout/triangle_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/scene/transform.h"

namespace hexring {
namespace {

const engine::ComponentType<TriangleLayout> componentType("TriangleLayout");

}  // namespace

int TriangleLayout::FirstRowWidth(int childCount) {
    if (childCount <= 5) return 3;
    if (childCount <= 10) return 4;
    return 5;
}

void TriangleLayout::Arrange() {
    engine::Transform& own = transform();
    const int n = static_cast<int>(own.childCount());
    if (n == 0) return;
    int width = std::min(FirstRowWidth(n), n);
    int row = 0;
    int column = 0;
    for (int i = 0; i < n; ++i) {
        // Past fifteen children the width runs to zero and below: each further child a row alone.
        const float half = cellSize.x * static_cast<float>(width - 1) / 2.0f;
        const float x = cellSize.x * static_cast<float>(column) - half;
        float y = -cellSize.y * static_cast<float>(row);
        // For three cells of width 100, half is 100 and x runs -100, 0, 100: cos(1) is about 0.54,
        // so the ends rise by 0.46 of curveOffset. A one-cell row has half 0 and must not divide.
        if (half != 0.0f) y += engine::Mathf::clamp01(1.0f - std::cos(x / half)) * curveOffset;
        own.getChild(static_cast<std::size_t>(i)).setLocalPosition({x, y, 0.0f});
        ++column;
        const int left = n - i - 1;
        if (left > 0 && column >= width) {
            ++row;
            column = 0;
            // Six children make rows of 4 and 2, not 4 and 3, so the short last row is centred by
            // its own cells.
            width = std::min(width - 1, left);
        }
    }
    const float lift = cellSize.y * static_cast<float>(row) / 2.0f;
    for (int i = 0; i < n; ++i) {
        engine::Transform& child = own.getChild(static_cast<std::size_t>(i));
        engine::Vector3 p = child.localPosition();
        p.y += lift;
        child.setLocalPosition(p);
    }
}

}  // namespace hexring
