// Page C: crushed faces, recycled composition, sand equivalent and grains longer than
// 100 mm, stacked downward by a running offset.
#include "trelmo/report/DruckSeite.h"

#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/ReportTable.h"
#include "common/kurve/ReportText.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/DcTextStateSaver.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportTextIds.h"
#include "trelmo/report/SectionParts.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr unsigned kHeaderCell = DrawTextFormat::Center | DrawTextFormat::WordBreak | DrawTextFormat::NoPrefix;

// A head cell whose lines ("\n" between them) are each set whole inside the cell's rules: a line
// wider than the cell (a translation, mostly) makes the cell's font smaller rather than break
// into the values under it.
void DrawHeadCell(DeviceContext& dc, const std::string& text, const Rect& cell)
{
    std::string widest;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        const std::string line = text.substr(from, end - from);
        if (dc.GetTextExtent(line).cx > dc.GetTextExtent(widest).cx)
            widest = line;
        from = end + 1;
    }
    const Font previous = dc.SelectFont(FontToFit(dc, widest, std::abs(cell.right - cell.left) - 100));
    dc.DrawText(text, cell, kHeaderCell);
    dc.SelectFont(previous);
}

} // namespace

void CDruckSeite::PrintPageC(DeviceContext& dc)
{
    DrawHeaderBlock(dc);
    const CVersuch& r = *m_record;
    int offset = 0;
    if (r.HasTestPartKey("VA_BRUCH")) {
        const int n = r.GetSubFieldInt(Fld::Crushed, 19);
        offset = n != 0 ? PrintCrushedFacesByMethod(dc, n) : PrintCrushedFaces(dc);
    }
    if (r.HasTestPartKey("VA_RCZUS")) {
        if (r.IsRailwayGrainMaterial()) {
            offset = PrintRailwayGrainComposition(dc, offset);
        } else {
            offset = PrintRecycledComposition(dc, offset) + 300;
        }
    }
    if (r.HasTestPartKey("VA_SANDEQ"))
        offset = PrintSandEquivalent(dc, offset) + 300;
    if (r.HasTestPartKey("VA_100MM"))
        PrintLongGrainShare(dc, offset);
}

int CDruckSeite::PrintRecycledComposition(DeviceContext& dc, int offset)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::RecycledMix, n); };
    if (part(RecycledPart::TotalMass).empty())
        return offset;
    const std::string names = part(RecycledPart::Names);
    const std::string tokens = part(RecycledPart::Tokens);
    const std::string masses = part(RecycledPart::Masses);
    const std::string shares = part(RecycledPart::Shares);
    const std::string states = part(RecycledPart::States);
    auto entry = [](const std::string& list, int i) { return CStringTool::GetFieldStr(list, "@", i); };

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    const int x0 = m_layout.RecycledOrigin.x;
    const int y0 = m_layout.RecycledOrigin.y - offset;
    const int yA = y0 - 4420;
    for (int ly : {y0, y0 - 850, yA, yA - 500, yA - 1000, yA - 1500})
        DrawLine(dc, x0, ly, x0 + 13500, ly);
    for (int lx : {x0, x0 + 7000, x0 + 8500, x0 + 9900, x0 + 11700, x0 + 13500})
        DrawLine(dc, lx, y0, lx, yA - 1500);

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(x0, y0 + 500, MakeTranslatedText(6152, "Stoffliche Zusammensetzung"));

    dc.SelectFont(m_fonts.Courier330);
    for (int i = 0; i < 12; ++i) {
        if (i == 11) {
            // The floating particles' row follows the sum row, whose font it keeps.
            dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
            dc.TextOut(x0 + 8300, y0 - 4470, part(RecycledPart::TotalMass));
            dc.TextOut(x0 + 9700, y0 - 4470, part(RecycledPart::TotalShare));
            dc.SelectFont(m_fonts.Times310);
            dc.TextOut(x0 + 7000, y0 - 4470, MakeTranslatedText(kTextSumRow, "Summe:") + " ");
        }
        const int y = i < 11 ? y0 - 850 - 320 * i : yA - 1050;
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(x0 + 100, y, entry(names, i));
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        dc.TextOut(x0 + 8300, y, entry(masses, i));
        dc.TextOut(x0 + 9700, y, entry(shares, i));
        dc.TextOut(x0 + 11500, y, FormatRequirementValue(entry(tokens, i), 1));
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        const std::string state = entry(states, i);
        dc.TextOut(x0 + 12600, y,
                   state == "1"       ? MakeTranslatedText(6000, "ja")
                       : state == "2" ? MakeTranslatedText(6001, "nein")
                                      : std::string());
    }

    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    const int top = y0 - 50;
    const int bottom = y0 - 850;
    DrawHeadCell(dc, MakeTranslatedText(6153, "Material"), Rect{x0, top, x0 + 7000, bottom});
    DrawHeadCell(dc, MakeTranslatedText(6154, "Masse\n[g]"), Rect{x0 + 7000, top, x0 + 8500, bottom});
    DrawHeadCell(dc, MakeTranslatedText(6155, "Anteil\n[M.-%]"), Rect{x0 + 8500, top, x0 + 9900, bottom});
    DrawHeadCell(dc, MakeTranslatedText(6156, "Anforderung\n[M.-%]"), Rect{x0 + 9900, top, x0 + 11700, bottom});
    DrawHeadCell(dc, MakeTranslatedText(6157, "Anforderung\nerfüllt"), Rect{x0 + 11700, top, x0 + 13500, bottom});
    dc.DrawText("[cm³]", Rect{x0 + 7000, yA - 550, x0 + 8500, yA - 1000}, kHeaderCell);
    dc.DrawText("[cm³/kg]", Rect{x0 + 8500, yA - 550, x0 + 9900, yA - 1000}, kHeaderCell);
    dc.DrawText("[cm³/kg]", Rect{x0 + 9900, yA - 550, x0 + 11700, yA - 1000}, kHeaderCell);
    dc.SelectFont(previousFont);
    return offset + 5920;
}

