/*
 * Lays children out in a grid in four steps that build on each other. The horizontal input step
 * asks for a width from the number of columns, and the vertical one asks for a height from the
 * rows that follow. SetLayoutHorizontal then gives the cells their size, and SetLayoutVertical
 * works out the counts with CellCounts and places them. Setters store a value and mark the layout
 * dirty, even when the value is unchanged.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {
namespace {

// Rounds up, so a part-filled line counts as a whole one: 7 children at 3 per line give (7 + 2) /
// 3 = 3 lines.
int CeilDiv(int count, int per) { return per > 0 ? (count + per - 1) / per : count; }

// How many cells of `cell` with `spacing` between them fit in `room` (at least one).
int Fit(float room, float cell, float spacing) {
    // Cells that take up no room would divide by zero or give a negative count, so the number that
    // fit is treated as unlimited.
    if (cell + spacing <= 0.0f) return INT_MAX;
    // N cells have only N - 1 gaps, so one spacing is added to the room: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from losing a cell
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    _cellSize = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner corner) {
    _startCorner = corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
    _startAxis = axis;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint) {
    _constraint = constraint;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
    // A count of 0 or less is stored as 1.
    _constraintCount = std::max(1, count);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
    // give ceil(3.16) = 4 columns.
    int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, _constraintCount);
    }
    const float padding = static_cast<float>(this->padding().horizontal());
    const float step = _cellSize.x + _spacing.x;
    // Each step includes a spacing, so the one after the last column is taken off: 3 columns of
    // 100 with spacing 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - _spacing.x,
                          padding + step * static_cast<float>(preferredColumns) - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int rows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
    } else {
        // Reads the width the rect has now, so the widths must be set before this runs; otherwise
        // the rows are counted for an old width.
        const float width = rectTransform()->rect().width - static_cast<float>(padding().horizontal());
        // The cap at the child count also keeps CeilDiv's sum from overflowing when Fit returns
        // INT_MAX.
        rows = CeilDiv(n, std::min(Fit(width, _cellSize.x, _spacing.x), std::max(1, n)));
    }
    const float height = static_cast<float>(padding().vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(rows) -
                         _spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

// With a fixed count the other count grows only when the children need more than one line. A
// flexible grid reports what the rect can hold, whatever the number of children.
void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    const int n = static_cast<int>(rectChildren().size());
    columns = rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        if (n > columns) rows = CeilDiv(n, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        if (n > rows) columns = CeilDiv(n, rows);
    } else {
        const Rect r = rectTransform()->rect();
        columns = Fit(r.width - static_cast<float>(padding().horizontal()), _cellSize.x, _spacing.x);
        rows = Fit(r.height - static_cast<float>(padding().vertical()), _cellSize.y, _spacing.y);
    }
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only: positions need the heights, which come next.
    for (RectTransform* child : rectChildren()) {
        child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        child->SetSizeDelta(_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const int n = static_cast<int>(rectChildren().size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(columns, rows);
    const int perLine = _startAxis == Axis::Horizontal ? columns : rows;
    int usedColumns = 0, usedRows = 0;
    if (_startAxis == Axis::Horizontal) {
        // Only the cells in use count towards the aligned block: 2 children where 5 columns fit
        // use 2 columns, so the pair is aligned without three empty cells.
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    const Vector2 required(static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x,
                           static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    const int corner = static_cast<int>(_startCorner);
    for (int i = 0; i < n; ++i) {
        int column = _startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int row = _startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Odd corner values are the right-hand ones and values from 2 up the lower ones, so the
        // enum's numbers matter here. With 3 used columns, starting from the right turns column 0
        // into 2.
        if (corner % 2 == 1) column = usedColumns - 1 - column;
        if (corner / 2 == 1) row = usedRows - 1 - row;
        RectTransform* child = rectChildren()[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row), _cellSize.y);
    }
}

}  // namespace engine::ui
