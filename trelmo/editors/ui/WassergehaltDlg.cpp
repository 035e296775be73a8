#include "trelmo/editors/ui/WassergehaltDlg.h"

#include "common/ui/Label.h"
#include "trelmo/editors/WassergehaltModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CWassergehaltDlg::CWassergehaltDlg(WassergehaltModel& model, QWidget* parent) : CEditorDlg(kTemplateId, model, parent)
{
    setWindowTitle(QStringLiteral("Wassergehalt"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    const struct
    {
        int labelId;
        const char* label;
        QWidget* field;
    } columns[] = {
        {3002, "Nasse Probe\n[g]", MakeEdit(IdMoist, &model.MoistMass, EditKind::Input)},
        {3003, "Trockene Probe\n[g]", MakeEdit(IdDry, &model.DryMass, EditKind::Input)},
        {3000, "Wassergehalt\n[%]", MakeEdit(IdWater, &model.WaterContent, EditKind::Result)},
        {3001, "Sollwert\n[%]", MakeRequirementEdit()},
    };
    int column = 0;
    for (const auto& c : columns) {
        QLabel* label = MakeLabel(c.labelId, QString::fromUtf8(c.label));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 0, column);
        c.field->setMinimumWidth(90);
        grid->addWidget(c.field, 1, column);
        ++column;
    }
    CLabel* status = MakeStatusLabel();
    status->setFixedSize(32, 24);
    grid->addWidget(status, 1, column);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(MakeOkCancelRow());
}
