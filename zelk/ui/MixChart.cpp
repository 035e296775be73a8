#include "zelk/ui/MixChart.h"

#include "common/ui/QtDeviceContext.h"

#include <QPainter>

#include <algorithm>

CMixChart::CMixChart(const CZelkSession& session, QWidget* parent)
    : QWidget(parent), m_drawing(session, CMixDiagram::Medium::Screen)
{
    setMinimumSize(500, 300);
}

void CMixChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    QtDeviceContext dc(painter, MapMode::HiMetric);
    const Size size = dc.DPtoHIMETRIC(Size{width(), height()});
    // Room for the passing numbers and caption on the left, the size labels and caption
    // below, and the box of characteristic values on the right.
    const int left = 1300;
    const int right = std::max(left + 1000, size.cx - CMixDiagram::kBoxGap - CMixDiagram::kBoxWidth - 300);
    const int top = -300;
    const int bottom = std::min(top - 1000, 1500 - size.cy);
    m_drawing.Draw(dc, Rect{left, top, right, bottom});
}
