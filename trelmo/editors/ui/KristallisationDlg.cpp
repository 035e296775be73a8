/*
 * Shows the masses before and after the test for two size classes and their sum, with the
 * resulting losses and a verdict. The edits are tied to the model's arrays, while the salt is
 * carried through a hidden combo box in ToControls and FromControls. OnTakeOver can fill the
 * masses before the test from the record's sieving data, after which fields and results are
 * refreshed.
 */
#include "trelmo/editors/ui/KristallisationDlg.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "trelmo/editors/FurtherEditorTextIds.h"
#include "trelmo/editors/KristallisationModel.h"
#include "trelmo/editors/ui/VerdictFaces.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Model and record are kept as references, so both have to outlive the dialog.
CKristallisationDlg::CKristallisationDlg(KristallisationModel& model, const CVersuch& record, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_crystal(model), m_record(record),
      m_faces(new CVerdictFaces(IdFaceNotMet, IdFaceMet, this)), m_salt(new QComboBox(this))
{
    using M = KristallisationModel;
    setWindowTitle(QStringLiteral("Kristallisation"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    AddHeadings(grid,
                {
                    {3000, "Einwaage\n[g]", 1},
                    {3001, "Rückwaage\n[g]", 2},
                    {3002, "Anteil < 22,4 mm\n[g]", 3},
                    {3003, "Anteil < 22,4 mm\n[%]", 4},
                });
    // block selects the element in each of the model's arrays, and ids lists the four controls of
    // the line from left to right.
    const struct
    {
        int labelId;
        const char* label;
        int block;
        int ids[4];
        EditKind kind;
    } rows[] = {
        {3004, "40 - 50 mm", M::Upper, {IdBefore40, IdAfter40, IdLossGrams40, IdLossPercent40}, EditKind::Input},
        {3005, "31,5 - 40 mm", M::Lower, {IdBefore31, IdAfter31, 1013, 1016}, EditKind::Input},
        {3006, "Summe", M::Sum, {IdBeforeSum, IdAfterSum, 1014, 1017}, EditKind::Result},
    };
    int line = 1;
    for (const auto& r : rows) {
        grid->addWidget(MakeLabel(r.labelId, QString::fromUtf8(r.label)), line, 0, Qt::AlignRight);
        std::string* members[4] = {&model.Before[r.block], &model.After[r.block], &model.LossGrams[r.block],
                                   &model.LossPercent[r.block]};
        for (int c = 0; c < 4; ++c) {
            // Only the first two columns follow the kind of the row; the loss columns are results
            // in every row. The sum row is therefore a result throughout.
            QLineEdit* edit = MakeEdit(r.ids[c], members[c], c < 2 ? r.kind : EditKind::Result);
            edit->setFixedWidth(90);
            grid->addWidget(edit, line, c + 1);
        }
        ++line;
    }

    auto* result = new QHBoxLayout;
    result->addWidget(MakeLabel(3007, QStringLiteral("Anteil < 22.4 mm:")));
    // Tied to the same string as the percentage in the sum row, so both fields show one value.
    // Both are results, not inputs.
    QLineEdit* share = MakeEdit(IdShareOfSum, &model.LossPercent[M::Sum], EditKind::Result);
    share->setFixedWidth(70);
    result->addWidget(share);
    result->addWidget(MakeLabel(3008, QStringLiteral("[%]")));
    QLabel* limit = MakeLabel(IdLimit, QString::fromStdString(model.LimitText()));
    limit->setMinimumWidth(60);
    result->addSpacing(12);
    result->addWidget(limit);
    result->addWidget(m_faces);
    result->addStretch();

    // The salt is kept in the value string, but not asked for.
    ControlIds::Set(m_salt, IdSalt);
    // The entry order has to match SaltIndex, which ToControls and FromControls use as the
    // position in the list.
    for (int i = 0; i < 3; ++i)
        m_salt->addItem(QString::fromUtf8(KristallisationModel::SaltEntry(i)));
    // Although hidden, the box is still filled and read back, which is how the salt gets through
    // an edit unchanged.
    m_salt->hide();

    auto* takeOver = new QPushButton(QString::fromUtf8("&Einwaagen aus der Siebung übernehmen"), this);
    ControlIds::Set(takeOver, IdTakeOver);
    // Keeps the Enter key from setting off the take-over in place of OK.
    takeOver->setAutoDefault(false);
    connect(takeOver, &QPushButton::clicked, this, &CKristallisationDlg::OnTakeOver);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(result);
    layout->addWidget(takeOver, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addLayout(MakeOkCancelRow());
}

void CKristallisationDlg::ToControls()
{
    CEditorDlg::ToControls();
    m_salt->setCurrentIndex(m_crystal.SaltIndex);
}

void CKristallisationDlg::FromControls()
{
    CEditorDlg::FromControls();
    m_crystal.SaltIndex = m_salt->currentIndex();
    m_crystal.SaltText = m_salt->currentText().toStdString();
}

void CKristallisationDlg::ShowEvaluation()
{
    m_faces->Show(m_crystal.Evaluation);
}

void CKristallisationDlg::OnTakeOver()
{
    // Typed values go into the model first, because ToControls below rewrites the fields from it;
    // masses after the test that were just entered would otherwise be lost. If the inputs cannot
    // be taken, nothing is changed by the take-over.
    if (!TakeInputs())
        return;
    if (!m_crystal.TakeOver(m_record)) {
        ShowMessage(TranslatedText(kTextCrystalNoSieving, "Es sind noch keine Siebungsdaten vorhanden!"),
                    TranslatedText(kTextNoDataCaption, "Keine Daten vorhanden"), MsgOk | MsgIconWarning);
        return;
    }
    ToControls();
    Recalculate();
}
