#pragma once

#include "common/platform/DrawObjects.h"
#include "common/platform/DrawTypes.h"

class DeviceContext;

// Keeps text and background colours, background mode, text alignment, pen, brush and font of
// a device context and puts them back in that order: explicitly with Restore, else when it goes.
class DcStateSaver
{
public:
    // A mode of 0 or more (BkMode values) is set now; a negative one leaves the mode as it is.
    DcStateSaver(DeviceContext& dc, int bkMode);
    DcStateSaver(DeviceContext& dc, BkMode bkMode) : DcStateSaver(dc, static_cast<int>(bkMode)) { }
    ~DcStateSaver();
    DcStateSaver(const DcStateSaver&) = delete;
    DcStateSaver& operator=(const DcStateSaver&) = delete;

    void Restore();

private:
    DeviceContext& m_dc;
    COLORREF m_textColor;
    COLORREF m_bkColor;
    BkMode m_bkMode;
    Brush m_brush;
    Pen m_pen;
    unsigned m_align;
    Font m_font;
    bool m_restored = false;
};
