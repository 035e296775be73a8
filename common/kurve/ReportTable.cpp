/*
 * Draws table rules and cell texts on a device context from lists of column and row positions.
 * Columns and Rows limit the declared counts to the positions present, and the member drawing
 * methods check against them before indexing. The tabbed helpers split a text and pass each field
 * to DrawCellCentred, which skips cells outside the table. Fonts changed to fit a text are
 * restored afterwards.
 */
#include "common/kurve/ReportTable.h"

#include "common/kurve/DiagramDrawing.h"
#include "common/platform/DeviceContext.h"

#include <algorithm>
#include <cstdlib>

int ReportTable::Columns() const
{
    // The smaller number wins: a count of 5 with 3 positions gives 3, and a negative count gives
    // 0.
    return std::max(0, std::min(columnCount, static_cast<int>(columnX.size())));
}

int ReportTable::Rows() const
{
    return std::max(0, std::min(rowCount, static_cast<int>(rowY.size())));
}

void ReportTable::DrawRules() const
{
    if (!dc)
        return;
    const int columns = Columns();
    const int rows = Rows();
    // Protects columnX[0] and the "- 1" indices below.
    if (columns == 0 || rows == 0)
        return;
    for (int r = 0; r < rows; ++r) {
        dc->MoveTo(columnX[0], rowY[static_cast<std::size_t>(r)]);
        dc->LineTo(columnX[static_cast<std::size_t>(columns - 1)], rowY[static_cast<std::size_t>(r)]);
    }
    const int lastY = rowY[static_cast<std::size_t>(rows - 1)];
    for (int c = 0; c < columns && c < static_cast<int>(verticalRuleStart.size()); ++c) {
        const int start = verticalRuleStart[static_cast<std::size_t>(c)];
        // A start row outside the table, such as -1, leaves that column without a vertical rule;
        // so does a verticalRuleStart shorter than the columns.
        if (start < 0 || start >= rows)
            continue;
        dc->MoveTo(columnX[static_cast<std::size_t>(c)], rowY[static_cast<std::size_t>(start)]);
        dc->LineTo(columnX[static_cast<std::size_t>(c)], lastY);
    }
}

void ReportTable::SetCellText(int column, int row, const std::string& text) const
{
    if (!dc || column < 0 || column >= Columns() || row < 0 || row >= Rows())
        return;
    const int x = columnX[static_cast<std::size_t>(column)];
    const int y = rowY[static_cast<std::size_t>(row)];
    // A label wider than its cell (a translation, mostly) takes a smaller font rather than run
    // into the next column's rule; the last column has no rule to its right to keep clear of.
    const int room =
        column + 1 < Columns() ? std::abs(columnX[static_cast<std::size_t>(column) + 1] - x) - 2 * textInset : 0;
    // With columns at 100 and 300 and an inset of 10, room is 180: the inset is kept free on both
    // sides.
    const Font fitted = FontToFit(*dc, text, room);
    if (fitted == dc->GetFont()) {
        dc->TextOut(x + textInset, y, text);
        return;
    }
    // Select, draw, restore: without the last step the smaller font would carry over to the
    // following cells.
    const Font previous = dc->SelectFont(fitted);
    dc->TextOut(x + textInset, y, text);
    dc->SelectFont(previous);
}

// Both column arguments index positions, so lastColumn is the right edge: 0 and 2 centre the text
// across two columns, 0 and 1 within the first.
void ReportTable::DrawCellCentred(int firstColumn, int lastColumn, int row, const std::string& text) const
{
    const int columns = Columns();
    if (!dc || firstColumn < 0 || firstColumn >= columns || lastColumn < 0 || lastColumn >= columns || row < 0
        || row >= Rows())
        return;
    const int x1 = columnX[static_cast<std::size_t>(firstColumn)];
    const int x2 = columnX[static_cast<std::size_t>(lastColumn)];
    const int y = rowY[static_cast<std::size_t>(row)];
    // A text wider than its cell (a translation, mostly) takes a smaller font, so that it stays
    // between the cell's rules.
    const Font fitted = FontToFit(*dc, text, std::abs(x2 - x1) - 2 * textInset);
    if (fitted == dc->GetFont()) {
        TextOutCentredBetween(*dc, x1, x2, y, text);
        return;
    }
    const Font previous = dc->SelectFont(fitted);
    TextOutCentredBetween(*dc, x1, x2, y, text);
    dc->SelectFont(previous);
}

void DrawTableGrid(DeviceContext& dc, const int* columnX, int columnCount, const int* rowY, int rowCount)
{
    // The pointer checks also cover empty vectors from the overload below, whose data() may be
    // null.
    if (!columnX || !rowY || columnCount <= 0 || rowCount <= 0)
        return;
    for (int r = 0; r < rowCount; ++r) {
        dc.MoveTo(columnX[0], rowY[r]);
        dc.LineTo(columnX[columnCount - 1], rowY[r]);
    }
    for (int c = 0; c < columnCount; ++c) {
        dc.MoveTo(columnX[c], rowY[0]);
        dc.LineTo(columnX[c], rowY[rowCount - 1]);
    }
}

void DrawTableGrid(DeviceContext& dc, const std::vector<int>& columnX, const std::vector<int>& rowY)
{
    DrawTableGrid(dc, columnX.data(), static_cast<int>(columnX.size()), rowY.data(), static_cast<int>(rowY.size()));
}

// Moves the cell by the two steps after each field. With columns 0 to 1 and columnStep 1, "a\tb"
// puts a between positions 0 and 1 and b between 1 and 2.
void DrawTabbedCells(const ReportTable& table, int firstColumn, int lastColumn, int row, int columnStep, int rowStep,
                     const std::string& text)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t tab = text.find('\t', start);
        const std::string field = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        // An empty field ends the whole run instead of leaving a gap: "a\t\tc" draws only a.
        if (field.empty())
            return;
        table.DrawCellCentred(firstColumn, lastColumn, row, field);
        firstColumn += columnStep;
        lastColumn += columnStep;
        row += rowStep;
        if (tab == std::string::npos)
            return;
        start = tab + 1;
    }
}

void DrawTabbedRow(const ReportTable& table, int firstColumn, int lastColumn, int row, const std::string& text)
{
    // Step 1, 0 moves right along one row.
    DrawTabbedCells(table, firstColumn, lastColumn, row, 1, 0, text);
}

void DrawTabbedColumn(const ReportTable& table, int firstColumn, int lastColumn, int row, const std::string& text)
{
    // Step 0, 1 moves down and keeps the same columns.
    DrawTabbedCells(table, firstColumn, lastColumn, row, 0, 1, text);
}
