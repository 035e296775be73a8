#include "trelmo/editors/ui/KornformSDMEinfachDlg.h"

#include "trelmo/editors/KornformSDMEinfachModel.h"
#include "trelmo/editors/ui/VerdictFaces.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CKornformSDMEinfachDlg::CKornformSDMEinfachDlg(KornformSDMEinfachModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_shape(model)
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
    const struct
    {
        const char* label;
        int mass;
        std::string* massText;
        EditKind kind;
        int share;
        std::string* shareText;
    } rows[] = {
        {"schlecht geformte Körner:", IdBad, &model.Bad, EditKind::Input, IdBadShare, &model.BadShare},
        {"gut geformte Körner:", IdGood, &model.Good, EditKind::Input, IdGoodShare, &model.GoodShare},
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
    QLineEdit* limit = MakeEdit(IdLimit, &m_limit, EditKind::Result);
    limit->setFixedWidth(80);
    grid->addWidget(limit, 1, 3);
    m_faces = new CVerdictFaces(1359, 1360, this);
    grid->addWidget(m_faces, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(MakeOkCancelRow());
}

void CKornformSDMEinfachDlg::ToControls()
{
    m_limit = m_shape.LimitDisplay();
    CEditorDlg::ToControls();
}

void CKornformSDMEinfachDlg::ShowEvaluation()
{
    m_faces->Show(m_shape.Evaluation);
}
