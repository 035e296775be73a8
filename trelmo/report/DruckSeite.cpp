/*
 * Prints one sheet of a test record's report. PrintPage computes the layout, draws the margin
 * texts and, on the first sheet of page 1, the title and the fixed items, then sets the lowest y
 * for the lists and leaves the rest to the sections of the page letter. Init has to come first,
 * and SetSheet too for a continuation sheet. The sections share the layout, which page A changes
 * as it goes down the sheet. Wrapping is counted in characters, so that heights worked out
 * beforehand match what is drawn later.
 */
#include "trelmo/report/DruckSeite.h"

#include "common/AppSettings.h"
#include "common/Dib.h"
#include "common/ProductVersion.h"
#include "common/QaloApp.h"
#include "common/StringTool.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/ReportText.h"
#include "common/platform/DeviceContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/report/DcStateSaver.h"
#include "trelmo/report/PrintPages.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"
#include "trelmo/report/ReportTextIds.h"
#include "common/kurve/BuiltInMaterialText.h"

#include <algorithm>

namespace {

const Pen kPagePen{PenStyle::Solid, 10, MakeColorref(0, 0, 0)};

} // namespace

CDruckSeite::CDruckSeite() = default;

// The chart gets the same settings, so that its lines and the page's logo come from one source.
void CDruckSeite::SetSettings(const AppSettings* settings)
{
    m_settings = settings;
    m_chart.SetSettings(settings);
}

const AppSettings& CDruckSeite::Settings() const
{
    return DiagramSettings(m_settings);
}

// Keeps only the pointer, so the record must outlive each later drawing. With a null record the
// chart is still loaded, the requirements stay as they were, and PrintPage returns before drawing
// anything.
bool CDruckSeite::Init(const CVersuch* record, int pageNumber)
{
    m_record = record;
    m_pageNumber = pageNumber;
    m_chart.LoadFromRecord(record);
    if (record) {
        m_requirements.Set(std::string(record->GetField(Fld::MaterialLine)),
                           std::string(record->GetField(Fld::MaterialRecord)));
        m_requirements.SetAlternative(record->GetFieldPart(Fld::Basic, Basic::InspectionKind) == "2");
    }
    return true;
}

int CDruckSeite::GetSetupListHeight() const
{
    const std::string sizes =
        m_record ? m_record->GetFieldPart(Fld::GradingResults, Grading::SieveLabels) : std::string();
    // A fixed share plus one row per further size: "8;4;2" has two separators and gives 1520 + 640
    // = 2160. Without a record the text is empty and the fixed share remains.
    return 1520 + 320 * CStringTool::CountChar(sizes, ';');
}

// Works without a record too, on the default inputs. It has to run before header values are
// wrapped, because HeaderValueWidth compares rows with the title bottom set here.
void CDruckSeite::LayoutPage()
{
    PageLayout::Inputs in;
    if (m_record) {
        in.ballast = m_record->IsGleisschotter();
        in.setupOne = m_record->GetFieldPart(Fld::GradingResults, Grading::SetUp) == "1";
    }
    in.setupListHeight = GetSetupListHeight();
    // Only page A's lists give way to a taller remark field (they go on on another sheet); the
    // fixed forms of the other pages keep the field's height and set a long remark smaller.
    if (m_record && !in.ballast && m_pageNumber == 1 && m_continuation == 0 && PageLetter() == 'A')
        in.remarkRaise = RemarkRaise();
    const AppSettings& settings = Settings();
    if (settings.PrintLogo && !settings.Logo.IsEmpty()) {
        in.logoWidth = settings.Logo.GetWidth();
        in.logoHeight = settings.Logo.GetHeight();
    }
    m_layout.Compute(m_pageRect, in);
    m_titleBottom = m_layout.TitleRect.bottom;
}

// Page numbers start at 1: with the letters "AC", page 2 is 'C' and page 3 gives '\0', for which
// PrintPage draws no section and no frame.
char CDruckSeite::PageLetter() const
{
    if (!m_record || m_pageNumber < 1)
        return '\0';
    const std::string letters = PageLettersOf(*m_record);
    return m_pageNumber <= static_cast<int>(letters.size()) ? letters[static_cast<std::size_t>(m_pageNumber - 1)]
                                                            : '\0';
}

// The curve kind is kept in a different field for each setup, so the setup decides where to look.
// A setup other than "0" or "1" gives false. The record must not be null here.
bool CDruckSeite::IsSplineGrading() const
{
    const std::string setup = m_record->GetFieldPart(Fld::GradingResults, Grading::SetUp);
    return (setup == "0" && m_record->GetFieldPart(Fld::SievingOptions, Sieving::CurveKind) == "1")
        || (setup == "1" && m_record->GetFieldPart(Fld::SievingData, SievingData::CurveKind) == "1");
}