int CDruckSeite::PrintRailwayGrainComposition(DeviceContext& dc, int offset)
{
    // The sections below keep their place under a short table; a long one pushes them down.
    constexpr int kLeastHeight = 4500;
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::RecycledMix, n); };
    if (part(RecycledPart::TotalMass).empty())
        return offset + kLeastHeight;
    struct Row
    {
        std::string name, mass, share;
    };
    std::vector<Row> rows;
    for (int j = 0; j < 20; ++j) {
        const std::string name = part(RecycledBallastPart::Name(j));
        const std::string mass = part(RecycledBallastPart::Mass(j));
        if (!name.empty() && !mass.empty())
            rows.push_back({name, mass, part(RecycledBallastPart::Share(j))});
    }
    const int k = static_cast<int>(rows.size());

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    const int x0 = m_layout.RecycledOrigin.x;
    // Below a preceding crushed-faces table, not over it.
    const int y0 = m_layout.RecycledOrigin.y - offset;
    const int yb = y0 - 1220 - 320 * k - 50;
    for (int ly : {y0, y0 - 400, y0 - 1220, yb})
        DrawLine(dc, x0, ly, x0 + 6700, ly);
    DrawLine(dc, x0, y0, x0, yb);
    DrawLine(dc, x0 + 6700, y0, x0 + 6700, yb);
    DrawLine(dc, x0 + 4000, y0 - 400, x0 + 4000, yb);
    DrawLine(dc, x0 + 5500, y0 - 400, x0 + 5500, yb);

    dc.SelectFont(m_fonts.Courier330);
    for (int j = 0; j < k; ++j) {
        const int y = y0 - 1220 - 320 * j;
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(x0 + 100, y, rows[static_cast<std::size_t>(j)].name);
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        dc.TextOut(x0 + 5400, y, rows[static_cast<std::size_t>(j)].mass);
        dc.TextOut(x0 + 6600, y, rows[static_cast<std::size_t>(j)].share);
    }
    const int sumY = y0 - 1220 - 320 * k - 100;
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.TextOut(x0 + 5400, sumY, part(RecycledPart::TotalMass));
    dc.TextOut(x0 + 6600, sumY, part(RecycledPart::TotalShare));
    const int sumFoot = sumY - dc.GetTextExtent(part(RecycledPart::TotalMass)).cy;
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(x0 + 4000, sumY, MakeTranslatedText(kTextSumRow, "Summe:") + " ");

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.DrawText(MakeTranslatedText(6148, "Stoffliche Zusammensetzung"), Rect{x0, y0 - 40, x0 + 6700, y0 - 400},
                kHeaderCell);
    DrawHeadCell(dc, MakeTranslatedText(6149, "Material"), Rect{x0, y0 - 450, x0 + 4000, y0 - 1220});
    DrawHeadCell(dc, MakeTranslatedText(6150, "Masse\n[g]"), Rect{x0 + 4000, y0 - 450, x0 + 5500, y0 - 1220});
    DrawHeadCell(dc, MakeTranslatedText(6151, "Anteil\n[M.-%]"), Rect{x0 + 5500, y0 - 450, x0 + 6700, y0 - 1220});
    dc.SelectFont(previousFont);
    // Down to the foot of the sum line, and the gap the other sections leave.
    const int height = y0 - sumFoot + 300;
    return offset + std::max(kLeastHeight, height);
}

