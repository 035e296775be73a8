/*
 * Fills combo boxes from separated lists or a tokenizer, and moves text to and from the clipboard.
 * The combo functions look the box up by control id and do nothing when it is missing; both
 * clipboard directions pass through SingleByteSafe, so they lose the same characters.
 */
#include "common/ui/TextHelpersUi.h"

#include "common/Numbers.h"
#include "common/TextTokenizer.h"
#include "common/platform/Cp1252.h"
#include "common/ui/ControlIds.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>

namespace {

// What survives a trip through a single-byte clipboard: up to the first zero character,
// every character cp1252 lacks replaced by '?'.
std::string SingleByteSafe(const std::string& utf8)
{
    // Without a zero character find gives npos, and substr then takes the whole text.
    const std::string shown = utf8.substr(0, utf8.find('\0'));
    return Cp1252::ToUtf8(Cp1252::FromUtf8(shown));
}

QClipboard* Clipboard()
{
    // Qt's clipboard needs a QGuiApplication; a console program, or a call before the application
    // exists, gets null.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

void SetComboList(QComboBox* combo, const std::string& list)
{
    if (combo == nullptr)
        return;
    combo->clear();
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('|', start);
        if (end == std::string::npos)
            end = list.size();
        // "A||B" therefore adds only A, and a list that starts with '|' leaves the box empty.
        if (end == start)
            break; // the first empty entry ends the list
        combo->addItem(QString::fromStdString(list.substr(start, end - start)));
        start = end + 1;
    }
}

void FillComboFromList(QWidget* dialog, int controlId, const std::string& list)
{
    if (dialog != nullptr)
        SetComboList(qobject_cast<QComboBox*>(ControlIds::Find(dialog, controlId)), list);
}

void FillCombo(CTextTokenizer& tokens, QWidget* dialog, int controlId, bool withData)
{
    auto* combo = dialog ? qobject_cast<QComboBox*>(ControlIds::Find(dialog, controlId)) : nullptr;
    if (combo == nullptr)
        return;
    // Rewinds the tokens, but the box is not cleared: entries are added after those it already
    // has.
    tokens.Reset();
    for (std::string text = tokens.NextToken(); !text.empty(); text = tokens.NextToken()) {
        combo->addItem(QString::fromStdString(text));
        if (withData)
            combo->setItemData(combo->count() - 1, qnum::ToInt(tokens.NextToken()));
    }
}

void FillComboRange(CTextTokenizer& tokens, QWidget* dialog, int controlId, int first, int last)
{
    auto* combo = dialog ? qobject_cast<QComboBox*>(ControlIds::Find(dialog, controlId)) : nullptr;
    if (combo == nullptr)
        return;
    tokens.Reset();
    // Counts from 0 because tokens before first must be read to be skipped; an empty one among
    // them ends the filling too. With first 2 and last 3, the tokens a, b, c, d add c with data 2
    // and d with data 3.
    for (int index = 0; index <= last; ++index) {
        const std::string text = tokens.NextToken();
        if (text.empty())
            break;
        if (index >= first)
            combo->addItem(QString::fromStdString(text), index);
    }
}

bool CopyTextToClipboard(QWidget* /*owner*/, const std::string& text)
{
    QClipboard* clipboard = Clipboard();
    if (clipboard == nullptr)
        return false;
    clipboard->setText(QString::fromStdString(SingleByteSafe(text)));
    return true;
}

std::string PasteTextFromClipboard(QWidget* /*owner*/)
{
    QClipboard* clipboard = Clipboard();
    if (clipboard == nullptr)
        return std::string();
    return SingleByteSafe(clipboard->text().toStdString());
}