void CDruckSeite::SetSheet(int continuation, const PageSpace::Marks& starts)
{
    m_continuation = continuation;
    m_sheetStarts = starts;
}

void CDruckSeite::SetSheetNumbering(int number, int count)
{
    m_sheetNumber = number;
    m_sheetCount = count;
}

void CDruckSeite::PrintPage(DeviceContext& dc, const Rect& pageRect)
{
    m_pageRect = pageRect;
    // Computed anew for each drawing because page A moves the chart and body rectangles; without
    // this, a repaint would start from the shifted ones.
    LayoutPage();
    m_fonts.Create();
    // Clears what an earlier drawing noted, even when the early return below follows. The real
    // floor is not known until the page-1 items are settled, so a second Begin sets it.
    m_space.Begin(kNoFloor, m_sheetStarts);
    if (!m_record)
        return;
    const Font previousFont = dc.GetFont();
    const Pen previousPen = dc.GetPen();
    const char letter = PageLetter();
    const bool ballast = m_record->IsGleisschotter();
    // The floor depends on the sheet: 1 mm above the statement field for railway ballast, else 3
    // mm above the page's lower edge. The first sheet of page 1 raises it further, to 1 mm above
    // the bottom zone.
    int floorY = ballast ? m_layout.StatementRect.top + 100 : m_pageRect.bottom + 300;

    DrawVersionText(dc);
    DrawPageNumber(dc);
    dc.SelectPen(kPagePen);
    if (m_pageNumber == 1 && m_continuation == 0) {
        DrawLogo(dc);
        DrawTitle(dc,
                  letter == 'E' ? MakeTranslatedText(kTextArmourTitle, "WASSERBAUSTEINE")
                                : MakeTranslatedText(kTextGradingTitle, "KORNSUMMENLINIE"));
        if (!ballast) {
            DrawBottomZoneRules(dc);
            DrawSignature(dc);
            DrawRemarkBlock(dc, 0);
            floorY = m_layout.BottomZoneRect.top + 100;
        }
    }
    // Must stand before the sections, which measure their rows against this floor, and after the
    // bottom zone has had its say in it.
    m_space.Begin(floorY, m_sheetStarts);
    if (letter != '\0') {
        DrawSections(dc, letter);
        if (letter != 'X')
            DrawPageFrame(dc, m_pageRect);
    }
    // The page pen goes as well as the fonts: the device context is left as it was found.
    dc.SelectFont(previousFont);
    dc.SelectPen(previousPen);
}

void CDruckSeite::DrawSections(DeviceContext& dc, char letter)
{
    switch (letter) {
    case 'A':
        PrintPageA(dc);
        break;
    case 'B':
        DrawHeaderBlock(dc);
        PrintPetrography(dc);
        break;
    case 'C':
        PrintPageC(dc);
        break;
    case 'D':
        DrawHeaderBlock(dc);
        PrintAlkaliClassification(dc);
        break;
    case 'E':
    case 'F':
        m_headerBottom = DrawHeaderBlock(dc);
        if (letter == 'E' || letter == 'F')
            PrintArmourstonePage(dc, letter == 'E' ? 0 : 1);
        break;
    case 'X':
        PrintPageX(dc);
        break;
    case 'Y':
        PrintBallastTestPage(dc);
        break;
    default:
        break;
    }
}

