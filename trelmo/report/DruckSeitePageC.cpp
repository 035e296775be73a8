// Page C: crushed faces, recycled composition, sand equivalent and grains longer than
// 100 mm, stacked downward. Each section is printed at its distance below the first one's
// origin and answers the room it takes; the page sets the next one that room and one gap
// further down. A section's ruled table and its texts take their places from the same column
// and rule positions.
#include "trelmo/report/DruckSeite.h"

#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/ReportTable.h"
#include "common/UnitText.h"
#include "common/kurve/ReportText.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/DcTextStateSaver.h"
#include "trelmo/report/PageCTextIds.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportTextIds.h"
#include "trelmo/report/SectionParts.h"
#include "trelmo/report/StoredProgramText.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr unsigned kHeaderCell = DrawTextFormat::Center | DrawTextFormat::WordBreak | DrawTextFormat::NoPrefix;
// Between one section's room and the next section.
constexpr int kSectionGap = 300;
// Texts of a row start this far under the row's upper rule.
constexpr int kBelowRule = 50;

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

// The ruled table of a section at its origin: columns and rules given as distances from it.
// Every column's rule runs from the top rule down, unless ruleStart names a lower first rule.
ReportTable SectionTable(DeviceContext& dc, Point origin, const std::vector<int>& columns,
                         const std::vector<int>& rules, const std::vector<int>& ruleStart = {})
{
    ReportTable table;
    table.dc = &dc;
    for (int c : columns)
        table.columnX.push_back(origin.x + c);
    for (int r : rules)
        table.rowY.push_back(origin.y - r);
    table.columnCount = static_cast<int>(columns.size());
    table.rowCount = static_cast<int>(rules.size());
    table.verticalRuleStart = ruleStart.empty() ? std::vector<int>(columns.size(), 0) : ruleStart;
    return table;
}

// The heads of a table's columns, one per column from the first, between two rules.
void DrawHeadCells(DeviceContext& dc, const ReportTable& table, int topRule, int bottomRule,
                   const std::vector<std::string>& heads)
{
    const std::vector<int>& X = table.columnX;
    const int top = table.rowY[static_cast<std::size_t>(topRule)] - kBelowRule;
    const int bottom = table.rowY[static_cast<std::size_t>(bottomRule)];
    for (std::size_t c = 0; c < heads.size(); ++c)
        DrawHeadCell(dc, heads[c], Rect{X[c], top, X[c + 1], bottom});
}

} // namespace

void CDruckSeite::PrintPageC(DeviceContext& dc)
{
    DrawHeaderBlock(dc);
    const CVersuch& r = *m_record;
    int offset = 0;
    auto placed = [&offset](int room) { offset += room + kSectionGap; };
    if (r.HasTestPartKey("VA_BRUCH")) {
        const int method = r.GetSubFieldInt(Fld::Crushed, 19);
        placed(method != 0 ? PrintCrushedFacesByMethod(dc, method) : PrintCrushedFaces(dc));
    }
    if (r.HasTestPartKey("VA_RCZUS")) {
        placed(r.IsRailwayGrainMaterial() ? PrintRailwayGrainComposition(dc, offset)
                                          : PrintRecycledComposition(dc, offset));
    }
    if (r.HasTestPartKey("VA_SANDEQ"))
        placed(PrintSandEquivalent(dc, offset));
    if (r.HasTestPartKey("VA_100MM"))
        PrintLongGrainShare(dc, offset);
}

