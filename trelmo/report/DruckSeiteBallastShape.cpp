// Page Y of a railway-ballast record: the order of its sections, and the particle shape,
// flakiness and long-grain tables.
#include "trelmo/report/DruckSeite.h"

#include "common/SizeText.h"
#include "common/UnitText.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/ShapeValueParts.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcTextStateSaver.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/SectionParts.h"
#include "trelmo/report/ReportTextIds.h"

namespace {

// The verdict text of a section's status part: "1" conforms, "2" does not, else none.
std::string VerdictOf(int yesId, const char* yes, int noId, const char* no, const std::string& status)
{
    if (status == "1")
        return MakeTranslatedText(yesId, yes);
    if (status == "2")
        return MakeTranslatedText(noId, no);
    // An empty or unknown status ends here, and the caller hands the empty text on to
    // DrawVerdictLine.
    return std::string();
}

} // namespace

// Purity, both shape tables and the long grains print for each record. The rest depends on
// IsGleisschotterNeu, which chooses water absorption with crystallisation or else environmental
// compatibility, so those two groups do not meet on one page.
void CDruckSeite::PrintBallastTestPage(DeviceContext& dc)
{
    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    PrintPurity(dc);
    PrintShapeIndex(dc, true);
    PrintShapeIndex(dc, false);
    PrintLongGrains(dc);
    if (m_record->IsGleisschotterNeu()) {
        PrintWaterAbsorption(dc);
        PrintCrystallisation(dc);
    } else {
        PrintEnvironmentalCompatibility(dc);
    }
    dc.SelectFont(previousFont);
}

