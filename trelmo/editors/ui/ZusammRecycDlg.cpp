/*
 * Builds a table of constituents with mass, share, requirement and a light per row. Names, masses
 * and shares are bound to model fields through the base class; requirements and lights are this
 * dialog's own and are filled in ToControls and ShowEvaluation. Both read what the model holds at
 * that moment.
 */
#include "trelmo/editors/ui/ZusammRecycDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/Label.h"
#include "common/ui/SollEdit.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/ZusammRecycModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

// Row 2 has 1011 and row 10 has 1019. The run must stop there, since 1020 is the share of row 1;
// rows 11 and 12 get 1032 and 1034.
int CZusammRecycDlg::MassId(int r)
{
    if (r == 1)
        return 1009;
    if (r <= 10)
        return 1009 + r;
    return r == 11 ? 1032 : 1034;
}

// Row 10 ends the run at 1029, because 1030 and 1031 belong to the totals.
int CZusammRecycDlg::ShareId(int r)
{
    if (r <= 10)
        return 1019 + r;
    return r == 11 ? 1033 : 1035;
}

// Row 1 holds 1144, the id the formula would give row 2, so row 2 has one of its own. Row 3 goes
// on with 1145 and row 12 ends at 1154.
int CZusammRecycDlg::LightId(int r)
{
    if (r == 1)
        return 1144;
    if (r == 2)
        return 1006;
    return 1142 + r;
}

CZusammRecycDlg::CZusammRecycDlg(ZusammRecycModel& model, QWidget* parent)
    : CConstituentTableDlg(kTemplateId, model, parent), m_mix(model)
{
    setWindowTitle(QStringLiteral("stoffliche Zusammensetzung"));
    QGridLayout* grid = MakeTableGrid({{3000, "Material", 0},
                                       {3002, "Masse\n[g]", 1},
                                       {3001, "Anteil in\n[M.-%]", 2},
                                       {3004, "Sollwert\n[M.-%]", 3}});
    for (int r = 1; r <= ZusammRecycModel::kRows; ++r) {
        // The model's arrays count from 0. The names are bound as results, unlike the masses,
        // which are input.
        const int k = r - 1;
        AddConstituentRow(
            grid, r,
            {NameId(r), &model.Names[k], EditKind::Result, MassId(r), &model.Masses[k], ShareId(r), &model.Shares[k]})
            ->setMinimumWidth(220);
        // The token comes from the material; the edit shows it as a requirement.
        m_requirements[k] = new CSollEdit(this);
        ControlIds::Set(m_requirements[k], RequirementId(r));
        m_requirements[k]->setReadOnly(true);
        m_requirements[k]->setFocusPolicy(Qt::NoFocus);
        m_requirements[k]->setFixedWidth(90);
        grid->addWidget(m_requirements[k], r, 3);
        m_lights[k] = new CLabel(this);
        ControlIds::Set(m_lights[k], LightId(r));
        m_lights[k]->SetSunken(true);
        m_lights[k]->setFixedSize(24, 20);
        grid->addWidget(m_lights[k], r, 4);
    }
    // The last row is measured in cm³, unlike the rows above it, so its unit stands beside it.
    grid->addWidget(new QLabel(QString::fromUtf8("[cm³]"), this), ZusammRecycModel::kRows, 5);
    AddSumRow(grid, ZusammRecycModel::kRows + 1, IdTotalMass, &model.TotalMass, IdTotalShare, &model.TotalShare);

    LayOutAboveOkRow(grid);
}

void CZusammRecycDlg::ToControls()
{
    // The base call comes first for the bound fields. The requirement edits are not bound to the
    // model, so their tokens are copied by hand.
    CConstituentTableDlg::ToControls();
    for (int k = 0; k < ZusammRecycModel::kRows; ++k)
        m_requirements[static_cast<size_t>(k)]->setText(ToQ(m_mix.Tokens[k]));
}

void CZusammRecycDlg::ShowEvaluation()
{
    for (int k = 0; k < ZusammRecycModel::kRows; ++k) {
        // A state that is neither met nor not met leaves the light neutral, which also clears an
        // earlier green or red.
        const int state = m_mix.States[k];
        m_lights[static_cast<size_t>(k)]->SetStatus(state == EvalMet          ? LabelLight::Green
                                                        : state == EvalNotMet ? LabelLight::Red
                                                                              : LabelLight::Neutral);
    }
}
