#include "trelmo/editors/ui/ReinheitGSDlg.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/editors/FurtherEditorTextIds.h"
#include "trelmo/editors/ReinheitGSModel.h"
#include "trelmo/editors/ui/VerdictFaces.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <tuple>

CReinheitGSDlg::CReinheitGSDlg(ReinheitGSModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_purity(model),
      m_faces(new CVerdictFaces(IdFaceNotMet, IdFaceMet, this)), m_requirementShown(model.RequirementDisplay())
{
    setWindowTitle(QStringLiteral("Reinheit/Gesteinsbeschaffenheit"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    const struct
    {
        int id;
        const char* text;
    } headings[] = {{3000, "Bestandteile"}, {3001, "Anteil [g]"}, {3002, "Anteil [%]"}};
    for (int c = 0; c < 3; ++c) {
        QLabel* label = MakeLabel(headings[c].id, QString::fromUtf8(headings[c].text));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 0, c);
    }
    for (int r = 1; r <= ReinheitGSModel::kRows; ++r) {
        QLineEdit* name = MakeEdit(NameId(r), &model.Names[r - 1], EditKind::Text, Qt::AlignLeft);
        name->setMinimumWidth(280);
        grid->addWidget(name, r, 0);
        QLineEdit* mass = MakeEdit(MassId(r), &model.Masses[r - 1], EditKind::Input);
        mass->setFixedWidth(90);
        grid->addWidget(mass, r, 1);
        QLineEdit* share = MakeEdit(ShareId(r), &model.Shares[r - 1], EditKind::Result);
        share->setFixedWidth(90);
        grid->addWidget(share, r, 2);
    }
    const int sumLine = ReinheitGSModel::kRows + 1;
    grid->addWidget(MakeLabel(3003, QStringLiteral("Summe:")), sumLine, 0, Qt::AlignRight);
    for (const auto& [id, member, column] :
         {std::tuple{IdTotalMass, &model.TotalMass, 1}, {IdTotalShare, &model.TotalShare, 2}}) {
        QLineEdit* total = MakeEdit(id, member, EditKind::Result);
        total->setFixedWidth(90);
        grid->addWidget(total, sumLine, column);
    }

    auto* requirement = new QHBoxLayout;
    requirement->addStretch();
    requirement->addWidget(MakeLabel(3004, QStringLiteral("Soll:")));
    QLineEdit* shown = MakeEdit(IdRequirement, &m_requirementShown, EditKind::Result);
    shown->setFixedWidth(90);
    requirement->addWidget(shown);
    requirement->addWidget(m_faces);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(requirement);
    layout->addSpacing(8);
    layout->addLayout(MakeOkCancelRow());
}

void CReinheitGSDlg::ShowEvaluation()
{
    m_faces->Show(m_purity.Evaluation);
}

void CReinheitGSDlg::OnOK()
{
    if (auto* ok = qobject_cast<QAbstractButton*>(GetDlgItem(IDOK)); !ok || !ok->isEnabled())
        return;
    Recalculate();
    // A note only: the test is stored, without a verdict.
    if (!m_purity.Complete)
        ShowMessage(TranslatedText(kTextPurityIncomplete,
                                   "Hinweis:\nZu jedem Bestandteil muss ein Anteilswert "
                                   "eingegeben werden!\nSonst erfolgt keine Bewertung!"),
                    TranslatedText(kTextPurityNoteCaption, "Reinheit/Gesteinsbeschaffenheit"), MsgOk | MsgIconWarning);
    CEditorDlg::OnOK();
}
