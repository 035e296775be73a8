/*
 * Draws through QtDeviceContext onto images and PDF pages and checks the pixels, the PDF bytes and
 * the reported measures. Many tests pass a lambda to Render, which runs it on a white image, and
 * then sample single pixels with At or search for dark ones with FindInk. A resolution of 254 dpi
 * recurs because an inch is 2540 HIMETRIC units, so ten units make one pixel and places can be
 * worked out by hand. In HiMetric y is negative down the page, in Text it is positive. The font
 * checks need the Liberation faces to be available.
 */
#include "common/platform/Cp1252.h"
#include "common/ui/QtDeviceContext.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

constexpr COLORREF kRed = MakeColorref(255, 0, 0);
constexpr COLORREF kGreen = MakeColorref(0, 160, 0);
constexpr COLORREF kBlue = MakeColorref(0, 0, 255);
constexpr COLORREF kBlack = MakeColorref(0, 0, 0);

// Draws on a fresh white image through a DC on the caller's painter.
QImage Render(int width, int height, int dpi, MapMode mode, const std::function<void(QtDeviceContext&)>& draw)
{
    // Declared before the painter, so it outlives it; the painter works directly on this image's
    // pixels.
    QImage image = QtDeviceContext::MakeImage(width, height, dpi);
    QPainter painter(&image);
    QtDeviceContext dc(painter, mode);
    // Keeps text cells and line gaps unfilled, so the image holds only what was drawn on white. A
    // test of the opaque mode switches it on in its own lambda.
    dc.SetBkMode(BkMode::Transparent);
    draw(dc);
    // Ended by hand because the return value is formed before the locals are destroyed, and the
    // image must not be handed on while a painter is active on it.
    painter.end();
    return image;
}

bool IsInk(QRgb pixel)
{
    // qGray weighs red, green and blue 11:16:5 in 32. Red comes to 87, kGreen to 80, blue to 39
    // and black to 0, so all four colours count as ink, while white is 255. The pale rim of
    // smoothed glyphs lies above the limit and is ignored.
    return qGray(pixel) < 128;
}

