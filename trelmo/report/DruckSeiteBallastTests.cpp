// Page Y of a railway-ballast record: purity, crystallisation, water absorption and
// environmental compatibility.
#include "trelmo/report/DruckSeite.h"

#include "common/SizeText.h"
#include "common/StringTool.h"
#include "common/UnitText.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/platform/DeviceContext.h"
#include "common/StoredText.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcTextStateSaver.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/SectionParts.h"
#include "trelmo/report/StoredProgramText.h"

namespace {

// "ja" for "1", "nein" for "2", nothing otherwise.
std::string JaNein(const std::string& flag)
{
    if (flag == "1")
        return MakeTranslatedText(6000, "ja");
    if (flag == "2")
        return MakeTranslatedText(6001, "nein");
    return std::string();
}

} // namespace

// All positions hang from the anchor, the upper left corner of the table; subtracting from y moves
// down the page, and 100 units are 1 mm. The font in use is read before anything is drawn and
// selected again as the last step, so an early return added in between would leave the caller with
// one of the page's own fonts.
void CDruckSeite::PrintPurity(DeviceContext& dc)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::BallastPurity, n); };
    const int x = m_layout.PageYAnchor2.x;
    const int y = m_layout.PageYAnchor2.y;
    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(x, y + 501, MakeTranslatedText(6298, "Reinheit/Gesteinsbeschaffenheit"));
    dc.SelectFont(m_fonts.Times310);
    std::string verdict;
    // A stored value other than "1" or "0" leaves the verdict text empty, so a sample without a
    // judgement gets neither sentence.
    if (part(PurityPart::Verdict) == "1")
        verdict = MakeTranslatedText(6299, "Die Reinheit / Gesteinsbeschaffenheit der Probe ist bedingungsgemäß.");
    else if (part(PurityPart::Verdict) == "0")
        verdict =
            MakeTranslatedText(6310, "Die Reinheit / Gesteinsbeschaffenheit der Probe ist nicht bedingungsgemäß.");
    DrawVerdictLine(dc, x, y - 5370, verdict);

    DrawLine(dc, x, y, x + 14000, y);
    DrawLine(dc, x, y - 450, x + 14000, y - 450);
    DrawLine(dc, x, y - 4920, x + 16300, y - 4920);
    DrawLine(dc, x + 10000, y - 5320, x + 16300, y - 5320);
    DrawLine(dc, x, y, x, y - 4920);
    // The left rule stops at the sum line, y - 4920, while these go on to y - 5320: the sum row,
    // 400 high, exists only under the value columns and the limit's cell, and its label stands
    // outside the frame.
    for (int cx : {x + 10000, x + 12000, x + 14000})
        DrawLine(dc, cx, y, cx, y - 5320);
    DrawLine(dc, x + 16300, y - 4920, x + 16300, y - 5320);

    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(x + 100, y - 50, MakeTranslatedText(6311, "Bestandteile"));
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    TextOutCentredFitted(dc, x + 10000, x + 12000, y - 50, MakeTranslatedText(6312, "Anteil [g]"));
    TextOutCentredFitted(dc, x + 12000, x + 14000, y - 50, MakeTranslatedText(6313, "Anteil [M.-%]"));
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.TextOut(x + 9950, y - 4940, MakeTranslatedText(6314, "Summe:"));

    // The limit stays inside its cell: a longer (translated) line takes smaller fonts.
    const std::string lead = MakeTranslatedText(6315, "Soll:  ");
    // The code point U+00A3 is the pound sign in an ordinary text face, so this piece has to be
    // measured and drawn with the symbol font selected.
    const std::string lessOrEqual = "\xC2\xA3"; // the Symbol face's "≤"
    const std::string limit = " " + MakeTranslatedText(6316, "1.0 M.-%");
    Font text = m_fonts.Times310;
    Font symbol = m_fonts.Symbol330;
    dc.SelectFont(text);
    // A text extent depends on the selected font, so the words and the sign are measured apart,
    // each under the font that later draws it, and then added up.
    int width = dc.GetTextExtent(lead + limit).cx;
    dc.SelectFont(symbol);
    width += dc.GetTextExtent(lessOrEqual).cx;
    // The limit's cell runs from x + 14000 to x + 16300; 100 units are kept free on either side,
    // which leaves 2100.
    const int room = 2300 - 200;
    if (width > room) {
        for (Font* font : {&text, &symbol}) {
            // Multiplying before dividing keeps the integer factor from dropping to zero: at a
            // width of 2800, a height of 320 becomes 320 * 2100 / 2800 = 240. Both fonts shrink by
            // the same ratio, so words and sign still match, and only the local copies change, not
            // the fonts in m_fonts.
            font->height = font->height * room / width;
            font->width = font->width * room / width;
        }
    }
    // With UpdateCP set, TextOut ignores its coordinates and starts at the current position, which
    // it then moves to the end of the text. MoveTo must therefore come first, and the three pieces
    // must be drawn in reading order.
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top | TextAlign::UpdateCP);
    dc.MoveTo(x + 14100, y - 4940);
    dc.SelectFont(text);
    dc.TextOut(0, 0, lead);
    dc.SelectFont(symbol);
    dc.TextOut(0, 0, lessOrEqual);
    dc.SelectFont(text);
    dc.TextOut(0, 0, limit);

    dc.SelectFont(m_fonts.Courier330);
    // The line's position comes from k, not from a count of drawn rows, so a part without a name
    // leaves a blank line and its mass and share are not printed. Row 2 stands at y - 500 - 620 =
    // y - 1120. The pitch of 310 leaves room for fourteen rows above the sum line: row 13 starts
    // at y - 4530.
    for (int k = 0; k < PurityPart::RowCount; ++k) {
        const std::string name = StoredProgramText::Choice(part(PurityPart::Name(k)), kPurityPresets);
        if (name.empty())
            continue;
        const int row = y - 500 - 310 * k;
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(x + 100, row, name);
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        dc.TextOut(x + 11500, row, part(PurityPart::Mass(k)));
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        TextOutCentredBetween(dc, x + 12000, x + 14000, row, part(PurityPart::Share(k)));
    }
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    // The totals are read from the record and not added up here, so they show the stored figures
    // even where a row above was skipped.
    TextOutCentredBetween(dc, x + 10000, x + 12000, y - 4920, part(PurityPart::TotalMass));
    TextOutCentredBetween(dc, x + 12000, x + 14000, y - 4920, part(PurityPart::TotalShare));
    dc.SelectFont(previousFont);
}