int CDruckSeite::PrintRecycledComposition(DeviceContext& dc, int offset)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::RecycledMix, n); };
    if (part(RecycledPart::TotalMass).empty())
        return 0;
    const std::string names = part(RecycledPart::Names);
    const std::string tokens = part(RecycledPart::Tokens);
    const std::string masses = part(RecycledPart::Masses);
    const std::string shares = part(RecycledPart::Shares);
    const std::string states = part(RecycledPart::States);
    auto entry = [](const std::string& list, int i) { return CStringTool::GetFieldStr(list, "@", i); };

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    const Point origin{m_layout.RecycledOrigin.x, m_layout.RecycledOrigin.y - offset};
    // Rules: the table's top, under the heads, over the sum row, over the units row, over the
    // floating particles' row and at the foot. Eleven material rows of 320 fill the body.
    constexpr int kBodyRows = 11;
    constexpr int kRowHeight = 320;
    const ReportTable table =
        SectionTable(dc, origin, {0, 7000, 8500, 9900, 11700, 13500}, {0, 850, 4420, 4920, 5420, 5920});
    const std::vector<int>& X = table.columnX;
    const std::vector<int>& Y = table.rowY;
    table.DrawRules();

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(origin.x, origin.y + 500, MakeTranslatedText(kTextCompositionTitle, "Stoffliche Zusammensetzung"));

    // Mass, share and requirement end 200 short of their column's right rule.
    auto row = [&](int i, int y) {
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(X[0] + 100, y, entry(names, i));
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        dc.TextOut(X[2] - 200, y, entry(masses, i));
        dc.TextOut(X[3] - 200, y, entry(shares, i));
        dc.TextOut(X[4] - 200, y, FormatRequirementValue(entry(tokens, i), 1));
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        TextOutCentredBetween(dc, X[4], X[5], y, YesNoText(entry(states, i)));
    };
    dc.SelectFont(m_fonts.Courier330);
    for (int i = 0; i < kBodyRows; ++i)
        row(i, Y[1] - kRowHeight * i);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.TextOut(X[2] - 200, Y[2] - kBelowRule, part(RecycledPart::TotalMass));
    dc.TextOut(X[3] - 200, Y[2] - kBelowRule, part(RecycledPart::TotalShare));
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(X[1], Y[2] - kBelowRule, MakeTranslatedText(kTextSumRow, "Summe:") + " ");
    // The floating particles' row, under the sum and units rows, keeps the sum label's font.
    row(kBodyRows, Y[4] - kBelowRule);

    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    DrawHeadCells(dc, table, 0, 1,
                  {MakeTranslatedText(kTextCompositionMaterial, "Material"),
                   MakeTranslatedText(kTextCompositionMass, "Masse\n[g]"),
                   MakeTranslatedText(kTextCompositionShare, "Anteil\n[M.-%]"),
                   MakeTranslatedText(kTextCompositionRequired, "Anforderung\n[M.-%]"),
                   MakeTranslatedText(kTextCompositionMet, "Anforderung\nerfüllt")});
    const int unitsTop = Y[3] - kBelowRule;
    dc.DrawText("[cm³]", Rect{X[1], unitsTop, X[2], Y[4]}, kHeaderCell);
    dc.DrawText("[cm³/kg]", Rect{X[2], unitsTop, X[3], Y[4]}, kHeaderCell);
    dc.DrawText("[cm³/kg]", Rect{X[3], unitsTop, X[4], Y[4]}, kHeaderCell);
    dc.SelectFont(previousFont);
    return origin.y - Y.back();
}

int CDruckSeite::PrintRailwayGrainComposition(DeviceContext& dc, int offset)
{
    // The sections below keep their place under a short table; a long one pushes them down.
    constexpr int kLeastRoom = 4200;
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::RecycledMix, n); };
    if (part(RecycledPart::TotalMass).empty())
        return kLeastRoom;
    struct Row
    {
        std::string name, mass, share;
    };
    std::vector<Row> rows;
    for (int j = 0; j < 20; ++j) {
        const std::string name = StoredProgramText::Choice(part(RecycledBallastPart::Name(j)), kRecycledPresets);
        const std::string mass = part(RecycledBallastPart::Mass(j));
        if (!name.empty() && !mass.empty())
            rows.push_back({name, mass, part(RecycledBallastPart::Share(j))});
    }
    const int k = static_cast<int>(rows.size());

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    // Below a preceding crushed-faces table, not over it.
    const Point origin{m_layout.RecycledOrigin.x, m_layout.RecycledOrigin.y - offset};
    // Rules: the top, under the title, under the heads and at the foot, under the rows and the
    // sum line; the inner columns start under the title.
    constexpr int kRowHeight = 320;
    const ReportTable table = SectionTable(dc, origin, {0, 4000, 5500, 6700},
                                           {0, 400, 1220, 1220 + kRowHeight * k + kBelowRule}, {0, 1, 1, 0});
    const std::vector<int>& X = table.columnX;
    const std::vector<int>& Y = table.rowY;
    table.DrawRules();

    dc.SelectFont(m_fonts.Courier330);
    for (int j = 0; j < k; ++j) {
        const Row& row = rows[static_cast<std::size_t>(j)];
        const int y = Y[2] - kRowHeight * j;
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(X[0] + 100, y, row.name);
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        dc.TextOut(X[2] - 100, y, row.mass);
        dc.TextOut(X[3] - 100, y, row.share);
    }
    const int sumY = Y[3] - kBelowRule;
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.TextOut(X[2] - 100, sumY, part(RecycledPart::TotalMass));
    dc.TextOut(X[3] - 100, sumY, part(RecycledPart::TotalShare));
    const int sumFoot = sumY - dc.GetTextExtent(part(RecycledPart::TotalMass)).cy;
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(X[1], sumY, MakeTranslatedText(kTextSumRow, "Summe:") + " ");

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.DrawText(MakeTranslatedText(kTextRailCompositionTitle, "Stoffliche Zusammensetzung"),
                Rect{X[0], Y[0] - 40, X[3], Y[1]}, kHeaderCell);
    DrawHeadCells(dc, table, 1, 2,
                  {MakeTranslatedText(kTextRailCompositionMaterial, "Material"),
                   MakeTranslatedText(kTextRailCompositionMass, "Masse\n[g]"),
                   MakeTranslatedText(kTextRailCompositionShare, "Anteil\n[M.-%]")});
    dc.SelectFont(previousFont);
    // Down to the foot of the sum line.
    return std::max(kLeastRoom, origin.y - sumFoot);
}

