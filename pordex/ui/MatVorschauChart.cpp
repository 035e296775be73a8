#include "pordex/ui/MatVorschauChart.h"

#include "common/StringTool.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/RequirementSet.h"
#include "common/ui/QtDeviceContext.h"
#include "pordex/MaterialDefinitionForm.h"
#include "trelmo/report/DiagrammTeil.h"

#include <QPainter>

namespace {

// The chart's margins inside the control, in 0.01 mm.
constexpr int kLeft = 1300;
constexpr int kRight = 500;
constexpr int kTop = 500;
constexpr int kBottom = 1000;
// With a legend of the requirement lines under the axis title the chart needs more room below.
constexpr int kBottomWithLegend = 1800;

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

    // Drawn by the report's chart part, so the preview looks as the printed chart will.
    DiagrammTeil chart;
    chart.LoadFromDefinition(m_form.values.tower, m_form.values.wts);
    bool legend = false;
    for (int i = 1; i <= 6; ++i)
        legend = legend || !CStringTool::GetField(set.GetLineTexts(), '|', i).empty();
    const Rect area{kLeft, -kTop, width - kRight, -(height - (legend ? kBottomWithLegend : kBottom))};
    chart.DrawGradingChart(dc, area, true, &set, nullptr);
}
