/*
 * Adds the dry-sieving parts to the common sieving page: two result columns, the sample mass as
 * input, the mass after sieving and the loss as outputs. The base class drives both overrides:
 * PullFields brings the texts into the model before the computation, and ShowResults writes the
 * results back during Refresh.
 */
#include "grano/ui/PropPage1.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TypedNumberField.h"
#include "grano/DrySievingModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CPropPage1::CPropPage1(DrySievingModel& model, QWidget* parent) : CSievingPage(kTemplateId, model, parent), m_dry(model)
{
    QVBoxLayout* side = BuildPage(
        {
            {3002, "Rückstand\n[M.-%]", kFirstColumnIds},
            {3003, "Durchgang\n[M.-%]", kSecondColumnIds},
        },
        {
            {3010, "Probemenge [g]", 1024, true},
            {3011, "Probemenge nach Siebung [g]", 1020, false},
            {3012, "Siebverlust [g]", 1025, false},
        });
    auto* loss = new QLabel(this);
    ControlIds::Set(loss, 1054);
    // A first place only; ShowResults moves the label to the last row in use.
    m_grid->addWidget(loss, 0, 4);
    AddNotes(side);
}

bool CPropPage1::PullFields()
{
    // A refused sieve mass does not keep the sample mass from being taken; the result just tells
    // that something was refused.
    bool taken = CSievingPage::PullFields();
    if (auto* sample = qobject_cast<QLineEdit*>(GetDlgItem(1024))) {
        if (CTypedNumberField::Take(sample))
            m_dry.SampleMass = FromQ(sample->text());
        else
            taken = false;
    }
    return taken;
}

void CPropPage1::ShowResults()
{
    for (int r = 0; r < kRows; ++r) {
        const std::size_t row = static_cast<std::size_t>(r);
        const bool used = r < m_dry.RowCount;
        m_results[0][row]->setText(used ? ToQ(m_dry.PctColumn[row]) : QString());
        m_results[1][row]->setText(used ? ToQ(m_dry.PassingColumn[row]) : QString());
    }
    // The sum stands behind the last sieve: with 8 rows, 0 to 7 are sieves and 8 is the sum.
    const std::size_t sum = static_cast<std::size_t>(m_dry.RowCount);
    m_sumCells[0]->setText(ToQ(m_dry.PctColumn[sum]));
    m_sumCells[1]->setText(QString());
    SetText(1024, m_dry.SampleMass);
    SetText(1020, m_dry.MassAfterSieving);
    SetText(1025, m_dry.LossGrams);
    SetText(1054, m_dry.LossBesidePan);
    // The loss stands beside the pan's mass.
    if (QWidget* loss = GetDlgItem(1054)) {
        m_grid->removeWidget(loss);
        // Grid row 0 holds the heads, so with 8 rows the last sieve, index 7, lies in grid row 8.
        m_grid->addWidget(loss, m_dry.RowCount, 4);
    }
    SetItemReadOnly(1024, !m_dry.IsEntryAllowed());
}
