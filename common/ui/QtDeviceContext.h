#pragma once

#include "common/platform/DeviceContext.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPen>

#include <memory>
#include <string>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPolygonF;

// The drawing interface on a QPainter: screen widgets, images, print preview, printers and
// PDF. Logical coordinates are turned into the painter's coordinates here (window origin,
// scale from the device's resolution, y flip in MM_HIMETRIC), and the painter itself is
// never flipped, so text reads normally and pictures stay upright. The painter's own
// transform, if it has one, counts as the device space.
class QtDeviceContext : public DeviceContext
{
public:
    // Paints on the device from now until End() or destruction. The capabilities come from
    // the device: the page layout of a printer or PDF writer, the size and resolution of
    // anything else.
    explicit QtDeviceContext(QPaintDevice& device, MapMode mode = MapMode::Text);
    // Draws through a painter that is already active (a paint event, a print preview page);
    // the painter's state is as before once this object is gone.
    explicit QtDeviceContext(QPainter& painter, MapMode mode = MapMode::Text);
    ~QtDeviceContext() override;

    // False when painting could not begin (e.g. the PDF file cannot be written); drawing
    // then does nothing.
    bool IsActive() const;
    QPainter& Painter() { return *m_painter; }
    // Next sheet of a printer or PDF writer; false on other devices.
    bool NewPage();
    // Ends the painting this object began; false when it failed or was not begun here.
    bool End();

    int GetDeviceCaps(DeviceCap cap) const override { return m_caps.Get(cap); }
    Size GetTextExtent(const std::string& text) const override;
    TextMetrics GetTextMetrics() const override;

    // Capabilities of a device as a Windows device context reports them: for a printer or a
    // PDF writer the printable area (HORZRES, HORZSIZE), the sheet (PHYSICALWIDTH) and the
    // offset of the printable area from the sheet's edge, all at the device's resolution.
    static DeviceCapsTable CapsOf(const QPaintDevice& device);
    // An A4 portrait sheet with the given margins (mm) as the printable area.
    static void SetUpA4(QPagedPaintDevice& device, const QMarginsF& marginsMm = QMarginsF());
    // A white image of the given size whose resolution is dpi.
    static QImage MakeImage(int widthPx, int heightPx, int dpi = 96);
    // A white image of an A4 sheet at dpi.
    static QImage MakeA4Image(int dpi);

    static QColor ToQColor(COLORREF color);
    // The pen drawn for a pen of the drawing layer, device pixels per logical unit given.
    static QPen MakeQPen(const Pen& pen, double devicePerLogical, double dpi);

protected:
    void DoLineTo(Point from, Point to) override;
    void DoPolyline(const std::vector<Point>& points) override;
    void DoPolygon(const std::vector<Point>& points) override;
    void DoRectangle(const Rect& rect) override;
    void DoEllipse(const Rect& rect) override;
    void DoFillSolidRect(const Rect& rect, COLORREF color) override;
    void DoTextOut(const TextOutCall& call) override;
    void DoDrawText(const DrawTextCall& call) override;
    void DoDrawBitmap(const BitmapCall& call) override;

private:
    QPointF ToDevice(Point p) const;
    QPointF ToDevice(PointF p) const;
    QRectF ToDevice(const Rect& rect) const;
    // Cell height in logical units of the selected font.
    int CellHeight() const;
    void PrepareShapes();
    void FillGapsOf(const QPolygonF& line);
    void DrawRun(const TextRun& run);

    std::unique_ptr<QPainter> m_ownedPainter;
    QPainter* m_painter = nullptr;
    QPaintDevice* m_device = nullptr;
    DeviceCapsTable m_caps;
};
