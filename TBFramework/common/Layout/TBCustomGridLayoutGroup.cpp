/*
 * Positions grid children on both axes in one pass, with a separate start offset for an incomplete
 * last line. It works out how many cells are in use, asks the base class for the aligned start of
 * the full block and of the last line, then places each child by its index. A line is a row or a
 * column, depending on the start axis.
 */
#include "TBFramework/common/Layout/TBCustomGridLayoutGroup.h"

#include <algorithm>

namespace TBCommon {
namespace {

// Rounds up, so 7 children at 3 per line need 3 lines.
int CeilDiv(int count, int per) { return per > 0 ? (count + per - 1) / per : count; }

}  // namespace

void TBCustomGridLayoutGroup::SetLayoutVertical() {
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(columns, rows);
    const bool horizontal = startAxis() == Axis::Horizontal;
    const int perLine = horizontal ? columns : rows;
    int usedColumns = 0, usedRows = 0;
    if (horizontal) {
        // Limits the counts to cells in use: 2 children in a 5-column grid count as 2 columns, so
        // alignment ignores the empty ones.
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    const engine::Vector2 cell = cellSize();
    const engine::Vector2 gap = spacing();
    auto startFor = [&](int cellsWide, int cellsHigh) {
        // A run of cells has one gap fewer than cells: 3 cells of 100 with a gap of 10 take 320.
        const float width = static_cast<float>(cellsWide) * cell.x + static_cast<float>(cellsWide - 1) * gap.x;
        const float height = static_cast<float>(cellsHigh) * cell.y + static_cast<float>(cellsHigh - 1) * gap.y;
        return engine::Vector2(GetStartOffset(0, width), GetStartOffset(1, height));
    };
    const engine::Vector2 fullStart = startFor(usedColumns, usedRows);
    const int lastCount = n % perLine;
    // For 7 children at 3 per line this is index 6, with a lastCount of 1. When the lines come out
    // even it equals n, so no child falls in the last line.
    const int firstOfLast = perLine * (n / perLine);
    // Only the extent along the line shrinks; across the lines the full count stays, so the last
    // line keeps its distance from the others. Centred in a width of 320 without padding, a single
    // cell of 100 starts at 110.
    const engine::Vector2 lastStart =
        lastCount == 0 ? fullStart : (horizontal ? startFor(lastCount, usedRows) : startFor(usedColumns, lastCount));

    const int corner = static_cast<int>(startCorner());
    for (int i = 0; i < n; ++i) {
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        const bool inLastLine = i >= firstOfLast;
        // The last line is mirrored within its own cells, so a right-hand start keeps it inside
        // the grid.
        const int columnsAcross = inLastLine && horizontal ? lastCount : usedColumns;
        const int rowsAcross = inLastLine && !horizontal ? lastCount : usedRows;
        // An odd corner value counts columns from the right, and a value of 2 or 3 counts rows
        // from the bottom. In a full row of 3, column 0 becomes 2; in a last row of one cell it
        // stays 0.
        if (corner % 2 == 1) column = columnsAcross - 1 - column;
        if (corner / 2 == 1) row = rowsAcross - 1 - row;
        const engine::Vector2 start = inLastLine ? lastStart : fullStart;
        engine::RectTransform* child = children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cell.x + gap.x) * static_cast<float>(column), cell.x);
        SetChildAlongAxis(child, 1, start.y + (cell.y + gap.y) * static_cast<float>(row), cell.y);
    }
}

}  // namespace TBCommon
