#pragma once

#include "common/platform/DeviceContext.h"

#include <cstdint>
#include <string>
#include <vector>

enum class DcRecordKind {
    LineTo,
    Polyline,
    Polygon,
    Rectangle,
    Ellipse,
    FillSolidRect,
    TextOut,
    DrawText,
    Bitmap1to1,
    BitmapStretched,
};

// One recorded drawing call, in logical units, with the state in force.
struct DcRecord
{
    DcRecordKind kind = DcRecordKind::LineTo;
    // LineTo: from, to. Polyline, Polygon: the points. TextOut: the reference point.
    std::vector<Point> points;
    // Rectangle, Ellipse, FillSolidRect: as given. TextOut: the text's cell (for turned
    // text too). DrawText: the rectangle, upper edge as top. Bitmaps: the destination.
    Rect rect;
    std::string text;           // TextOut, DrawText (the whole text as passed)
    unsigned format = 0;        // DrawText flags
    COLORREF color = 0;         // FillSolidRect
    std::vector<TextRun> lines; // TextOut: its one line; DrawText: the lines drawn
    Rect source;                // bitmaps: picture pixels
    Rect deviceDest;            // bitmaps: device pixels
    DeviceContextState state;
};

// Device context without output: records every primitive and measures text with fixed
// metrics. The printers draw a page on one once to learn where its lists end, and take the
// printable area from one made with the printer's capabilities; the tests read the records to
// pin texts, positions, fonts and state.
//
// Metrics of a font of cell height h (|height|, or 100 when the height is 0):
//   text width  = number of UTF-8 characters x advance, rounded, where the advance is the
//                 font's width when set, else h x 0.6 for "Courier New" and h x 0.5 otherwise
//   cell height = h, ascent = h x 0.8 rounded, descent = h - ascent
// Device capabilities: an A4 sheet at 600 dpi, printable to the edge, unless given.
// The initial mapping mode is MM_HIMETRIC unless given.
class RecordingDeviceContext : public DeviceContext
{
public:
    static constexpr int kDefaultFontHeight = 100;

    explicit RecordingDeviceContext(const DeviceCapsTable& caps = DeviceCapsTable::A4Printer600(),
                                    MapMode mode = MapMode::HiMetric);

    int GetDeviceCaps(DeviceCap cap) const override { return m_caps.Get(cap); }
    void SetDeviceCaps(const DeviceCapsTable& caps) { m_caps = caps; }
    Size GetTextExtent(const std::string& text) const override;
    TextMetrics GetTextMetrics() const override;

    const std::vector<DcRecord>& Records() const { return m_records; }
    void ClearRecords() { m_records.clear(); }
    std::vector<const DcRecord*> Find(DcRecordKind kind) const;
    // First TextOut or DrawText whose text is exactly this; null when there is none.
    const DcRecord* FindText(const std::string& text) const;
    // Texts of all TextOut and DrawText calls, in drawing order.
    std::vector<std::string> Texts() const;

    // State balance: empty when the state (without the current position) and the depth of
    // saved states equal those at construction or at the last mark; otherwise what changed.
    void MarkState();
    std::string StateChangesSinceConstruction() const;
    std::string StateChangesSinceMark() const;
    bool StateIsAsConstructed() const { return StateChangesSinceConstruction().empty(); }
    bool StateIsAsMarked() const { return StateChangesSinceMark().empty(); }

    // Optional device pixels (0xFFRRGGBB, row 0 at the top) that bitmaps and FillSolidRect
    // paint into, for tests of where and which way up a picture lands. Other primitives
    // only record.
    void EnablePixelSurface(int width, int height, std::uint32_t background = 0xFFFFFFFFu);
    const DibImage& Surface() const { return m_surface; }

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
    DcRecord& Add(DcRecordKind kind);
    std::string ChangesFrom(const DeviceContextState& state, int depth) const;
    void PaintDeviceRect(const Rect& device, std::uint32_t pixel);

    DeviceCapsTable m_caps;
    std::vector<DcRecord> m_records;
    DeviceContextState m_initialState;
    DeviceContextState m_markedState;
    int m_markedDepth = 0;
    DibImage m_surface;
};
