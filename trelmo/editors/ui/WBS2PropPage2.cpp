/*
 * Shows one mass chart that fills the page and reads the model's field text by reference, so a
 * repaint picks up the current text.
 */
#include "trelmo/editors/ui/WBS2PropPage2.h"

#include "trelmo/editors/WbsMassModel.h"
#include "trelmo/editors/ui/WbsChartView.h"

#include <QVBoxLayout>

CWBS2PropPage2::CWBS2PropPage2(const WbsMassModel& model, QWidget* parent) : CqlPropertyPage(kTemplateId, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new CWbsChartView(model.ValueText, CWbsChartView::Kind::Mass, this), 1);
}

bool CWBS2PropPage2::OnSetActive()
{
    update();
    return CqlPropertyPage::OnSetActive();
}
