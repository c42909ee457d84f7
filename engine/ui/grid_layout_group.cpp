/*
 * Lays children out in equal cells. The two calculate passes report how much room the grid wants;
 * setLayoutHorizontal then sizes the children, and setLayoutVertical places them on both axes.
 * Placing works in steps: cellCounts finds the columns and rows, a Block records the part in use
 * and its aligned start, and cellOf turns each child's index into a column and row. Setters mark
 * the layout dirty only when a value really changes.
 */
#include "engine/ui/grid_layout_group.h"

#include <climits>
#include <cmath>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/driven_properties.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Division rounded up: 7 children at 3 per line need 3 lines, and 0 children need 0.
int ceilDiv(int n, int d) { return d <= 0 ? n : (n + d - 1) / d; }

}  // namespace

GridLayoutGroup::GridLayoutGroup() = default;

void GridLayoutGroup::setCellSize(Vector2 size) {
    if (_cellSize == size) return;
    _cellSize = size;
    setDirty();
}

void GridLayoutGroup::setSpacing(Vector2 spacing) {
    if (_spacing == spacing) return;
    _spacing = spacing;
    setDirty();
}

void GridLayoutGroup::setStartCorner(Corner corner) {
    if (_startCorner == corner) return;
    _startCorner = corner;
    setDirty();
}

void GridLayoutGroup::setStartAxis(Axis axis) {
    if (_startAxis == axis) return;
    _startAxis = axis;
    setDirty();
}

void GridLayoutGroup::setConstraint(Constraint constraint) {
    if (_constraint == constraint) return;
    _constraint = constraint;
    setDirty();
}

void GridLayoutGroup::setConstraintCount(int count) {
    if (count < 1) {
        Log::error("Grid layout: a constraint count below 1 is taken as 1");
        count = 1;
    }
    if (_constraintCount == count) return;
    _constraintCount = count;
    setDirty();
}

void GridLayoutGroup::readFields(const Json& fields) {
    ComponentOf::readFields(fields);
    // Loading writes the fields directly and so bypasses setConstraintCount; its lower limit is
    // applied here again, because the count is used as a divisor and as a number of cells.
    if (_constraintCount < 1) {
        Log::error("Grid layout: a constraint count below 1 is taken as 1");
        _constraintCount = 1;
    }
    setDirty();
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = ceilDiv(n, _constraintCount);
    } else {
        // A flexible grid prefers to be about square: 10 children give a root of 3.16, so 4
        // columns. Its minimum stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Each column is counted with a gap after it, and the last gap is taken off again: 3 columns
    // of 100 with spacing 10 need 330 - 10 = 320, plus padding.
    setLayoutInputForAxis(pad + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          pad + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int minRows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = ceilDiv(n, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // The row count of a flexible grid follows from its current width, so that width has to be
        // settled before this pass runs.
        const float width = rectTransform().rect().width;
        // Adding one spacing makes up for the last column having no gap after it: a width of 320
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The extra 0.001 keeps a
        // rounding error from losing a column that just fits.
        const int columns = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding().horizontal()) +
                                                                    _spacing.x + 0.001f) /
                                                                   (_cellSize.x + _spacing.x))));
        minRows = ceilDiv(n, columns);
    }
    const float space = static_cast<float>(padding().vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    setLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::cellCounts(int n, int& columns, int& rows) const {
    const Rect own = rectTransform().rect();
    columns = 1;
    rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = n > columns ? ceilDiv(n, columns) : 1;
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = n > rows ? ceilDiv(n, rows) : 1;
    } else {
        columns = _cellSize.x + _spacing.x <= 0
                      ? INT_MAX
                      : std::max(1, static_cast<int>(std::floor((own.width - static_cast<float>(padding().horizontal()) + _spacing.x + 0.001f) /
                                                                (_cellSize.x + _spacing.x))));
        rows = _cellSize.y + _spacing.y <= 0
                   ? INT_MAX
                   : std::max(1, static_cast<int>(std::floor((own.height - static_cast<float>(padding().vertical()) + _spacing.y + 0.001f) /
                                                             (_cellSize.y + _spacing.y))));
    }
}

GridLayoutGroup::Cell GridLayoutGroup::cellOf(int index, const Block& block) const {
    int column = _startAxis == Axis::Horizontal ? index % block.perLine : index / block.perLine;
    int row = _startAxis == Axis::Horizontal ? index / block.perLine : index % block.perLine;
    // Corner values are odd on the right and 2 or more at the bottom, and those corners mirror the
    // column or row. With 3 per line along the horizontal axis, index 3 falls in column 0 of row
    // 1; from UpperRight with 3 columns it moves to column 2.
    if (static_cast<int>(_startCorner) % 2 == 1) column = block.columns - 1 - column;
    if (static_cast<int>(_startCorner) / 2 == 1) row = block.rows - 1 - row;
    return {block.start, column, row};
}

void GridLayoutGroup::setLayoutHorizontal() {
    for (RectTransform* child : rectChildren()) {
        _tracker.add(*this, *child, DrivenProperties::Anchors | DrivenProperties::AnchoredPosition | DrivenProperties::SizeDelta);
        // Both anchors at the top left make the size delta the child's full size, whatever the
        // size of the grid.
        child->setAnchors({0, 1}, {0, 1});
        child->setSizeDelta(_cellSize);
    }
}

// Sets positions on both axes, since the cell counts can depend on the grid's height as well as
// its width.
void GridLayoutGroup::setLayoutVertical() {
    const auto children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1;
    int rows = 1;
    cellCounts(n, columns, rows);
    int perLine = 1;
    int actualColumns = 1;
    int actualRows = 1;
    if (_startAxis == Axis::Horizontal) {
        perLine = columns;
        // Limited to the cells the children can fill, so the alignment works on what is seen: 2
        // children where 5 columns fit make a block 2 wide, and centring centres those 2. perLine
        // keeps the full 5.
        actualColumns = Mathf::clamp(columns, 1, n);
        actualRows = Mathf::clamp(rows, 1, ceilDiv(n, perLine));
    } else {
        perLine = rows;
        actualRows = Mathf::clamp(rows, 1, n);
        actualColumns = Mathf::clamp(columns, 1, ceilDiv(n, perLine));
    }
    const Vector2 required{static_cast<float>(actualColumns) * _cellSize.x + static_cast<float>(actualColumns - 1) * _spacing.x,
                           static_cast<float>(actualRows) * _cellSize.y + static_cast<float>(actualRows - 1) * _spacing.y};
    const Block block{n, perLine, actualColumns, actualRows, {getStartOffset(0, required.x), getStartOffset(1, required.y)}};
    for (int i = 0; i < n; ++i) {
        const Cell cell = cellOf(i, block);
        // The offset comes from the cell, not from the block, so an override of cellOf can shift
        // children one by one.
        setChildAlongAxis(*children[i], 0, cell.offset.x + (_cellSize.x + _spacing.x) * static_cast<float>(cell.column), _cellSize.x);
        setChildAlongAxis(*children[i], 1, cell.offset.y + (_cellSize.y + _spacing.y) * static_cast<float>(cell.row), _cellSize.y);
    }
}

}  // namespace engine