// Stacks the sections downward: each one gets a y derived from where the one before ended. The
// record must not be null.
void CDruckSeite::PrintPageA(DeviceContext& dc)
{
    const int headerBottom = DrawHeaderBlock(dc);
    const bool setupOne = m_record->GetFieldPart(Fld::GradingResults, Grading::SetUp) == "1";
    int sievingY = 0;
    if (m_continuation == 0) {
        // A reference into the layout, so the move stays in force for whatever reads the chart
        // rectangle later. The chart keeps its height and slides under the header: with the header
        // ending at 20000 and a height of 9000, it runs from 19200 to 10200 and the body starts at
        // 9000.
        Rect& chart = m_layout.ChartRect;
        const int height = chart.top - chart.bottom;
        chart.top = headerBottom - 800;
        chart.bottom = chart.top - height;
        m_chart.DrawGradingChart(dc, chart, IsSplineGrading(), &m_requirements, nullptr);
        m_layout.BodyRect.top = chart.bottom - 1200;
        PrintGradingTable(dc);
        // With a second sieving the sample masses stand under the taller sieve table, where the
        // layout puts them; at the body's top they would print over the table.
        sievingY = m_layout.BodyRect.top;
        // Smaller y is further down, so the minimum clears both the planned list and the table as
        // printed. From a body top of 9000, a list height of 2160 gives 6340; a table ending at
        // 6000 gives 5500, which wins. The table must therefore be printed before this.
        if (setupOne)
            sievingY = std::min(sievingY - GetSetupListHeight() - 500, m_sieveTableBottom - 500);
    } else {
        // A continuation sheet: what is left of the lists under the repeated header.
        m_layout.BodyRect.top = headerBottom - 800;
        PrintGradingTable(dc);
        sievingY = m_layout.BodyRect.top;
        // The table's end counts only if it lies below the top of the body; otherwise the sample
        // masses start at the top itself.
        if (setupOne && m_sieveTableBottom < sievingY)
            sievingY = m_sieveTableBottom - 500;
    }
    // Each section returns a y, and the next starts 4 mm below it, so a change in one section's
    // height moves the ones after it.
    const int afterSieving = PrintSievingData(dc, sievingY);
    const int afterCharacteristics = PrintCharacteristicValues(dc, afterSieving - 400);
    PrintGradingResults(dc, afterCharacteristics - 400);
}

// Collects the texts and measures them without drawing. The pairs are appended to items and the
// height is taken over the whole list, so the caller has to pass it in empty; regulationLines is
// replaced.
int CDruckSeite::PrintHeaderBlock(std::vector<std::string>& items, std::vector<std::string>& regulationLines)
{
    const CVersuch& r = *m_record;
    // A record whose basic data were lost prints what its list texts kept of them.
    auto basic = [&r](int part) { return r.KeptBasicPart(part); };
    auto add = [&items](const std::string& label, const std::string& value) {
        items.push_back(label);
        items.push_back(value);
    };
    // Kept in a variable because the height loop below recognises the regulation row by this
    // label.
    const std::string regulationLabel = MakeTranslatedText(6111, "Vorschrift:");
    add(MakeTranslatedText(6106, "Prüf.-Nr.:"), basic(Basic::TestNumber));
    add(MakeTranslatedText(6107, "Betreiber:"), basic(Basic::Operator));
    add(MakeTranslatedText(6108, "Werk:"), basic(Basic::Plant));
    // The customer, the two information rows and the sampling place appear only when filled in;
    // the other rows keep their label even with an empty value.
    if (!basic(Basic::CustomerName).empty())
        add(MakeTranslatedText(6109, "Kunde:"), basic(Basic::CustomerName));
    add("SPACE", "SPACE");
    add(MakeTranslatedText(6110, "Prüfart:"), ShownBuiltInMaterialText(r.GetTestTypeText(), true));
    const std::string regulation = r.GetFieldPart(Fld::ListTexts, ListCol::Standard);
    add(regulationLabel, regulation);
    add(MakeTranslatedText(6112, "geprüft durch:"), basic(Basic::TestedBy));
    add(MakeTranslatedText(6113, "geprüft am:"), FormatCompactDateTime(basic(Basic::TestDate)));
    add("SPACE", "SPACE");
    if (!basic(Basic::Info1).empty())
        add(r.GetBaustelleLabel() + ":", basic(Basic::Info1));
    if (!basic(Basic::Info2).empty())
        add(r.GetSchichtLabel() + ":", basic(Basic::Info2));
    if (!basic(Basic::SamplingPlace).empty())
        add(MakeTranslatedText(6116, "Entnahmestelle:"), basic(Basic::SamplingPlace));
    add(MakeTranslatedText(6117, "Entnahme durch:"), basic(Basic::SampledBy));
    add(MakeTranslatedText(6118, "Entnahme am:"), FormatCompactDateTime(basic(Basic::SamplingDate)));

    regulationLines.assign(1, regulation);
    // Worked in floating point and cut once at the end: 39 characters on an 18.2 cm page.
    const double width = (m_layout.LogoRect.left - m_layout.HeaderRect.left - 2300) / 1000.0 * 6;
    WrapTextToLines(regulationLines, static_cast<int>(width));

    int height = 0;
    // The height runs negative, in step with y going down. Three rows of one line and one gap give
    // -3 * 330 - 120 = -1110.
    for (std::size_t i = 0; i < items.size(); i += 2) {
        if (items[i] == "SPACE")
            height -= 120;
        else if (items[i] == regulationLabel)
            height -= 330 * static_cast<int>(regulationLines.size());
        else
            height -= 330 * static_cast<int>(HeaderValueLines(items[i + 1], m_layout.HeaderRect.top + height).size());
    }
    return height;
}

