#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

#include <initializer_list>

class CVerdictFaces;
class QGridLayout;

// An editor whose grid lists masses with their shares, one labelled row each (a sum row has
// no share), with the verdict as a face at the top right.
class CMassShareDlg : public CEditorDlg
{
    Q_OBJECT
public:
    CVerdictFaces* Faces() const { return m_faces; }

protected:
    struct MassShareRow
    {
        const char* label;
        int mass;
        std::string* massText;
        EditKind kind;
        int share;
        std::string* shareText; // null: the row shows no share
    };

    CMassShareDlg(int templateId, EditorModel& model, QWidget* parent);

    // The rows from line 1 on: label, mass and share.
    void AddMassShareRows(QGridLayout* grid, std::initializer_list<MassShareRow> rows);
    // The faces beside the first row, the grid above the OK row.
    void FinishLayout(QGridLayout* grid);
    void ShowEvaluation() override;

private:
    CVerdictFaces* m_faces = nullptr;
};