int CDruckSeite::PrintSandEquivalent(DeviceContext& dc, int offset)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::SandEquivalent, n); };
    const Point origin{m_layout.SectionOrigin.x, m_layout.SectionOrigin.y - offset};
    DcStateSaver saver(dc, -1);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    DrawMarkupText(dc, origin.x, origin.y, 80, MakeTranslatedText(kTextSandEqTitle, "Sandäquivalent SE<t>F"));

    dc.SelectFont(m_fonts.Courier330);
    // Five rows of 500 under the title: label, then the values ending 100 short of the rules.
    const ReportTable table = SectionTable(dc, origin, {0, 4000, 5800, 7600}, {500, 1000, 1500, 2000, 2500, 3000});
    const std::vector<int>& X = table.columnX;
    const std::vector<int>& Y = table.rowY;
    table.DrawRules();
    const std::string labels[] = {MakeTranslatedText(kTextSandEqSingle, "Einzelwerte [%]"),
                                  MakeTranslatedText(kTextSandEqMean, "Mittelwert [%]"),
                                  MakeTranslatedText(kTextSandEqRequired, "Soll [%]"),
                                  MakeTranslatedText(kTextSandEqSuitability, "Eignungsprüfung [%]"),
                                  MakeTranslatedText(kTextSandEqMet, "Anforderung erfüllt")};
    for (int i = 0; i < 5; ++i)
        dc.TextOut(X[0] + 200, Y[static_cast<std::size_t>(i)] - kBelowRule, labels[i]);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    auto value = [&](int column, int row, const std::string& text) {
        dc.TextOut(X[static_cast<std::size_t>(column)] - 100, Y[static_cast<std::size_t>(row)] - kBelowRule, text);
    };
    value(2, 0, part(SandEqParts::First));
    value(3, 0, part(SandEqParts::Second));
    value(3, 1, part(SandEqParts::Mean));
    value(3, 2, part(SandEqParts::Required));
    value(3, 3, part(SandEqParts::Suitability));
    value(3, 4, StoredVerdictText(part(SandEqParts::Met)));
    saver.Restore();
    return origin.y - Y.back();
}

void CDruckSeite::PrintLongGrainShare(DeviceContext& dc, int offset)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::Over100mm, n); };
    const Point origin{m_layout.SectionOrigin.x, m_layout.SectionOrigin.y - offset};
    DcStateSaver saver(dc, -1);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(origin.x, origin.y,
               MakeTranslatedText(kTextLongGrainTitle, "Bestimmung der Körner mit einer Länge > 100 mm"));

    dc.SelectFont(m_fonts.Times310);
    // One row of heads (three lines) and one of values; the verdict under the table.
    const ReportTable table = SectionTable(dc, origin, {0, 3000, 5800, 7600}, {500, 1600, 2100});
    const std::vector<int>& X = table.columnX;
    const std::vector<int>& Y = table.rowY;
    table.DrawRules();
    const std::string status = part(Over100Part::Evaluation);
    if (status == "1")
        dc.TextOut(X[0], Y[2] - 100, MakeTranslatedText(kTextLongGrainMet, "Anforderung erfüllt: Ja"));
    else if (status == "2")
        dc.TextOut(X[0], Y[2] - 100, MakeTranslatedText(kTextLongGrainNotMet, "Anforderung erfüllt: Nein"));

    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    const int headLine[] = {Y[0] - kBelowRule, Y[0] - 380, Y[0] - 660};
    auto cell = [&](int column, int y, const std::string& text) {
        TextOutCentredBetween(dc, X[static_cast<std::size_t>(column)], X[static_cast<std::size_t>(column) + 1], y,
                              text);
    };
    cell(0, headLine[0], MakeTranslatedText(kTextLongGrainMassHead, "Körner länger"));
    cell(0, headLine[1], MakeTranslatedText(kTextLongGrainMassHead2, "als 100 mm"));
    cell(0, headLine[2], "[g]");
    cell(1, headLine[0], MakeTranslatedText(kTextLongGrainShareHead, "Anteil der Körner"));
    cell(1, headLine[1], MakeTranslatedText(kTextLongGrainShareHead2, "länger als 100 mm"));
    cell(1, headLine[2], UnitText("[M.-%]", true));
    cell(2, headLine[0], MakeTranslatedText(kTextLongGrainRequired, "Soll"));
    cell(2, headLine[1], UnitText("[M.-%]", true));
    dc.SelectFont(m_fonts.Courier330);
    const int valueY = Y[1] - 90;
    cell(0, valueY, part(Over100Part::Mass));
    cell(1, valueY, part(Over100Part::Share));
    cell(2, valueY, part(Over100Part::Display));
    saver.Restore();
}
