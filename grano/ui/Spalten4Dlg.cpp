/*
 * Sets up the entry grid over one FourColumnEntry: the constructor loads it from the stored text
 * and the sieve sizes, builds four measurement columns and a sum column, then refreshes. Recompute
 * leaves the adding up to the entry.
 */
#include "grano/ui/Spalten4Dlg.h"
#include "common/ui/DialogTools.h"
#include "common/Translate.h"
#include "common/MendTextIds.h"

#include <QGridLayout>
#include <QVBoxLayout>

C4SpaltenDlg::C4SpaltenDlg(const std::string& raw, const std::string& tower, bool dry, QWidget* parent)
    : CEntryGridDlg(kTemplateId, m_entry, parent)
{
    // Loaded first, so that the Refresh at the end has the values to show.
    m_entry.Load(raw, tower, dry);
    setWindowTitle(QStringLiteral("4-Spalten-Eingabe"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildGrid({
        {1100, "Messung 1\nRückstand\n[g]", false},
        {1120, "Messung 2\nRückstand\n[g]", false},
        {1140, "Messung 3\nRückstand\n[g]", false},
        {1160, "Messung 4\nRückstand\n[g]", false},
        {FourColumnEntry::kSumId, "Summe\nRückstand\n[g]", true},
    }));
    layout->addLayout(MakeOkCancelRow(ToQ(TranslatedText(kTextApplyButton, "Ü&bernehmen"))));
    Refresh();
}

void C4SpaltenDlg::Recompute()
{
    m_entry.UpdateSums();
}