int CDruckSeite::HeaderValueWidth(int rowY, int valueX) const
{
    // Values end before the logo and title box where a row stands beside it, else before the
    // page edge.
    const int right = rowY - 330 < m_titleBottom ? m_pageRect.right : m_layout.LogoRect.left;
    return right - 100 - (valueX != 0 ? valueX : m_layout.HeaderRect.left + 2000);
}

std::vector<std::string> CDruckSeite::HeaderValueLines(const std::string& value, int rowY) const
{
    // A long value goes on in further lines of its block: counted in characters, so that the
    // block's height is the same on every printer.
    return WrapToChars(value, CharsForWidth(HeaderValueWidth(rowY), 310, false));
}

void CDruckSeite::DrawLogo(DeviceContext& dc)
{
    CQaloApp::DrawLogoBox(Settings(), dc, m_layout.LogoRect, true);
}

// The upright rule parts the remark from the signature. It belongs together with the 11200 offset
// in DrawSignature and with kRemarkWidth, so these three have to be changed together.
void CDruckSeite::DrawBottomZoneRules(DeviceContext& dc)
{
    const Rect& zone = m_layout.BottomZoneRect;
    dc.MoveTo(zone.left, zone.top);
    dc.LineTo(zone.right, zone.top);
    dc.MoveTo(zone.left + 11000, zone.top);
    dc.LineTo(zone.left + 11000, zone.bottom);
}

void CDruckSeite::DrawSignature(DeviceContext& dc)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    const int L = m_pageRect.left;
    const int R = m_pageRect.right;
    const int B = m_pageRect.bottom;
    const CDib& signature = m_record->GetSignatureBitmap();
    // A stored signature fills the whole field. Without one, a caption and a line are printed
    // instead, for signing by hand.
    if (!signature.IsEmpty()) {
        signature.Draw(dc, Rect{L + 11200, B + 2250, R - 100, B + 50});
    } else {
        dc.SelectFont(m_fonts.Times310);
        dc.SetTextAlign(TextAlign::Bottom | TextAlign::Center);
        dc.TextOut((L + 11200 + R - 100) / 2, m_layout.NoteRect.bottom,
                   MakeTranslatedText(6136, "Datum / Unterschrift"));
        dc.MoveTo(L + 11200, B + 600);
        dc.LineTo(R - 100, B + 600);
    }
    saver.Restore();
}

