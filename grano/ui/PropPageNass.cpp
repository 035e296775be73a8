/*
 * Adds the washed-sieving parts to the common sieving page: three result columns, the masses M1
 * and M2, loss and fines as outputs, a warning and a check box for the method. The base class
 * calls PullFields before the computation and ShowResults after it. The check box is no text
 * field, so HasPendingInput compares it with the model separately.
 */
#include "grano/ui/PropPageNass.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TypedNumberField.h"
#include "grano/WetSievingModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The ids jump from 1095 to 1100 because the labels and fields of M1 and M2 on this page use 1096
// to 1099.
const std::array<int, CSievingPage::kRows> kPassingIds = {1094, 1095, 1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107,
                                                          1108, 1109, 1110, 1111, 1112, 1113, 1114, 1115, 1116, 1117};

} // namespace

CPropPageNass::CPropPageNass(WetSievingModel& model, QWidget* parent)
    : CSievingPage(kTemplateId, model, parent), m_wet(model)
{
    QVBoxLayout* side = BuildPage(
        {
            {3002, "Rückstand\n[M.-%]", kFirstColumnIds},
            {3004, "[M.-%]", kSecondColumnIds},
            {3003, "Durchgang\n[M.-%]", kPassingIds},
        },
        {
            {1096, "getrocknete Probe M1vor dem Auswaschen [g]:", 1098, true},
            {1097, "getrocknete Probe M2 nach dem Auswaschen [g]:", 1099, true},
            {1059, "Siebverlust [M.-%]:", 1300, false},
            {1060, "Feinanteil f [M.-%]:", 1301, false},
        });
    auto* warning =
        new QLabel(QStringLiteral("Der Siebverlust ist >= 1 M.-%, die Siebung muss wiederholt werden"), this);
    ControlIds::Set(warning, 1065);
    warning->setWordWrap(true);
    QPalette pal = warning->palette();
    pal.setColor(QPalette::WindowText, QColor(191, 0, 0));
    warning->setPalette(pal);
    // ShowResults shows the warning when the model sets LossWarning.
    warning->hide();
    side->addWidget(warning);
    // No slot is connected to the box. Its state reaches the model in PullFields, together with
    // the masses.
    m_oldMethod = new QCheckBox(QStringLiteral("Alte Berechnungsmethode"), this);
    ControlIds::Set(m_oldMethod, 1304);
    side->addWidget(m_oldMethod);
    AddNotes(side);
}

// Each field is tried even after a refusal: if M1 is refused, M2 and the method still reach the
// model, and the result is false.
bool CPropPageNass::PullFields()
{
    bool taken = CSievingPage::PullFields();
    if (auto* m1 = qobject_cast<QLineEdit*>(GetDlgItem(1098))) {
        if (CTypedNumberField::Take(m1))
            m_wet.DryMassBefore = FromQ(m1->text());
        else
            taken = false;
    }
    if (auto* m2 = qobject_cast<QLineEdit*>(GetDlgItem(1099))) {
        if (CTypedNumberField::Take(m2))
            m_wet.DryMassAfter = FromQ(m2->text());
        else
            taken = false;
    }
    // From here on the box and the model agree, so the box no longer counts as pending input.
    m_wet.OldMethod = m_oldMethod->isChecked();
    return taken;
}

bool CPropPageNass::HasPendingInput() const
{
    // The box is read with the fields, so a click waits for them as a typed value does.
    return CSievingPage::HasPendingInput() || m_oldMethod->isChecked() != m_wet.OldMethod;
}

void CPropPageNass::ShowResults()
{
    // The order has to be that of the columns given to BuildPage, since m_results[c] is filled
    // from columns[c].
    const std::array<std::string, SievingPageModel::kRows + 1>* columns[] = {&m_wet.PctColumn, &m_wet.Pct2Column,
                                                                             &m_wet.PassingColumn};
    for (std::size_t c = 0; c < 3; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const std::size_t row = static_cast<std::size_t>(r);
            m_results[c][row]->setText(r < m_wet.RowCount ? ToQ((*columns[c])[row]) : QString());
        }
        // The sum has the index after the last row in use. The arrays hold kRows + 1 entries so
        // that a full tower has room for it too.
        m_sumCells[c]->setText(ToQ((*columns[c])[static_cast<std::size_t>(m_wet.RowCount)]));
    }
    SetText(1098, m_wet.DryMassBefore);
    SetText(1099, m_wet.DryMassAfter);
    SetText(1300, m_wet.LossPct);
    SetText(1301, m_wet.FinesPct);
    ShowItem(1065, m_wet.LossWarning);
    m_oldMethod->setChecked(m_wet.OldMethod);
    SetItemReadOnly(1098, !m_wet.IsEntryAllowed());
    // M2 follows a rule of its own in the model, so it can be locked or open independently of M1.
    SetItemReadOnly(1099, !m_wet.IsM2Editable());
    m_oldMethod->setEnabled(m_wet.IsEntryAllowed());
}