int CDruckSeite::PrintSandEquivalent(DeviceContext& dc, int offset)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::SandEquivalent, n); };
    const int x0 = m_layout.SectionOrigin.x;
    const int y0 = m_layout.SectionOrigin.y - offset;
    DcStateSaver saver(dc, -1);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    DrawMarkupText(dc, x0, y0, 80, MakeTranslatedText(kTextSandEqTitle, "Sandäquivalent SE<t>F"));

    dc.SelectFont(m_fonts.Courier330);
    const int columns[] = {x0, x0 + 4000, x0 + 5800, x0 + 7600};
    const int rows[] = {y0 - 500, y0 - 1000, y0 - 1500, y0 - 2000, y0 - 2500, y0 - 3000};
    DrawTableGrid(dc, columns, 4, rows, 6);
    const std::string labels[] = {
        MakeTranslatedText(kTextSandEqSingle, "Einzelwerte [%]"), MakeTranslatedText(kTextSandEqMean, "Mittelwert [%]"),
        MakeTranslatedText(6396, "Soll [%]"), MakeTranslatedText(kTextSandEqSuitability, "Eignungsprüfung [%]"),
        MakeTranslatedText(kTextSandEqMet, "Anforderung erfüllt")};
    for (int i = 0; i < 5; ++i)
        dc.TextOut(x0 + 200, y0 - 550 - 500 * i, labels[i]);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.TextOut(x0 + 5700, y0 - 550, part(SandEqParts::First));
    dc.TextOut(x0 + 7500, y0 - 550, part(SandEqParts::Second));
    dc.TextOut(x0 + 7500, y0 - 1050, part(SandEqParts::Mean));
    dc.TextOut(x0 + 7500, y0 - 1550, part(SandEqParts::Required));
    dc.TextOut(x0 + 7500, y0 - 2050, part(SandEqParts::Suitability));
    dc.TextOut(x0 + 7500, y0 - 2550, StoredVerdictText(part(SandEqParts::Met)));
    saver.Restore();
    return offset + 3000;
}

void CDruckSeite::PrintLongGrainShare(DeviceContext& dc, int offset)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::Over100mm, n); };
    const int x0 = m_layout.SectionOrigin.x;
    const int y0 = m_layout.SectionOrigin.y - offset;
    DcStateSaver saver(dc, -1);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(x0, y0, MakeTranslatedText(6355, "Bestimmung der Körner mit einer Länge > 100 mm"));

    dc.SelectFont(m_fonts.Times310);
    const int c[] = {x0, x0 + 3000, x0 + 5800, x0 + 7600};
    const int rows[] = {y0 - 500, y0 - 1600, y0 - 2100};
    DrawTableGrid(dc, c, 4, rows, 3);
    const std::string status = part(Over100Part::Evaluation);
    if (status == "1")
        dc.TextOut(x0, y0 - 2200, MakeTranslatedText(6356, "Anforderung erfüllt: Ja"));
    else if (status == "2")
        dc.TextOut(x0, y0 - 2200, MakeTranslatedText(6357, "Anforderung erfüllt: Nein"));

    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    TextOutCentredOnPair(dc, c[0], c[1], y0 - 550, MakeTranslatedText(6358, "Körner länger"));
    TextOutCentredOnPair(dc, c[0], c[1], y0 - 880, MakeTranslatedText(6359, "als 100 mm"));
    TextOutCentredOnPair(dc, c[0], c[1], y0 - 1160, "[g]");
    TextOutCentredOnPair(dc, c[1], c[2], y0 - 550, MakeTranslatedText(6360, "Anteil der Körner"));
    TextOutCentredOnPair(dc, c[1], c[2], y0 - 880, MakeTranslatedText(6361, "länger als 100 mm"));
    TextOutCentredOnPair(dc, c[1], c[2], y0 - 1160, PrintedUnitText("[M.-%]"));
    TextOutCentredOnPair(dc, c[2], c[3], y0 - 550, MakeTranslatedText(6362, "Soll"));
    TextOutCentredOnPair(dc, c[2], c[3], y0 - 880, PrintedUnitText("[M.-%]"));
    dc.SelectFont(m_fonts.Courier330);
    TextOutCentredOnPair(dc, c[0], c[1], y0 - 1690, part(Over100Part::Mass));
    TextOutCentredOnPair(dc, c[1], c[2], y0 - 1690, part(Over100Part::Share));
    TextOutCentredOnPair(dc, c[2], c[3], y0 - 1690, part(Over100Part::Display));
    saver.Restore();
}
