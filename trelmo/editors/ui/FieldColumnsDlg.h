#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

#include <initializer_list>

class QGridLayout;

// An editor whose fields stand side by side in one row, each under its heading.
class CFieldColumnsDlg : public CEditorDlg
{
    Q_OBJECT
protected:
    struct FieldColumn
    {
        int labelId;
        const char* label;
        QWidget* field;
    };

    CFieldColumnsDlg(int templateId, EditorModel& model, QWidget* parent);

    // Headings in row 0, the fields (at least minWidth wide) in row 1 from the left; the
    // grid's column count is the next free column.
    QGridLayout* MakeColumnsGrid(std::initializer_list<FieldColumn> columns, int minWidth);
};
