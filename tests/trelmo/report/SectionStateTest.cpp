// Every section of a report page puts back the drawing state it changes, so that what a section
// draws never depends on the one drawn before it.
#include "ReportTestSupport.h"
#include "SectionRecords.h"

#include <gtest/gtest.h>

#include <functional>

using namespace reporttest;
using namespace sectionrecords;

namespace {

// A state no section sets itself: centred, a Symbol font, red text, an opaque background and a
// dashed pen.
void Unusual(RecordingDeviceContext& dc, const CDruckSeite& page)
{
    dc.SetTextAlign(TextAlign::Center | TextAlign::Baseline);
    // The font belongs to the page, so the page must be laid out before this call and must live as
    // long as the context uses the font.
    dc.SelectFont(page.Fonts().Symbol330);
    dc.SetTextColor(MakeColorref(255, 0, 0));
    dc.SetBkMode(BkMode::Opaque);
    dc.SelectPen(Pen{PenStyle::Dash, 0, MakeColorref(0, 0, 255)});
    // The mark comes last because it is the state the sections are compared with. Set earlier, it
    // would make the changes above count as the section's own.
    dc.MarkState();
}

} // namespace

// Each section is drawn alone for each record on a context that starts in the unusual state, and
// the state afterwards must equal the mark. A section that ends by setting ordinary values, such
// as left alignment or black text, instead of restoring what it found fails here.
TEST(SectionState, EverySectionPutsBackWhatItChanges)
{
    using Section = std::function<void(CDruckSeite&, DeviceContext&)>;
    // The lambdas give sections with different parameters one common signature and drop their
    // return values. The numbers passed are fixed start positions or indices. PrintShapeIndex
    // stands twice, once for each value of its flag, under two names so that a failure tells which
    // branch it was. A new section needs an entry here to be covered.
    const std::vector<std::pair<const char*, Section>> sections = {
        {"DrawVersionText", [](CDruckSeite& p, DeviceContext& dc) { p.DrawVersionText(dc); }},
        {"DrawPageNumber", [](CDruckSeite& p, DeviceContext& dc) { p.DrawPageNumber(dc); }},
        {"DrawTitle", [](CDruckSeite& p, DeviceContext& dc) { p.DrawTitle(dc, "KORNSUMMENLINIE"); }},
        {"DrawHeaderBlock", [](CDruckSeite& p, DeviceContext& dc) { p.DrawHeaderBlock(dc); }},
        {"DrawPageFrame", [](CDruckSeite& p, DeviceContext& dc) { p.DrawPageFrame(dc, p.PageRect()); }},
        {"DrawRemarkBlock", [](CDruckSeite& p, DeviceContext& dc) { p.DrawRemarkBlock(dc, 0); }},
        {"DrawSignature", [](CDruckSeite& p, DeviceContext& dc) { p.DrawSignature(dc); }},
        {"DrawBottomZoneRules", [](CDruckSeite& p, DeviceContext& dc) { p.DrawBottomZoneRules(dc); }},
        {"DrawNoteText", [](CDruckSeite& p, DeviceContext& dc) { p.DrawNoteText(dc, 2000, -9000, "Notiz"); }},
        {"PrintSieveTable", [](CDruckSeite& p, DeviceContext& dc) { p.PrintSieveTable(dc); }},
        {"PrintSievingData", [](CDruckSeite& p, DeviceContext& dc) { p.PrintSievingData(dc, -14000); }},
        {"PrintCharacteristicValues",
         [](CDruckSeite& p, DeviceContext& dc) { p.PrintCharacteristicValues(dc, -15000); }},
        {"PrintGradingResults", [](CDruckSeite& p, DeviceContext& dc) { p.PrintGradingResults(dc, -16000); }},
        {"PrintBallastSieveTable", [](CDruckSeite& p, DeviceContext& dc) { p.PrintBallastSieveTable(dc); }},
        {"PrintBallastHeader", [](CDruckSeite& p, DeviceContext& dc) { p.PrintBallastHeader(dc); }},
        {"PrintBallastSummary", [](CDruckSeite& p, DeviceContext& dc) { p.PrintBallastSummary(dc); }},
        {"PrintPlantStatement", [](CDruckSeite& p, DeviceContext& dc) { p.PrintPlantStatement(dc); }},
        {"DrawBallastPageFrame", [](CDruckSeite& p, DeviceContext& dc) { p.DrawBallastPageFrame(dc, p.PageRect()); }},
        {"DrawBallastSignatureBlock", [](CDruckSeite& p, DeviceContext& dc) { p.DrawBallastSignatureBlock(dc); }},
        {"PrintUndersizeNotice", [](CDruckSeite& p, DeviceContext& dc) { p.PrintUndersizeNotice(dc); }},
        {"PrintShapeIndex", [](CDruckSeite& p, DeviceContext& dc) { p.PrintShapeIndex(dc, true); }},
        {"PrintFlakiness", [](CDruckSeite& p, DeviceContext& dc) { p.PrintShapeIndex(dc, false); }},
        {"PrintLongGrains", [](CDruckSeite& p, DeviceContext& dc) { p.PrintLongGrains(dc); }},
        {"PrintPurity", [](CDruckSeite& p, DeviceContext& dc) { p.PrintPurity(dc); }},
        {"PrintCrystallisation", [](CDruckSeite& p, DeviceContext& dc) { p.PrintCrystallisation(dc); }},
        {"PrintWaterAbsorption", [](CDruckSeite& p, DeviceContext& dc) { p.PrintWaterAbsorption(dc); }},
        {"PrintEnvironmentalCompatibility",
         [](CDruckSeite& p, DeviceContext& dc) { p.PrintEnvironmentalCompatibility(dc); }},
        {"PrintPetrography", [](CDruckSeite& p, DeviceContext& dc) { p.PrintPetrography(dc); }},
        {"PrintCrushedFaces", [](CDruckSeite& p, DeviceContext& dc) { p.PrintCrushedFaces(dc); }},
        {"PrintCrushedFacesByMethod", [](CDruckSeite& p, DeviceContext& dc) { p.PrintCrushedFacesByMethod(dc, 1); }},
        {"PrintRecycledComposition", [](CDruckSeite& p, DeviceContext& dc) { p.PrintRecycledComposition(dc, 0); }},
        {"PrintSandEquivalent", [](CDruckSeite& p, DeviceContext& dc) { p.PrintSandEquivalent(dc, 0); }},
        {"PrintLongGrainShare", [](CDruckSeite& p, DeviceContext& dc) { p.PrintLongGrainShare(dc, 0); }},
        {"PrintAlkaliClassification", [](CDruckSeite& p, DeviceContext& dc) { p.PrintAlkaliClassification(dc); }},
        {"PrintArmourstonePage E", [](CDruckSeite& p, DeviceContext& dc) { p.PrintArmourstonePage(dc, 0); }},
        {"PrintArmourMassDistribution",
         [](CDruckSeite& p, DeviceContext& dc) { p.PrintArmourMassDistribution(dc, 1); }},
        {"PrintArmourSizeDistribution", [](CDruckSeite& p, DeviceContext& dc) { p.PrintArmourSizeDistribution(dc); }},
        {"PrintStoneShapeTable", [](CDruckSeite& p, DeviceContext& dc) { p.PrintStoneShapeTable(dc); }},
    };
    // The records cover the page sets A, ABD, AC, EF and the railway ballast, and every section
    // meets all five. A section therefore also runs on records that lack its data, where an early
    // return must not skip the restoring. SampleWithPages gives an empty record when no sample has
    // exactly the wanted letters.
    const std::vector<CVersuch> records = {SampleWithPages("A"), SampleWithPages("ABD"), SampleWithPages("AC"),
                                           SampleWithPages("EF"), BallastRecord()};
    for (const auto& [name, draw] : sections) {
        for (const CVersuch& record : records) {
            // Page and context are made anew for each pair, because drawing can change the page's
            // layout as well as the context; PrintSievingData, for one, moves the origin of the
            // characteristic values. Reuse would let one section influence the next.
            auto page = LaidOut(record);
            RecordingDeviceContext dc(TypicalPrinter());
            Unusual(dc, *page);
            draw(*page, dc);
            // The failure does not end the test. The break leaves only the loop over the records,
            // so a faulty section is reported once, with the first record that shows it, and the
            // remaining sections are still checked.
            if (!dc.StateIsAsMarked()) {
                ADD_FAILURE() << name << " (" << record.GetFieldPart(1, 0) << "): " << dc.StateChangesSinceMark();
                break;
            }
        }
    }
}
