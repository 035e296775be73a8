#pragma once

#include <string>
#include <vector>

class DeviceContext;

// A ruled value table of a report page: column x and row y positions in 0.01 mm (y up), and
// per column the row from which its vertical rule runs down to the last row (none when the
// entry is not below the row count).
struct ReportTable
{
    DeviceContext* dc = nullptr;
    int columnCount = 0;
    int rowCount = 0;
    std::vector<int> columnX;
    std::vector<int> rowY;
    std::vector<int> verticalRuleStart;
    int textInset = 0; // added to a column's x for left-aligned cell text

    // Horizontal rules at every row from the first to the last column, then the vertical
    // rules, with the current pen.
    void DrawRules() const;
    // The text at (column x + inset, row y) with the current alignment, in a smaller font when
    // it is wider than the cell less the inset on both sides; nothing outside.
    void SetCellText(int column, int row, const std::string& text) const;
    // The text at the middle between two columns at the row y, in a smaller font when it is
    // wider than the cell less the inset on both sides; nothing when either column or the row
    // is outside the table.
    void DrawCellCentred(int firstColumn, int lastColumn, int row, const std::string& text) const;

    // Columns and rows that exist both by count and by position array.
    int Columns() const;
    int Rows() const;
};

// A horizontal line at every y from the first to the last x, and a vertical line at every x
// from the first to the last y.
void DrawTableGrid(DeviceContext& dc, const int* columnX, int columnCount, const int* rowY, int rowCount);
void DrawTableGrid(DeviceContext& dc, const std::vector<int>& columnX, const std::vector<int>& rowY);

// The TAB-separated fields of the text, each centred between its columns; after each field
// both columns advance by columnStep and the row by rowStep. Stops at the first empty field.
void DrawTabbedCells(const ReportTable& table, int firstColumn, int lastColumn, int row, int columnStep, int rowStep,
                     const std::string& text);
// Along a row (columns advance by one) and down a column (rows advance by one).
void DrawTabbedRow(const ReportTable& table, int firstColumn, int lastColumn, int row, const std::string& text);
void DrawTabbedColumn(const ReportTable& table, int firstColumn, int lastColumn, int row, const std::string& text);
