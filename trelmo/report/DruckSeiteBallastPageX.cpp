// The blocks of the railway-ballast page X around its sieve table: header, summary, the
// plant's statement, the frame, the signatures and the undersize notice.
#include "trelmo/report/DruckSeite.h"

#include "common/Dib.h"
#include "common/kurve/ReportText.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcTextStateSaver.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportTextIds.h"

#include <algorithm>

namespace {

// The bold font of the statement and summary titles.
Font StatementFont()
{
    return ReportFonts::Make("Times New Roman", 380, 700, 1);
}

struct Row
{
    std::string label;
    std::string value;
};

} // namespace

// Prints the test rows, then the sampling rows, and returns the y one row step under the last
// sampling row, which PrintPageX takes as the header's foot. The y axis points up, so a smaller y
// is lower on the page. With one-line values and a sampling block starting at h.bottom, the six
// steps of 350 give h.bottom - 2100.
int CDruckSeite::PrintBallastHeader(DeviceContext& dc)
{
    const CVersuch& r = *m_record;
    // A record whose basic data were lost prints what its list texts kept of them.
    auto basic = [&r](int part) { return r.KeptBasicPart(part); };
    const std::string kind = basic(Basic::InspectionKind);
    // "-1" is the basic-data editor's "not chosen": nothing to print.
    std::string kindText = kind == "-1" ? std::string() : kind;
    // Codes 0, 1 and 2 have a text of their own; another non-empty value prints as stored. An
    // empty kind prints nothing unless the basic data were lost, and since "-1" is not empty it
    // does not reach that last branch.
    if (kind == "0")
        kindText = MakeTranslatedText(6257, "Eigenüberwachung");
    else if (kind == "1")
        kindText = MakeTranslatedText(6258, "Baustellenüberw. / Lieferzust.");
    else if (kind == "2")
        kindText = MakeTranslatedText(6259, "Baustellenüberw. / eingeb.Zust.");
    // Basic data lost and not entered since keep no inspection kind: the test kind the record
    // kept, which the record list shows as its "Prüfart", is printed.
    else if (kind.empty() && r.BasicDataLost())
        kindText = r.GetTestTypeText();
    // The order counts: the loop below widens the gap after rows 0 and 2, so a row put in or moved
    // shifts the grouping. The standard comes from the material texts, so KeptBasicPart has no
    // share in it.
    const Row test[] = {
        {MakeTranslatedText(6253, "Prüf.-Nr.:"), basic(Basic::TestNumber)},
        {MakeTranslatedText(6254, "Betreiber:"), basic(Basic::Operator)},
        {MakeTranslatedText(6255, "Werk:"), basic(Basic::Plant)},
        {MakeTranslatedText(6256, "Prüfart:"), kindText},
        {MakeTranslatedText(6260, "Vorschrift:"), r.GetFieldPart(Fld::MaterialTexts, Marks::Standard)},
        {MakeTranslatedText(6261, "geprüft durch:"), basic(Basic::TestedBy)},
        {MakeTranslatedText(6262, "geprüft am:"), FormatCompactDateTime(basic(Basic::TestDate))},
    };
    const Row sampling[] = {
        {MakeTranslatedText(6263, "Entnahmestelle:"), SamplingPointText(r)},
        {MakeTranslatedText(6264, "Entnahme durch:"), basic(Basic::SampledBy)},
        {MakeTranslatedText(6265, "Entnahme am:"), FormatCompactDateTime(basic(Basic::SamplingDate))},
        {MakeTranslatedText(6266, "Witterung bei Probenahme:"), basic(BallastBasic::Weather)},
        {MakeTranslatedText(6267, "Sprenghaufwerk-Nr.:"), basic(BallastBasic::BlastPile)},
        {MakeTranslatedText(6268, "Protokoll- lfd.Nr./Jahr:"),
         JoinedBasicParts(r, {basic(BallastBasic::ReportNumber), basic(BallastBasic::Year)}, " / ")},
    };
    // Runs in step with sampling[]: entry i is the value column of row i. The last three labels
    // are the longer ones and get more room.
    static const int kSamplingValueX[] = {2000, 2000, 2000, 3200, 2600, 2600};

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    // A value too long for its room goes on in further lines, 330 apart, as page A's header
    // does; a line still too wide takes the smaller font. A label wider than its value column
    // (a translation, or a printer's wider face) pushes its value right, a blank's width clear.
    // Returns the y of the last line.
    auto draw = [&](int x, int y, int valueX, const Row& row) {
        // Selected before the label is measured, since the text extent depends on the current
        // font.
        dc.SelectFont(m_fonts.Times310);
        dc.TextOut(x, y, row.label);
        // With valueX 2000, a label that measures 2350 with its blank starts the value at x +
        // 2350; one that measures 1800 leaves it at x + 2000.
        valueX = std::max(valueX, dc.GetTextExtent(row.label + " ").cx);
        // The room is worked out once, from the first line's y, and holds for the further lines of
        // the value too.
        const int room = HeaderValueWidth(y, x + valueX);
        // The wrap counts characters, so its result is an estimate; the real width is measured
        // line by line below.
        for (const std::string& line : WrapToChars(row.value, CharsForWidth(room, 330, true))) {
            // Set anew for each line, because the line before may have left the smaller font
            // selected.
            dc.SelectFont(m_fonts.Courier330);
            if (dc.GetTextExtent(line).cx > room)
                dc.SelectFont(m_fonts.Courier280Semibold);
            dc.TextOut(x + valueX, y, line);
            y -= 330;
        }
        // The loop has already stepped past the last line, so one step is given back: two lines
        // from y 1000 are drawn at 1000 and 670, y ends at 340 and 670 is returned.
        return y + 330;
    };
    // HeaderRect is used as two starting points: left and top for the test block, right and bottom
    // for the upper left corner of the sampling block.
    const Rect& h = m_layout.HeaderRect;
    int y = h.top;
    for (int i = 0; i < 7; ++i) {
        y = draw(h.left, y, 2000, test[i]);
        // With one-line values the steps add up to 5 * 350 + 2 * 700 = 3150, so the sampling block
        // is pushed down when h.bottom lies higher than h.top - 3150.
        y -= i == 0 || i == 2 ? 700 : 350;
    }
    // The sampling block gives way downward to a test block that wrapped past its top.
    y = std::min(h.bottom, y);
    for (int i = 0; i < 6; ++i) {
        y = draw(h.right, y, kSamplingValueX[i], sampling[i]);
        y -= 350;
    }
    dc.SelectFont(previousFont);
    return y;
}

