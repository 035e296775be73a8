// Grading diagrams drawn through the Qt device context into pictures and PDF files, as a
// report page prints them.
#include "common/AppSettings.h"
#include "common/QaloApp.h"
#include "common/kurve/DiagramDrawing.h"
#include "common/kurve/GleisschotterDia.h"
#include "common/kurve/LogDia.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/RequirementSet.h"
#include "common/kurve/SplineMonoton.h"
#include "common/ui/QtDeviceContext.h"
#include "tests/support/DiagramTestSupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr COLORREF kMeasured = MakeColorref(0, 0, 200);
constexpr COLORREF kLowerLine = MakeColorref(200, 0, 0);
constexpr COLORREF kUpperLine = MakeColorref(220, 120, 0);
constexpr COLORREF kTarget = MakeColorref(0, 140, 0);

// Line layouts as a laboratory sets them: a light grid, a strong measured curve.
AppSettings LaboratoryLayouts()
{
    AppSettings s;
    auto set = [&s](int i, COLORREF color, int width, int style = 0) {
        s.LineColor[static_cast<std::size_t>(i)] = color;
        s.LineWidthFactor[static_cast<std::size_t>(i)] = width;
        s.LinePenStyle[static_cast<std::size_t>(i)] = style;
    };
    for (int i = 0; i < AppSettings::LayoutCount; ++i)
        set(i, MakeColorref(0, 0, 0), 1);
    set(0, MakeColorref(150, 150, 150), 1);
    set(5, kMeasured, 2);
    set(6, MakeColorref(120, 120, 120), 1, 2);
    set(7, MakeColorref(0, 0, 0), 1);
    set(8, kTarget, 1, 1);
    set(9, kTarget, 1, 1);
    set(11, kLowerLine, 1);
    set(12, kUpperLine, 1);
    return s;
}

// The frame of the grading diagram on an A4 page, in 0.01 mm with y up.
constexpr int kLeft = 2500;
constexpr int kTop = -4500;
constexpr int kWidth = 16500;
constexpr int kHeight = 11000;

// A crushed 0/32 grading: sieve sizes in mm and passing in %.
const std::vector<CPunkt> kMeasuredGrading = {{0.063, 3.1}, {0.25, 9.8}, {0.5, 15.2}, {1, 22.5},    {2, 31.0},
                                              {4, 42.3},    {8, 56.8},   {16, 74.9},  {31.5, 96.2}, {45, 100.0}};

void DrawGradingPage(DeviceContext& dc, const AppSettings& settings)
{
    LogDiaLayout layout;
    InitDiaLayout(layout, Rect{kLeft, kTop, kLeft + kWidth, kTop - kHeight});
    layout.xMin = 0.02;
    layout.xMax = RoundUpGrainAxisMax(MaxOfNumberList("45;31.5;16;8;4;2;1;0.5;0.25;0.063"));
    layout.yCaption = "Siebdurchgang in M.-%";
    layout.title = "Korndurchmesser [mm]";
    layout.background = 1;

    // Requirement rows: a lower and an upper requirement line (the band) and single limits.
    const std::string rows = "0.063|5_LE|0.063|1||1||@"
                             "45|100_EQ|45|1||1||@"
                             "31.5|90-99|31.5|1||1||@"
                             "0.5|8_GE|0.5|1||1|||1@2|20_GE|2|1||1|||1@8|42_GE|8|1||1|||1@16|62_GE|16|1||1|||1@"
                             "0.5|25_LE|0.5|1||1|||2@2|40_LE|2|1||1|||2@8|68_LE|8|1||1|||2@16|85_LE|16|1||1|||2";
    RequirementSet requirements;
    requirements.Set(std::string(),
                     "{0}{SDM-1|0/32|T1|||}{1|0.02|100}{||||}{" + rows
                         + "}{}{|untere Grenzsieblinie|obere Grenzsieblinie}");

    CLogDia dia;
    dia.SetSettings(&settings);
    dia.CreateWithGrainAxis(dc, layout);
    dia.SetRequirements(requirements);
    dia.zeichnen(dc);

    // The measured grading as the report page draws it: a spline through the points, and a
    // filled circle at each point.
    CPunktArray devicePoints;
    for (const CPunkt& p : kMeasuredGrading) {
        const Point d = dia.ToDevice(p.x, p.y);
        devicePoints.Add(d.x, d.y);
    }
    CSplineMonoton spline;
    ASSERT_TRUE(spline.CreateAndSet(20, devicePoints));
    Pen curvePen;
    CQaloApp::CreateLayoutPen(settings, curvePen, 5, 20);
    const Pen oldPen = dc.SelectPen(curvePen);
    std::vector<Point> line;
    for (const CPunkt& p : spline.GetPunkte().Points())
        line.push_back(Point{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    dc.Polyline(line);
    const Brush oldBrush = dc.SelectBrush(SolidBrush(MakeColorref(191, 255, 255)));
    for (const CPunkt& p : kMeasuredGrading)
        dia.DrawCircle(dc, p.x, p.y, 70);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);

    // A target curve of the material.
    EXPECT_EQ(dia.DrawCurves(dc, "{0.063;2}{0.5;12}{2;28}{8;52}{16;72}{31.5;95}{45;100}|0|O", 0, 0), 1);
}

void DrawBallastPage(DeviceContext& dc, const AppSettings& settings)
{
    GleisschotterDiaLayout layout;
    InitDiaLayout(layout, Rect{kLeft, kTop, kLeft + kWidth, kTop - kHeight});
    layout.yCaption = "Siebdurchgang in M.-%";
    layout.title = "Korndurchmesser [mm]";

    CGleisschotterDia dia;
    dia.SetSettings(&settings);
    dia.Create(dc, layout);
    dia.variant1 = 1;
    const struct
    {
        double x;
        const char* text;
    } labels[] = {{0.063, "0.063"}, {0.5, "0.5"}, {22.4, "22,4"}, {31.5, "31,5"}, {40, "40"},
                  {50, "50"},       {63, "63"},   {80, "80"},     {90, "90"}};
    for (const auto& l : labels)
        dia.SetXAchsenWert(l.x, l.text, "Arial", 260, 2, 150, 1);
    dia.zeichnen(dc);
    EXPECT_EQ(dia.DrawCurves(dc, "{0.063;0.4}{22.4;2}{31.5;12}{40;48}{50;88}{63;100}|0|I", 0, 0), 1);
}

// Device pixel of a page position at the image's resolution.
QPoint Pixel(int x, int y, int dpi)
{
    return QPoint(static_cast<int>(std::lround(x * dpi / 2540.0)), static_cast<int>(std::lround(-y * dpi / 2540.0)));
}

bool IsNear(QColor c, COLORREF want, int tolerance = 60)
{
    return std::abs(c.red() - ColorRed(want)) <= tolerance && std::abs(c.green() - ColorGreen(want)) <= tolerance
        && std::abs(c.blue() - ColorBlue(want)) <= tolerance;
}

int CountColour(const QImage& image, const QRect& area, COLORREF want)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += IsNear(image.pixelColor(x, y), want, 40) ? 1 : 0;
    return n;
}

