#include "game/menus/layout/custom_grid_layout_group.h"

#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<CustomGridLayoutGroup> componentType("CustomGridLayoutGroup");

}  // namespace

engine::GridLayoutGroup::Cell CustomGridLayoutGroup::cellOf(int index, const Block& block) const {
    Cell cell = GridLayoutGroup::cellOf(index, block);
    const int remainder = block.count % block.perLine;
    const int lastLine = remainder == 0 ? block.perLine : remainder;
    if (index < block.count - lastLine) return cell;
    const bool byRows = startAxis() == Axis::Horizontal;
    const int axis = byRows ? 0 : 1;
    const float length = byRows ? cellSize().x : cellSize().y;
    const float gap = byRows ? spacing().x : spacing().y;
    const float start = getStartOffset(axis, static_cast<float>(lastLine) * length + static_cast<float>(lastLine - 1) * gap);
    // A line started from the right or the bottom counts back from its own end, not the block's,
    // or its cells would sit past the line's aligned span.
    const int corner = static_cast<int>(startCorner());
    if (byRows) {
        cell.offset.x = start;
        if (corner % 2 == 1) cell.column -= block.columns - lastLine;
    } else {
        cell.offset.y = start;
        if (corner / 2 == 1) cell.row -= block.rows - lastLine;
    }
    return cell;
}

}  // namespace hexring
