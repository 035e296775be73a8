#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

#include <initializer_list>

class QGridLayout;

// An editor whose grid lists constituents under column headings: a name, a mass and its share
// a row, the sums of mass and share below.
class CConstituentTableDlg : public CEditorDlg
{
    Q_OBJECT
protected:
    struct ConstituentRow
    {
        int nameId;
        std::string* name;
        EditKind nameKind;
        int massId;
        std::string* mass;
        int shareId;
        std::string* share;
    };

    CConstituentTableDlg(int templateId, EditorModel& model, QWidget* parent);

    // The grid with the headings in row 0.
    QGridLayout* MakeTableGrid(std::initializer_list<Heading> headings);
    // Row r: name, mass and share; the name edit is returned for its width and font.
    QLineEdit* AddConstituentRow(QGridLayout* grid, int r, const ConstituentRow& row);
    // "Summe:" and the totals under the mass and the share.
    void AddSumRow(QGridLayout* grid, int line, int massId, std::string* mass, int shareId, std::string* share);
};