struct InkBox
{
    // The start values are turned round so that the first ink pixel sets all four edges. Until
    // then left is INT_MAX and right is -1, and Width and Height mean nothing: ask Empty first.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1; // inclusive
    int count = 0;
    bool Empty() const { return count == 0; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

InkBox FindInk(const QImage& image, QRect area = QRect())
{
    // A default QRect is null and stands for the whole image. Any other area has to lie inside the
    // image, since QImage::pixel has no valid answer beyond it.
    if (area.isNull())
        area = image.rect();
    InkBox box;
    // QRect's right and bottom are the last column and row inside it, hence <=. QRect(41, 50, 150,
    // 20) covers x 41 to 190 and y 50 to 69.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsInk(image.pixel(x, y))) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
    return box;
}

int InkCount(const QImage& image, const QRect& area)
{
    return FindInk(image, area).count;
}

QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// A picture whose top row is red and bottom row blue.
DibImage RedOverBlue()
{
    DibImage dib;
    dib.width = 2;
    dib.height = 2;
    // Rows run from the top down: the first two entries are the upper row. The tests for upright
    // pictures rest on this order.
    dib.pixels = {PixelFromColorref(kRed), PixelFromColorref(kRed), PixelFromColorref(kBlue), PixelFromColorref(kBlue)};
    return dib;
}

Font MakeFont(const std::string& face, int height, int escapement = 0, int weight = 400)
{
    Font f;
    f.faceName = face;
    f.height = height;
    f.escapement = escapement;
    // Angles are in tenths of a degree. Orientation follows escapement, so the glyphs turn
    // together with their line of text.
    f.orientation = escapement;
    f.weight = weight;
    return f;
}

std::filesystem::path FreshFolder(const char* name)
{
    const auto folder = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    // A process id can come round again; clearing first keeps an old PDF from satisfying the
    // checks.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// One page with every kind of output, in MM_HIMETRIC on an A4 sheet.
void DrawTestPage(QtDeviceContext& dc, const DibImage& picture)
{
    // The DC keeps its font, pen, brush and alignment from one call to the next, so a block moved
    // elsewhere on this page may pick up other settings. Coordinates are hundredths of a
    // millimetre, and A4 runs to x 21000 and y -29700.
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont(MakeFont("Arial", 600, 0, 700));
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(1500, -1000, "Testseite Ger\xC3\xA4tekontext (Qt)");

    // Four alignments around red crosses.
    struct Aligned
    {
        int x, y;
        unsigned align;
        const char* text;
    };
    const Aligned aligned[] = {
        {3000, -3000, TextAlign::Left | TextAlign::Top, "links/oben"},
        {12000, -3000, TextAlign::Right | TextAlign::Top, "rechts/oben"},
        {3000, -5000, TextAlign::Left | TextAlign::Bottom, "links/unten"},
        {12000, -5000, TextAlign::Center | TextAlign::Baseline, "Mitte/Grundlinie"},
    };
    dc.SelectFont(MakeFont("Times New Roman", 450));
    for (const Aligned& a : aligned) {
        // A pen of width 0 is one device pixel wide at any resolution, so the cross marks the
        // reference point finely. Its arms reach 3 mm to each side.
        dc.SelectPen(Pen{PenStyle::Solid, 0, kRed});
        dc.MoveTo(a.x - 300, a.y);
        dc.LineTo(a.x + 300, a.y);
        dc.MoveTo(a.x, a.y - 300);
        dc.LineTo(a.x, a.y + 300);
        dc.SetTextAlign(a.align);
        dc.TextOut(a.x, a.y, a.text);
    }

    // Turned text: reads from the bottom of the page to its top.
    dc.SelectFont(MakeFont("Arial", 450, 2700));
    dc.SetTextAlign(TextAlign::Left | TextAlign::Baseline);
    dc.TextOut(18000, -12000, "liest nach oben \xE2\x86\x92");
    // A tenth of a degree off the right angle; it is drawn as exactly 2700, which
    // TurnedTextReadsUpwardFromItsAnchor checks.
    dc.SelectFont(MakeFont("Arial", 450, 2701));
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.TextOut(19500, -5000, "2701 rechts/oben");
    dc.SelectPen(Pen{PenStyle::Solid, 0, kRed});
    dc.MoveTo(19200, -5000);
    dc.LineTo(19800, -5000);

    // Pen styles, the last one a number that is no style.
    dc.SelectFont(MakeFont("Courier New", 300));
    dc.SetTextAlign(TextAlign::Left | TextAlign::Baseline);
    const struct
    {
        PenStyle style;
        int width;
        const char* name;
    } pens[] = {
        {PenStyle::Solid, 0, "PS_SOLID 0"},
        {PenStyle::Dash, 0, "PS_DASH 0"},
        {PenStyle::Dot, 0, "PS_DOT 0"},
        {PenStyle::DashDot, 0, "PS_DASHDOT 0"},
        {PenStyle::DashDotDot, 0, "PS_DASHDOTDOT 0"},
        {static_cast<PenStyle>(9), 0, "style 9 -> solid"},
        {PenStyle::Solid, 50, "PS_SOLID 50"},
        {PenStyle::Dash, 30, "PS_DASH 30 -> solid"},
    };
    // Each of the eight rows is 7 mm below the one before, from y -7000 to -11900, which stays
    // clear of the shapes starting at -14000.
    int y = -7000;
    for (const auto& p : pens) {
        dc.SelectPen(Pen{p.style, p.width, kBlack});
        dc.MoveTo(2000, y);
        dc.LineTo(10000, y);
        dc.TextOut(10500, y, p.name);
        y -= 700;
    }

    // Shapes.
    dc.SelectPen(Pen{PenStyle::Solid, 20, kBlack});
    dc.SelectBrush(SolidBrush(MakeColorref(120, 160, 255)));
    dc.Polygon({{2000, -14000}, {6000, -14000}, {4000, -17000}});
    dc.SelectBrush(SolidBrush(MakeColorref(255, 230, 0)));
    dc.Ellipse(7000, -14000, 11000, -17000);
    dc.SelectBrush(StockHollowBrush());
    dc.Rectangle(12000, -14000, 16000, -17000);
    // TestPageToPdfAndPng samples this fill at (3000, -21000) and the paper beside it at 1900, and
    // the stretched picture below at x 7000. Moving either means moving those points too.
    dc.FillSolidRect(Rect{2000, -20000, 4000, -22000}, kGreen);

    // A picture stretched and at 1:1.
    dc.StretchDIBits(picture, Rect{6000, -20000, 8000, -22000}, Rect{0, 0, picture.width, picture.height});
    dc.SetDIBitsToDevice(picture, Point{9000, -20000}, Rect{0, 0, picture.width, picture.height});

    // The Symbol face: bytes 0xA3 and 0xB3 are "<=" and ">=", letters are Greek.
    dc.SelectFont(MakeFont("Arial", 450));
    dc.SetTextAlign(TextAlign::Left | TextAlign::Baseline);
    dc.TextOut(2000, -24000, "Symbol:");
    dc.SelectFont(MakeFont("Symbol", 450));
    // The DC takes UTF-8, so the single bytes are converted first: 0xA3 becomes the pound sign,
    // which the Symbol face then shows as "<=".
    dc.TextOut(4500, -24000, Cp1252ToUtf8("\xA3 0,5  \xB3 2  a b p"));

    // Wrapped text in a box.
    dc.SelectFont(MakeFont("Times New Roman", 350));
    dc.SelectPen(Pen{PenStyle::Dot, 0, kBlack});
    // The hollow brush selected for the shapes is still in force, so only the dotted border is
    // drawn and the inside stays clear.
    dc.Rectangle(12000, -20000, 19000, -23000);
    Rect box{12000, -20000, 19000, -23000};
    dc.DrawText("Zeilenumbruch im Rechteck: Pr\xC3\xBC"
                "fbericht nach Norm, die W\xC3\xB6rter bleiben ganz.",
                box, DrawTextFormat::Center | DrawTextFormat::WordBreak | DrawTextFormat::NoPrefix);
}

} // namespace

TEST(QtDeviceContext, TestPageToPdfAndPng)
{
    const DibImage picture = RedOverBlue();
    const auto folder = FreshFolder("qalo-dc");
    const QString pdfPath = QString::fromStdString((folder / "testpage.pdf").string());
    {
        // This block ends before the file is read: the writer has to be finished and destroyed for
        // the PDF to be complete on disk.
        QPdfWriter writer(pdfPath);
        writer.setResolution(600);
        QtDeviceContext::SetUpA4(writer);
        QtDeviceContext dc(writer, MapMode::HiMetric);
        ASSERT_TRUE(dc.IsActive());
        EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::HorzSize), 210);
        EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::VertSize), 297);
        DrawTestPage(dc, picture);
        ASSERT_TRUE(dc.NewPage());
        // The same drawing again, now starting with whatever the first page left selected in the
        // DC.
        DrawTestPage(dc, picture);
        ASSERT_TRUE(dc.End());
    }
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.size(), 5000);
    // Two A4 pages: 595 x 842 points.
    EXPECT_EQ(bytes.count("/MediaBox [0 0 595.000000 842.000000]"), 2);
    // The Windows faces are embedded as their metric twins.
    for (const char* face : {"LiberationSans-Bold", "LiberationSerif", "LiberationMono"})
        EXPECT_TRUE(bytes.contains(face)) << face;

    const int dpi = 100;
    QImage page = QtDeviceContext::MakeA4Image(dpi);
    {
        // The DC gets its own block so that it is gone before the image is sampled and saved.
        QtDeviceContext dc(page, MapMode::HiMetric);
        DrawTestPage(dc, picture);
    }
    // 210 mm at 100 dpi is 826.8 dots and 297 mm is 1169.3, both rounded to the nearest pixel.
    EXPECT_EQ(page.size(), QSize(827, 1169));
    // Lies outside the test's own folder, so remove_all below leaves it in place.
    ASSERT_TRUE(page.save(QStringLiteral("/tmp/qalo-dc-testpage.png")));
    // Device place of a logical point: 0.01 mm at 100 dpi, y down from the sheet's top.
    auto dev = [dpi](int himetric) { return static_cast<int>(std::abs(himetric) * dpi / 2540.0); };
    EXPECT_EQ(At(page, dev(3000), dev(21000)), QColor(0, 160, 0)); // inside the green fill
    EXPECT_EQ(At(page, dev(1900), dev(21000)), QColor(Qt::white)); // left of it
    // The picture spans y -20000 to -22000, so its colours meet at 21000. The samples lie 700
    // units to either side, clear of any blending between the two rows.
    EXPECT_EQ(At(page, dev(7000), dev(20300)), QColor(Qt::red));   // picture, upper part
    EXPECT_EQ(At(page, dev(7000), dev(21700)), QColor(Qt::blue));  // picture, lower part
    std::filesystem::remove_all(folder);
}

