/*
 * Turns test lines, statistics rows and head rows into cells on a device, into tab-separated
 * export text, or both in one pass. SetPositions must come first, as it copies the block layout
 * and widths from the table; SetVisibleColumns may then narrow the drawing to some columns. The
 * row methods split their text into groups and fields, assign them to column numbers from
 * StatBlock, and get rectangles from CellRect. Hidden columns are not drawn but are still
 * exported.
 */
#include "brenlo/StatZeichner.h"

#include "brenlo/StatSecondaryColumns.h"
#include "brenlo/TestLine.h"
#include "common/Translate.h"
#include "common/platform/DeviceContext.h"
#include "common/StoredText.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "trelmo/report/StoredProgramText.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

using cell_format::Align;
using test_line::Field;
using test_line::Fields;
using test_line::Group;

namespace {

// Empty values are kept so that the later ones stay in their columns: "a@@b@_*" gives "a", "" and
// "b".
std::vector<std::string> AtValues(const std::string& group)
{
    // Values each end in '@'; whatever follows the last '@' (a status mark, ';') is no value.
    std::vector<std::string> values;
    std::size_t start = 0;
    for (std::size_t at = group.find('@'); at != std::string::npos; at = group.find('@', start)) {
        values.push_back(group.substr(start, at - start));
        start = at + 1;
    }
    return values;
}

} // namespace

void StatZeichner::SetPositions(const StatTabelle& table)
{
    // Block and widths are copies, so after the table is built again this has to be called again.
    m_block = table.block;
    m_widths = table.widths;
    std::vector<int> all(m_widths.size());
    std::iota(all.begin(), all.end(), 0);
    // Makes all columns visible, which discards an earlier selection; SetVisibleColumns therefore
    // has to follow SetPositions.
    SetVisibleColumns(all);
}

void StatZeichner::SetPrintMode(bool pageUnits)
{
    m_pageUnits = pageUnits;
}

void StatZeichner::SetVisibleColumns(const std::vector<int>& columns)
{
    // The left edges are packed without gaps. With widths 3000, 1600 and 1100 and the columns 0
    // and 2, the edges become 0, -1 and 3000. Numbers outside the table are skipped.
    m_left.assign(m_widths.size(), -1);
    int x = 0;
    for (int c : columns) {
        if (c < 0 || c >= static_cast<int>(m_widths.size()))
            continue;
        m_left[static_cast<std::size_t>(c)] = x;
        x += m_widths[static_cast<std::size_t>(c)];
    }
}

void StatZeichner::SetFonts(const Font& text, const Font& values)
{
    m_textFont = text;
    m_valueFont = values;
}

int StatZeichner::Convert(DeviceContext* dc, int himetric) const
{
    if (m_pageUnits || dc == nullptr)
        return himetric;
    // Multiplying before dividing keeps the precision of the integer arithmetic. Callers convert
    // whole distances from the row's left edge instead of adding up converted widths, so rounding
    // does not build up and neighbouring cells meet on the same unit.
    return dc->HIMETRICtoDP(Size{himetric, 0}).cx * 130 / 100;
}

int StatZeichner::TotalWidth(DeviceContext* dc) const
{
    int right = 0;
    // Takes the largest right edge and not that of the last column, because the last column may be
    // hidden or the selection in another order.
    for (std::size_t c = 0; c < m_widths.size(); ++c)
        if (m_left[c] >= 0)
            right = std::max(right, m_left[c] + m_widths[c]);
    return Convert(dc, right);
}

bool StatZeichner::CellRect(DeviceContext* dc, const Rect& row, int column, int span, Rect& cell) const
{
    if (column < 0 || column >= static_cast<int>(m_widths.size()) || m_left[static_cast<std::size_t>(column)] < 0)
        return false;
    int right = m_left[static_cast<std::size_t>(column)];
    // Hidden columns inside the span add nothing, so the cell ends at the last drawn one. A span
    // running past the table is cut off at its end.
    for (int c = column; c < column + span && c < static_cast<int>(m_widths.size()); ++c)
        if (m_left[static_cast<std::size_t>(c)] >= 0)
            right = m_left[static_cast<std::size_t>(c)] + m_widths[static_cast<std::size_t>(c)];
    cell.top = row.top;
    cell.bottom = row.bottom;
    // The cell is inset by a margin on both sides. DrawFrame and the marker methods add the margin
    // again to reach the column's real edges.
    cell.left = row.left + Convert(dc, m_left[static_cast<std::size_t>(column)]) + Margin();
    cell.right = row.left + Convert(dc, right) - Margin();
    return true;
}

