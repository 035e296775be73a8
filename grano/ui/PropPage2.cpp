/*
 * Draws the sheet and the chart afresh from the session's record at each paint, so a repaint is
 * enough to show changed data. Lengths are hundredths of a millimetre, and y is negative below the
 * top edge. The click only emits a signal; the page changes nothing in the record.
 */
#include "grano/ui/PropPage2.h"

#include "common/ui/ControlIds.h"
#include "common/ui/QtDeviceContext.h"
#include "grano/GranoSession.h"
#include "grano/ValuesPageModel.h"
#include "trelmo/report/DiagrammTeil.h"

#include <QMouseEvent>
#include <QPainter>

CPropPage2::CPropPage2(GranoSession& session, ValuesPageModel& values, QWidget* parent)
    : QWidget(parent), m_session(session), m_values(values)
{
    ControlIds::Set(this, kChartId);
    setMinimumSize(600, 420);
}

void CPropPage2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QtDeviceContext dc(painter, MapMode::HiMetric);
    // An inch has 2540 units: 960 pixels at 96 dpi give 25400, less 150 is 25250. The shadow
    // reaches 100 further and still fits.
    const int w = static_cast<int>(width() * 2540.0 / logicalDpiX()) - 150;
    const int h = static_cast<int>(height() * 2540.0 / logicalDpiY()) - 150;
    // A dark shadow behind the white sheet.
    const Pen oldPen = dc.SelectPen(Pen{PenStyle::Solid, 0, MakeColorref(63, 63, 63)});
    const Brush oldBrush = dc.SelectBrush(SolidBrush(MakeColorref(63, 63, 63)));
    dc.Rectangle(Rect{w, -100, w + 100, -100 - h});
    dc.Rectangle(Rect{100, -h, w + 100, -100 - h});
    dc.SelectPen(Pen{PenStyle::Solid, 0, MakeColorref(255, 255, 255)});
    dc.SelectBrush(SolidBrush(MakeColorref(255, 255, 255)));
    dc.Rectangle(Rect{0, 0, w, -h});
    // The chart then starts with the former pen and brush instead of the white ones.
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);

    DiagrammTeil chart;
    chart.LoadFromRecord(&m_session.Record());
    // Margins inside the sheet: 12 mm left, 10 mm above, 2 mm right and 25 mm below, as 2500 - h
    // lies 2500 units above the lower edge.
    const Rect rect{1200, -1000, w - 200, 2500 - h};
    if (m_session.IsBallast)
        chart.DrawBallastChart(dc, rect);
    else
        chart.DrawGradingChart(dc, rect, m_session.IsSmoothCurve, &m_values.Requirements(), &m_values.CrossingPoints());
}

void CPropPage2::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    if (event->button() == Qt::LeftButton && (held & Qt::ShiftModifier) && (held & Qt::AltModifier)
        && !m_session.IsCumulativeEntry)
        emit EditCurveRequested();
}
