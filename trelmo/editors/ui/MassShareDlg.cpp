/*
 * Provides the common rows and verdict display for dialogs that compare masses. A derived
 * constructor adds its rows, then calls FinishLayout, which creates the faces that ShowEvaluation
 * needs.
 */
#include "trelmo/editors/ui/MassShareDlg.h"

#include "trelmo/editors/EditorModel.h"
#include "trelmo/editors/ui/VerdictFaces.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The row labels carry ids so that the language file translates them.
constexpr int kRowLabelId = 3010;

} // namespace

CMassShareDlg::CMassShareDlg(int templateId, EditorModel& model, QWidget* parent)
    : CEditorDlg(templateId, model, parent)
{
}

void CMassShareDlg::AddMassShareRows(QGridLayout* grid, std::initializer_list<MassShareRow> rows)
{
    int line = 1;
    for (const MassShareRow& row : rows) {
        // Label ids count up from 3010, so the third row gets 3012.
        grid->addWidget(MakeLabel(kRowLabelId + line - 1, QString::fromUtf8(row.label)), line, 0);
        QLineEdit* mass = MakeEdit(row.mass, row.massText, row.kind);
        mass->setFixedWidth(100);
        grid->addWidget(mass, line, 1);
        // Without a share text the row gets no share field, and its share id is not used.
        if (row.shareText) {
            QLineEdit* share = MakeEdit(row.share, row.shareText, EditKind::Result);
            share->setFixedWidth(80);
            grid->addWidget(share, line, 2);
        }
        ++line;
    }
}

void CMassShareDlg::FinishLayout(QGridLayout* grid)
{
    m_faces = new CVerdictFaces(1359, 1360, this);
    grid->addWidget(m_faces, 1, 4);
    LayOutAboveOkRow(grid);
}

void CMassShareDlg::ShowEvaluation()
{
    m_faces->Show(Model().Evaluation);
}