// Draws the particle shape table (shape true) or the flakiness table from one set of edges. Both
// fields are read with the same BallastShare part numbers, so their stored layouts have to stay
// alike. The values are printed as stored; nothing is calculated from them here.
void CDruckSeite::PrintShapeIndex(DeviceContext& dc, bool shape)
{
    const int field = shape ? Fld::ParticleShape : Fld::Flakiness;
    auto part = [this, field](int n) { return m_record->GetFieldPart(field, n); };
    const Point origin = shape ? m_layout.ShapeOrigin : m_layout.FlakinessOrigin;
    const int x = origin.x;
    const int t = origin.y;
    const int c0 = x;
    const int c1 = x + 1800;
    // The shape table has no slot-width column, so c2 falls on c1 and that column has no width.
    // The tables come out 7100 and 9100 wide.
    const int c2 = shape ? c1 : c1 + 1700;
    const int c3 = c2 + (shape ? 2100 : 2000);
    const int c4 = c3 + (shape ? 2100 : 2500);
    const int c5 = c4 + 1100;
    // The flakiness head has four lines of text, the last one starting 860 under the top, and gets
    // 1280; the shape head has three and gets 1000.
    const int yh = shape ? t - 1000 : t - 1280;
    const int y1 = yh - 710;
    // Of these 1280, 380 are the sum row and 900 hold the share and formula lines. With t = 0 the
    // shape table ends at -1000 - 710 - 1280 = -2990.
    const int y2 = y1 - 1280;

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    for (int y : {t, y1 - 380, y2})
        DrawLine(dc, c0, y, c5, y);
    // These lines stop at c4, so the last column stays one tall cell beside the head, the size
    // rows and the sum row.
    for (int y : {yh, y1})
        DrawLine(dc, c0, y, c4, y);
    for (int cx : {c0, c4, c5})
        DrawLine(dc, cx, t, cx, y2);
    // The inner columns end under the sum row, which leaves the share and formula lines free from
    // c0 to c4. In the shape table c1 and c2 draw the same line twice.
    for (int cx : {c1, c2, c3})
        DrawLine(dc, cx, t, cx, y1 - 380);

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(x, t + 501,
               shape ? MakeTranslatedText(6363, "Bestimmung der Kornformkennzahl")
                     : MakeTranslatedText(6364, "Bestimmung der Plattigkeitskennzahl"));
    dc.SelectFont(m_fonts.Times310);
    const std::string verdict = shape
        ? VerdictOf(6365, "Die Kornformkennzahl ist bedingungsgemäß.", 6367,
                    "Die Kornformkennzahl ist nicht bedingungsgemäß.", part(BallastShare::Mark))
        : VerdictOf(6366, "Die Plattigkeitskennzahl ist bedingungsgemäß.", 6368,
                    "Die Plattigkeitskennzahl ist nicht bedingungsgemäß.", part(BallastShare::Mark));
    DrawVerdictLine(dc, x, y2 - 100, verdict);

    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    const int lines[] = {t - 20, t - 300, t - 580, t - 860};
    auto heading = [&](int left, int right, const std::vector<std::string>& texts) {
        // The limit of four guards lines[], which has four places; further texts would be dropped.
        for (std::size_t i = 0; i < texts.size() && i < 4; ++i)
            TextOutCentredFitted(dc, left, right, lines[i], texts[i]);
    };
    const std::string required = MakeTranslatedText(kTextShapeRequired, "Soll");
    if (shape) {
        heading(c0, c1, {MakeTranslatedText(6369, "Kornklasse"), MakeTranslatedText(6370, "Quadratloch"), "[mm]"});
        heading(c2, c3, {MakeTranslatedText(6374, "Gesamtgewicht"), MakeTranslatedText(6375, "der Körner"), "[g]"});
        heading(c3, c4, {MakeTranslatedText(6376, "Gewicht der"), MakeTranslatedText(6378, "Körner  > 3:1"), "[g]"});
    } else {
        heading(c0, c1, {MakeTranslatedText(6369, "Kornklasse"), MakeTranslatedText(6370, "Quadratloch"), "", "[mm]"});
        heading(c1, c2,
                {MakeTranslatedText(6371, "Nenn-"), MakeTranslatedText(6372, "Schlitzweite"),
                 MakeTranslatedText(6373, "des Stabsiebs"), "[mm]"});
        heading(c2, c3, {MakeTranslatedText(6374, "Gesamtgewicht"), MakeTranslatedText(6375, "der Körner"), "", "[g]"});
        heading(c3, c4,
                {MakeTranslatedText(6377, "Gewicht der Körner"), MakeTranslatedText(6379, "Siebung mit"),
                 MakeTranslatedText(6380, "Stabsieben"), "[g]"});
    }
    heading(c4, c5, {required, UnitText("[M.-%]", true)});
    // Stands in the lower part of the last column, between y1 - 380 and y2, about level with the
    // formula line.
    TextOutCentredBetween(dc, c4, c5, y1 - 860, part(BallastShare::Display));
    TextOutCentredBetween(dc, c0, c1, yh - 40, "40 - 50");
    TextOutCentredBetween(dc, c0, c1, yh - 370, SizeText("31,5 - 40", true));
    TextOutCentredBetween(dc, c0, c1, y1 - 40, MakeTranslatedText(6382, "Summe"));
    if (!shape) {
        TextOutCentredBetween(dc, c1, c2, yh - 40, "25");
        TextOutCentredBetween(dc, c1, c2, yh - 370, "20");
    }
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    // These letters name the sums for the formula line below: B/A*100 in the shape table, D/C*100
    // in the flakiness table.
    dc.TextOut(c2 + 100, y1 - 20, shape ? "A=" : "C=");
    dc.TextOut(c3 + 100, y1 - 20, shape ? "B=" : "D=");
    dc.TextOut(x + 100, y1 - 450,
               shape ? MakeTranslatedText(6383, "Anteil der Körner mit l:d > 3:1")
                     : MakeTranslatedText(6384, "Plattigkeitskennzahl Fl:"));

    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SelectFont(m_fonts.Courier330);
    // Values end 200 before their column's right edge. The offsets 10 and 340 repeat the 330 step
    // of the row labels at 40 and 370, so the two pairs have to change together.
    dc.TextOut(c3 - 200, yh - 10, part(BallastShare::Total4050));
    dc.TextOut(c4 - 200, yh - 10, part(BallastShare::Sub4050));
    dc.TextOut(c3 - 200, yh - 340, part(BallastShare::Total3140));
    dc.TextOut(c4 - 200, yh - 340, part(BallastShare::Sub3140));
    dc.TextOut(c3 - 200, y1 - 10, part(BallastShare::TotalSum));
    dc.TextOut(c4 - 200, y1 - 10, part(BallastShare::SubSum));

    // The formula line: texts and stored values one after the other.
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top | TextAlign::UpdateCP);
    // With UpdateCP, text starts at the current position and moves it behind itself, so this
    // MoveTo sets where the formula line begins.
    dc.MoveTo(x + 100, y1 - 820);
    // The flag tells stored values (true) from fixed text and picks the font. With a part of 120,
    // a total of 1500 and a stored share of 8, the shape line reads "B/A*100 = 120/1500 = 8 M.-%".
    // The share is taken from the record and is not checked against the two sums.
    const std::pair<bool, std::string> pieces[] = {
        {false, shape ? "B/A*100 = " : "FL = D/C*100 = "},
        {true, part(BallastShare::SubSum)},
        {false, "/"},
        {true, part(BallastShare::TotalSum)},
        {false, " = "},
        {true, part(BallastShare::Share)},
        {false, MakeTranslatedText(6385, " M.-%")},
    };
    for (const auto& [value, text] : pieces) {
        dc.SelectFont(value ? m_fonts.Courier330 : m_fonts.Times310);
        // The 0, 0 has no effect under UpdateCP; the pieces join up whatever width their fonts
        // give them.
        dc.TextOut(0, 0, text);
    }
    dc.SelectFont(previousFont);
}