void CDruckSeite::PrintCrystallisation(DeviceContext& dc)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::FlowOrCrystal, n); };
    // Without an overall flag the method leaves before it touches the device context, so neither
    // heading nor frame appears. Any other value draws the whole table, and only "1" and "0" add a
    // verdict to it.
    if (part(CrystalPart::OverallFlag).empty())
        return;
    const int x = m_layout.PageYAnchor5.x;
    const int y = m_layout.PageYAnchor5.y;
    // Lower edge of the head, which is 1100 high. The three result rows are placed from here, 320
    // apart, in a body 1060 high.
    const int yb = y - 1100;
    // Column c lies between edges[c] and edges[c + 1], so these seven edges make the columns 0 to
    // 5 that centred takes.
    const int edges[] = {x, x + 2600, x + 4300, x + 6000, x + 7700, x + 9500, x + 11300};
    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();

    // Baseline alignment sets the large heading and the smaller salt text on one line although
    // their fonts differ in height. Top alignment is chosen again before the verdict and the table
    // texts.
    dc.SetTextAlign(TextAlign::Left | TextAlign::Baseline);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(x, y + 100, MakeTranslatedText(6321, "Kristallisation"));
    if (!part(CrystalPart::SaltText).empty()) {
        dc.SelectFont(m_fonts.Times310);
        dc.TextOut(x + 2600, y + 100,
                   MakeTranslatedText(6322, "mit ")
                       + StoredProgramText::Choice(part(CrystalPart::SaltText), {kTextSaltSodium, kTextSaltMagnesium}));
    }
    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    std::string verdict;
    if (part(CrystalPart::OverallFlag) == "1")
        verdict = MakeTranslatedText(6323, "Der Kristallisationsversuch ist bedingungsgemäß.");
    else if (part(CrystalPart::OverallFlag) == "0")
        verdict = MakeTranslatedText(6324, "Der Kristallisationsversuch ist nicht bedingungsgemäß.");
    DrawVerdictLine(dc, x, y - 2260, verdict);

    for (int ly : {y, yb, yb - 1060})
        DrawLine(dc, x, ly, x + 11300, ly);
    // The rule between the two share columns begins only at yb + 250, which is y - 850, to stay
    // out of the head that spans edges 3 to 5.
    for (int cx : edges)
        DrawLine(dc, cx, cx == x + 7700 ? yb + 250 : y, cx, yb - 1060);

    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    auto centred = [&](int c, int line, const std::string& text) {
        TextOutCentredBetween(dc, edges[c], edges[c + 1], line, text);
    };
    centred(0, y - 100, MakeTranslatedText(6325, "Kornklasse"));
    centred(0, y - 380, MakeTranslatedText(6326, "Quadratloch"));
    centred(0, y - 660, "[mm]");
    centred(1, y - 100, MakeTranslatedText(6178, "Einwaage"));
    centred(1, y - 660, "[g]");
    centred(2, y - 100, MakeTranslatedText(6328, "Rückwaage"));
    centred(2, y - 660, "[g]");
    TextOutCentredBetween(dc, edges[3], edges[5], y - 100, MakeTranslatedText(6329, "Anteil < 22,4 mm"));
    centred(3, y - 660, "[g]");
    centred(4, y - 660, UnitText("[M.-%]", true));
    centred(5, y - 100, MakeTranslatedText(6284, "Soll"));
    centred(5, y - 380, SizeText("<= 3,0 %", true));
    centred(5, y - 660, MakeTranslatedText(6331, "erfüllt?"));
    centred(0, yb - 40, "40 - 50");
    centred(0, yb - 360, SizeText("31,5 - 40", true));
    centred(0, yb - 680, MakeTranslatedText(6332, "Gesamtergebnis"));

    const int rowY[] = {yb - 40, yb - 360, yb - 680};
    const int firstPart[] = {CrystalPart::Class40to50, CrystalPart::Class31to40, CrystalPart::Sum};
    const int valueX[] = {x + 4100, x + 5800, x + 7500, x + 9200};
    dc.SelectFont(m_fonts.Courier330);
    for (int row = 0; row < 3; ++row) {
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        // Each group stores its four values one after another from Before on, in column order.
        // They are right-aligned in columns 1 to 4: the first ends at x + 4100, 200 left of the
        // rule at x + 4300.
        for (int v = 0; v < 4; ++v)
            dc.TextOut(valueX[v], rowY[row], part(firstPart[row] + CrystalPart::Before + v));
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        centred(5, rowY[row],
                part(firstPart[row] + CrystalPart::Flag) == "1" ? MakeTranslatedText(6000, "ja")
                                                                : MakeTranslatedText(6001, "nein"));
    }
    dc.SelectFont(previousFont);
}

