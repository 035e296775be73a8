/*
 * Lays out two input rows for badly and well shaped grain and a sum row, using the row builder and
 * verdict display of CMassShareDlg.
 */
#include "trelmo/editors/ui/KornformDlg.h"

#include "common/UnitText.h"
#include "common/ui/DialogTools.h"
#include "trelmo/editors/KornformModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CKornformDlg::CKornformDlg(KornformModel& model, QWidget* parent) : CMassShareDlg(kTemplateId, model, parent)
{
    setWindowTitle(QStringLiteral("Kornform"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(new QLabel(QStringLiteral("[g]"), this), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(ToQ(UnitText("[M.-%]")), this), 0, 2, Qt::AlignHCenter);
    // The sum row has no share, hence the null pointer.
    AddMassShareRows(
        grid,
        {
            {"Anteil an SCHLECHT geformtem Korn:", IdBad, &model.Bad, EditKind::Input, IdBadShare, &model.BadShare},
            {"Anteil an GUT geformtem Korn:", IdGood, &model.Good, EditKind::Input, IdGoodShare, &model.GoodShare},
            {"Summe:", IdSum, &model.Sum, EditKind::Result, 0, nullptr},
        });
    // Column 3 is free for the requirement: the rows fill columns 0 to 2, and FinishLayout puts
    // the verdict faces in column 4.
    grid->addWidget(MakeLabel(3003, QStringLiteral("Soll [M.-%]")), 0, 3, Qt::AlignHCenter);
    QLineEdit* requirement = MakeRequirementEdit();
    requirement->setFixedWidth(90);
    grid->addWidget(requirement, 1, 3);
    FinishLayout(grid);
}
