#pragma once

#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/text/EnumNames.h"

namespace engine::ui {

// Children in cells of one size, filled along the start axis from the start corner: as many
// per line as fit the group's width (or height), or a fixed number of columns or rows.
// Widths set only the cells' sizes; the heights pass places them, so a subclass can change
// where the cells go by overriding SetLayoutVertical.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner);
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint);
    // Columns or rows for the fixed constraints; at least 1.
    int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    // Columns and rows of cells that fit the rect (or the constraint).
    void CellCounts(int& columns, int& rows) const;

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;

    ENGINE_DERIVED_FIELDS(LayoutGroup, _cellSize, _spacing, _startCorner, _startAxis, _constraint, _constraintCount)
};

ENGINE_ENUM_NAMES(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENGINE_ENUM_NAMES(GridLayoutGroup::Axis, Horizontal, Vertical)
ENGINE_ENUM_NAMES(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)

}  // namespace engine::ui
