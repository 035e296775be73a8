/*
 * Fills the page with a chart view of the model's ValueText and asks for a repaint each time the
 * page becomes active.
 */
#include "trelmo/editors/ui/WBS1PropPage2.h"

#include "trelmo/editors/WbsSizeModel.h"
#include "trelmo/editors/ui/WbsChartView.h"

#include <QVBoxLayout>

CWBS1PropPage2::CWBS1PropPage2(const WbsSizeModel& model, QWidget* parent) : CqlPropertyPage(kTemplateId, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new CWbsChartView(model.ValueText, CWbsChartView::Kind::Grading, this), 1);
}

bool CWBS1PropPage2::OnSetActive()
{
    update();
    return CqlPropertyPage::OnSetActive();
}
