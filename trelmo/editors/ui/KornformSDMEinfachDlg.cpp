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
    const char* headings[] = {"", "Masse\n[g]", "Anteil\n[%]", "Soll\n[%]"};
    for (int c = 0; c < 4; ++c) {
        auto* label = new QLabel(QString::fromUtf8(headings[c]), this);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 0, c);
    }
    AddMassShareRows(grid,
                     {
                         {"schlecht geformte Körner:", IdBad, &model.Bad, EditKind::Input, IdBadShare, &model.BadShare},
                         {"gut geformte Körner:", IdGood, &model.Good, EditKind::Input, IdGoodShare, &model.GoodShare},
                         {"Summe:", IdSum, &model.Sum, EditKind::Result, 0, nullptr},
                     });
    QLineEdit* limit = MakeEdit(IdLimit, &m_limit, EditKind::Result);
    limit->setFixedWidth(80);
    grid->addWidget(limit, 1, 3);
    FinishLayout(grid);
}

void CKornformSDMEinfachDlg::ToControls()
{
    m_limit = m_shape.LimitDisplay();
    CMassShareDlg::ToControls();
}
