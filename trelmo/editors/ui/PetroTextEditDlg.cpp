/*
 * Edits one stored description in a plain text field under the name of its group. The caller sets
 * Text and Group, then runs the dialog: OnInitDialog loads both, and OnOK writes the edited text
 * back to Text. On any other way out Text keeps its old value.
 */
#include "trelmo/editors/ui/PetroTextEditDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TextInputGuard.h"
#include "trelmo/editors/PetrographieModel.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
// Indexed by Group, in the same order as kGroupIds.
const char* const kGroupTexts[5] = {
    "A: Kreide u. kreidekrusteführende Flinte",
    "A: poröse Kalk- und Mergelsteine",
    "A: gering verfestigte Ton-, Schluff- u. Sandsteine\n     u. andere quellfähige anorganische Bestandteile",
    // One text, split only to fit the line: the parentheses tell the compiler so.
    ("B: im alkalischen Milieu lösliche anorganische\n     Bestandteile u. gering verfestigte\n     (oxydische) "
     "Eisenverbindungen"),
    "C: quellfähige, organische Bestandteile",
};
} // namespace

CPetroTextEditDlg::CPetroTextEditDlg() : CqlDialog(kTemplateId, nullptr)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Eigenschaften zu:"), this);
    ControlIds::Set(label, 3000);
    layout->addWidget(label);
    // Group is not yet known during construction, so all five names are built hidden and
    // OnInitDialog shows the right one.
    for (int g = 0; g < 5; ++g) {
        auto* name = new QLabel(QString::fromUtf8(kGroupTexts[g]), this);
        ControlIds::Set(name, kGroupIds[g]);
        name->hide();
        layout->addWidget(name);
    }
    m_edit = new QPlainTextEdit(this);
    ControlIds::Set(m_edit, kEditId);
    m_edit->setMinimumSize(520, 90);
    // What the record keeps of a description: three lines of 250, "|" dropped, the record's
    // other separators as "#".
    TextInputRule rule = TextInputRule::RecordPart(PetroText::kLineChars);
    // For example, "a~b|c" becomes "a#bc".
    rule.Replaced = {{u'~', QStringLiteral("#")}, {u'$', QStringLiteral("#")}, {u'|', QString()}};
    rule.MaxLines = PetroText::kLines;
    TextInputGuard::SetRule(m_edit, rule);
    layout->addWidget(m_edit);
    layout->addLayout(MakeOkCancelRow());
}

bool CPetroTextEditDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    m_edit->setPlainText(ToQ(PetroText::ToEditor(Text)));
    m_edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Any other Group would read past kGroupIds; it leaves all five names hidden.
    if (Group >= 0 && Group < 5)
        ShowItem(kGroupIds[Group], true);
    return true;
}

void CPetroTextEditDlg::OnOK()
{
    // Text is set before the base class handles OK, so the caller finds the new value once DoModal
    // returns.
    Text = PetroText::FromEditor(m_edit->toPlainText().toStdString());
    CqlDialog::OnOK();
}
