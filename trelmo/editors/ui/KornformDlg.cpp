#include "trelmo/editors/ui/KornformDlg.h"

#include "trelmo/editors/KornformModel.h"
#include "trelmo/editors/ui/VerdictFaces.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CKornformDlg::CKornformDlg(KornformModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_shape(model)
{
    setWindowTitle(QStringLiteral("Kornform"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(new QLabel(QStringLiteral("[g]"), this), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("[M.-%]"), this), 0, 2, Qt::AlignHCenter);
    const struct
    {
        const char* label;
        int mass;
        std::string* massText;
        EditKind kind;
        int share;
        std::string* shareText;
    } rows[] = {
        {"Anteil an SCHLECHT geformtem Korn:", IdBad, &model.Bad, EditKind::Input, IdBadShare, &model.BadShare},
        {"Anteil an GUT geformtem Korn:", IdGood, &model.Good, EditKind::Input, IdGoodShare, &model.GoodShare},
        {"Summe:", IdSum, &model.Sum, EditKind::Result, 0, nullptr},
    };
    int line = 1;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(row.label), this), line, 0);
        QLineEdit* mass = MakeEdit(row.mass, row.massText, row.kind);
        mass->setFixedWidth(100);
        grid->addWidget(mass, line, 1);
        if (row.shareText) {
            QLineEdit* share = MakeEdit(row.share, row.shareText, EditKind::Result);
            share->setFixedWidth(80);
            grid->addWidget(share, line, 2);
        }
        ++line;
    }
    grid->addWidget(new QLabel(QStringLiteral("Soll [M.-%]"), this), 0, 3, Qt::AlignHCenter);
    QLineEdit* requirement = MakeRequirementEdit();
    requirement->setFixedWidth(90);
    grid->addWidget(requirement, 1, 3);
    m_faces = new CVerdictFaces(1359, 1360, this);
    grid->addWidget(m_faces, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(MakeOkCancelRow());
}

void CKornformDlg::ShowEvaluation()
{
    m_faces->Show(m_shape.Evaluation);
}
