// The sample masses of the sieving and the characteristic values of the grading.
#include "trelmo/report/DruckSeite.h"

#include "common/StringTool.h"
#include "common/UnitText.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/StoredProgramText.h"

namespace {

// A dry ballast mass such as "12000.0" prints as "12000  ": the digits end where the
// decimals would have ended.
bool HasPointZero(const std::string& text)
{
    // The search begins at the second character, so a text that is just ".0" does not count.
    return text.size() > 1 && text.find(".0", 1) != std::string::npos;
}

void DropDecimals(std::string& text)
{
    // Relies on the text having at least two characters, which HasPointZero has established for
    // each value before PrintSievingData calls this.
    text = text.substr(0, text.size() - 2) + "  ";
}

} // namespace

// A y other than 0 moves the stored origin, while 0 prints at the stored one. For a washed sieving
// this also moves the origins of the characteristic values and the result table, so it has to run
// before those sections when they are to start from their stored positions.
int CDruckSeite::PrintSievingData(DeviceContext& dc, int y)
{
    std::string mass = m_record->GetFieldPart(Fld::GradingResults, Grading::SampleMass);
    Point& origin = m_layout.SievingDataOrigin;
    if (y != 0)
        origin.y = y;
    const bool washed = m_record->IsWashedSieving();
    const bool ballast = m_record->IsGleisschotterTest();
    int gap = 1500;
    std::string before;
    std::string loss;
    if (washed) {
        origin.x = m_layout.CharacteristicsOrigin.x;
        gap = 2900;
        // The blocks below follow from this one: an origin.y of 10000 puts the characteristic
        // values at 8560 and the result table at 5360. This happens even if the block itself is
        // not printed on this sheet.
        m_layout.CharacteristicsOrigin.y = origin.y - 1440;
        m_layout.ResultTableOrigin.y = m_layout.CharacteristicsOrigin.y - 3200;
        if (ballast) {
            // The shift does not add up over repeated calls, since origin.x was just set afresh
            // from the characteristic values' origin.
            origin.x += 1000;
            gap = 1300;
        }
    } else {
        before = m_record->GetFieldPart(Fld::GradingResults, Grading::MassBefore);
        loss = m_record->GetFieldPart(Fld::GradingResults, Grading::Loss);
        // The decimals go only if all three masses qualify, so the column never mixes both forms.
        // An empty mass before sieving fails the test and leaves the sample mass as stored.
        if (ballast && HasPointZero(mass) && HasPointZero(before) && HasPointZero(loss)) {
            DropDecimals(mass);
            DropDecimals(before);
            DropDecimals(loss);
        }
    }

    const int x = origin.x;
    const int xv = x + gap;
    const int y0 = origin.y;
    // The block stands whole on one sheet: on this one, or on the next when it does not fit.
    const int rows = SievingDataRows();
    // The last row starts 320 * (rows - 1) below the first and needs 330 for its text: four rows
    // reach down to y0 - 1290.
    if (!m_space.HasItems(PageSpace::SievingData, 1)
        || !m_space.Place(PageSpace::SievingData, 0, y0 - 320 * (rows - 1) - 330))
        return y0 + 400;
    DcStateSaver saver(dc, BkMode::Transparent);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    // Railway ballast washed: the labels start right of the sieve table and the values end at
    // the page's edge, so that neither runs over the table; a label too long for the room
    // between takes a smaller font.
    const bool besideTable = washed && ballast;
    const int labelX = m_layout.BodyRect.left + 11550;
    const int valueX = m_pageRect.right - 100;
    auto row = [&](int rowY, const std::string& label, const std::string& value) {
        if (!besideTable) {
            dc.SelectFont(m_fonts.Times310);
            dc.TextOut(x, rowY, label);
            dc.SelectFont(m_fonts.Courier330);
            dc.TextOut(xv, rowY, value);
            return;
        }
        dc.SelectFont(m_fonts.Courier330);
        // The value is measured while its own font is selected; the label gets what remains after
        // a gap of 150.
        const int room = valueX - dc.GetTextExtent(value).cx - 150 - labelX;
        dc.TextOut(valueX, rowY, value);
        dc.SelectFont(m_fonts.Times310);
        if (dc.GetTextExtent(label).cx > room)
            dc.SelectFont(m_fonts.Times250);
        dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        dc.TextOut(labelX, rowY, label);
        // Back to right alignment, which the next row's value relies on.
        dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    };
    int result = 0;
    auto options = [this](int part) { return m_record->GetFieldPart(Fld::SievingOptions, part); };
    if (washed) {
        row(y0,
            MakeTranslatedText(6122, "getr. Probe M1 vor dem Auswaschen") + " [g]:", options(Sieving::WashedBefore));
        row(y0 - 320,
            MakeTranslatedText(6123, "getr. Probe M2 nach dem Auswaschen") + " [g]:", options(Sieving::WashedAfter));
        row(y0 - 640, MakeTranslatedText(6124, "Siebverlust") + UnitText(" [M.-%]:", true),
            options(Sieving::LossPercent));
        row(y0 - 960, MakeTranslatedText(6125, "Feinanteil") + UnitText(" f [M.-%]:", true), options(Sieving::Fines));
        // The returned position is not the lower edge of the block in each case: here it lies 80
        // below the last row, in the two branches below 320 above it.
        result = y0 - 1040;
    } else if (before.empty()) {
        row(y0, MakeTranslatedText(6130, "Probemenge") + " [g]:", mass);
        result = y0 + 320;
    } else {
        row(y0, MakeTranslatedText(6131, "Probe vor Siebung") + " [g]:", before);
        row(y0 - 320, MakeTranslatedText(6132, "Siebverlust") + " [g]:", loss);
        row(y0 - 640, MakeTranslatedText(6133, "Probe nach Siebung") + " [g]:", mass);
        result = y0 - 320;
    }
    saver.Restore();
    return result;
}