bool StatZeichner::DrawnSpanRect(DeviceContext* dc, const Rect& row, int column, int span, Rect& cell) const
{
    const int end = std::min(column + span, static_cast<int>(m_widths.size()));
    // Moves the start to the first drawn column but keeps the end. A head at column 10 with span
    // 8, of which only 14 to 17 are drawn, becomes column 14 with span 4.
    for (int c = std::max(column, 0); c < end; ++c)
        if (m_left[static_cast<std::size_t>(c)] >= 0)
            return CellRect(dc, row, c, end - c, cell);
    return false;
}

void StatZeichner::DrawFrame(DeviceContext* dc, const Rect& cell, bool topEdge, bool bottomEdge) const
{
    if (dc == nullptr)
        return;
    const int l = cell.left - Margin();
    const int r = cell.right + Margin();
    dc->SelectPen(StockBlackPen());
    dc->MoveTo(l, cell.bottom);
    dc->LineTo(l, cell.top);
    // Without a top edge the pen still has to move to the right corner, or the right edge would be
    // drawn as a slanting line from the left one.
    if (topEdge)
        dc->LineTo(r, cell.top);
    else
        dc->MoveTo(r, cell.top);
    dc->LineTo(r, cell.bottom);
    if (bottomEdge)
        dc->LineTo(l, cell.bottom);
}

void StatZeichner::DrawText(DeviceContext* dc, const Rect& cell, const std::string& text, Align align) const
{
    if (dc == nullptr || text.empty())
        return;
    // Vertical centring works only together with SingleLine, and NoPrefix keeps an '&' in the text
    // from being taken as an underline mark.
    unsigned format = DrawTextFormat::SingleLine | DrawTextFormat::VCenter | DrawTextFormat::NoPrefix;
    if (align == Align::Centre)
        format |= DrawTextFormat::Center;
    else if (align == Align::Right)
        format |= DrawTextFormat::Right;
    dc->DrawText(text, cell, format);
}

void StatZeichner::DrawHeadText(DeviceContext* dc, const Rect& cell, const std::string& text, Align align) const
{
    if (dc == nullptr || text.empty())
        return;
    const int room = std::abs(cell.right - cell.left);
    // Measures with the font now selected in the device, so the caller must have selected the text
    // font, as DrawHeadRow does. A font height of 0 gives nothing to scale and is drawn as it is.
    const int wide = dc->GetTextExtent(text).cx;
    if (wide <= room || room <= 0 || m_textFont.height == 0) {
        DrawText(dc, cell, text, align);
        return;
    }
    // A head wider than its column (a long word, a longer translation) is drawn smaller
    // instead of being cut: the columns keep their widths.
    Font smaller = m_textFont;
    // The sign of a font height selects how the height is measured, so it is kept and only the
    // amount shrinks.
    const int sign = m_textFont.height < 0 ? -1 : 1;
    // First guess in proportion to the width: height 300 with room 1500 for a text 2000 wide gives
    // 225. The 64-bit product avoids an overflow with large page units.
    int height = std::max(1, static_cast<int>(static_cast<long long>(std::abs(m_textFont.height)) * room / wide));
    // Text width does not follow the height exactly, so the guess is lowered step by step until
    // the text fits. Height 1 ends the loop even if it still does not.
    for (;; --height) {
        smaller.height = sign * height;
        dc->SelectFont(smaller);
        if (height == 1 || dc->GetTextExtent(text).cx <= room)
            break;
    }
    DrawText(dc, cell, text, align);
    // The next head is measured with the selected font, so the normal one must be back in place.
    dc->SelectFont(m_textFont);
}

