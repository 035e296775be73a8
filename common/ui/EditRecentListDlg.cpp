/*
 * Shows a list whose entries are parted by '|' as lines of a text box and joins the lines again on
 * OK. SetList fills the box and SetRule limits what may be typed there; accept stores the
 * normalized text for List. Cancel leaves the stored result untouched.
 */
#include "common/ui/EditRecentListDlg.h"
#include "common/Translate.h"
#include "common/MendTextIds.h"

#include "common/StringTool.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/FocusChain.h"
#include "common/ui/TextInputGuard.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CEditRecentListDlg::CEditRecentListDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(ToQ(TranslatedText(kTextEditRecentList, "Auswahlliste bearbeiten")));
    m_edit = new QPlainTextEdit(this);
    ControlIds::Set(m_edit, kEditId);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(ToQ(TranslatedText(kTextCancelButton, "Abbrechen")), QDialogButtonBox::RejectRole);
    ControlIds::Set(ok, IDOK);
    ControlIds::Set(cancel, IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit, 1);
    // The order is read from the layout, so this has to follow the adding of the widgets. Buttons
    // do not count as fields, so the focus goes to the text box.
    layout->addWidget(buttons);
    // Tab as laid out, from the first field.
    FocusChain::Order(this);
    FocusChain::FocusFirstField(this);
}

void CEditRecentListDlg::SetList(const std::string& list)
{
    std::string lines = list;
    CStringTool::FindReplace(lines, "|", "\n", true);
    m_edit->setPlainText(ToQ(lines));
}

void CEditRecentListDlg::SetRule(const TextInputRule& fieldRule)
{
    TextInputRule rule = fieldRule;
    rule.MaxLines = 0;
    // A replacement the field already has for the bar is kept; only without one is the bar mapped
    // to nothing, so that a typed bar cannot split an entry in two.
    const bool barReplaced = std::any_of(rule.Replaced.begin(), rule.Replaced.end(),
                                         [](const QPair<QChar, QString>& r) { return r.first == u'|'; });
    if (!barReplaced)
        rule.Replaced.append({u'|', QString()});
    TextInputGuard::SetRule(m_edit, rule);
}

std::string CEditRecentListDlg::NormalizeListText(const std::string& text)
{
    std::string list = text;
    // Pairs go first; otherwise the "\r" would stay at the end of each entry.
    CStringTool::FindReplace(list, "\r\n", "|", true);
    CStringTool::FindReplace(list, "\n", "|", true);
    // One replacement can create the next match, so both repeat until neither finds anything. "a|
    // |b" becomes "a||b", then "a|b".
    while (CStringTool::FindReplace(list, " |", "|", true) > 0 || CStringTool::FindReplace(list, "||", "|", true) > 0) {
    }
    const size_t first = list.find_first_not_of('|');
    // Empty text or nothing but bars gives an empty list.
    if (first == std::string::npos)
        return std::string();
    const size_t last = list.find_last_not_of('|');
    return list.substr(first, last - first + 1);
}

void CEditRecentListDlg::accept()
{
    // Stored before the base call, which ends the dialog and signals its listeners.
    m_list = NormalizeListText(FromQ(m_edit->toPlainText()));
    QDialog::accept();
}