TEST(QtDeviceContext, DeviceCapsOfPagesAndImages)
{
    const auto folder = FreshFolder("qalo-dc-caps");
    {
        // A PDF sheet with 5 mm margins: the printable area is 200 x 287 mm, 5 mm (118 dots at
        // 600 dpi) in from the sheet's corner, which the page's printable rectangle needs.
        QPdfWriter writer(QString::fromStdString((folder / "caps.pdf").string()));
        writer.setResolution(600);
        QtDeviceContext::SetUpA4(writer, QMarginsF(5, 5, 5, 5));
        const DeviceCapsTable caps = QtDeviceContext::CapsOf(writer);
        // The printable size is the sheet less both margins: 210 - 10 and 297 - 10.
        EXPECT_EQ(caps.horzSize, 200);
        EXPECT_EQ(caps.vertSize, 287);
        EXPECT_EQ(caps.logPixelsX, 600);
        // Qt keeps page sizes in whole points (A4 is 595 x 842), so the figures are within
        // a dot of the millimetre ones.
        EXPECT_NEAR(caps.physicalOffsetX, 118, 1);
        EXPECT_NEAR(caps.physicalOffsetY, 118, 1);
        // 210 mm at 600 dpi is 4960.6 dots, but 595 points give 595 * 600 / 72 = 4958.3, hence a
        // tolerance of 3.
        EXPECT_NEAR(caps.physicalWidth, 4961, 3);
        // Compared exactly, because the margin is the same on both sides: with a width of 4958 and
        // an offset of 118 the result is 4722.
        EXPECT_EQ(caps.horzRes, caps.physicalWidth - 2 * caps.physicalOffsetX);
        QtDeviceContext dc(writer, MapMode::HiMetric);
        // 118 dots at 600 dpi are 118 * 2540 / 600 = 499.5 units, the 5 mm margin again within
        // rounding.
        const Size offset = dc.DPtoHIMETRIC(Size{caps.physicalOffsetX, caps.physicalOffsetY});
        EXPECT_NEAR(offset.cx, 500, 5);
        EXPECT_NEAR(offset.cy, 500, 5);
    }
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((folder / "printer.pdf").string()));
        QtDeviceContext::SetUpA4(printer);
        const DeviceCapsTable caps = QtDeviceContext::CapsOf(printer);
        EXPECT_EQ(caps.horzSize, 210);
        EXPECT_EQ(caps.vertSize, 297);
        EXPECT_EQ(caps.physicalOffsetX, 0);
        // HighResolution leaves the figure to the print engine, so the printer is asked instead of
        // naming a number.
        EXPECT_EQ(caps.logPixelsX, printer.resolution());
        EXPECT_EQ(caps.horzRes, caps.physicalWidth);
    }
    const DeviceCapsTable image = QtDeviceContext::CapsOf(QtDeviceContext::MakeImage(300, 200, 150));
    EXPECT_EQ(image.horzRes, 300);
    EXPECT_EQ(image.vertRes, 200);
    EXPECT_EQ(image.logPixelsY, 150);
    // 300 pixels at 150 dpi are two inches, 50.8 mm, given as a whole millimetre.
    EXPECT_EQ(image.horzSize, 51);
    EXPECT_EQ(image.physicalOffsetY, 0);
    std::filesystem::remove_all(folder);
}

