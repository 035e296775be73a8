/*
 * Chooses by a line's prefix how it is painted, exported or both; device and export string may
 * each be null. Info pairs, plain texts and rules are laid out here, while column heads, test
 * lines and statistics values go to the StatZeichner, which knows the columns.
 */
#include "brenlo/StatLineDrawer.h"

#include "brenlo/CellFormat.h"
#include "brenlo/StatZeichner.h"
#include "common/platform/DeviceContext.h"

#include <algorithm>

namespace {

// Screen offsets of the info and text lines, device pixels.
constexpr int kLabelLeft = 3;
constexpr int kValueLeft = 150;

// Only the first bar separates, so later ones stay in the value; without a bar the whole text is
// the label and the value is empty.
void SplitPair(const std::string& text, std::string& label, std::string& value)
{
    const std::size_t bar = text.find('|');
    label = text.substr(0, bar);
    value = bar == std::string::npos ? std::string() : text.substr(bar + 1);
}

bool Starts(const std::string& line, const char* prefix)
{
    return line.rfind(prefix, 0) == 0;
}

} // namespace

void StatLineDrawer::DrawLine(DeviceContext* dc, const Rect& row, const std::string& line, std::string* out) const
{
    const unsigned leftText = DrawTextFormat::SingleLine | DrawTextFormat::VCenter | DrawTextFormat::NoPrefix;
    if (line.compare(0, 4, "SPKO") == 0) {
        // The fifth character is the head row, 2 for "SPKO2:", and the text starts after the colon
        // at index 6. A bare "SPKO" counts as row 1 with no text.
        const int headRow = line.size() > 4 ? line[4] - '0' : 1;
        m_zeichner.DrawHeadRow(dc, row, headRow, line.size() > 6 ? line.substr(6) : std::string(), out);
    } else if (Starts(line, "TEXT:")) {
        const std::string text = line.substr(5);
        if (out != nullptr)
            *out += text + "\t";
        // An empty text only closes the row; the listing puts such a line after its tests.
        if (dc != nullptr && text.empty())
            m_zeichner.DrawRowEnd(dc, row);
        else if (dc != nullptr)
            dc->DrawText(text, Rect{row.left + kValueLeft, row.top, row.right, row.bottom}, leftText);
    } else if (Starts(line, "INFO:")) {
        std::string label;
        std::string value;
        SplitPair(line.substr(5), label, value);
        if (out != nullptr)
            *out += label + "\t" + value + "\t";
        if (dc != nullptr) {
            dc->DrawText(label, Rect{row.left + kLabelLeft, row.top, row.left + kValueLeft, row.bottom}, leftText);
            dc->DrawText(value, Rect{row.left + kValueLeft, row.top, row.right, row.bottom}, leftText);
        }
    } else if (Starts(line, "HORIZ_LINIE:")) {
        if (dc != nullptr) {
            // The sign lets the bar lie inside the row with y running either way: a row from 100
            // to 120 gets 105 to 108, one from 100 to 80 gets 95 to 92.
            const int down = row.top < row.bottom ? 1 : -1;
            dc->FillSolidRect(Rect{row.left, row.top + 5 * down, row.right, row.top + 8 * down}, MakeColorref(0, 0, 0));
        }
    } else if (Starts(line, "STATISTIK:")) {
        std::string label;
        std::string value;
        SplitPair(line.substr(10), label, value);
        // With no column before the conformity column nothing is painted for the label, yet the
        // text still gets one cell for it.
        const int labelColumns = m_zeichner.Block().ConformityColumn();
        // The label covers the columns before the conformity column in the text too, so that
        // the values stand under their heads as on screen.
        if (out != nullptr)
            cell_format::AppendExportText(*out, label, std::max(1, labelColumns));
        Rect cell;
        if (dc != nullptr && labelColumns > 0 && m_zeichner.CellRect(dc, row, 0, labelColumns, cell)) {
            m_zeichner.DrawFrame(dc, cell);
            m_zeichner.DrawText(dc, cell, label, cell_format::Align::Right);
        }
        m_zeichner.DrawStatisticValues(dc, row, value, out);
    } else {
        // Test lines carry no prefix of their own, so this branch must stay last.
        m_zeichner.DrawTestLine(dc, row, line, out);
    }
}