bool IsInk(QColor c)
{
    return qGray(c.rgb()) < 200;
}

// Ink within two pixels of a page position.
bool InkNear(const QImage& image, QPoint at)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (IsInk(image.pixelColor(at + QPoint(dx, dy))))
                return true;
    return false;
}

} // namespace

TEST(GradingDiagramPicture, GradingDiagramToPngAndPdf)
{
    const AppSettings settings = LaboratoryLayouts();
    const int dpi = 150;
    QImage page = QtDeviceContext::MakeA4Image(dpi);
    {
        QtDeviceContext dc(page, MapMode::HiMetric);
        DrawGradingPage(dc, settings);
    }
    ASSERT_TRUE(page.save(QStringLiteral("/tmp/qalo-grading-diagram.png")));

    const QRect frame(Pixel(kLeft, kTop, dpi), Pixel(kLeft + kWidth, kTop - kHeight + 100, dpi));
    // The frame's corners carry grid ink; the measured curve and both requirement lines show
    // inside the frame, and nothing of them outside it to the right.
    EXPECT_TRUE(InkNear(page, Pixel(kLeft, kTop - 5000, dpi)));
    EXPECT_TRUE(InkNear(page, Pixel(kLeft + kWidth, kTop - 5000, dpi)));
    // The header is cut at the axis: nothing of it left of the frame's corner.
    EXPECT_FALSE(InkNear(page, Pixel(kLeft - 400, kTop + 1300, dpi)));
    EXPECT_GT(CountColour(page, frame, kMeasured), 300);
    EXPECT_GT(CountColour(page, frame, kLowerLine), 50);
    EXPECT_GT(CountColour(page, frame, kUpperLine), 50);
    EXPECT_GT(CountColour(page, frame, kTarget), 50);
    const QRect rightMargin(Pixel(kLeft + kWidth + 300, kTop, dpi), Pixel(20500, kTop - kHeight, dpi));
    EXPECT_EQ(CountColour(page, rightMargin, kMeasured), 0);
    // Passing numbers stand left of the frame.
    const QRect numbers(Pixel(kLeft - 900, kTop + 200, dpi), Pixel(kLeft - 150, kTop - kHeight - 200, dpi));
    int ink = 0;
    for (int y = numbers.top(); y <= numbers.bottom(); ++y)
        for (int x = numbers.left(); x <= numbers.right(); ++x)
            ink += IsInk(page.pixelColor(x, y)) ? 1 : 0;
    EXPECT_GT(ink, 200);

    const auto folder = std::filesystem::temp_directory_path() / ("qalo-grading-pdf-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const QString pdfPath = QString::fromStdString((folder / "grading.pdf").string());
    {
        QPdfWriter writer(pdfPath);
        writer.setResolution(600);
        QtDeviceContext::SetUpA4(writer);
        QtDeviceContext dc(writer, MapMode::HiMetric);
        ASSERT_TRUE(dc.IsActive());
        DrawGradingPage(dc, settings);
        ASSERT_TRUE(dc.End());
    }
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(bytes.count("/MediaBox [0 0 595.000000 842.000000]"), 1);
    EXPECT_TRUE(bytes.contains("LiberationSans"));
    pdf.close();
    std::filesystem::remove_all(folder);
}

TEST(GradingDiagramPicture, BallastDiagramToPng)
{
    const AppSettings settings = LaboratoryLayouts();
    const int dpi = 150;
    QImage page = QtDeviceContext::MakeA4Image(dpi);
    {
        QtDeviceContext dc(page, MapMode::HiMetric);
        DrawBallastPage(dc, settings);
    }
    ASSERT_TRUE(page.save(QStringLiteral("/tmp/qalo-ballast-diagram.png")));
    const QRect frame(Pixel(kLeft, kTop, dpi), Pixel(kLeft + kWidth, kTop - kHeight, dpi));
    EXPECT_GT(CountColour(page, frame, kTarget), 100);
    // The vertical grid line of the 40 mm sieve, half-way across.
    EXPECT_TRUE(InkNear(page, Pixel(kLeft + kWidth / 2, kTop - 3000, dpi)));
}