// Has to agree with the number of rows PrintSievingData draws in each of its branches, because the
// space it reserves is computed from this.
int CDruckSeite::SievingDataRows() const
{
    if (m_record->IsWashedSieving())
        return 4;
    return m_record->GetFieldPart(Fld::GradingResults, Grading::MassBefore).empty() ? 1 : 3;
}

int CDruckSeite::PrintCharacteristicValues(DeviceContext& dc, int y)
{
    const std::string list = m_record->GetFieldPart(Fld::GradingResults, Grading::Characteristics);
    const std::string uSentence =
        StoredProgramText::RequirementNote(m_record->GetFieldPart(Fld::GradingResults, Grading::CharacteristicNote));
    if (y != 0)
        m_layout.CharacteristicsOrigin.y = y;
    const int x = m_layout.CharacteristicsOrigin.x;
    y = m_layout.CharacteristicsOrigin.y;
    DcStateSaver saver(dc, BkMode::Transparent);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    // The list alternates label and value, so "A@1@B@2" holds two items. The first empty label
    // ends the count, and whatever follows it is not printed.
    int count = 0;
    while (!CStringTool::GetField(list, '@', 2 * count).empty())
        ++count;
    // Starts at the first item not yet printed on an earlier sheet.
    for (int item = m_space.First(PageSpace::Characteristics); item < count; ++item) {
        const std::string label = CStringTool::GetField(list, '@', 2 * item);
        // The sentence belongs to the value whose label starts with "U " and takes a line of its
        // own, which the space check must include.
        const bool note = label.compare(0, 2, "U ") == 0 && !uSentence.empty();
        // A value that does not fit goes on on the next sheet, with those after it.
        if (!m_space.Place(PageSpace::Characteristics, item, y - (note ? 320 : 0) - 330))
            break;
        dc.SelectFont(m_fonts.Times310);
        dc.TextOut(x, y, StoredProgramText::Label(label));
        dc.SelectFont(m_fonts.Courier330);
        dc.TextOut(x + 2900, y, CStringTool::GetField(list, '@', 2 * item + 1));
        if (note) {
            dc.SelectFont(m_fonts.Times310);
            // The sentence sits 300 below its value, and the further 20 make up a full row step:
            // from y = 5000 it prints at 4700 and the next value at 4360.
            y -= 300;
            dc.TextOut(x + 2900, y, uSentence);
            y -= 20;
        }
        y -= 320;
    }
    saver.Restore();
    // This is where a further row would start, or the unchanged start position if nothing was
    // printed.
    return y;
}