TEST(QtDeviceContext, FillsLandOnTheDevicePixelsOfTheirLogicalPlace)
{
    // MM_TEXT with a window origin: logical (12, 23) is device (2, 3); the right and bottom
    // edges are outside, as on Windows.
    QImage text = Render(40, 40, 96, MapMode::Text, [](QtDeviceContext& dc) {
        dc.SetWindowOrg(10, 20);
        // Less the origin this is device x 2 up to 5 and y 3 up to 7, the ends excluded. So (4, 6)
        // is the last red pixel, and (5, 6) and (4, 7) are the first white ones.
        dc.FillSolidRect(Rect{12, 23, 15, 27}, kRed);
    });
    EXPECT_EQ(At(text, 2, 3), QColor(Qt::red));
    EXPECT_EQ(At(text, 4, 6), QColor(Qt::red));
    EXPECT_EQ(At(text, 5, 6), QColor(Qt::white));
    EXPECT_EQ(At(text, 4, 7), QColor(Qt::white));
    EXPECT_EQ(At(text, 1, 3), QColor(Qt::white));

    // MM_HIMETRIC at 254 dpi: ten logical units are one pixel, y up.
    QImage page = Render(80, 80, 254, MapMode::HiMetric, [](QtDeviceContext& dc) {
        // Pixels 10 to 39 across and 20 to 59 down; the samples sit just inside two opposite
        // corners and just outside the left and bottom edges.
        dc.FillSolidRect(Rect{100, -200, 400, -600}, kRed);
        // Without a pen no outline can colour the pixels sampled near the edges of the next two
        // shapes.
        dc.SelectPen(StockNullPen());
        dc.SelectBrush(SolidBrush(kBlue));
        // In pixels the corners are (50, 10), (70, 10) and (50, 30), so the long side runs where x
        // + y = 80. (52, 12) adds up to 64 and is inside, (68, 28) to 96 and is outside.
        dc.Polygon({{500, -100}, {700, -100}, {500, -300}});
        dc.SelectBrush(SolidBrush(kGreen));
        dc.Ellipse(Rect{400, -400, 800, -800});
    });
    EXPECT_EQ(At(page, 11, 21), QColor(Qt::red));
    EXPECT_EQ(At(page, 39, 59), QColor(Qt::red));
    EXPECT_EQ(At(page, 9, 30), QColor(Qt::white));
    EXPECT_EQ(At(page, 25, 61), QColor(Qt::white));
    EXPECT_EQ(At(page, 52, 12), QColor(Qt::blue));  // inside the triangle's right angle
    EXPECT_EQ(At(page, 68, 28), QColor(Qt::white)); // beyond its long side
    EXPECT_EQ(At(page, 60, 60), QColor(0, 160, 0)); // the ellipse's centre
    EXPECT_EQ(At(page, 41, 78), QColor(Qt::white)); // a corner of its box
}

