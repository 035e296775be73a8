#include "trelmo/editors/ui/ZusammRecycDBKGDlg.h"

#include "trelmo/editors/ZusammRecycDBKGModel.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <tuple>

CZusammRecycDBKGDlg::CZusammRecycDBKGDlg(ZusammRecycDBKGModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent)
{
    setWindowTitle(QStringLiteral("Zusammensetzung von Recyclingmaterial"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    const struct
    {
        int id;
        const char* text;
    } headings[] = {{3000, "Material"}, {3002, "Masse\n[g]"}, {3001, "Anteil in\n[M.-%]"}};
    for (int c = 0; c < 3; ++c) {
        QLabel* label = MakeLabel(headings[c].id, QString::fromUtf8(headings[c].text));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 0, c);
    }
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int r = 1; r <= ZusammRecycDBKGModel::kRows; ++r) {
        QLineEdit* name = MakeEdit(NameId(r), &model.Names[r - 1], EditKind::Text, Qt::AlignLeft);
        name->setFont(fixed);
        name->setMinimumWidth(240);
        grid->addWidget(name, r, 0);
        QLineEdit* mass = MakeEdit(MassId(r), &model.Masses[r - 1], EditKind::Input);
        mass->setFixedWidth(90);
        grid->addWidget(mass, r, 1);
        QLineEdit* share = MakeEdit(ShareId(r), &model.Shares[r - 1], EditKind::Result);
        share->setFixedWidth(90);
        grid->addWidget(share, r, 2);
    }
    const int sumLine = ZusammRecycDBKGModel::kRows + 1;
    grid->addWidget(MakeLabel(3003, QStringLiteral("Summe:")), sumLine, 0, Qt::AlignRight);
    for (const auto& [id, member, column] :
         {std::tuple{IdTotalMass, &model.TotalMass, 1}, {IdTotalShare, &model.TotalShare, 2}}) {
        QLineEdit* total = MakeEdit(id, member, EditKind::Result);
        total->setFixedWidth(90);
        grid->addWidget(total, sumLine, column);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(MakeOkCancelRow());
}
