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
#include "trelmo/report/DcTextStateSaver.h"
#include "trelmo/report/PrintPages.h"
#include "trelmo/report/RecordTexts.h"
#include "trelmo/report/ReportDrawing.h"

namespace {

const Pen kPagePen{PenStyle::Solid, 10, MakeColorref(0, 0, 0)};

} // namespace

CDruckSeite::CDruckSeite() = default;

void CDruckSeite::SetSettings(const AppSettings* settings)
{
    m_settings = settings;
    m_chart.SetSettings(settings);
}

const AppSettings& CDruckSeite::Settings() const
{
    return DiagramSettings(m_settings);
}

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
    return 1520 + 320 * CStringTool::CountChar(sizes, ';');
}

void CDruckSeite::LayoutPage()
{
    PageLayout::Inputs in;
    if (m_record) {
        in.ballast = m_record->IsGleisschotter();
        in.setupOne = m_record->GetFieldPart(Fld::GradingResults, Grading::SetUp) == "1";
    }
    in.setupListHeight = GetSetupListHeight();
    const AppSettings& settings = Settings();
    if (settings.PrintLogo && !settings.Logo.IsEmpty()) {
        in.logoWidth = settings.Logo.GetWidth();
        in.logoHeight = settings.Logo.GetHeight();
    }
    m_layout.Compute(m_pageRect, in);
}

char CDruckSeite::PageLetter() const
{
    if (!m_record || m_pageNumber < 1)
        return '\0';
    const std::string letters = PageLettersOf(*m_record);
    return m_pageNumber <= static_cast<int>(letters.size()) ? letters[static_cast<std::size_t>(m_pageNumber - 1)]
                                                            : '\0';
}

bool CDruckSeite::IsSplineGrading() const
{
    const std::string setup = m_record->GetFieldPart(Fld::GradingResults, Grading::SetUp);
    return (setup == "0" && m_record->GetFieldPart(Fld::SievingOptions, Sieving::CurveKind) == "1")
        || (setup == "1" && m_record->GetFieldPart(Fld::SievingData, SievingData::CurveKind) == "1");
}