TEST(QtDeviceContext, PicturesStayUprightInBothMappings)
{
    const DibImage picture = RedOverBlue();
    struct Case
    {
        MapMode mode;
        Rect dest;
        Point oneToOne;
    };
    // At 254 dpi the HiMetric rectangles cover the same pixels, 10 to 30, as the Text one, so one
    // set of samples serves every row. The last row shows that swapped corners do not turn the
    // picture over.
    const Case cases[] = {
        {MapMode::HiMetric, Rect{100, -100, 300, -300}, Point{500, -100}},
        {MapMode::Text, Rect{10, 10, 30, 30}, Point{50, 10}},
        {MapMode::HiMetric, Rect{100, -300, 300, -100}, Point{500, -100}}, // corners given bottom first
    };
    for (const Case& c : cases) {
        QImage image = Render(60, 40, 254, c.mode, [&](QtDeviceContext& dc) {
            dc.StretchDIBits(picture, c.dest, Rect{0, 0, 2, 2});
            dc.SetDIBitsToDevice(picture, c.oneToOne, Rect{0, 0, 2, 2});
        });
        // Stretched to 20 rows, red fills 10 to 19 and blue 20 to 29; rows 12 and 28 keep away
        // from the seam. The 1:1 copy takes only two pixels each way from (50, 10), so row 12
        // below it is white again.
        EXPECT_EQ(At(image, 15, 12), QColor(Qt::red)) << static_cast<int>(c.mode);
        EXPECT_EQ(At(image, 15, 28), QColor(Qt::blue)) << static_cast<int>(c.mode);
        EXPECT_EQ(At(image, 50, 10), QColor(Qt::red)) << static_cast<int>(c.mode);
        EXPECT_EQ(At(image, 51, 11), QColor(Qt::blue)) << static_cast<int>(c.mode);
        EXPECT_EQ(At(image, 50, 12), QColor(Qt::white)) << static_cast<int>(c.mode);
    }
    // Part of a picture: its bottom row only.
    QImage part = Render(60, 40, 254, MapMode::HiMetric, [&](QtDeviceContext& dc) {
        // The source rectangle counts rows from the top and leaves out its bottom edge: 1 to 2 is
        // the second row alone, so both samples turn blue.
        dc.StretchDIBits(picture, Rect{100, -100, 300, -300}, Rect{0, 1, 2, 2});
    });
    EXPECT_EQ(At(part, 15, 12), QColor(Qt::blue));
    EXPECT_EQ(At(part, 15, 28), QColor(Qt::blue));
}

TEST(QtDeviceContext, PenStylesWidthsAndUnknownStyles)
{
    struct Case
    {
        Pen pen;
        int minRuns, maxRuns; // ink runs along the line
        int thickness;        // rows of ink across it
        const char* what;
    };
    // The line is 280 pixels long. Dashes repeat every 24, giving 280 / 24 = 11.7 runs, and dots
    // every 6, giving 46.7. Dash-dot has two runs in a repeat and dash-dot-dot three, so about 23
    // and 35 at a repeat of 24. The limits leave room for a piece cut off at the end.
    const Case cases[] = {
        {Pen{PenStyle::Solid, 0, kBlack}, 1, 1, 1, "solid, one pixel"},
        {Pen{PenStyle::Dash, 0, kBlack}, 11, 12, 1, "dashes of 18 on, 6 off"},
        {Pen{PenStyle::Dot, 0, kBlack}, 45, 48, 1, "dots of 3 on, 3 off"},
        {Pen{PenStyle::DashDot, 0, kBlack}, 22, 25, 1, "dash, dot"},
        {Pen{PenStyle::DashDotDot, 0, kBlack}, 33, 36, 1, "dash, dot, dot"},
        {Pen{static_cast<PenStyle>(9), 0, kBlack}, 1, 1, 1, "unknown style draws solid"},
        {Pen{PenStyle::Dash, 5, kBlack}, 1, 1, 5, "a wide pen is solid"},
        {Pen{PenStyle::Null, 0, kBlack}, 0, 0, 0, "no pen"},
    };
    for (const Case& c : cases) {
        QImage image = Render(300, 40, 96, MapMode::Text, [&](QtDeviceContext& dc) {
            dc.SelectPen(c.pen);
            dc.MoveTo(10, 20);
            dc.LineTo(290, 20);
        });
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool ink = IsInk(image.pixel(x, 20));
            // Adds one only where ink begins after a gap, so a dash counts once however long it
            // is.
            runs += ink && !inRun;
            inRun = ink;
        }
        EXPECT_GE(runs, c.minRuns) << c.what;
        EXPECT_LE(runs, c.maxRuns) << c.what;
        const InkBox box = FindInk(image);
        // With the null pen there is no ink, and Height of an empty box would be a meaningless
        // number; that case is compared as 0.
        EXPECT_EQ(box.Empty() ? 0 : box.Height(), c.thickness) << c.what;
    }
}

TEST(QtDeviceContext, TextAlignmentPlacesTheCellAroundTheReferencePoint)
{
    // The ink of "Hxg" against the reference point (100, 60) in device pixels, cell height
    // 40 px. Ascent 32 px, descent 8 px; capitals stand about 26 px above the baseline.
    struct Case
    {
        MapMode mode;
        unsigned align;
        int inkLeftMin, inkLeftMax;   // ink's left edge relative to the point
        int inkRightMin, inkRightMax; // ink's right edge
        int inkTopMin, inkTopMax;     // top edge of the capitals' ink
        const char* what;
    };
    const int L = TextAlign::Left, R = TextAlign::Right, C = TextAlign::Center;
    const int T = TextAlign::Top, B = TextAlign::Bottom, BL = TextAlign::Baseline;
    // With Top the baseline is 32 below the point and the capitals start 26 above that, at +6,
    // hence 3 to 9. On the baseline they start at -26, hence -29 to -23. With Bottom the cell
    // begins 40 above the point, so they start at -34, hence -37 to -31.
    const Case cases[] = {
        {MapMode::Text, L | T, 0, 5, 40, 80, 3, 9, "left/top: right of and below the point"},
        {MapMode::Text, R | T, -80, -40, -5, 1, 3, 9, "right/top: left of and below"},
        {MapMode::Text, C | BL, -40, -15, 15, 40, -29, -23, "centre/baseline: centred, above"},
        {MapMode::Text, L | B, 0, 5, 40, 80, -37, -31, "left/bottom: above, descenders too"},
        {MapMode::HiMetric, L | T, 0, 5, 40, 80, 3, 9, "y up: top is still the top on the page"},
        {MapMode::HiMetric, R | B, -80, -40, -5, 1, -37, -31, "y up: right/bottom"},
    };
    for (const Case& c : cases) {
        // 254 dpi: 10 logical HIMETRIC units per pixel.
        const int scale = c.mode == MapMode::HiMetric ? 10 : 1;
        // Scale and sign bring both mappings to the same pixel: (1000, -600) in HiMetric and (100,
        // 60) in Text. The height of 400 or 40 units is 40 pixels either way, so the same ranges
        // apply.
        const int ySign = c.mode == MapMode::HiMetric ? -1 : 1;
        QImage image = Render(200, 120, 254, c.mode, [&](QtDeviceContext& dc) {
            dc.SelectFont(MakeFont("Arial", 40 * scale));
            dc.SetTextAlign(c.align);
            dc.TextOut(100 * scale, ySign * 60 * scale, "Hxg");
        });
        const InkBox ink = FindInk(image);
        ASSERT_FALSE(ink.Empty()) << c.what;
        EXPECT_GE(ink.left - 100, c.inkLeftMin) << c.what;
        EXPECT_LE(ink.left - 100, c.inkLeftMax) << c.what;
        EXPECT_GE(ink.right - 100, c.inkRightMin) << c.what;
        EXPECT_LE(ink.right - 100, c.inkRightMax) << c.what;
        EXPECT_GE(ink.top - 60, c.inkTopMin) << c.what;
        EXPECT_LE(ink.top - 60, c.inkTopMax) << c.what;
    }
}

TEST(QtDeviceContext, TextIsNeverMirrored)
{
    // An "L": its stem on the left, its foot at the bottom, in both mappings.
    for (MapMode mode : {MapMode::Text, MapMode::HiMetric}) {
        const int scale = mode == MapMode::HiMetric ? 10 : 1;
        const int ySign = mode == MapMode::HiMetric ? -1 : 1;
        QImage image = Render(100, 100, 254, mode, [&](QtDeviceContext& dc) {
            dc.SelectFont(MakeFont("Arial", 80 * scale));
            dc.TextOut(20 * scale, ySign * 10 * scale, "L");
        });
        const InkBox ink = FindInk(image);
        ASSERT_FALSE(ink.Empty());
        // Compares the ink of parts of the letter's own box, so the exact place of the glyph does
        // not matter. The column at midX belongs to neither half.
        const int midX = (ink.left + ink.right) / 2;
        const int quarter = ink.Height() / 4;
        const QRect leftHalf(ink.left, ink.top, midX - ink.left, ink.Height());
        const QRect rightHalf(midX + 1, ink.top, ink.right - midX, ink.Height());
        const QRect topQuarter(ink.left, ink.top, ink.Width(), quarter);
        const QRect bottomQuarter(ink.left, ink.bottom - quarter + 1, ink.Width(), quarter);
        // The foot crosses both halves, but the stem stands only in the left one; a letter
        // mirrored sideways would fail here. The next line does the same for an upside-down one,
        // whose foot would fill the top quarter.
        EXPECT_GT(InkCount(image, leftHalf), 2 * InkCount(image, rightHalf)) << static_cast<int>(mode);
        EXPECT_GT(InkCount(image, bottomQuarter), InkCount(image, topQuarter)) << static_cast<int>(mode);
    }
}

