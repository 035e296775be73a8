/*
 * Builds the flakiness form: a table with one line per size fraction, a line of sums, and below it
 * the index with its light and the mass balance. Most fields are bound straight to strings of the
 * model. Fraction sizes, slot widths and the requirement have no string there to bind to, so the
 * dialog keeps its own and fills them in ToControls. ShowEvaluation turns the model's verdict into
 * the colour of the light.
 */
#include "trelmo/editors/ui/PlattigkeitDlg.h"

#include "common/SizeText.h"
#include "common/ui/ControlIds.h"
#include "common/ui/Label.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PlattigkeitModel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CPlattigkeitDlg::CPlattigkeitDlg(PlattigkeitModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_flakiness(model)
{
    setWindowTitle(QStringLiteral("Plattigkeitskennzahl"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    QLabel* analysis = MakeLabel(3000, QStringLiteral("Siebung mit Analysensieben"));
    QLabel* bars = MakeLabel(3001, QStringLiteral("Siebung mit Stabsieben"));
    grid->addWidget(analysis, 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(bars, 0, 2, 1, 3, Qt::AlignCenter);
    const char* headings[] = {"Kornklasse\ndi/Di\n\n[mm]", "Masse (Ri) der\nKornklasse di/Di\n\n[g]",
                              "Nennschlitzweite\ndes Stabsiebs\n\n[mm]",
                              "durch das Sieb\nhindurchgehende\nMasse (mi)\n[g]", "FLi =\n(mi/Ri)x100"};
    for (int c = 0; c < 5; ++c) {
        QLabel* label = MakeLabel(3002 + c, QString::fromUtf8(headings[c]));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 1, c);
    }
    for (int r = 1; r <= PlattigkeitModel::kRows; ++r) {
        // The id functions count rows from 1, the arrays from 0. Row 1 uses Rows[0] and ids 1257
        // to 1261, row 13 uses Rows[12] and ids 1317 to 1321, just below IdM1. More than 13 rows
        // would run into the ids of the sums and past the dialog's arrays.
        PlattigkeitModel::Row& row = model.Rows[static_cast<size_t>(r - 1)];
        // In column order, matching the headings. Only the masses Ri and mi are typed; the other
        // three cells are results.
        QLineEdit* cells[] = {
            MakeEdit(FractionId(r), &m_fractions[r - 1], EditKind::Result),
            MakeEdit(MassId(r), &row.Mass, EditKind::Input),
            MakeEdit(SlotId(r), &m_slots[r - 1], EditKind::Result),
            MakeEdit(PassingId(r), &row.Passing, EditKind::Input),
            MakeEdit(IndexId(r), &row.Index, EditKind::Result),
        };
        for (int c = 0; c < 5; ++c) {
            cells[c]->setFixedWidth(90);
            grid->addWidget(cells[c], r + 1, c);
        }
    }
    const int sumLine = PlattigkeitModel::kRows + 2;
    grid->addWidget(MakeLabel(3007, QStringLiteral("M1 = Summe Ri =")), sumLine, 0, Qt::AlignRight);
    grid->addWidget(MakeEdit(IdM1, &model.M1, EditKind::Result), sumLine, 1);
    grid->addWidget(MakeLabel(3008, QStringLiteral("M2 = Summe mi =")), sumLine, 2, Qt::AlignRight);
    grid->addWidget(MakeEdit(IdM2, &model.M2, EditKind::Result), sumLine, 3);

    auto* lower = new QGridLayout;
    lower->setHorizontalSpacing(6);
    int line = 0;
    // Adds a labelled field on the current line of the lower grid and then moves line on, so after
    // a call line - 1 is the row just filled.
    const auto addRow = [&](int labelId, const char* label, QWidget* field) {
        lower->addWidget(MakeLabel(labelId, QString::fromUtf8(label)), line, 0);
        field->setFixedWidth(90);
        lower->addWidget(field, line++, 1);
    };
    addRow(3009, "Plattigkeitskennzahl Fli = M2 / M1 x 100 = ", MakeEdit(IdIndex, &model.Index, EditKind::Result));
    m_light = new CLabel(this);
    ControlIds::Set(m_light, IdStatus);
    m_light->SetSunken(true);
    m_light->setFixedSize(32, 24);
    lower->addWidget(m_light, 0, 2);
    lower->addWidget(MakeLabel(3010, QStringLiteral("Sollwert:")), 0, 3);
    QLineEdit* requirement = MakeEdit(IdRequirement, &m_display, EditKind::Result);
    requirement->setFixedWidth(90);
    lower->addWidget(requirement, 0, 4);
    addRow(3011, "Masse der Messprobe M0 [g]:", MakeEdit(IdSampleMass, &model.SampleMass, EditKind::Input));
    addRow(3012, "Masse des Rückstands auf dem 80-mm-Sieb [g]:", MakeEdit(IdOver80, &model.Over80, EditKind::Input));
    addRow(3013, "Masse des Durchgangs durch das 4-mm-Sieb [g]:", MakeEdit(IdUnder4, &model.Under4, EditKind::Input));
    addRow(3014, "Summe der verworfenen Massen [g]:", MakeEdit(IdDiscarded, &model.Discarded, EditKind::Result));
    addRow(3015,
           "100  x  (M0  -  [M1 + Summe verw. Massen])  /  M0 =", MakeEdit(IdLoss, &model.Loss, EditKind::Result));
    // Six rows have been added, so line is 6 and the text lands on row 5, beside the loss. A row
    // added after the loss would pull it away.
    lower->addWidget(new QLabel(QStringLiteral("< 1%"), this), line - 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(lower);
    layout->addSpacing(8);
    layout->addLayout(MakeOkCancelRow());
}

void CPlattigkeitDlg::ToControls()
{
    // The dialog's own strings must be filled before the base class runs, since that call puts the
    // bound strings into the fields.
    m_display = m_flakiness.RequirementDisplay();
    for (int r = 0; r < PlattigkeitModel::kRows; ++r) {
        m_fractions[r] = SizeText(PlattigkeitModel::kFractions[r]);
        m_slots[r] = SizeText(PlattigkeitModel::kSlots[r]);
    }
    CEditorDlg::ToControls();
}

void CPlattigkeitDlg::ShowEvaluation()
{
    // Any verdict other than met or not met leaves the light neutral.
    LabelLight light = LabelLight::Neutral;
    if (m_flakiness.Evaluation == EvalMet)
        light = LabelLight::Green;
    else if (m_flakiness.Evaluation == EvalNotMet)
        light = LabelLight::Red;
    m_light->SetStatus(light);
    m_light->update();
}
