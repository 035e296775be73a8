/*
 * Brackets a drawing step: the constructor stores the state and switches the background mode, the
 * destructor undoes it.
 */
#include "trelmo/report/DcTextStateSaver.h"

#include "common/platform/DeviceContext.h"

DcTextStateSaver::DcTextStateSaver(DeviceContext& dc, BkMode bkMode)
    : m_dc(dc), m_textColor(dc.GetTextColor()), m_bkMode(dc.SetBkMode(bkMode)), m_align(dc.GetTextAlign()),
      m_pen(dc.GetPen()), m_brush(dc.GetBrush())
{
}

DcTextStateSaver::~DcTextStateSaver()
{
    m_dc.SetTextColor(m_textColor);
    m_dc.SetBkMode(m_bkMode);
    m_dc.SetTextAlign(m_align);
    m_dc.SelectPen(m_pen);
    m_dc.SelectBrush(m_brush);
}
