/*
 * Lays out the basic-data dialog and adds two info lines with user-named captions and the sampling
 * place to what CGrundBase handles. Each override calls the base version first and then treats its
 * own fields, and the constructor creates the controls the base expects to find. Confirming saves
 * the recent lists before the base's OnOK runs.
 */
#include "trelmo/editors/ui/GrunddatenDlg.h"

#include "common/ui/DialogTools.h"
#include "common/ui/FocusChain.h"
#include "common/ui/RecentComboBox.h"
#include "common/ui/TextInputGuard.h"
#include "trelmo/editors/GrunddatenModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

CGrunddatenDlg::CGrunddatenDlg(GrunddatenModel& model, QWidget* parent)
    : CGrundBase(kTemplateId, model, parent), m_data(model)
{
    setWindowTitle(QStringLiteral("Grunddaten"));
    m_info1Caption = MakeRecentCombo(IdInfo1Caption, "baustname");
    m_info2Caption = MakeRecentCombo(IdInfo2Caption, "schichtname");
    m_info1 = MakeRecentCombo(IdInfo1, "baustelle");
    m_info2 = MakeRecentCombo(IdInfo2, "schicht");
    m_testedBy = MakeRecentCombo(IdTestedBy, "geprueftdurch");
    m_place = MakeRecentCombo(IdSamplingPlace, "entnahmestelle");
    m_sampledBy = MakeRecentCombo(IdSampledBy, "entnahmedurch");
    m_sampledBy->SetProfileName("GRUND_ENTNAHMEDURCH");
    // The info lines' captions are named by the user; the dialog opens on the first value.
    for (CRecentComboBox* combo : {m_info1Caption, m_info2Caption}) {
        // Narrower than the 220 that MakeRecentCombo sets, as these two stand in the label column.
        combo->setMinimumWidth(140);
        FocusChain::MarkCaption(combo);
    }

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    int r = 0;
    grid->addWidget(m_info1Caption, r, 0);
    grid->addWidget(m_info1, r++, 1);
    grid->addWidget(m_info2Caption, r, 0);
    grid->addWidget(m_info2, r++, 1);
    // The info lines took rows 0 and 1, so the nine fields fill rows 2 to 10 and the statistics
    // box gets row 11. The calls inside the list also set the date, time and signature members
    // that the base's ToControls uses.
    r = AddLabelledFields(
        grid, r,
        {
            {3000, "Prüfdatum:", MakeStampRow(IdTestDate, IdTestTime, m_testDate, m_testTime, m_testTimeSet)},
            {3001, "Geprüft durch:", m_testedBy},
            {3002, "Probenahme am:",
             MakeStampRow(IdSamplingDate, IdSamplingTime, m_samplingDate, m_samplingTime, m_samplingTimeSet)},
            {3003, "Entnahmestelle:", m_place},
            {3004, "Entnahme durch:", m_sampledBy},
            {3005, "Kunde:", m_customer},
            {3006, "Bemerkung für den Ausdruck:", m_printRemark},
            {3007, "Interne Bemerkung:", m_internalRemark},
            {3008, "Unterschrift:", MakeSignatureRow()},
        });
    grid->addWidget(m_statMark, r++, 1);
    grid->setColumnStretch(1, 1);
    LayOutWithTakeOver(grid, 6);
    setMinimumWidth(560);
}

// Reached from CGrundBase::OnInitDialog through the virtual call, when m_place already exists.
void CGrunddatenDlg::SetStoredLimits()
{
    CGrundBase::SetStoredLimits();
    TextInputGuard::SetRule(m_place->lineEdit(), TextInputRule::RecordPart(GrunddatenModel::kSamplingPlaceLength));
}

bool CGrunddatenDlg::OnInitDialog()
{
    // Has to come first: it loads the recent lists, so combos cleared before it would be filled
    // again.
    const bool ok = CGrundBase::OnInitDialog();
    // Without info lines their combos stay empty and disabled.
    if (!m_data.InfoLinesEnabled()) {
        for (CRecentComboBox* combo : {m_info1Caption, m_info2Caption, m_info1, m_info2}) {
            combo->clear();
            combo->setEnabled(false);
        }
        // Clearing an editable combo also removes its edit text, so the model's values are written
        // once more.
        ToControls();
    }
    return ok;
}

void CGrunddatenDlg::ToControls()
{
    CGrundBase::ToControls();
    m_info1Caption->setEditText(ToQ(m_data.Info1Caption));
    m_info2Caption->setEditText(ToQ(m_data.Info2Caption));
    m_info1->setEditText(ToQ(m_data.Info1));
    m_info2->setEditText(ToQ(m_data.Info2));
    m_place->setEditText(ToQ(m_data.SamplingPlace));
    // Works only after the customers have been filled in; on an empty list the search finds
    // nothing.
    SelectCustomerById(m_data.CustomerId);
}

void CGrunddatenDlg::FromControls()
{
    CGrundBase::FromControls();
    m_data.Info1Caption = m_info1Caption->currentText().trimmed().toStdString();
    m_data.Info2Caption = m_info2Caption->currentText().trimmed().toStdString();
    m_data.Info1 = m_info1->currentText().trimmed().toStdString();
    m_data.Info2 = m_info2->currentText().trimmed().toStdString();
    m_data.SamplingPlace = m_place->currentText().trimmed().toStdString();
}

void CGrunddatenDlg::OnOK()
{
    // While the OK button is disabled nothing is confirmed and no recent list is written.
    if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(IDOK)); ok && !ok->isEnabled())
        return;
    // Skips the info combos when they were disabled above, so their stored lists outlast a dialog
    // without info lines.
    SaveRecentLists();
    CGrundBase::OnOK();
}
