/*
 * Puts fields made by the caller side by side in a grid, each under its heading.
 */
#include "trelmo/editors/ui/FieldColumnsDlg.h"

#include <QGridLayout>
#include <QLabel>

CFieldColumnsDlg::CFieldColumnsDlg(int templateId, EditorModel& model, QWidget* parent)
    : CEditorDlg(templateId, model, parent)
{
}

QGridLayout* CFieldColumnsDlg::MakeColumnsGrid(std::initializer_list<FieldColumn> columns, int minWidth)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    int column = 0;
    for (const FieldColumn& c : columns) {
        QLabel* label = MakeLabel(c.labelId, QString::fromUtf8(c.label));
        // Bottom alignment keeps a one-line heading next to its field when a neighbouring heading
        // has more lines.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(label, 0, column);
        // Only a minimum, so a field may still grow with the dialog.
        c.field->setMinimumWidth(minWidth);
        grid->addWidget(c.field, 1, column);
        ++column;
    }
    return grid;
}
