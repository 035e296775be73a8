#pragma once

#include "brenlo/CellFormat.h"
#include "brenlo/StatTabelle.h"
#include "common/platform/DrawObjects.h"
#include "common/platform/DrawTypes.h"

#include <string>
#include <vector>

class DeviceContext;

// Places and draws the cells of a statistics listing. Every drawing call takes a device (none
// when only the exported text is wanted) and an export text (none when only drawing).
// Positions are 1/100 mm; on screen they are turned into device units at 130 %.
class StatZeichner
{
public:
    static constexpr COLORREF kRed = MakeColorref(255, 0, 0);
    static constexpr COLORREF kOrange = MakeColorref(255, 150, 0);
    static constexpr COLORREF kLightRed = MakeColorref(255, 191, 191);
    static constexpr COLORREF kHeadFill = MakeColorref(255, 255, 224);

    void SetPositions(const StatTabelle& table);
    // Page units: cell margin 52 and positions as they are; screen: margin 2, device units.
    void SetPrintMode(bool pageUnits);
    // Only these columns are drawn, one after the other (a printed page part); all by default.
    void SetVisibleColumns(const std::vector<int>& columns);
    void SetFonts(const Font& text, const Font& values);

    const StatBlock& Block() const { return m_block; }
    int ColumnCount() const { return static_cast<int>(m_widths.size()); }
    int Margin() const { return m_pageUnits ? 52 : 2; }
    // Right end of the last drawn column, from the row's left edge.
    int TotalWidth(DeviceContext* dc) const;
    // The cell of span columns from column; false when the column is not drawn.
    bool CellRect(DeviceContext* dc, const Rect& row, int column, int span, Rect& cell) const;
    // The cell over the drawn columns of span columns from column (a spanning head whose
    // block a printed page shows in part); false when none of them is drawn.
    bool DrawnSpanRect(DeviceContext* dc, const Rect& row, int column, int span, Rect& cell) const;

    void DrawFrame(DeviceContext* dc, const Rect& cell, bool topEdge = true, bool bottomEdge = true) const;
    void DrawText(DeviceContext* dc, const Rect& cell, const std::string& text, cell_format::Align align) const;
    // A head text, in a smaller font when the text font would not fit it into its cell.
    void DrawHeadText(DeviceContext* dc, const Rect& cell, const std::string& text, cell_format::Align align) const;
    void DrawRedMarker(DeviceContext* dc, const Rect& cell) const;
    void DrawOrangeMarker(DeviceContext* dc, const Rect& cell) const;

    // A value cell: marks become bars, the cleaned text is centred and exported.
    void DrawCell(DeviceContext* dc, const Rect& row, int column, const std::string& value, std::string* out) const;
    void DrawTestLine(DeviceContext* dc, const Rect& row, const std::string& line, std::string* out) const;
    // The values of a statistics row ("{X...}{...}" or "{...}{...}").
    void DrawStatisticValues(DeviceContext* dc, const Rect& row, const std::string& value, std::string* out) const;
    // Head row 1..3 from its '|'-joined texts.
    void DrawHeadRow(DeviceContext* dc, const Rect& row, int headRow, const std::string& texts, std::string* out) const;
    // The rule that closes a row after its last cell.
    void DrawRowEnd(DeviceContext* dc, const Rect& row) const;

private:
    int Convert(DeviceContext* dc, int himetric) const;
    void DrawSecondaryCells(DeviceContext* dc, const Rect& row, const std::string& group, std::string* out) const;
    void DrawAtCells(DeviceContext* dc, const Rect& row, const std::string& group, int first, int count,
                     std::string* out) const;

    StatBlock m_block;
    std::vector<int> m_widths;
    std::vector<int> m_left; // left edge of each column as drawn, -1 when not drawn
    bool m_pageUnits = false;
    Font m_textFont;
    Font m_valueFont;
};
