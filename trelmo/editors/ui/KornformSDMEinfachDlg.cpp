/*
 * Arranges one pair of masses with shares, their sum and a limit on top of CMassShareDlg. The
 * limit text lives in the dialog, not in the model.
 */
#include "trelmo/editors/ui/KornformSDMEinfachDlg.h"

#include "trelmo/editors/KornformSDMEinfachModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CKornformSDMEinfachDlg::CKornformSDMEinfachDlg(KornformSDMEinfachModel& model, QWidget* parent)
    : CMassShareDlg(kTemplateId, model, parent), m_shape(model)
{
    setWindowTitle(QStringLiteral("Kornform"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    AddHeadings(grid, {{3001, "Masse\n[g]", 1}, {3002, "Anteil\n[%]", 2}, {3003, "Soll\n[%]", 3}});
    AddMassShareRows(grid,
                     {
                         {"schlecht geformte Körner:", IdBad, &model.Bad, EditKind::Input, IdBadShare, &model.BadShare},
                         {"gut geformte Körner:", IdGood, &model.Good, EditKind::Input, IdGoodShare, &model.GoodShare},
                         {"Summe:", IdSum, &model.Sum, EditKind::Result, 0, nullptr},
                     });
    // The edit is tied to m_limit, which is still empty here; ToControls supplies the text.
    QLineEdit* limit = MakeEdit(IdLimit, &m_limit, EditKind::Result);
    limit->setFixedWidth(80);
    grid->addWidget(limit, 1, 3);
    FinishLayout(grid);
}

void CKornformSDMEinfachDlg::ToControls()
{
    // Fetched before the base call, because that call brings the bound strings into the fields.
    m_limit = m_shape.LimitDisplay();
    CMassShareDlg::ToControls();
}