void CDruckSeite::PrintPage(DeviceContext& dc, const Rect& pageRect)
{
    m_pageRect = pageRect;
    LayoutPage();
    m_fonts.Create();
    if (!m_record)
        return;
    const Font previousFont = dc.GetFont();
    const Pen previousPen = dc.GetPen();
    const char letter = PageLetter();
    const bool ballast = m_record->IsGleisschotter();
    m_floorY = ballast ? m_layout.StatementRect.top + 100 : m_pageRect.bottom + 300;

    DrawVersionText(dc);
    DrawPageNumber(dc);
    dc.SelectPen(kPagePen);
    if (m_pageNumber == 1) {
        DrawLogo(dc);
        DrawTitle(dc, letter == 'E' ? "WASSERBAUSTEINE" : "KORNSUMMENLINIE");
        if (!ballast) {
            DrawBottomZoneRules(dc);
            DrawSignature(dc);
            DrawRemarkBlock(dc, 0);
            m_floorY = m_layout.BottomZoneRect.top + 100;
        }
    }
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

void CDruckSeite::PrintPageA(DeviceContext& dc)
{
    const int headerBottom = DrawHeaderBlock(dc);
    Rect& chart = m_layout.ChartRect;
    const int height = chart.top - chart.bottom;
    chart.top = headerBottom - 800;
    chart.bottom = chart.top - height;
    m_chart.DrawGradingChart(dc, chart, IsSplineGrading(), &m_requirements, nullptr);
    m_layout.BodyRect.top = chart.bottom - 1200;
    PrintGradingTable(dc);
    // With a second sieving the sample masses stand under the taller sieve table, where the
    // layout puts them; at the body's top they would print over the table.
    int sievingY = m_layout.BodyRect.top;
    if (m_record->GetFieldPart(Fld::GradingResults, Grading::SetUp) == "1")
        sievingY -= GetSetupListHeight() + 500;
    const int afterSieving = PrintSievingData(dc, sievingY);
    const int afterCharacteristics = PrintCharacteristicValues(dc, afterSieving - 400);
    PrintGradingResults(dc, afterCharacteristics - 400);
}

int CDruckSeite::PrintHeaderBlock(std::vector<std::string>& items, std::vector<std::string>& regulationLines)
{
    const CVersuch& r = *m_record;
    auto basic = [&r](int part) { return r.GetFieldPart(Fld::Basic, part); };
    auto add = [&items](const std::string& label, const std::string& value) {
        items.push_back(label);
        items.push_back(value);
    };
    const std::string regulationLabel = MakeTranslatedText(6111, "Vorschrift:");
    add(MakeTranslatedText(6106, "Prüf.-Nr.:"), basic(Basic::TestNumber));
    add(MakeTranslatedText(6107, "Betreiber:"), basic(Basic::Operator));
    add(MakeTranslatedText(6108, "Werk:"), basic(Basic::Plant));
    if (!basic(Basic::CustomerName).empty())
        add(MakeTranslatedText(6109, "Kunde:"), basic(Basic::CustomerName));
    add("SPACE", "SPACE");
    add(MakeTranslatedText(6110, "Prüfart:"), r.GetTestTypeText());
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
    for (std::size_t i = 0; i < items.size(); i += 2) {
        if (items[i] == "SPACE")
            height -= 120;
        else if (items[i] == regulationLabel)
            height -= 330 * static_cast<int>(regulationLines.size());
        else
            height -= 330;
    }
    return height;
}

void CDruckSeite::DrawLogo(DeviceContext& dc)
{
    CQaloApp::DrawLogoBox(Settings(), dc, m_layout.LogoRect, true);
}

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

void CDruckSeite::DrawRemarkBlock(DeviceContext& dc, int /*variant*/)
{
    DcTextStateSaver saver(dc, BkMode::Transparent);
    const Font previousFont = dc.GetFont();
    dc.SetTextAlign(TextAlign::Bottom | TextAlign::Left);
    const int x = m_layout.RemarkOrigin.x;
    const int y0 = m_layout.RemarkOrigin.y;
    dc.SelectFont(m_fonts.Times310);
    dc.TextOut(x, y0 + 1890, MakeTranslatedText(6100, "Bemerkung:"));

    dc.SelectFont(m_fonts.Courier330);
    int y = y0 + 1510;
    const int method = m_record->GetSubFieldInt(Fld::SievingResults, SieveRes::Method);
    const char* first = nullptr;
    const char* second = nullptr;
    if (method == 2) {
        first = "Die Korngrößenverteilung wurde gemäß DIN EN 933-1,";
        second = "Anhang A, ermittelt";
    } else if (method == 3) {
        first = "Die Korngrößenverteilung wurde auf der Grundlage von";
        second = "zwei Siebungen ermittelt";
    } else if (method == 4) {
        first = "Die Korngrößenverteilung wurde auf der Grundlage von";
        second = "drei Siebungen ermittelt";
    }
    if (first) {
        dc.TextOut(x, y, first);
        dc.TextOut(x, y - 300, second);
        y = y0 + 910;
    }
    // A remark line is cut where the signature field begins (a stored line may be far wider).
    const int maxWidth = m_layout.BottomZoneRect.left + 11000 - 100 - x;
    const std::string remark = m_record->GetFieldPart(Fld::Basic, Basic::PrintRemark);
    if (!remark.empty()) {
        const int lines = CStringTool::GetFieldCountStr(remark, "#CRLF#");
        for (int k = 0; k < lines && k < 6; ++k) {
            const std::string line = CStringTool::GetFieldStr(remark, "#CRLF#", k);
            // Under two sieving-method lines the last remark lines would fall below the page.
            const int lineY = y - 300 * k;
            if (!line.empty() && lineY >= m_pageRect.bottom)
                dc.TextOut(x, lineY, FitTextToWidth(dc, line, maxWidth));
        }
    }
    dc.SelectFont(previousFont);
}

void CDruckSeite::DrawFooterBanner(DeviceContext& dc, int x, int y, int alignment)
{
    const Font previousFont = dc.SelectFont(ReportFonts::Make("Courier New", 200, 400, 2700));
    const COLORREF previousText = dc.SetTextColor(MakeColorref(0, 0, 0));
    const COLORREF previousBk = dc.SetBkColor(MakeColorref(255, 255, 255));
    const BkMode previousMode = dc.SetBkMode(BkMode::Transparent);
    const unsigned horizontal = alignment == 0 ? TextAlign::Left
        : alignment == 2                       ? TextAlign::Right
                                               : TextAlign::Center;
    const unsigned previousAlign = dc.SetTextAlign(TextAlign::Baseline | horizontal);
    dc.TextOut(x - 60, y, std::string("qalo ") + kProductVersion + " - " + CQaloApp::MakerName);
    dc.SetTextAlign(previousAlign);
    dc.SetBkMode(previousMode);
    dc.SetBkColor(previousBk);
    dc.SetTextColor(previousText);
    dc.SelectFont(previousFont);
}
