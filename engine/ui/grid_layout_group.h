#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component_of.h"
#include "engine/ui/layout_group.h"

namespace engine {

// Children in a grid of equal cells, filled from a start corner along a start axis, with as many
// columns as fit (flexible) or a fixed column or row count. The whole block of cells is aligned by
// the child alignment. The passes are virtual so a grid can place its cells its own way.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup();

    Vector2 cellSize() const { return _cellSize; }
    void setCellSize(Vector2 size);
    Vector2 spacing() const { return _spacing; }
    void setSpacing(Vector2 spacing);
    Corner startCorner() const { return _startCorner; }
    void setStartCorner(Corner corner);
    Axis startAxis() const { return _startAxis; }
    void setStartAxis(Axis axis);
    Constraint constraint() const { return _constraint; }
    void setConstraint(Constraint constraint);
    int constraintCount() const { return _constraintCount; }
    // At least 1.
    void setConstraintCount(int count);

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;

    static constexpr auto fields() {
        return std::tuple_cat(layoutGroupFields(),
                              std::make_tuple(field("cellSize", &GridLayoutGroup::_cellSize), field("spacing", &GridLayoutGroup::_spacing),
                                              field("startCorner", &GridLayoutGroup::_startCorner),
                                              field("startAxis", &GridLayoutGroup::_startAxis),
                                              field("constraint", &GridLayoutGroup::_constraint),
                                              field("constraintCount", &GridLayoutGroup::_constraintCount)));
    }

    void readFields(const Json& fields) override;

protected:
    // The cells in use: how many children, cells per line along the start axis, the columns and
    // rows taken, and where the aligned block of them starts.
    struct Block {
        int count;
        int perLine;
        int columns;
        int rows;
        Vector2 start;
    };
    // Where one child's cell sits: its column and row (counted from the top left) from an offset.
    struct Cell {
        Vector2 offset;
        int column;
        int row;
    };

    // Columns and rows of cells for `childCount` children in the current rectangle.
    void cellCounts(int childCount, int& columns, int& rows) const;
    // Child `index`'s cell: filled from the start corner along the start axis, from the block's start.
    virtual Cell cellOf(int index, const Block& block) const;

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine
