#include "common/ui/QtDeviceContext.h"

#include "common/ui/QtFontMapper.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kPi = 3.14159265358979323846;

int Round(double v)
{
    return static_cast<int>(std::lround(v));
}

int MillimetresOf(int pixels, int dpi)
{
    return Round(pixels * 25.4 / dpi);
}

// The patterns of the Windows styled pens on a 96 dpi screen, in pixels (on, off, ...).
std::vector<qreal> ScreenPattern(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash:
        return {18, 6};
    case PenStyle::Dot:
        return {3, 3};
    case PenStyle::DashDot:
        return {9, 6, 3, 6};
    case PenStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {}; // solid, and any value that is no known style
    }
}

} // namespace

QtDeviceContext::QtDeviceContext(QPaintDevice& device, MapMode mode)
    : DeviceContext(mode), m_ownedPainter(std::make_unique<QPainter>()), m_device(&device), m_caps(CapsOf(device))
{
    m_ownedPainter->begin(&device);
    m_painter = m_ownedPainter.get();
}

QtDeviceContext::QtDeviceContext(QPainter& painter, MapMode mode)
    : DeviceContext(mode), m_painter(&painter), m_device(painter.device()),
      m_caps(m_device ? CapsOf(*m_device) : DeviceCapsTable::Screen(1, 1))
{
    // The caller's pen, brush and hints come back when this object goes.
    if (painter.isActive())
        painter.save();
}

QtDeviceContext::~QtDeviceContext()
{
    if (m_ownedPainter) {
        if (m_ownedPainter->isActive())
            m_ownedPainter->end();
    } else if (m_painter->isActive()) {
        m_painter->restore();
    }
}

bool QtDeviceContext::IsActive() const
{
    return m_painter != nullptr && m_painter->isActive();
}

bool QtDeviceContext::NewPage()
{
    auto* paged = dynamic_cast<QPagedPaintDevice*>(m_device);
    return paged != nullptr && IsActive() && paged->newPage();
}

bool QtDeviceContext::End()
{
    return m_ownedPainter && m_ownedPainter->isActive() && m_ownedPainter->end();
}

DeviceCapsTable QtDeviceContext::CapsOf(const QPaintDevice& device)
{
    DeviceCapsTable t;
    t.logPixelsX = std::max(1, device.logicalDpiX());
    t.logPixelsY = std::max(1, device.logicalDpiY());
    QRect full(0, 0, device.width(), device.height());
    QRect paint = full;
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(&device)) {
        const QPageLayout layout = paged->pageLayout();
        if (layout.isValid()) {
            // One resolution for both axes, as every page device has.
            full = layout.fullRectPixels(t.logPixelsX);
            paint = layout.paintRectPixels(t.logPixelsX);
        }
    }
    t.horzRes = paint.width();
    t.vertRes = paint.height();
    t.physicalWidth = full.width();
    t.physicalHeight = full.height();
    t.physicalOffsetX = paint.left() - full.left();
    t.physicalOffsetY = paint.top() - full.top();
    t.horzSize = MillimetresOf(t.horzRes, t.logPixelsX);
    t.vertSize = MillimetresOf(t.vertRes, t.logPixelsY);
    return t;
}

void QtDeviceContext::SetUpA4(QPagedPaintDevice& device, const QMarginsF& marginsMm)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, marginsMm, QPageLayout::Millimeter);
    if (!device.setPageLayout(layout)) {
        // A printer with wider minimum margins keeps its own; size and orientation still apply.
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(QPageLayout::Portrait);
        device.setPageMargins(marginsMm, QPageLayout::Millimeter);
    }
}

QImage QtDeviceContext::MakeImage(int widthPx, int heightPx, int dpi)
{
    QImage image(std::max(widthPx, 1), std::max(heightPx, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = Round(std::max(dpi, 1) / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

QImage QtDeviceContext::MakeA4Image(int dpi)
{
    return MakeImage(Round(210 / 25.4 * dpi), Round(297 / 25.4 * dpi), dpi);
}

QColor QtDeviceContext::ToQColor(COLORREF color)
{
    return QColor(ColorRed(color), ColorGreen(color), ColorBlue(color));
}

QPen QtDeviceContext::MakeQPen(const Pen& pen, double devicePerLogical, double dpi)
{
    if (pen.style == PenStyle::Null)
        return QPen(Qt::NoPen);
    QPen qpen(ToQColor(pen.color));
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    double width = 1.0; // device pixels
    if (pen.width <= 0) {
        qpen.setWidthF(0); // cosmetic: one device pixel whatever the scale
    } else {
        // Never thinner than a device pixel, as on Windows.
        width = std::max(1.0, pen.width * devicePerLogical);
        qpen.setWidthF(width);
    }
    // Windows draws dashes and dots only with pens of width 0 or 1; wider ones are solid.
    const PenStyle style = pen.width > 1 ? PenStyle::Solid : pen.style;
    std::vector<qreal> pattern = ScreenPattern(style);
    if (!pattern.empty()) {
        // Scaled from the screen, so a printed dash looks like one on screen. Qt counts the
        // pattern in pen widths.
        const double factor = std::max(1.0, dpi / 96.0) / width;
        QList<qreal> dashes;
        for (qreal v : pattern)
            dashes.append(v * factor);
        qpen.setDashPattern(dashes);
        qpen.setCapStyle(Qt::FlatCap);
    }
    return qpen;
}

QPointF QtDeviceContext::ToDevice(Point p) const
{
    return ToDevice(PointF{double(p.x), double(p.y)});
}

QPointF QtDeviceContext::ToDevice(PointF p) const
{
    const PointF d = LPtoDPf(p);
    return QPointF(d.x, d.y);
}

QRectF QtDeviceContext::ToDevice(const Rect& rect) const
{
    return QRectF(ToDevice(Point{rect.left, rect.top}), ToDevice(Point{rect.right, rect.bottom})).normalized();
}

int QtDeviceContext::CellHeight() const
{
    const Font& font = GetFont();
    if (font.height > 0)
        return font.height;
    if (font.height < 0) {
        // A character height (the em): the cell is that much larger.
        const QtFontMapper::Face& face = QtFontMapper::Resolve(font);
        return Round(-font.height * face.Cell() / QtFontMapper::kReferencePixels);
    }
    // The device's default font: 12 points.
    return std::max(1, Round(GetDeviceCaps(DeviceCap::LogPixelsY) / 6.0 / DevicePerLogicalY()));
}

TextMetrics QtDeviceContext::GetTextMetrics() const
{
    const QtFontMapper::Face& face = QtFontMapper::Resolve(GetFont());
    TextMetrics tm;
    tm.height = CellHeight();
    tm.ascent = Round(tm.height * face.ascent / face.Cell());
    tm.descent = tm.height - tm.ascent;
    return tm;
}

namespace {

// Widening of the glyphs when the font asks for an average character width.
double Stretch(const Font& font, const QtFontMapper::Face& face, int cellHeight)
{
    if (font.width == 0 || cellHeight <= 0)
        return 1.0;
    const double natural = face.averageCharWidth * cellHeight / face.Cell();
    return natural > 0 ? std::abs(font.width) / natural : 1.0;
}

} // namespace

Size QtDeviceContext::GetTextExtent(const std::string& text) const
{
    const Font& font = GetFont();
    const QtFontMapper::Face& face = QtFontMapper::Resolve(font);
    const int h = CellHeight();
    const double advance = QtFontMapper::Advance(face, QtFontMapper::DisplayText(face, text));
    return Size{Round(advance * h / face.Cell() * Stretch(font, face, h)), h};
}

void QtDeviceContext::PrepareShapes()
{
    // Pixel-exact in MM_TEXT (status glyphs, list cells); smooth on pages.
    m_painter->setRenderHint(QPainter::Antialiasing, GetMapMode() == MapMode::HiMetric);
    const double devicePerLogical = (DevicePerLogicalX() + DevicePerLogicalY()) / 2.0;
    m_painter->setPen(MakeQPen(GetPen(), devicePerLogical, GetDeviceCaps(DeviceCap::LogPixelsX)));
    const Brush& brush = GetBrush();
    if (brush.style == BrushStyle::Hollow)
        m_painter->setBrush(Qt::NoBrush);
    else
        m_painter->setBrush(ToQColor(brush.color));
}

void QtDeviceContext::FillGapsOf(const QPolygonF& line)
{
    // With an opaque background the gaps of a styled line show the background colour.
    const QPen pen = m_painter->pen();
    if (GetBkMode() != BkMode::Opaque || pen.style() != Qt::CustomDashLine)
        return;
    QPen background = pen;
    background.setStyle(Qt::SolidLine);
    background.setColor(ToQColor(GetBkColor()));
    m_painter->setPen(background);
    m_painter->drawPolyline(line);
    m_painter->setPen(pen);
}

void QtDeviceContext::DoLineTo(Point from, Point to)
{
    if (!IsActive())
        return;
    PrepareShapes();
    const QPolygonF line{ToDevice(from), ToDevice(to)};
    FillGapsOf(line);
    m_painter->drawPolyline(line);
}

void QtDeviceContext::DoPolyline(const std::vector<Point>& points)
{
    if (!IsActive())
        return;
    PrepareShapes();
    QPolygonF line;
    for (const Point& p : points)
        line << ToDevice(p);
    FillGapsOf(line);
    m_painter->drawPolyline(line);
}

void QtDeviceContext::DoPolygon(const std::vector<Point>& points)
{
    if (!IsActive())
        return;
    PrepareShapes();
    QPolygonF poly;
    for (const Point& p : points)
        poly << ToDevice(p);
    m_painter->drawPolygon(poly, Qt::OddEvenFill); // the Windows default, ALTERNATE
}

void QtDeviceContext::DoRectangle(const Rect& rect)
{
    if (!IsActive())
        return;
    PrepareShapes();
    m_painter->drawRect(ToDevice(rect));
}

void QtDeviceContext::DoEllipse(const Rect& rect)
{
    if (!IsActive())
        return;
    PrepareShapes();
    m_painter->drawEllipse(ToDevice(rect));
}

void QtDeviceContext::DoFillSolidRect(const Rect& rect, COLORREF color)
{
    if (!IsActive())
        return;
    m_painter->setRenderHint(QPainter::Antialiasing, GetMapMode() == MapMode::HiMetric);
    m_painter->fillRect(ToDevice(rect), ToQColor(color));
}

void QtDeviceContext::DrawRun(const TextRun& run)
{
    const Font& font = GetFont();
    const QtFontMapper::Face& face = QtFontMapper::Resolve(font);
    const QString text = QtFontMapper::DisplayText(face, run.text);
    if (text.isEmpty())
        return;
    const int h = CellHeight();
    const double ySign = GetMapMode() == MapMode::HiMetric ? -1.0 : 1.0;
    const double sx = DevicePerLogicalX();
    const double sy = DevicePerLogicalY() * ySign;
    const QPointF along(run.direction.x * sx, run.direction.y * sy);
    const QPointF up(run.up.x * sx, run.up.y * sy);
    const double alongLength = std::hypot(along.x(), along.y());
    const double upLength = std::hypot(up.x(), up.y());
    if (alongLength <= 0 || upLength <= 0)
        return;

    // The text is drawn at the reference size in its own frame: x along the baseline, y
    // down from it toward the descenders, scaled to the cell height on this device.
    m_painter->save();
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->translate(ToDevice(run.origin));
    m_painter->rotate(std::atan2(along.y(), along.x()) * 180.0 / kPi);
    m_painter->scale(h * alongLength / face.Cell() * Stretch(font, face, h), h * upLength / face.Cell());
    if (GetBkMode() == BkMode::Opaque) {
        const double advance = QtFontMapper::Advance(face, text);
        m_painter->fillRect(QRectF(0, -face.ascent, advance, face.Cell()), ToQColor(GetBkColor()));
    }
    m_painter->setFont(face.font);
    m_painter->setPen(ToQColor(GetTextColor()));
    m_painter->drawText(QPointF(0, 0), text);
    m_painter->restore();
}

void QtDeviceContext::DoTextOut(const TextOutCall& call)
{
    if (IsActive())
        DrawRun(call.run);
}

void QtDeviceContext::DoDrawText(const DrawTextCall& call)
{
    if (!IsActive())
        return;
    m_painter->save();
    if ((call.format & DrawTextFormat::NoClip) == 0)
        m_painter->setClipRect(ToDevice(call.rect), Qt::IntersectClip);
    for (const TextRun& line : call.lines)
        DrawRun(line);
    m_painter->restore();
}

void QtDeviceContext::DoDrawBitmap(const BitmapCall& call)
{
    if (!IsActive() || call.image == nullptr || call.image->IsEmpty())
        return;
    const DibImage& dib = *call.image;
    if (dib.pixels.size() != static_cast<std::size_t>(dib.width) * dib.height)
        return;
    // The picture's rows are 0xFFRRGGBB words, top row first: exactly an RGB32 image. The
    // drawn part is copied, since a print preview keeps the images it records.
    const QImage view(reinterpret_cast<const uchar*>(dib.pixels.data()), dib.width, dib.height, dib.width * 4,
                      QImage::Format_RGB32);
    const Rect& s = call.source;
    const QImage part = view.copy(s.left, s.top, s.Width(), s.Height());
    const Rect& d = call.deviceDest;
    m_painter->save();
    // Colour on colour: whole pixels, no blending, like the Windows stretch mode.
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->drawImage(QRectF(d.left, d.top, d.Width(), d.Height()), part);
    m_painter->restore();
}
