#include "pordex/ui/MatVorschauChart.h"

#include "common/kurve/LogDia.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/RequirementSet.h"
#include "common/ui/QtDeviceContext.h"
#include "pordex/MaterialDefinitionForm.h"

#include <QPainter>

namespace {

// Millimetres of the chart's margins inside the control, in 0.01 mm.
constexpr int kLeft = 1300;
constexpr int kRight = 500;
constexpr int kTop = 500;
constexpr int kBottom = 1000;

LogDiaLayout Layout(int width, int height)
{
    LogDiaLayout l;
    l.left = kLeft;
    l.top = -kTop;
    l.width = width - kLeft - kRight;
    l.height = height - kTop - kBottom;
    l.yNumberFace = l.yCaptionFace = l.titleFace = l.headerFace = "Arial";
    l.yNumberHeight = 260;
    l.yNumberSide = 1;
    l.yNumberDistance = 200;
    l.yCaptionHeight = 300;
    l.yCaptionSide = 1;
    l.yCaptionDistance = 700;
    l.titleHeight = 300;
    l.titleDistance = 450;
    l.xMin = 0.02;
    l.xMax = 100.0;
    l.yCaption = "Siebdurchgang in M.-%";
    l.title = "Korndurchmesser [mm]";
    return l;
}

} // namespace

MatVorschauChart::MatVorschauChart(const MaterialDefinitionForm& form, QWidget* parent) : QWidget(parent), m_form(form)
{
    setMinimumSize(400, 300);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void MatVorschauChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QtDeviceContext dc(painter, MapMode::HiMetric);
    const int width = static_cast<int>(this->width() * 2540.0 / logicalDpiX());
    const int height = static_cast<int>(this->height() * 2540.0 / logicalDpiY());
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // The editor's rows as the requirement rows of a material line.
    MaterialRecord material;
    std::string rows;
    for (std::size_t i = 0; i < m_form.rows.size(); ++i)
        rows += (i ? "@" : "") + m_form.rows[i];
    material.SetValue("SIEBANFORDERUNGEN", rows);
    material.SetValue("SIEBANFLINIEN", m_form.values.lineNames);
    RequirementSet set;
    set.Set(m_form.values.requirementLine, FormatMaterialRecord(material));

    CLogDia dia;
    if (dia.CreateWithGrainAxis(dc, Layout(width, height)) == 0)
        return;
    dia.SetRequirements(set);
    dia.zeichnen(dc);

    CPunktArray points;
    points.ParsePoints(m_form.values.wts);
    if (points.GetAnz() >= 2) {
        Pen pen{PenStyle::Solid, 30, MakeColorref(0, 90, 200)};
        const Pen old = dc.SelectPen(pen);
        DrawMeasuredPoints(points, dc, 60, dia);
        dc.SelectPen(old);
    }
}
