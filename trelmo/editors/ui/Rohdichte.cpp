/*
 * Builds the particle-density form from a table of rows, each giving a label, a symbol, a field
 * and a unit. The fields are bound to the model's strings: temperature and four masses are typed,
 * water density and particle density are results. The class overrides none of the base class's
 * steps, so loading, taking over and recalculating all run there through these bindings.
 */
#include "trelmo/editors/ui/Rohdichte.h"

#include "common/ui/TypedNumberField.h"
#include "trelmo/editors/RohdichteModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CRohdichte::CRohdichte(RohdichteModel& model, QWidget* parent) : CEditorDlg(kTemplateId, model, parent)
{
    setWindowTitle(QStringLiteral("Rohdichte"));
    // One entry per grid line, in display order. A new quantity needs only an entry here and a
    // control id, as the loop below does the rest. The texts hold UTF-8 characters such as "ρ" and
    // "³", which is why they go through fromUtf8.
    const struct
    {
        int labelId;
        const char* label;
        const char* letter;
        const char* index;
        int editId;
        std::string* member;
        EditKind kind;
        const char* unit;
    } rows[] = {
        {3001, "Dichte von Wasser bei Prüftemperatur, in Mengen je Kubikzentimeter (siehe EN 1097-6:200 Anhang D)", "ρ",
         "w", IdWaterDensity, &model.WaterDensity, EditKind::Result, "[ Mg/m³ ]"},
        {3002, "Temperatur", "T", "", IdTemperature, &model.Temperature, EditKind::Input, "[ °C ]"},
        {3003, "Masse der wassergesättigten und oberflächengetrockneten Gesteinskörnung in Luft", "M", "1", IdM1,
         &model.M1, EditKind::Input, "[ g ]"},
        {3004, "Masse des Pyknometers der Probe der Gesteinskörnung in Wasser", "M", "2", IdM2, &model.M2,
         EditKind::Input, "[ g ]"},
        {3005, "Masse des nur mit Wasser gefüllten Pyknometers", "M", "3", IdM3, &model.M3, EditKind::Input, "[ g ]"},
        {3006, "Masse der ofengetrockneten Messprobe in Luft", "M", "4", IdM4, &model.M4, EditKind::Input, "[ g ]"},
        {3007, "Rohdichte auf ofentrockener Basis", "ρ", "rd", IdDensity, &model.ParticleDensity, EditKind::Result,
         "[ Mg/m³ ]"},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // The description column takes the spare width; symbol, field and unit stay beside each other
    // at the right.
    grid->setColumnStretch(0, 1);
    int r = 0;
    for (const auto& row : rows) {
        QLabel* label = MakeLabel(row.labelId, QString::fromUtf8(row.label));
        label->setWordWrap(true);
        label->setMinimumWidth(360);
        grid->addWidget(label, r, 0);
        // The symbol: a letter with a smaller index beside it.
        auto* symbol = new QLabel(
            QStringLiteral("%1<sub>%2</sub>").arg(QString::fromUtf8(row.letter), QString::fromUtf8(row.index)), this);
        // The format is set outright, so showing the subscript does not depend on Qt detecting the
        // tags. "M" and "1" give M<sub>1</sub>; the temperature has an empty index and shows a
        // plain T.
        symbol->setTextFormat(Qt::RichText);
        symbol->setMinimumWidth(28);
        grid->addWidget(symbol, r, 1);
        QLineEdit* edit = MakeEdit(row.editId, row.member, row.kind);
        edit->setFixedWidth(90);
        // A temperature may lie below zero.
        if (row.editId == IdTemperature)
            CTypedNumberField::Attach(edit, {TypedNumber::Sign::Allowed});
        grid->addWidget(edit, r, 2);
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit), this), r, 3);
        // r is the grid line shared by the four widgets of a row, so it moves on only after the
        // last of them.
        ++r;
    }
    LayOutAboveOkRow(grid);
}