void CDruckSeite::PrintWaterAbsorption(DeviceContext& dc)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::Water, n); };
    const int x = m_layout.PageYAnchor4.x;
    const int y = m_layout.PageYAnchor4.y;
    // Lower edge of the head: the head texts are placed upwards from it, the stones and the mean
    // row downwards.
    const int yh = y - 1100;
    const int c[] = {x, x + 800, x + 2600, x + 4400, x + 5900, x + 7100, x + 8500, x + 16500};
    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();

    for (int ly : {y, yh, yh - 4930})
        DrawLine(dc, c[0], ly, c[7], ly);
    DrawLine(dc, c[4], yh - 5330, c[6], yh - 5330);
    for (int i : {0, 1, 2, 3, 7})
        DrawLine(dc, c[i], y, c[i], yh - 4930);
    for (int i : {5, 6})
        DrawLine(dc, c[i], y, c[i], yh - 5330);
    // Edges 4 to 6 reach 400 below the frame to enclose the mean percentage and its answer. Edge 4
    // also starts lower than the others, at yh + 350, because the head above it spans edges 3 to
    // 5.
    DrawLine(dc, c[4], yh + 350, c[4], yh - 5330);

    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    auto centred = [&](int i, int j, int line, const std::string& text) {
        TextOutCentredBetween(dc, c[i], c[j], line, text);
    };
    centred(0, 1, yh + 700, MakeTranslatedText(6287, "Stein-"));
    centred(0, 1, yh + 400, MakeTranslatedText(6288, "Nr."));
    centred(1, 2, yh + 700, MakeTranslatedText(6289, "G-trocken"));
    centred(1, 2, yh + 400, "[g]");
    centred(2, 3, yh + 700, MakeTranslatedText(6290, "G-feucht"));
    centred(2, 3, yh + 400, "[g]");
    centred(3, 5, yh + 700, MakeTranslatedText(5015, "Wasseraufnahme"));
    centred(3, 4, yh + 400, "[g]");
    centred(4, 5, yh + 400, "[%]");
    centred(5, 6, yh + 1000, MakeTranslatedText(6291, "Soll"));
    centred(5, 6, yh + 700, part(WaterParts::Required) + " %");
    centred(5, 6, yh + 400, MakeTranslatedText(6292, "erfüllt?"));
    centred(6, 7, yh + 700, MakeTranslatedText(6293, "Bemerkungen"));

    dc.SelectFont(m_fonts.Courier330);
    for (int i = 0; i < WaterParts::Stones; ++i) {
        // One record part holds a whole stone, and its cells are split a second time at '@'. The
        // lambda refers to this iteration's string and must not be kept beyond it.
        const std::string stone = part(WaterParts::FirstStone + i);
        auto value = [&stone](int k) { return CStringTool::GetField(stone, '@', k); };
        // Stones without data keep their line as well. The body has room for fifteen lines: the
        // one for i = 14 starts at yh - 4580, and the frame ends at yh - 4930.
        const int row = yh - 100 - 320 * i;
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
        dc.TextOut(c[1] - 100, row, value(StoneCell::Number));
        // This offset and the c[3] + 1400 below give the same inset of 100 as the other numbers: x
        // + 800 + 1700 is x + 2500, 100 left of c[2], and x + 4400 + 1400 is x + 5800, 100 left of
        // c[4].
        dc.TextOut(c[1] + 1700, row, value(StoneCell::Dry));
        dc.TextOut(c[3] - 100, row, value(StoneCell::Wet));
        dc.TextOut(c[3] + 1400, row, value(StoneCell::WaterGrams));
        dc.TextOut(c[5] - 100, row, value(StoneCell::WaterPercent));
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        centred(5, 6, row, JaNein(value(StoneCell::Fulfilled)));
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(c[6] + 100, row, value(StoneCell::Remark));
    }
    dc.SelectFont(m_fonts.Times310);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.TextOut(c[3] + 1450, yh - 4930, MakeTranslatedText(6294, "Mittelwert:"));
    dc.SelectFont(m_fonts.Courier330);
    // Ends at x + 7000, 100 left of c[5], so the mean lines up with the stones' percentages above
    // it.
    dc.TextOut(c[3] + 2600, yh - 4930, part(WaterParts::Mean));
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    centred(5, 6, yh - 4930, JaNein(part(WaterParts::MeanFulfilled)));

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(x, y + 501, MakeTranslatedText(5015, "Wasseraufnahme"));
    // The verdict follows the test's status: an untested or unevaluated test (nothing stored,
    // or no requirement) must not read as conforming.
    const std::string list = m_record->GetTestList();
    std::string verdict;
    // Failure wins: if Failed is "1", the negative sentence is chosen even when the list carries
    // status 8. Test name and brackets belong to the search text, so the status of another test,
    // or a longer number such as 80, does not match.
    if (part(WaterParts::Failed) == "1" || list.find("[VA_GS_WASSER:9]") != std::string::npos)
        verdict = MakeTranslatedText(6296, "Die Wasseraufnahme ist nicht bedingungsgemäß.");
    else if (list.find("[VA_GS_WASSER:8]") != std::string::npos)
        verdict = MakeTranslatedText(6297, "Die Wasseraufnahme ist bedingungsgemäß.");
    dc.SelectFont(m_fonts.Times310);
    DrawVerdictLine(dc, x, yh - 5430, verdict);
    dc.SelectFont(previousFont);
}

