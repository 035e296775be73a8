/*
 * Builds a table of constituents whose names can be typed, with a mass and a share per row and a
 * sum row below. The fields are bound to the model by address, so the model must outlive the
 * dialog.
 */
#include "trelmo/editors/ui/ZusammRecycDBKGDlg.h"

#include "trelmo/editors/ZusammRecycDBKGModel.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLineEdit>

CZusammRecycDBKGDlg::CZusammRecycDBKGDlg(ZusammRecycDBKGModel& model, QWidget* parent)
    : CConstituentTableDlg(kTemplateId, model, parent)
{
    setWindowTitle(QStringLiteral("Zusammensetzung von Recyclingmaterial"));
    QGridLayout* grid = MakeTableGrid({{3000, "Material", 0}, {3002, "Masse\n[g]", 1}, {3001, "Anteil in\n[M.-%]", 2}});
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int r = 1; r <= ZusammRecycDBKGModel::kRows; ++r) {
        // Rows and ids count from 1, the model's arrays from 0. Mass ids skip 1010: row 1 has
        // 1009, row 2 has 1011.
        const int k = r - 1;
        QLineEdit* name = AddConstituentRow(
            grid, r,
            {NameId(r), &model.Names[k], EditKind::Text, MassId(r), &model.Masses[k], ShareId(r), &model.Shares[k]});
        name->setFont(fixed);
        name->setMinimumWidth(240);
    }
    AddSumRow(grid, ZusammRecycDBKGModel::kRows + 1, IdTotalMass, &model.TotalMass, IdTotalShare, &model.TotalShare);

    LayOutAboveOkRow(grid);
}
