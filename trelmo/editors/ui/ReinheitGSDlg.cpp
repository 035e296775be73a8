/*
 * Builds the constituent table with its total line, the required value and the verdict faces,
 * mostly from helpers of CConstituentTableDlg. Names, masses, shares and totals are bound to the
 * model's strings. ShowEvaluation passes the model's verdict to the faces, and OnOK adds a warning
 * about incomplete rows before the base class closes the entry.
 */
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

// The requirement is read from the model once, here, so a later change of it would not reach the
// field.
CReinheitGSDlg::CReinheitGSDlg(ReinheitGSModel& model, QWidget* parent)
    : CConstituentTableDlg(kTemplateId, model, parent), m_purity(model),
      m_faces(new CVerdictFaces(IdFaceNotMet, IdFaceMet, this)), m_requirementShown(model.RequirementDisplay())
{
    setWindowTitle(QStringLiteral("Reinheit/Gesteinsbeschaffenheit"));
    QGridLayout* grid = MakeTableGrid({{3000, "Bestandteile", 0}, {3001, "Anteil [g]", 1}, {3002, "Anteil [%]", 2}});
    for (int r = 1; r <= ReinheitGSModel::kRows; ++r) {
        // Ids and grid lines count from 1, the model's arrays from 0. Row 1 has mass and share ids
        // 1052 and 1053, row 14 has 1078 and 1079, directly followed by the totals 1080 and 1081.
        const int k = r - 1;
        AddConstituentRow(
            grid, r,
            {NameId(r), &model.Names[k], EditKind::Text, MassId(r), &model.Masses[k], ShareId(r), &model.Shares[k]})
            ->setMinimumWidth(280);
    }
    AddSumRow(grid, ReinheitGSModel::kRows + 1, IdTotalMass, &model.TotalMass, IdTotalShare, &model.TotalShare);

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
    // OnOK does nothing while the OK button is missing or disabled, even if it is called without a
    // click on the button.
    if (auto* ok = qobject_cast<QAbstractButton*>(GetDlgItem(IDOK)); !ok || !ok->isEnabled())
        return;
    // Brings the model up to date with the fields first, so that Complete describes what is on
    // screen. On failure the dialog stays open.
    if (!TakeAndRecalculate())
        return;
    // A note only: the test is stored, without a verdict.
    if (!m_purity.Complete)
        ShowMessage(TranslatedText(kTextPurityIncomplete,
                                   "Hinweis:\nZu jedem Bestandteil muss ein Anteilswert "
                                   "eingegeben werden!\nSonst erfolgt keine Bewertung!"),
                    TranslatedText(kTextPurityNoteCaption, "Reinheit/Gesteinsbeschaffenheit"), MsgOk | MsgIconWarning);
    CConstituentTableDlg::OnOK();
}