void CDruckSeite::PrintEnvironmentalCompatibility(DeviceContext& dc)
{
    auto part = [this](int n) { return m_record->GetFieldPart(Fld::Environment, n); };
    const int x = m_layout.PageYAnchor3.x;
    const int y = m_layout.PageYAnchor3.y;
    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times420);
    dc.TextOut(x, y + 550, MakeTranslatedText(6333, "Umweltverträglichkeit"));
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(x + 500, y, MakeTranslatedText(6334, "Organoleptische Prüfung:"));

    // A sentence in pieces; the inserted words stand out in bold, set off by blanks.
    auto sentence = [&](int lineY, const std::vector<std::pair<bool, std::string>>& pieces) {
        // The current position survives the font changes, so each piece starts where the one
        // before it ended. An empty piece draws nothing and moves nothing, and the sentence closes
        // up without a gap.
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top | TextAlign::UpdateCP);
        dc.MoveTo(x + 500, lineY);
        for (const auto& [bold, text] : pieces) {
            dc.SelectFont(bold ? m_fonts.Times310Bold : m_fonts.Times310);
            dc.TextOut(0, 0, text);
        }
    };
    // The digit "1" does not mean the same in the three parts. For colour and smell it inserts the
    // negation that reports no finding; for incrustation it inserts the one that reports a
    // finding. With "1" in all three, the text says "keine auffällige Farbe", "keinen auffälligen
    // Geruch" and "nicht frei von Verkrustungen".
    const std::string none =
        part(EnvironmentPart::Colour) == "1" ? "   " + MakeTranslatedText(6336, "keine   ") : std::string();
    const std::string noSmell =
        part(EnvironmentPart::Smell) == "1" ? "   " + MakeTranslatedText(6338, "keinen   ") : std::string();
    const std::string notFree =
        part(EnvironmentPart::Incrustation) == "1" ? "   " + MakeTranslatedText(6341, "nicht   ") : std::string();
    sentence(y - 420,
             {{false, MakeTranslatedText(6335, "Die Probe weist ")},
              {true, none},
              {false, MakeTranslatedText(6337, "auffällige Farbe, ")},
              {true, noSmell},
              {false, MakeTranslatedText(6339, "auffälligen Geruch auf.")}});
    sentence(y - 790,
             {{false, MakeTranslatedText(6340, "Sie ist ")},
              {true, notFree},
              {false, MakeTranslatedText(6342, "frei von Verkrustungen.")}});

    // Drops UpdateCP again; otherwise the coordinates below would be ignored and the pH line would
    // run on behind the last sentence.
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(x + 500, y - 1210, MakeTranslatedText(6343, "pH-Wert:"));
    dc.TextOut(x + 3500, y - 1210, MakeTranslatedText(6344, "elektrische Leitfähigkeit µS/cm:"));
    dc.SelectFont(m_fonts.Courier330);
    dc.TextOut(x + 1800, y - 1210, part(EnvironmentPart::Ph));
    dc.TextOut(x + 7400, y - 1210, part(EnvironmentPart::Conductivity));

    dc.SelectFont(m_fonts.Times310);
    std::string verdict;
    // Here "1" selects the negative sentence and "0" the positive one, the reverse of the verdicts
    // in PrintPurity and PrintCrystallisation.
    if (part(EnvironmentPart::Verdict) == "1")
        verdict = MakeTranslatedText(6345, "Die Umweltverträglichkeit ist nicht bedingungsgemäß.");
    else if (part(EnvironmentPart::Verdict) == "0")
        verdict = MakeTranslatedText(6346, "Die Umweltverträglichkeit ist bedingungsgemäß.");
    DrawVerdictLine(dc, x, y - 1760, verdict);
    dc.SelectFont(previousFont);
}