void StatZeichner::DrawRedMarker(DeviceContext* dc, const Rect& cell) const
{
    if (dc == nullptr)
        return;
    const int m = Margin();
    // Rows may run downwards or upwards depending on the device's axis, so the sign follows the
    // order of top and bottom.
    const int grow = cell.top < cell.bottom ? m : -m;
    // The bar starts on the column's left edge, is two margins wide and reaches one margin beyond
    // the row at top and bottom.
    dc->FillSolidRect(Rect{cell.left - m, cell.top - grow, cell.left + m, cell.bottom + grow}, kRed);
}

void StatZeichner::DrawOrangeMarker(DeviceContext* dc, const Rect& cell) const
{
    if (dc == nullptr)
        return;
    const int m = Margin();
    const int inset = cell.top < cell.bottom ? 2 * m : -2 * m;
    // Half as wide as the red bar and shortened by two margins at each end, so the two marks
    // differ in shape as well as in colour.
    dc->FillSolidRect(Rect{cell.left - m, cell.top + inset, cell.left, cell.bottom - inset}, kOrange);
}

void StatZeichner::DrawCell(DeviceContext* dc, const Rect& row, int column, const std::string& value,
                            std::string* out) const
{
    const std::string text = cell_format::StripMarkers(value);
    // Exported before the checks below, so an empty value or a hidden column still takes its place
    // in the exported row.
    if (out != nullptr)
        cell_format::AppendExportCell(*out, text, 1);
    Rect cell;
    if (dc == nullptr || value.empty() || !CellRect(dc, row, column, 1, cell))
        return;
    // Red wins when a value carries both marks. The bar is drawn before the text, so the text
    // stays on top of it.
    if (value.find("_*") != std::string::npos)
        DrawRedMarker(dc, cell);
    else if (value.find("_#") != std::string::npos)
        DrawOrangeMarker(dc, cell);
    dc->SelectFont(m_valueFont);
    DrawText(dc, cell, text, Align::Centre);
}

namespace {

// The sieving column: the statistics file holds the word in the language of the program that
// wrote it; the table shows it in the current language and exports it as stored.
constexpr int kSievingColumn = 2;
// A day's or period's statistics name each test's material (a material statistics has no
// such column).
constexpr int kMaterialColumn = 4;

std::string ShownSieving(const std::string& stored)
{
    // In the window's language; on a page (a print scope) in the page's.
    return StoredProgramText::ShownChoice(stored, {kTextSievingWet, kTextSievingDry});
}

} // namespace

void StatZeichner::DrawTestLine(DeviceContext* dc, const Rect& row, const std::string& line, std::string* out) const
{
    const std::vector<std::string> groups = test_line::Groups(line);
    const std::vector<std::string> basic = Fields(Group(groups, 0));
    // The number of leading columns whose index equals the field index. A listing with the
    // regulation and material columns and with alkali has 7 basic columns, which leaves 5; a
    // material listing without alkali has 4, which leaves 3.
    const int plain = m_block.basic - (m_block.alkali ? 2 : 1);
    // DrawCell leaves the value font selected, so the text font has to be chosen again for every
    // line.
    if (dc != nullptr)
        dc->SelectFont(m_textFont);
    Rect cell;
    for (int i = 0; i < plain; ++i) {
        const std::string field = Field(basic, static_cast<std::size_t>(i));
        if (out != nullptr)
            cell_format::AppendExportText(*out, field, 1);
        if (dc != nullptr && CellRect(dc, row, i, 1, cell)) {
            DrawFrame(dc, cell);
            const std::string shown = i == kSievingColumn ? ShownSieving(field)
                : i == kMaterialColumn                    ? ShownBuiltInMaterialText(field)
                                                          : field;
            DrawText(dc, cell, shown, Align::Left);
        }
    }
    if (m_block.alkali) {
        // The alkali class is field 6 and conformity is field 5, but the alkali column stands
        // before the conformity column. Both are therefore read by fixed number and not by column.
        const std::string field = Field(basic, 6);
        if (out != nullptr)
            cell_format::AppendExportText(*out, field, 1);
        if (dc != nullptr && CellRect(dc, row, plain, 1, cell)) {
            DrawFrame(dc, cell);
            DrawText(dc, cell, field, Align::Centre);
        }
    }
    // Conformity: shown as yes/no, exported as stored.
    const std::string conforming = Field(basic, 5);
    if (out != nullptr)
        *out += conforming + "\t";
    if (dc != nullptr && CellRect(dc, row, m_block.ConformityColumn(), 1, cell)) {
        DrawFrame(dc, cell);
        const bool yes = conforming == "1";
        // Anything other than exactly "1" counts as not conforming, an empty field included.
        if (!yes)
            DrawRedMarker(dc, cell);
        DrawText(dc, cell, yes ? TranslatedText(6000, "ja") : TranslatedText(6001, "nein"), Align::Centre);
    }

    const std::vector<std::string> sieves = Fields(Group(groups, 1));
    for (int j = 0; j < m_block.sieves; ++j)
        DrawCell(dc, row, m_block.basic + j, Field(sieves, static_cast<std::size_t>(j)), out);
    DrawSecondaryCells(dc, row, Group(groups, 2), out);
    if (!m_block.railway) {
        DrawAtCells(dc, row, Group(groups, 3), m_block.firstPetro, m_block.petroCount, out);
        DrawAtCells(dc, row, Group(groups, 4), m_block.firstComposition, m_block.compositionCount, out);
    }
    DrawRowEnd(dc, row);
}

