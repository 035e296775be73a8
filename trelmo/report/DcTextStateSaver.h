#pragma once

#include "common/platform/DrawObjects.h"
#include "common/platform/DrawTypes.h"

class DeviceContext;

// Keeps text colour, background mode, text alignment, pen and brush (not the font), sets the
// given background mode, and puts them back in that order when it goes.
class DcTextStateSaver
{
public:
    DcTextStateSaver(DeviceContext& dc, BkMode bkMode);
    ~DcTextStateSaver();
    DcTextStateSaver(const DcTextStateSaver&) = delete;
    DcTextStateSaver& operator=(const DcTextStateSaver&) = delete;

private:
    DeviceContext& m_dc;
    COLORREF m_textColor;
    BkMode m_bkMode;
    unsigned m_align;
    Pen m_pen;
    Brush m_brush;
};
