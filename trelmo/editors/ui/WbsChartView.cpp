/*
 * Draws one of two charts from a text held by reference, so the string must outlive the widget and
 * a repaint shows its current content.
 */
#include "trelmo/editors/ui/WbsChartView.h"

#include "common/ui/ControlIds.h"
#include "common/ui/QtDeviceContext.h"
#include "trelmo/report/DiagrammTeil.h"

#include <QPainter>

CWbsChartView::CWbsChartView(const std::string& valueText, Kind kind, QWidget* parent)
    : QWidget(parent), m_valueText(valueText), m_kind(kind)
{
    ControlIds::Set(this, kControlId);
    setMinimumSize(500, 380);
}

void CWbsChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QtDeviceContext dc(painter, MapMode::HiMetric);
    // Pixels become 0.01 mm: 960 pixels at 96 dpi give 25400, or 254 mm. In this map mode y grows
    // upwards, hence the negative values in the frame.
    const int width = static_cast<int>(this->width() * 2540.0 / logicalDpiX());
    const int height = static_cast<int>(this->height() * 2540.0 / logicalDpiY());
    const Rect frame{1000, -1000, width - 1000, -(height - 1000)};
    DiagrammTeil chart;
    if (m_kind == Kind::Grading)
        chart.DrawArmourGradingChart(dc, frame, m_valueText);
    else
        chart.DrawMassDistributionChart(dc, frame, m_valueText);
}