void StatZeichner::DrawSecondaryCells(DeviceContext* dc, const Rect& row, const std::string& group,
                                      std::string* out) const
{
    const std::vector<std::string> fields = Fields(group);
    // Moves on only when a column is shown, so it stays in step with the order in which
    // StatTabelle::Build added the columns.
    int column = m_block.firstSecondary;
    // The stored value is reversed: 0 shows as yes and 1 as no, and anything else gives an empty
    // cell. An appended "_*" makes DrawCell draw the red bar and is stripped from the text again.
    auto yesNo = [](const std::string& value, bool mark) {
        // Status marks sit behind the stored 0/1.
        const std::string plain = cell_format::StripMarkers(value);
        if (plain == "0")
            return std::string(TranslatedText(6000, "ja"));
        if (plain == "1")
            return TranslatedText(6001, "nein") + (mark ? "_*" : "");
        return std::string();
    };
    if (m_block.railway) {
        for (int i = 0; i < StatSecondaryColumns::Count(true); ++i) {
            if (!m_block.secondary[static_cast<std::size_t>(i)])
                continue;
            // Railway flags and field numbers are the same, so the flag serves as the field index
            // directly.
            std::string value = Field(fields, static_cast<std::size_t>(i));
            if (i == 6)
                value = yesNo(value, true);
            DrawCell(dc, row, column++, value, out);
        }
        return;
    }
    for (int i = 0; i < StatSecondaryColumns::Count(false); ++i) {
        const bool crushed = i == 3 || i == 4;
        // Both crushed-faces cells whenever their pair of columns is shown.
        const bool shown =
            crushed ? (m_block.secondary[3] || m_block.secondary[4]) : m_block.secondary[static_cast<std::size_t>(i)];
        if (!shown)
            continue;
        // Here flag and field can differ: flag 7 reads field 11, while flag 8 reads field 8.
        std::string value = Field(fields, static_cast<std::size_t>(StatSecondaryColumns::Field(i, false)));
        // Unlike the railway column with the same flag, a "no" here gets no red bar.
        if (i == 6)
            value = yesNo(value, false);
        DrawCell(dc, row, column++, value, out);
    }
}

