/*
 * Lays out one line of fields per stone, with the mean and the requirement below. The edits are
 * bound to the model's fields by address, so the model must outlive the dialog. Verdicts are not
 * worked out here: ShowEvaluation only turns the states held in the model into pictures.
 */
#include "trelmo/editors/ui/WasseraufnahmeDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/ResourcePictures.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/WasseraufnahmeModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Any state other than met or not met gets the third picture, so a stone without a verdict still
// shows one.
int PictureOf(int state)
{
    if (state == EvalMet)
        return 139;
    if (state == EvalNotMet)
        return 140;
    return 141;
}

} // namespace

CWasseraufnahmeDlg::CWasseraufnahmeDlg(WasseraufnahmeModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_absorption(model)
{
    setWindowTitle(QStringLiteral("Wasseraufnahme"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    AddHeadings(grid,
                {
                    {3004, "Stein-\nNr.", 0},
                    {3000, "trocken\n[g]", 1},
                    {3001, "feucht\n[g]", 2},
                    {3002, "Wasseraufnahme", 3, 2},
                    {3005, "Bemerkung", 6},
                });
    // The heading above spans columns 3 and 4, so the units of the two results stand on a grid
    // line of their own.
    grid->addWidget(new QLabel(QStringLiteral("[g]"), this), 1, 3, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("[%]"), this), 1, 4, Qt::AlignHCenter);

    for (int r = 1; r <= WasseraufnahmeModel::kStones; ++r) {
        // A reference is needed, since the edits below keep pointing at the fields of this stone.
        WasseraufnahmeModel::Stone& stone = model.Stones[static_cast<size_t>(r - 1)];
        const int line = r + 1;
        // From row 2 on, the mass and result ids run in blocks of four: row 2 has 1069 to 1072,
        // row 3 has 1073 to 1076. Row 1 breaks the pattern with 1057, 1058, 1067 and 1068, so take
        // ids from the functions. The order of this array is the column order.
        QLineEdit* edits[] = {
            MakeEdit(NumberId(r), &stone.Number, EditKind::Text),
            MakeEdit(DryId(r), &stone.DryMass, EditKind::Input),
            MakeEdit(SoakedId(r), &stone.SoakedMass, EditKind::Input),
            MakeEdit(GramsId(r), &stone.WaterGrams, EditKind::Result),
            MakeEdit(PercentId(r), &stone.WaterPercent, EditKind::Result),
        };
        edits[0]->setFixedWidth(48);
        for (int c = 0; c < 5; ++c) {
            if (c > 0)
                edits[c]->setFixedWidth(80);
            grid->addWidget(edits[c], line, c);
        }
        auto* picture = new QLabel(this);
        ControlIds::Set(picture, PictureId(r));
        picture->setFixedSize(15, 15);
        m_pictures[static_cast<size_t>(r - 1)] = picture;
        grid->addWidget(picture, line, 5);
        QLineEdit* remark = MakeEdit(RemarkId(r), &stone.Remark, EditKind::Text, Qt::AlignLeft);
        remark->setMinimumWidth(220);
        grid->addWidget(remark, line, 6);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(MakeLabel(3006, QStringLiteral("Mittelwert:")));
    QLineEdit* mean = MakeEdit(kMeanId, &model.Mean, EditKind::Result);
    mean->setFixedWidth(80);
    bottom->addWidget(mean);
    auto* meanPicture = new QLabel(this);
    ControlIds::Set(meanPicture, kMeanPictureId);
    meanPicture->setFixedSize(15, 15);
    // The mean's picture takes the last of the 16 slots, after the stones' slots 0 to 14.
    m_pictures[15] = meanPicture;
    bottom->addWidget(meanPicture);
    bottom->addSpacing(20);
    bottom->addWidget(MakeLabel(3003, QStringLiteral("Soll:")));
    QLineEdit* requirement = MakeRequirementEdit();
    requirement->setFixedWidth(80);
    bottom->addWidget(requirement);
    bottom->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(bottom);
    layout->addSpacing(6);
    layout->addLayout(MakeOkCancelRow());
}

bool CWasseraufnahmeDlg::OnInitDialog()
{
    CEditorDlg::OnInitDialog();
    for (int r = 1; r <= WasseraufnahmeModel::kStones; ++r)
        SetFixedFont(RemarkId(r));
    return true;
}

// Reads the states as they are, so the model must have been evaluated before this runs.
void CWasseraufnahmeDlg::ShowEvaluation()
{
    for (int i = 0; i < WasseraufnahmeModel::kStones; ++i)
        m_pictures[static_cast<size_t>(i)]->setPixmap(
            ResourcePictures::Bitmap(PictureOf(m_absorption.Stones[static_cast<size_t>(i)].State)));
    m_pictures[15]->setPixmap(ResourcePictures::Bitmap(PictureOf(m_absorption.MeanState)));
}
