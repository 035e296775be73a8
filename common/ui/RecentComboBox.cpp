/*
 * Keeps recent entries in an editable combo box and hands them out as one string with "|" between
 * them. Ctrl+E arrives through the event filter on the line edit or through the combo's own
 * keyPressEvent, and both queue EditList. That shows the string from GetRecentList in a dialog and
 * refills the combo when the dialog is accepted.
 */
#include "common/ui/RecentComboBox.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/EditRecentListDlg.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/TextHelpersUi.h"

#include <QKeyEvent>
#include <QLineEdit>

CRecentComboBox::CRecentComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Otherwise Enter would add the typed text to the list by itself.
    setInsertPolicy(QComboBox::NoInsert);
    if (lineEdit())
        lineEdit()->installEventFilter(this);
}

void CRecentComboBox::SetProfileName(const std::string& name, const std::string& fallbackList)
{
    m_profileKey = "COMBO_" + name;
    m_fallbackList = fallbackList;
}

std::string CRecentComboBox::GetRecentList() const
{
    const QString current = currentText().trimmed();
    QStringList parts;
    // An empty text would end the list at its first entry when it is read back.
    if (!current.isEmpty())
        parts << current;
    int others = 0;
    // Only entries that are kept count towards the limit, and the current text does not, so the
    // result has at most 16 parts.
    for (int i = 0; i < count() && others < kMaxOtherEntries; ++i) {
        const QString entry = itemText(i);
        if (entry == current || entry.isEmpty())
            continue;
        parts << entry;
        ++others;
    }
    return FromQ(parts.join(QLatin1Char('|')));
}

bool CRecentComboBox::IsEditShortcut(const QEvent* event) const
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Only the Ctrl bit is tested, so Ctrl+Shift+E counts too.
    return key->key() == Qt::Key_E && (key->modifiers() & Qt::ControlModifier);
}

bool CRecentComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && IsEditShortcut(event)) {
        // Queued, so the modal dialog opens after this key event has been handled; returning true
        // keeps the key from the line edit.
        QMetaObject::invokeMethod(this, &CRecentComboBox::EditList, Qt::QueuedConnection);
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void CRecentComboBox::keyPressEvent(QKeyEvent* event)
{
    if (IsEditShortcut(event)) {
        QMetaObject::invokeMethod(this, &CRecentComboBox::EditList, Qt::QueuedConnection);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CRecentComboBox::EditList()
{
    std::string list = GetRecentList();
    if (list.empty())
        list = m_fallbackList;
    CEditRecentListDlg dialog(this);
    dialog.SetList(list);
    // An entry is what its field would take typed.
    if (TextInputGuard* guard = TextInputGuard::Attach(lineEdit()))
        dialog.SetRule(guard->Rule());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Saved before the refill so that the typed text can be put back.
    const QString previous = currentText();
    SetComboList(this, dialog.List());
    // An empty text would match the first entry, hence the -1. The match ignores case: with "ab"
    // typed, an entry "ABC 12" becomes current.
    const int match = previous.isEmpty() ? -1 : findText(previous, Qt::MatchStartsWith);
    if (match >= 0)
        setCurrentIndex(match);
    else
        setEditText(previous);
}

std::string GetRecentListOf(const QWidget* dialog, int id)
{
    auto* combo = qobject_cast<CRecentComboBox*>(ControlIds::Find(dialog, id));
    return combo ? combo->GetRecentList() : std::string();
}
