/*
 * Sets two mass inputs, the resulting water content and the requirement side by side, with a
 * status light next to them. The edits point into the model, which must outlive the dialog.
 */
#include "trelmo/editors/ui/WassergehaltDlg.h"

#include "common/ui/Label.h"
#include "trelmo/editors/WassergehaltModel.h"

#include <QGridLayout>
#include <QLineEdit>

CWassergehaltDlg::CWassergehaltDlg(WassergehaltModel& model, QWidget* parent)
    : CFieldColumnsDlg(kTemplateId, model, parent)
{
    setWindowTitle(QStringLiteral("Wassergehalt"));
    QGridLayout* grid = MakeColumnsGrid(
        {
            {3002, "Nasse Probe\n[g]", MakeEdit(IdMoist, &model.MoistMass, EditKind::Input)},
            {3003, "Trockene Probe\n[g]", MakeEdit(IdDry, &model.DryMass, EditKind::Input)},
            {3000, "Wassergehalt\n[%]", MakeEdit(IdWater, &model.WaterContent, EditKind::Result)},
            {3001, "Sollwert\n[%]", MakeRequirementEdit()},
        },
        90);
    CLabel* status = MakeStatusLabel();
    status->setFixedSize(32, 24);
    // The column count is one past the last column used, so the light lands to the right of the
    // fields.
    grid->addWidget(status, 1, grid->columnCount());

    LayOutAboveOkRow(grid);
}