// Prints one line per test with the verdict found in the record's test list. An entry there has
// the form [KEY:state]; state 8 gives the conforming text, 9 the non-conforming one, and a missing
// entry or another state reads as not worked on.
void CDruckSeite::PrintBallastSummary(DeviceContext& dc)
{
    struct Test
    {
        int id;
        const char* name;
        const char* key;
    };
    static const Test kTests[] = {
        {6242, "Körnung", "VA_SIEBL"},
        {6243, "Kornformkennzahl", "VA_GS_KORNFORM"},
        {6244, "Plattigkeitskennzahl", "VA_GS_PLATTIGKEIT"},
        {6245, "Reinheit/Gesteinsbeschaffenheit", "VA_GS_REINHEIT"},
        {kTextSummaryWaterAbsorption, "Wasseraufnahme", "VA_GS_WASSER"},
        {6247, "Kristallisation", "VA_GS_KRISTALL"},
    };
    const Rect& s = m_layout.StatementRect;
    const std::string list = m_record->GetTestList();
    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.SelectFont(StatementFont());
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(s.left + 200, s.top, MakeTranslatedText(6240, "Zusammenfassende Bewertung /"));
    dc.TextOut(s.left + 200, s.top - 400, MakeTranslatedText(6241, "Ergebnisse"));
    dc.SelectFont(m_fonts.Times310);
    int y = s.top - 80;
    for (const Test& t : kTests) {
        // The opening bracket belongs to the search text, so a key matches from its start, as in
        // "[VA_SIEBL:8]", and not as the tail of a longer key.
        const std::string key = std::string("[") + t.key;
        std::string verdict;
        // The tolerance is tested first, so a tolerated grading prints as conforming even where
        // the list holds state 9 for it.
        if (std::string(t.key) == "VA_SIEBL" && m_record->HasBallastSieveTolerance())
            verdict = MakeTranslatedText(6252, "bedingungsgemäß");
        else if (list.find(key + ":8]") != std::string::npos)
            verdict = MakeTranslatedText(6249, "bedingungsgemäß");
        else if (list.find(key + ":9]") != std::string::npos)
            verdict = MakeTranslatedText(6250, "nicht bedingungsgemäß");
        else
            verdict = MakeTranslatedText(6251, "nicht bearbeitet");
        dc.TextOut(s.left + 6000, y,
                   MakeTranslatedText(6248, "Bestimmung der ") + MakeTranslatedText(t.id, t.name) + ":");
        dc.TextOut(s.left + 12800, y, verdict);
        y -= 340;
    }
    DrawTopRule(dc, s);
    dc.SelectFont(previousFont);
}

void CDruckSeite::DrawTopRule(DeviceContext& dc, const Rect& rect)
{
    DrawLine(dc, rect.left, rect.top, rect.right, rect.top);
}

