/*
 * Reads the drawing state on construction and writes it back once, by Restore or by the
 * destructor.
 */
#include "trelmo/report/DcStateSaver.h"

#include "common/platform/DeviceContext.h"

DcStateSaver::DcStateSaver(DeviceContext& dc, int bkMode)
    : m_dc(dc), m_textColor(dc.GetTextColor()), m_bkColor(dc.GetBkColor()), m_bkMode(dc.GetBkMode())
{
    if (bkMode >= 0)
        dc.SetBkMode(bkMode == static_cast<int>(BkMode::Opaque) ? BkMode::Opaque : BkMode::Transparent);
    m_brush = dc.GetBrush();
    m_pen = dc.GetPen();
    m_align = dc.GetTextAlign();
    m_font = dc.GetFont();
}

DcStateSaver::~DcStateSaver()
{
    Restore();
}

void DcStateSaver::Restore()
{
    // After an explicit Restore the destructor changes nothing, so state set on the context in
    // between survives.
    if (m_restored)
        return;
    m_restored = true;
    m_dc.SetTextColor(m_textColor);
    m_dc.SetBkColor(m_bkColor);
    m_dc.SetBkMode(m_bkMode);
    m_dc.SetTextAlign(m_align);
    m_dc.SelectPen(m_pen);
    m_dc.SelectBrush(m_brush);
    m_dc.SelectFont(m_font);
}
