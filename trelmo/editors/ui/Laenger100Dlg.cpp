/*
 * Sets up a single line of mass, share and requirement with a verdict beside it, for both variants
 * of the test.
 */
#include "trelmo/editors/ui/Laenger100Dlg.h"

#include "trelmo/editors/Laenger100Model.h"
#include "trelmo/editors/ui/VerdictFaces.h"

#include <QGridLayout>
#include <QLineEdit>

// The model's key picks the template: VA_GS_LAENGER100 gives 535, any other key 501.
CLaenger100Dlg::CLaenger100Dlg(Laenger100Model& model, QWidget* parent)
    : CFieldColumnsDlg(model.Key() == "VA_GS_LAENGER100" ? kBallastTemplateId : kTemplateId, model, parent),
      m_faces(new CVerdictFaces(IdFaceNotMet, IdFaceMet, this))
{
    setWindowTitle(QString::fromUtf8("Bestimmung der Körner mit einer Länge > 100 mm"));
    QGridLayout* grid = MakeColumnsGrid(
        {
            {3000, "Körner länger\nals 100 mm\n[g]", MakeEdit(IdMass, &model.Mass, EditKind::Input)},
            {3001, "Anteil der Körner \nlänger als 100 mm\n[%]", MakeEdit(IdShare, &model.Share, EditKind::Result)},
            {3002, "Anteil der Körner\nlänger als 100 mm\nSoll\n[%]", MakeRequirementEdit()},
        },
        110);
    // columnCount() is one past the last column in use, so the faces land to the right of the
    // fields.
    grid->addWidget(m_faces, 1, grid->columnCount(), Qt::AlignCenter);

    LayOutAboveOkRow(grid);
}

void CLaenger100Dlg::ShowEvaluation()
{
    m_faces->Show(Model().Evaluation);
}
