#include "grano/ui/PropPage1.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "grano/DrySievingModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const std::array<int, CSievingPage::kRows> kPctIds = {1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052,
                                                      1053, 1055, 1061, 1620, 1621, 1067, 1068, 1069, 1070, 1071};
const std::array<int, CSievingPage::kRows> kPassingIds = {1072, 1073, 1074, 1075, 1076, 1077, 1078,
                                                          1079, 1080, 1081, 1082, 1084, 1085, 1086,
                                                          1087, 1088, 1089, 1090, 1091, 1093};

} // namespace

CPropPage1::CPropPage1(DrySievingModel& model, QWidget* parent)
    : CSievingPage(kTemplateId, model, parent), m_dry(model)
{
    auto* layout = new QHBoxLayout(this);
    auto* table = new QVBoxLayout;
    table->addLayout(BuildTable({
        {3002, "Rückstand\n[M.-%]", kPctIds},
        {3003, "Durchgang\n[M.-%]", kPassingIds},
    }));
    table->addStretch();
    layout->addLayout(table);
    auto* loss = new QLabel(this);
    ControlIds::Set(loss, 1054);
    m_grid->addWidget(loss, 0, 4);

    auto* side = new QVBoxLayout;
    auto* masses = new QGridLayout;
    const struct
    {
        int labelId;
        const char* label;
        int id;
        bool input;
    } rows[] = {
        {3010, "Probemenge [g]", 1024, true},
        {3011, "Probemenge nach Siebung [g]", 1020, false},
        {3012, "Siebverlust [g]", 1025, false},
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
    side->addSpacing(12);
    side->addWidget(BuildNotes());
    side->addStretch();
    layout->addSpacing(16);
    layout->addLayout(side);
    layout->addStretch();
}

void CPropPage1::PullFields()
{
    CSievingPage::PullFields();
    if (auto* sample = qobject_cast<QLineEdit*>(GetDlgItem(1024))) {
        if (CheckNumber(sample, m_dry.SampleMass))
            m_dry.SampleMass = FromQ(sample->text());
    }
}

void CPropPage1::ShowResults()
{
    for (int r = 0; r < kRows; ++r) {
        const std::size_t row = static_cast<std::size_t>(r);
        const bool used = r < m_dry.RowCount;
        m_results[0][row]->setText(used ? ToQ(m_dry.PctColumn[row]) : QString());
        m_results[1][row]->setText(used ? ToQ(m_dry.PassingColumn[row]) : QString());
    }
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
        m_grid->addWidget(loss, m_dry.RowCount, 4);
    }
    SetItemReadOnly(1024, !m_dry.IsEntryAllowed());
}