// Fills the footer in two strips: the plant's statement down to f.bottom + 1700, and the
// examiner's note under it down to f.bottom. Headings and deficiency labels hang from the top
// while the signature lines are measured from the bottom, so a change of the footer's height
// changes the room between them.
void CDruckSeite::PrintPlantStatement(DeviceContext& dc)
{
    const Rect& f = m_layout.FooterRect;
    const std::string mark = m_record->GetFieldPart(Fld::Basic, BallastBasic::PrintOption);
    // Mark "1" prints the deficiency form whatever the tests say, "0" only when the test parts
    // hold a ":9"; another value, an empty one included, gives the sentence that no deficiencies
    // were found.
    const bool deficiencies =
        mark == "1" || (mark == "0" && m_record->GetField(Fld::TestParts).find(":9") != std::string_view::npos);

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.SelectFont(StatementFont());
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(f.left + 200, f.top,
               MakeTranslatedText(6239, "Kenntnis- und Stellungnahme des Betriebsleiters / QS-Verantwortlichen"));
    dc.SelectFont(m_fonts.Times310);
    if (deficiencies) {
        dc.TextOut(f.left + 300, f.top - 500, MakeTranslatedText(kTextDeficiencies, "Mängel:"));
        dc.TextOut(f.left + 300, f.top - 950, MakeTranslatedText(kTextCauses, "Ursachen:"));
        dc.TextOut(f.left + 300, f.top - 1400, MakeTranslatedText(kTextRemedy, "Abhilfe:"));
        // Baseline alignment sets this text on the same y as the signature lines, whose captions
        // hang below them with top alignment.
        dc.SetTextAlign(TextAlign::Left | TextAlign::Baseline);
        dc.TextOut(f.left + 200, f.bottom + 2100,
                   MakeTranslatedText(kTextDeficienciesFound, "Mängel wurden festgestellt/abgestellt am:"));
    } else {
        dc.SetTextAlign(TextAlign::Left | TextAlign::Baseline);
        dc.TextOut(f.left + 200, f.bottom + 2100,
                   MakeTranslatedText(kTextNoDeficiencies, "Mängel wurden nicht festgestellt."));
    }
    // Captions are centred under their lines: 7500 is the middle of 6000 and 9000, and right -
    // 3000 the middle of right - 5900 and right - 100. Moving a line's end means moving its
    // caption.
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.TextOut(f.left + 7500, f.bottom + 2100, MakeTranslatedText(kTextPlantPlaceDate, "Ort / Datum"));
    DrawLine(dc, f.left + 6000, f.bottom + 2100, f.left + 9000, f.bottom + 2100);
    dc.TextOut(f.right - 3000, f.bottom + 2100, MakeTranslatedText(6246, "Name / Unterschrift"));
    DrawLine(dc, f.right - 5900, f.bottom + 2100, f.right - 100, f.bottom + 2100);

    dc.SelectFont(StatementFont());
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(f.left + 200, f.bottom + 1700,
               MakeTranslatedText(kTextExaminerNote, "Vermerk des Prüfers der DB / des externen Prüfers"));
    dc.SelectFont(m_fonts.Times310);
    DrawLine(dc, f.left, f.bottom + 1700, f.right, f.bottom + 1700);
    DrawLine(dc, f.left, f.bottom, f.right, f.bottom);
    DrawLine(dc, f.right - 8400, f.bottom + 1700, f.right - 8400, f.bottom);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.TextOut(f.right - 7200, f.bottom + 500, MakeTranslatedText(kTextExaminerPlaceDate, "Ort / Datum"));
    DrawLine(dc, f.right - 8100, f.bottom + 500, f.right - 6300, f.bottom + 500);
    dc.TextOut(f.right - 3000, f.bottom + 500, MakeTranslatedText(kTextExaminerSignature, "Name / Unterschrift"));
    DrawLine(dc, f.right - 5900, f.bottom + 500, f.right - 100, f.bottom + 500);
    dc.SelectFont(previousFont);
}

// Draws two closed boxes, the fifth point repeating the first: one from the page top to the foot
// of the bottom zone, one from the footer's top to the page bottom. What lies between zoneBottom
// and footerTop stays outside both.
void CDruckSeite::DrawBallastPageFrame(DeviceContext& dc, const Rect& page)
{
    const int zoneBottom = m_layout.BottomZoneRect.bottom;
    const int footerTop = m_layout.FooterRect.top;
    dc.Polyline({{page.left, page.top},
                 {page.right, page.top},
                 {page.right, zoneBottom},
                 {page.left, zoneBottom},
                 {page.left, page.top}});
    dc.Polyline({{page.left, footerTop},
                 {page.right, footerTop},
                 {page.right, page.bottom},
                 {page.left, page.bottom},
                 {page.left, footerTop}});
    DrawFooterBanner(dc, page.right, m_layout.ChartRect.bottom + 50, 0);
}