TEST(QtDeviceContext, TurnedTextReadsUpwardFromItsAnchor)
{
    // "H" then dots: read upward, the H is at the bottom and the glyph tops face left.
    auto draw = [](int escapement) {
        return Render(120, 300, 254, MapMode::HiMetric, [&](QtDeviceContext& dc) {
            dc.SelectFont(MakeFont("Arial", 400, escapement));
            dc.SetTextAlign(TextAlign::Left | TextAlign::Baseline);
            // The anchor is pixel (80, 250). Read upward, the baseline is the column x = 80, and
            // the cell of 40 pixels reaches left to x = 40.
            dc.TextOut(800, -2500, "H.........");
        });
    };
    const QImage upward = draw(2700);
    const InkBox ink = FindInk(upward);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GT(ink.Height(), 3 * ink.Width());
    EXPECT_NEAR(ink.bottom, 250, 5); // starts at the anchor
    EXPECT_LE(ink.right, 81);        // tops to the left of the baseline
    EXPECT_GE(ink.left, 80 - 40);
    // Two slices of 21 rows, one from each end of the text. The H lies across the bottom one at
    // the full height of a capital, while the top one holds only dots, so their ink widths tell
    // which end the text starts at.
    const QRect bottomPart(0, ink.bottom - 20, upward.width(), 21);
    const QRect topPart(0, ink.top, upward.width(), 21);
    EXPECT_GT(FindInk(upward, bottomPart).Width(), 2 * FindInk(upward, topPart).Width())
        << "the H is not at the bottom";

    // Within half a degree of a right angle the text is exactly that right angle.
    EXPECT_EQ(draw(2701), upward);
    // Exactly half a degree still counts as the right angle, and the same holds around 0. The
    // images have to match pixel for pixel; the last comparison makes sure they do not match
    // merely because the angle is ignored.
    EXPECT_EQ(draw(2695), upward);
    EXPECT_EQ(draw(1), draw(0));
    EXPECT_NE(draw(0), upward);
}

TEST(QtDeviceContext, FontsAreSizedByCellHeightAndMeasuredAlikeOnEveryDevice)
{
    // Arial's capitals stand 0.716 em high and its cell is 1.117 em: at a cell of 100 px an
    // "H" is 64 px high (at an em of 100 px it would be 72).
    QImage image = Render(200, 200, 254, MapMode::HiMetric, [](QtDeviceContext& dc) {
        dc.SelectFont(MakeFont("Arial", 1000));
        const TextMetrics tm = dc.GetTextMetrics();
        // The metrics are in logical units and give back the requested cell height exactly.
        // Descent takes what ascent leaves, about 190, so the two add up without a rounding gap.
        EXPECT_EQ(tm.height, 1000);
        EXPECT_NEAR(tm.ascent, 810, 2);
        EXPECT_EQ(tm.ascent + tm.descent, 1000);
        dc.TextOut(200, -200, "H");
    });
    EXPECT_NEAR(FindInk(image).Height(), 64, 2);

    // The faces map to their metric twins; widths scale with the height and do not depend on
    // the device.
    QImage small = QtDeviceContext::MakeImage(10, 10, 96);
    QImage fine = QtDeviceContext::MakeImage(10, 10, 1200);
    QtDeviceContext screen(small, MapMode::HiMetric);
    QtDeviceContext printer(fine, MapMode::HiMetric);
    const std::string text = "Pr\xC3\xBC"
                             "fbericht 0/32 mm";
    for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
        screen.SelectFont(MakeFont(face, 400));
        printer.SelectFont(MakeFont(face, 400));
        const int width = screen.GetTextExtent(text).cx;
        EXPECT_GT(width, 1000) << face;
        // Equal to the unit: a width rounded to whole pixels at 96 dpi would differ from the one
        // at 1200 dpi, and line breaks would then depend on the device.
        EXPECT_EQ(printer.GetTextExtent(text).cx, width) << face;
        printer.SelectFont(MakeFont(face, 800));
        EXPECT_NEAR(printer.GetTextExtent(text).cx, 2 * width, 1) << face;
    }
    screen.SelectFont(MakeFont("Times New Roman", 400));
    const int times = screen.GetTextExtent(text).cx;
    screen.SelectFont(MakeFont("Liberation Serif", 400));
    // Asking for the twin by its own name gives the same width, so the Windows name leads to that
    // face.
    EXPECT_EQ(screen.GetTextExtent(text).cx, times);
    screen.SelectFont(MakeFont("Courier New", 400));
    // Narrow and wide letters measure alike only in a fixed-pitch face, so a proportional
    // substitute for either Courier name would show up here.
    EXPECT_EQ(screen.GetTextExtent("iiii").cx, screen.GetTextExtent("WWWW").cx);
    screen.SelectFont(MakeFont("Courier", 400));
    EXPECT_EQ(screen.GetTextExtent("iiii").cx, screen.GetTextExtent("WWWW").cx);

    // A requested average character width widens the text; a negative height is the em,
    // to which the cell adds Arial's 11.7 %; height 0 is the 12-point default.
    Font wide = MakeFont("Arial", 400);
    wide.width = 100;
    screen.SelectFont(wide);
    const int narrowWidth = screen.GetTextExtent(text).cx;
    wide.width = 200;
    screen.SelectFont(wide);
    EXPECT_NEAR(screen.GetTextExtent(text).cx, 2 * narrowWidth, 1);
    screen.SelectFont(MakeFont("Arial", -1000));
    EXPECT_NEAR(screen.GetTextMetrics().height, 1117, 2);
    screen.SelectFont(MakeFont("Arial", 0));
    // 12 points are a sixth of an inch: 2540 / 6 = 423.3 units. In Text mode at 96 dpi the same
    // font is 96 / 6 = 16 pixels. It is not selected again after the change of mapping, so the
    // metrics have to follow the mode by themselves.
    EXPECT_EQ(screen.GetTextMetrics().height, 423);
    screen.SetMapMode(MapMode::Text);
    EXPECT_EQ(screen.GetTextMetrics().height, 16);
}

