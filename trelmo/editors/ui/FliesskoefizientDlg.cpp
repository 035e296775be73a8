/*
 * Builds an editor with five single values in one line and, below them, labelled rows for mean,
 * reference time, coefficient, requirement and density. Inputs and results are bound to the model
 * through MakeEdit; the base dialog transfers them, recalculates and sets the light.
 */
#include "trelmo/editors/ui/FliesskoefizientDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/Label.h"
#include "common/ui/MultiStaticR.h"
#include "trelmo/editors/FliesskoeffizientModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CFliesskoefizientDlg::CFliesskoefizientDlg(FliesskoeffizientModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent)
{
    setWindowTitle(QString::fromUtf8("Fließkoeffizient"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->addWidget(MakeLabel(3000, QStringLiteral("Einzelwerte [s]:")), 0, 0, Qt::AlignRight);
    auto* singles = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        QLineEdit* edit = MakeEdit(kSingleIds[i], &model.Singles[i], EditKind::Input);
        edit->setFixedWidth(64);
        singles->addWidget(edit);
    }
    grid->addLayout(singles, 0, 1, 1, 2);

    // For labels whose text contains inline markup, which MakeLabel's plain QLabel is not given
    // here. The id has to be set by hand.
    const auto markupLabel = [this](int id, const char* text) {
        auto* label = new CMultiStaticR(this);
        label->setText(QString::fromUtf8(text));
        ControlIds::Set(label, id);
        label->setMinimumWidth(280);
        return label;
    };
    // Braced initialisers run from left to right, so the edits are created in reading order, which
    // is also Qt's default tab order.
    const struct
    {
        QWidget* label;
        QWidget* field;
    } rows[] = {
        {markupLabel(3001, "Mittelwert E<t>csm<n> [s]:"), MakeEdit(IdMean, &model.Mean, EditKind::Result)},
        {markupLabel(3004, "Fließzeit der Referenzmessprobe E<t>cse<n> [s]:"),
         MakeEdit(IdReference, &model.ReferenceTime, EditKind::Input)},
        {markupLabel(3005, "Fließkoeffizient E<t>cs<n> [s]:"),
         MakeEdit(IdCoefficient, &model.Coefficient, EditKind::Result)},
        {MakeLabel(3002, QStringLiteral("Sollwert [s]:")), MakeRequirementEdit()},
        {markupLabel(3003, "Rohdichte <fs>r<fn><t>p<n> [Mg/m³]:"),
         MakeEdit(IdDensity, &model.Density, EditKind::Input)},
    };
    // Row 0 holds the single values.
    int line = 1;
    for (const auto& row : rows) {
        grid->addWidget(row.label, line, 0, Qt::AlignRight);
        row.field->setFixedWidth(90);
        grid->addWidget(row.field, line, 1, Qt::AlignLeft);
        ++line;
    }
    CLabel* status = MakeStatusLabel();
    status->setFixedSize(32, 24);
    // Row 3 is the coefficient, the third entry of rows, so the light stands beside it. Reordering
    // the entries means changing this number too.
    grid->addWidget(status, 3, 2, Qt::AlignLeft);

    LayOutAboveOkRow(grid);
}
