#include "grano/ui/PropPageNass.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "grano/WetSievingModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const std::array<int, CSievingPage::kRows> kPctIds = {1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052,
                                                      1053, 1055, 1061, 1620, 1621, 1067, 1068, 1069, 1070, 1071};
const std::array<int, CSievingPage::kRows> kPct2Ids = {1072, 1073, 1074, 1075, 1076, 1077, 1078, 1079, 1080, 1081,
                                                       1082, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1091, 1093};
const std::array<int, CSievingPage::kRows> kPassingIds = {1094, 1095, 1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107,
                                                          1108, 1109, 1110, 1111, 1112, 1113, 1114, 1115, 1116, 1117};

} // namespace

CPropPageNass::CPropPageNass(WetSievingModel& model, QWidget* parent)
    : CSievingPage(kTemplateId, model, parent), m_wet(model)
{
    auto* layout = new QHBoxLayout(this);
    auto* table = new QVBoxLayout;
    table->addLayout(BuildTable({
        {3002, "Rückstand\n[M.-%]", kPctIds},
        {3004, "[M.-%]", kPct2Ids},
        {3003, "Durchgang\n[M.-%]", kPassingIds},
    }));
    table->addStretch();
    layout->addLayout(table);

    auto* side = new QVBoxLayout;
    auto* masses = new QGridLayout;
    const struct
    {
        int labelId;
        const char* label;
        int id;
        bool input;
    } rows[] = {
        {1096, "getrocknete Probe M1vor dem Auswaschen [g]:", 1098, true},
        {1097, "getrocknete Probe M2 nach dem Auswaschen [g]:", 1099, true},
        {1059, "Siebverlust [M.-%]:", 1300, false},
        {1060, "Feinanteil f [M.-%]:", 1301, false},
    };
    int r = 0;
    for (const auto& row : rows) {
        auto* label = new QLabel(QString::fromUtf8(row.label), this);
        ControlIds::Set(label, row.labelId);
        masses->addWidget(label, r, 0);
        masses->addWidget(row.input ? MakeInput(row.id) : MakeOutput(row.id), r, 1);
        ++r;
    }
    side->addLayout(masses);
    auto* warning = new QLabel(QStringLiteral("Der Siebverlust ist >= 1 M.-%, die Siebung muss wiederholt werden"), this);
    ControlIds::Set(warning, 1065);
    warning->setWordWrap(true);
    QPalette pal = warning->palette();
    pal.setColor(QPalette::WindowText, QColor(191, 0, 0));
    warning->setPalette(pal);
    warning->hide();
    side->addWidget(warning);
    m_oldMethod = new QCheckBox(QStringLiteral("Alte Berechnungsmethode"), this);
    ControlIds::Set(m_oldMethod, 1304);
    side->addWidget(m_oldMethod);
    side->addSpacing(12);
    side->addWidget(BuildNotes());
    side->addStretch();
    layout->addSpacing(16);
    layout->addLayout(side);
    layout->addStretch();
}

void CPropPageNass::PullFields()
{
    CSievingPage::PullFields();
    if (auto* m1 = qobject_cast<QLineEdit*>(GetDlgItem(1098))) {
        if (CheckNumber(m1, m_wet.DryMassBefore))
            m_wet.DryMassBefore = FromQ(m1->text());
    }
    if (auto* m2 = qobject_cast<QLineEdit*>(GetDlgItem(1099))) {
        if (CheckNumber(m2, m_wet.DryMassAfter))
            m_wet.DryMassAfter = FromQ(m2->text());
    }
    m_wet.OldMethod = m_oldMethod->isChecked();
}

void CPropPageNass::ShowResults()
{
    const std::array<std::string, SievingPageModel::kRows + 1>* columns[] = {&m_wet.PctColumn, &m_wet.Pct2Column,
                                                                            &m_wet.PassingColumn};
    for (std::size_t c = 0; c < 3; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const std::size_t row = static_cast<std::size_t>(r);
            m_results[c][row]->setText(r < m_wet.RowCount ? ToQ((*columns[c])[row]) : QString());
        }
        m_sumCells[c]->setText(ToQ((*columns[c])[static_cast<std::size_t>(m_wet.RowCount)]));
    }
    SetText(1098, m_wet.DryMassBefore);
    SetText(1099, m_wet.DryMassAfter);
    SetText(1300, m_wet.LossPct);
    SetText(1301, m_wet.FinesPct);
    ShowItem(1065, m_wet.LossWarning);
    m_oldMethod->setChecked(m_wet.OldMethod);
    SetItemReadOnly(1098, !m_wet.IsEntryAllowed());
    SetItemReadOnly(1099, !m_wet.IsM2Editable());
    m_oldMethod->setEnabled(m_wet.IsEntryAllowed());
}
