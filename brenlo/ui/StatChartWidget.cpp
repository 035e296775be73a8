/*
 * Paints the chart from references to the statistic and the requirements, so both must outlive the
 * widget.
 */
#include "brenlo/ui/StatChartWidget.h"

#include "brenlo/StatChart.h"
#include "common/ui/QtDeviceContext.h"

#include <QPainter>

StatChartWidget::StatChartWidget(const CStatistik& statistik, const RequirementSet& requirements, QWidget* parent)
    : QWidget(parent), m_statistik(statistik), m_requirements(requirements)
{
}

void StatChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QtDeviceContext dc(painter, MapMode::HiMetric);
    const Size size = dc.DPtoHIMETRIC(Size{width(), height()});
    // In hundredths of a millimetre with y pointing up: the margins are 12 mm left, 18.5 mm top, 2
    // mm right and 10.5 mm bottom.
    StatChart::Draw(dc, Rect{1200, -1850, size.cx - 200, 1050 - size.cy}, m_statistik, m_requirements, "");
}