void CDruckSeite::DrawBallastSignatureBlock(DeviceContext& dc)
{
    const Rect& b = m_layout.BottomZoneRect;
    DrawLine(dc, b.left, b.top, b.right, b.top);
    DrawLine(dc, b.right - 8400, b.top, b.right - 8400, b.bottom);
    const CDib& signature = m_record->GetSignatureBitmap();
    if (!signature.IsEmpty()) {
        // The image's place is counted from the page edges and not from the zone: it is 1600 high,
        // from 6150 down to 4550 above the page bottom.
        signature.Draw(
            dc,
            Rect{m_pageRect.left + 11200, m_pageRect.bottom + 6150, m_pageRect.right - 100, m_pageRect.bottom + 4550});
        // No text state has been changed up to here, so this early return has nothing to put back.
        return;
    }
    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.TextOut(b.right - 7200, b.bottom + 500, MakeTranslatedText(6104, "Ort / Datum"));
    DrawLine(dc, b.right - 8100, b.bottom + 500, b.right - 6300, b.bottom + 500);
    dc.TextOut(b.right - 3000, b.bottom + 500, MakeTranslatedText(6105, "Name / Unterschrift"));
    DrawLine(dc, b.right - 5900, b.bottom + 500, b.right - 100, b.bottom + 500);
    dc.SelectFont(previousFont);
}

// Prints the text behind the "**" that PrintBallastSieveTable sets at the 0.5 sieve. It reads
// m_sieveTableBottom and m_besideTableBottom, which that method sets, so the table has to be drawn
// first.
void CDruckSeite::PrintUndersizeNotice(DeviceContext& dc)
{
    const Rect& note = m_layout.NoteRect;
    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    const std::string text = "** "
        + MakeTranslatedText(7266,
                             "Der Unterkorn (GS) Anteil ist >= 0,5 M.-%. Die Probe ist zusätzlich "
                             "abzuschlämmen und nach Abschnitt 5.1.4 der DBS 918 061 zu bewerten.");
    // The block wraps inside the page: 220 mm would be wider than the page itself.
    Rect box{note.left, note.top, std::min(note.left + 22000, note.right), note.top - 3000};
    // A sieve table of many rows reaches down to the note's place: the note then stands right
    // of the table, under the verdict there.
    if (m_sieveTableBottom != 0 && m_sieveTableBottom - 100 < note.top) {
        // A table ending at 9050 leaves a note at 9000 less than the distance of 100 asked for, so
        // the note moves. Its new top is 200 under the end of the text beside the table.
        const int top = m_besideTableBottom - 200;
        box = Rect{m_layout.BodyRect.left + 11550, top, note.right, top - 3000};
    }
    dc.DrawText(text, box, DrawTextFormat::Left | DrawTextFormat::WordBreak | DrawTextFormat::NoPrefix);
    dc.SelectFont(previousFont);
}

// The header comes first because its foot helps decide the chart's top, and the undersize notice
// last because its place depends on how far the table reached. Without passings the table, chart
// and sieving data are left out while the other blocks still print.
void CDruckSeite::PrintPageX(DeviceContext& dc)
{
    // The chart's top (its axis labels stand above it) keeps the distance it has from a header
    // of one line a value; a header whose values wrap moves it down, the chart's foot and all
    // under it stay.
    constexpr int kChartUnderHeader = 500;
    const int headerFoot = PrintBallastHeader(dc);
    if (!m_record->GetFieldPart(Fld::GradingResults, Grading::Passings).empty()) {
        m_chart.LoadFromRecord(m_record);
        PrintGradingTable(dc);
        Rect chart = m_layout.ChartRect;
        // The smaller y is the lower one: with a layout top of 20000, a header foot of 20300 moves
        // the chart's top down to 19800, while a foot of 20600 leaves it at 20000.
        chart.top = std::min(chart.top, headerFoot - kChartUnderHeader);
        m_chart.DrawBallastChart(dc, chart);
        PrintSievingData(dc, 0);
    }
    PrintBallastSummary(dc);
    PrintPlantStatement(dc);
    DrawBallastPageFrame(dc, m_pageRect);
    DrawRemarkBlock(dc, 1);
    DrawBallastSignatureBlock(dc);
    if (m_record->GetFieldPart(Fld::MaterialTexts, Marks::Undersize) == "1")
        PrintUndersizeNotice(dc);
}