TEST(QtDeviceContext, SymbolFaceShowsTheSignsItsBytesStandFor)
{
    auto draw = [](const char* face, const std::string& text) {
        return Render(120, 60, 254, MapMode::Text, [&](QtDeviceContext& dc) {
            dc.SelectFont(MakeFont(face, 40));
            dc.TextOut(10, 10, text);
        });
    };
    // Byte 0xA3 arrives as "£", 0xB3 as "³", "a" stays "a".
    const std::string lessEqual = Cp1252ToUtf8("\xA3");
    const std::string greaterEqual = Cp1252ToUtf8("\xB3");
    // Whole images are compared, so the converted byte and the real Unicode sign have to give the
    // same glyph in the same place.
    EXPECT_EQ(draw("Symbol", lessEqual), draw("Symbol", "\xE2\x89\xA4"));    // U+2264
    EXPECT_EQ(draw("Symbol", greaterEqual), draw("Symbol", "\xE2\x89\xA5")); // U+2265
    EXPECT_EQ(draw("Symbol", "a"), draw("Symbol", "\xCE\xB1"));              // alpha
    EXPECT_EQ(draw("Symbol", "0,5"), draw("Times New Roman", "0,5"));        // digits unchanged
    EXPECT_NE(draw("Symbol", lessEqual), draw("Times New Roman", lessEqual));
    // Two blank images would pass the comparisons above as well, so this makes sure that something
    // was drawn.
    EXPECT_FALSE(FindInk(draw("Symbol", lessEqual)).Empty());
}

TEST(QtDeviceContext, OpaqueBackgroundAndDrawTextClipping)
{
    QImage image = Render(200, 100, 96, MapMode::Text, [](QtDeviceContext& dc) {
        dc.SelectFont(MakeFont("Arial", 20));
        // Stays on for the text and the dashed line, whose gaps are then painted in the background
        // colour as well. It is switched off again before the DrawText calls, so the ink counted
        // there comes from glyphs alone.
        dc.SetBkMode(BkMode::Opaque);
        dc.SetBkColor(kGreen);
        dc.TextOut(10, 10, "Mm");
        dc.SelectPen(Pen{PenStyle::Dash, 0, kBlack});
        dc.MoveTo(100, 10);
        dc.LineTo(190, 10);
        dc.SetBkMode(BkMode::Transparent);
        // Ten capitals of a 20 pixel font are far wider than the 30 pixels of the rectangle, so
        // they are bound to pass its right edge at x = 40. The two calls differ only in their row
        // and in NoClip.
        dc.DrawText("WWWWWWWWWW", Rect{10, 50, 40, 70}, DrawTextFormat::SingleLine);
        dc.DrawText("WWWWWWWWWW", Rect{10, 75, 40, 95}, DrawTextFormat::SingleLine | DrawTextFormat::NoClip);
    });
    EXPECT_EQ(At(image, 11, 11), QColor(0, 160, 0)); // the cell's corner, no glyph there
    EXPECT_EQ(At(image, 11, 40), QColor(Qt::white)); // below the cell
    int black = 0, green = 0;
    for (int x = 100; x < 190; ++x) {
        const QColor c = At(image, x, 10);
        black += c == QColor(Qt::black);
        green += c == QColor(0, 160, 0);
    }
    // All 90 columns from 100 to 189 have to be one of the two colours; a gap left white or a
    // blended pixel would lower the sum. The next check shows that there were gaps at all.
    EXPECT_EQ(black + green, 90) << "gaps of a dashed line show the background colour";
    EXPECT_GT(green, 10);
    // The area starts at x 41, just past the rectangle, and spans the rows of the first text; the
    // one below does the same for the second.
    EXPECT_EQ(FindInk(image, QRect(41, 50, 150, 20)).count, 0) << "clipped at the right edge";
    EXPECT_GT(FindInk(image, QRect(41, 75, 150, 20)).count, 0) << "DT_NOCLIP runs on";
}