void CDruckSeite::PrintLongGrains(DeviceContext& dc)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::Over100mm, n); };
    const int x = m_layout.PageYAnchor1.x;
    const int y = m_layout.PageYAnchor1.y;
    // Column edges: two columns of 2800 and one of 1800 for the required value, 7400 together,
    // which is also the length of the level lines below.
    const int cols[] = {x, x + 2800, x + 5600, x + 7400};

    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    // The head is 1100 high and the single value row 500.
    for (int ly : {y, y - 1100, y - 1600})
        DrawLine(dc, x, ly, x + 7400, ly);
    for (int cx : cols)
        DrawLine(dc, cx, y, cx, y - 1600);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(x, y + 501, MakeTranslatedText(6347, "Bestimmung der Körner mit einer Länge > 100 mm"));

    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    TextOutCentredBetween(dc, cols[0], cols[1], y - 100, MakeTranslatedText(6350, "Körner länger"));
    TextOutCentredBetween(dc, cols[0], cols[1], y - 380, MakeTranslatedText(6351, "als 100 mm"));
    TextOutCentredBetween(dc, cols[0], cols[1], y - 660, "[g]");
    TextOutCentredBetween(dc, cols[1], cols[2], y - 100, MakeTranslatedText(6352, "Anteil der Körner"));
    TextOutCentredBetween(dc, cols[1], cols[2], y - 380, MakeTranslatedText(6353, "länger als 100 mm"));
    TextOutCentredBetween(dc, cols[1], cols[2], y - 660, UnitText("[M.-%]", true));
    TextOutCentredBetween(dc, cols[2], cols[3], y - 100, MakeTranslatedText(6354, "Soll"));
    TextOutCentredBetween(dc, cols[2], cols[3], y - 380, UnitText("[M.-%]", true));
    dc.SelectFont(m_fonts.Courier330);
    // The values start 90 under the head's lower line at y - 1100, inside the value row.
    TextOutCentredBetween(dc, cols[0], cols[1], y - 1190, part(Over100Part::Mass));
    TextOutCentredBetween(dc, cols[1], cols[2], y - 1190, part(Over100Part::Share));
    TextOutCentredBetween(dc, cols[2], cols[3], y - 1190, part(Over100Part::Display));

    dc.SelectFont(m_fonts.Times310);
    // The cells above were centred on their columns; the verdict starts at x, so left alignment is
    // set again.
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    DrawVerdictLine(dc, x, y - 1700,
                    VerdictOf(6348, "Der Anteil der Körner > 100 mm Länge ist bedingungsgemäß.", 6349,
                              "Der Anteil der Körner > 100 mm Länge ist nicht bedingungsgemäß.",
                              part(Over100Part::Evaluation)));
    dc.SelectFont(previousFont);
}