// Gives the lines for both measuring and drawing, so that the room reserved by RemarkRaise fits
// what DrawRemarkBlock prints. The method's note comes first, its two halves wrapped separately;
// other method values add no note.
std::vector<std::string> CDruckSeite::RemarkLines(int maxChars) const
{
    std::vector<std::string> lines;
    auto add = [&lines, maxChars](const std::string& text) {
        for (const std::string& line : WrapToChars(text, maxChars))
            lines.push_back(line);
    };
    const int method = m_record->GetSubFieldInt(Fld::SievingResults, SieveRes::Method);
    if (method == 2) {
        add(MakeTranslatedText(kTextMethodAnnexA, "Die Korngrößenverteilung wurde gemäß DIN EN 933-1,"));
        add(MakeTranslatedText(kTextMethodAnnexAEnd, "Anhang A, ermittelt"));
    } else if (method == 3 || method == 4) {
        add(MakeTranslatedText(kTextMethodSievings, "Die Korngrößenverteilung wurde auf der Grundlage von"));
        add(method == 3 ? MakeTranslatedText(kTextMethodTwoSievings, "zwei Siebungen ermittelt")
                        : MakeTranslatedText(kTextMethodThreeSievings, "drei Siebungen ermittelt"));
    }
    const std::string remark = m_record->GetFieldPart(Fld::Basic, Basic::PrintRemark);
    if (!remark.empty()) {
        const int count = CStringTool::GetFieldCountStr(remark, "#CRLF#");
        // At most six parts of the stored remark are printed. Each is wrapped on its own, so the
        // number of lines can still be higher.
        for (int k = 0; k < count && k < 6; ++k)
            add(CStringTool::GetFieldStr(remark, "#CRLF#", k));
    }
    // Blank lines at the end would raise the zone or shrink the font for nothing; those between
    // texts stay as spacing.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

int CDruckSeite::RemarkRaise() const
{
    // Page 1: the bottom zone grows upward by what its lines need beyond its height; the
    // sections above give way (what no longer fits goes on on another sheet).
    const int maxChars = CharsForWidth(kRemarkWidth, 330, true);
    const int lines = static_cast<int>(RemarkLines(maxChars).size());
    // The zone holds six lines as it is: the sixth gives 300 * 5 - 1500 = 0, and eight lines give
    // 600. The 300 is the line step that DrawRemarkBlock starts with, so both must change
    // together.
    return std::max(0, 300 * (lines - 1) - 1500);
}

void CDruckSeite::DrawRemarkBlock(DeviceContext& dc, int variant)
{
    DcStateSaver saver(dc, BkMode::Transparent);
    dc.SetTextAlign(TextAlign::Bottom | TextAlign::Left);
    dc.SetTextColor(MakeColorref(0, 0, 0));
    const int x = m_layout.RemarkOrigin.x;
    const int y0 = m_layout.RemarkOrigin.y;
    const std::string caption = MakeTranslatedText(6100, "Bemerkung:");

    // Page 1's zone has grown to hold every line under the caption.
    struct Size
    {
        int height, step;
    };
    Size size{330, 300};
    int lineX = x;
    int top = y0 + 1840; // the first line's upper edge
    // The zone of page X is fixed between the summary and the plant's statement, that of a
    // first page other than A by the form above it. Lines that do not fit under the caption
    // stand beside it, from the zone's top, in the largest font that lets all of them fit.
    const int width = variant == 1 ? m_layout.BottomZoneRect.right - 8500 - x : kRemarkWidth;
    const int bottom = m_layout.BottomZoneRect.bottom + (variant == 1 ? 50 : 10);
    std::vector<std::string> lines = RemarkLines(CharsForWidth(width, size.height, true));
    {
        // Tests the lower edge of the last line. Measured from y0, six lines end at 1840 - 330 -
        // 1500 = 10, and a seventh would end at -290.
        if (top - size.height - size.step * (static_cast<int>(lines.size()) - 1) < bottom) {
            // Pairs of font height and line step, from large to small; the loop takes the first
            // that fits and keeps the last one if none does.
            static const Size kSizes[] = {{330, 300}, {280, 250}, {250, 220}, {220, 190}, {200, 170}};
            // The caption's font has to be selected before the caption is measured, since the
            // extent depends on the selected font.
            dc.SelectFont(m_fonts.Times310);
            lineX = x + dc.GetTextExtent(caption).cx + 150;
            top = m_layout.BottomZoneRect.top - 60;
            for (const Size& candidate : kSizes) {
                size = candidate;
                // Wrapped again for each size: a smaller font takes more characters in a line, and
                // the caption now uses part of the width.
                lines = RemarkLines(CharsForWidth(width - (lineX - x), size.height, true));
                if (top - size.height - size.step * (static_cast<int>(lines.size()) - 1) >= bottom)
                    break;
            }
        }
    }
    dc.SelectFont(m_fonts.Times310);
    // An unchanged lineX means the lines stand under the caption, which then sits just above them.
    // Otherwise the caption shares its lower edge with the first line.
    dc.TextOut(x, lineX == x ? y0 + 1890 : top - size.height, caption);
    dc.SelectFont(size.height == 330 ? m_fonts.Courier330 : ReportFonts::Make("Courier New", size.height, 400, 1));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // An empty line is not drawn but still uses up its step, because the position comes from
        // the index.
        if (!lines[k].empty())
            dc.TextOut(lineX, top - size.height - size.step * static_cast<int>(k), lines[k]);
    }
    saver.Restore();
}

void CDruckSeite::DrawFooterBanner(DeviceContext& dc, int x, int y, int alignment)
{
    const Font previousFont = dc.SelectFont(ReportFonts::Make("Courier New", 200, 400, 2700));
    const COLORREF previousText = dc.SetTextColor(MakeColorref(0, 0, 0));
    const COLORREF previousBk = dc.SetBkColor(MakeColorref(255, 255, 255));
    const BkMode previousMode = dc.SetBkMode(BkMode::Transparent);
    // Any alignment value other than 0 and 2 centres the text at x - 60.
    const unsigned horizontal = alignment == 0 ? TextAlign::Left
        : alignment == 2                       ? TextAlign::Right
                                               : TextAlign::Center;
    const unsigned previousAlign = dc.SetTextAlign(TextAlign::Baseline | horizontal);
    dc.TextOut(x - 60, y, std::string("qalo ") + kProductVersion + " - " + CQaloApp::MakerName);
    // The setters above returned the values that were in force before, and these go back in
    // reverse order, so the caller's text state is unchanged.
    dc.SetTextAlign(previousAlign);
    dc.SetBkMode(previousMode);
    dc.SetBkColor(previousBk);
    dc.SetTextColor(previousText);
    dc.SelectFont(previousFont);
}