void StatZeichner::DrawAtCells(DeviceContext* dc, const Rect& row, const std::string& group, int first, int count,
                               std::string* out) const
{
    if (count <= 0)
        return;
    const std::vector<std::string> values = AtValues(group);
    Rect whole;
    // A single red mark anywhere in the group, even behind the last '@', tints the whole block.
    // The tint goes down before the cells so that it does not cover their text, and it spans just
    // the drawn part of the block.
    if (dc != nullptr && group.find("_*") != std::string::npos && DrawnSpanRect(dc, row, first, count, whole)) {
        const int m = Margin();
        // Keeps the tint one unit inside the block's outline on each side, whichever way the rows
        // run.
        const int one = row.top < row.bottom ? 1 : -1;
        dc->FillSolidRect(Rect{whole.left - m + 1, row.top + one, whole.right + m - 1, row.bottom - one}, kLightRed);
    }
    // No more values than columns: a surplus entry has no column to go to.
    for (int j = 0; j < count; ++j)
        DrawCell(dc, row, first + j, j < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(j)] : "",
                 out);
}

void StatZeichner::DrawStatisticValues(DeviceContext* dc, const Rect& row, const std::string& value,
                                       std::string* out) const
{
    const std::vector<std::string> groups = test_line::Groups(value);
    std::string first = Group(groups, 0);
    int column = m_block.basic;
    // A leading 'X' means that the first value belongs to the conformity column and the sieve
    // values follow it. Without it the values start at the first sieve, and the export gets an
    // empty cell in place of conformity so that both kinds of row line up.
    if (!first.empty() && first[0] == 'X') {
        first.erase(0, 1);
        column = m_block.ConformityColumn();
    } else if (out != nullptr) {
        cell_format::AppendExportCell(*out, "", 1);
    }
    const std::vector<std::string> fields = Fields(first);
    const int end = m_block.basic + m_block.sieves;
    for (std::size_t j = 0; column < end; ++j, ++column)
        DrawCell(dc, row, column, Field(fields, j), out);
    // In a statistics row the secondary values are group 1, while in a test line they are group 2.
    DrawSecondaryCells(dc, row, Group(groups, 1), out);
    DrawRowEnd(dc, row);
}

void StatZeichner::DrawHeadRow(DeviceContext* dc, const Rect& row, int headRow, const std::string& texts,
                               std::string* out) const
{
    // Splits at each '|' and keeps empty parts, because the position in the list is the column
    // number. Text without a '|' gives one part.
    const std::vector<std::string> heads = [&texts] {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (;;) {
            const std::size_t bar = texts.find('|', start);
            parts.push_back(texts.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos)
                return parts;
            start = bar + 1;
        }
    }();
    if (dc != nullptr) {
        const int right = row.left + TotalWidth(dc);
        // The background is filled first, since the frames and texts are drawn over it.
        dc->FillSolidRect(Rect{row.left, row.top, right, row.bottom}, kHeadFill);
        dc->SelectFont(m_textFont);
    }
    const bool composition = m_block.compositionCount > 0;
    for (int k = 0; k < static_cast<int>(heads.size()) && k < ColumnCount();) {
        int span = 1;
        Align align = Align::Left;
        const std::string text = cell_format::ParseCellFormat(heads[static_cast<std::size_t>(k)], span, align);
        if (out != nullptr)
            cell_format::AppendExportText(*out, text, span);
        Rect cell;
        if (dc != nullptr && DrawnSpanRect(dc, row, k, span, cell)) {
            // Composition heads join the spanning head above them.
            const bool inComposition =
                composition && k >= m_block.firstComposition && k < m_block.firstComposition + m_block.compositionCount;
            // In the composition block row 1 keeps both edges, row 2 has neither and row 3 has
            // only the bottom one. A material name broken over rows 2 and 3 thus stands in one
            // box.
            DrawFrame(dc, cell, !(inComposition && headRow >= 2), !(inComposition && headRow == 2));
            DrawHeadText(dc, cell, text, align);
        }
        // Steps over the empty entries that the table holds under a spanning head: after a "#08"
        // the next head read is eight columns on.
        k += span;
    }
}

void StatZeichner::DrawRowEnd(DeviceContext* dc, const Rect& row) const
{
    if (dc == nullptr)
        return;
    // Converts the same distance as the right edge of the outermost cell, so this rule falls
    // exactly on that cell's frame.
    const int x = row.left + TotalWidth(dc);
    dc->SelectPen(StockBlackPen());
    dc->MoveTo(x, row.top);
    dc->LineTo(x, row.bottom);
}
