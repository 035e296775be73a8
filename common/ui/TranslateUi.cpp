#include "common/ui/TranslateUi.h"

#include "common/BraskLangFile.h"
#include "common/LanguageGlobals.h"
#include "common/Translate.h"
#include "common/platform/Utf8Text.h"
#include "common/ui/CommandIds.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/MnemonicLetters.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// Controls below these ids keep their German text (OK and the template's own ids).
constexpr int kFirstDialogId = 500;
constexpr int kFirstControlId = 1001;
constexpr int kLastControlId = 65534;
constexpr int kCancelId = 2;
constexpr int kFirstCommandId = 1000;

std::size_t CharCount(const std::string& text)
{
    return Utf8Text::CountChars(text);
}

int AsciiLetters(const std::string& text)
{
    int letters = 0;
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            ++letters;
    return letters;
}

// A window inside the dialog that is translated on its own (a property page, a dialog).
bool IsOwnWindow(const QWidget* widget)
{
    return widget->isWindow() || qobject_cast<const QDialog*>(widget) || widget->inherits("CqlPropertyPage");
}

// The controls carrying an id, in the order they were made (the template's order).
void CollectControls(const QWidget* parent, QList<QWidget*>& controls)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || IsOwnWindow(widget))
            continue;
        if (ControlIds::Get(widget) != ControlIds::None)
            controls.append(widget);
        CollectControls(widget, controls);
    }
}

// A combo box that only offers its items has no text of its own to set.
bool HasSettableText(const QWidget* control)
{
    const auto* combo = qobject_cast<const QComboBox*>(control);
    return !combo || combo->isEditable();
}

std::string Key(const char* prefix, int number)
{
    return prefix + std::to_string(number) + "=";
}

void TranslatePlainItem(QAction* item)
{
    if (item->isSeparator() || CommandIds::Get(item) < kFirstCommandId || CharCount(FromQ(item->text())) <= 2)
        return;
    LookupMenuText(item, CommandIds::Get(item), false);
}

// Items of deeper menus by their command ids.
void TranslatePlainItems(const QMenu* menu)
{
    const auto actions = menu->actions();
    for (QAction* item : actions) {
        if (QMenu* sub = item->menu())
            TranslatePlainItems(sub);
        else
            TranslatePlainItem(item);
    }
}

void TranslatePopupTitle(QAction* item, int number)
{
    if (CharCount(FromQ(item->text())) > 2)
        LookupMenuText(item, number, true);
}

void TranslateMenuItems(const QList<QAction*>& items, int menuId, int subId, int count)
{
    if (!OpenLanguageFile())
        return;
    BraskLangFile& file = LanguageFile();
    file.SetSection(subId < 0 ? "\r\n[Menu-" + std::to_string(menuId) + "]"
                              : "\r\n[Menu-" + std::to_string(menuId) + "-" + std::to_string(subId) + "]");
    const int total = static_cast<int>(items.size());
    const int n = count > 0 && count < total ? count : total;
    for (int p = 0; p < n; ++p) {
        QAction* item = items[p];
        QMenu* popup = item->menu();
        if (!popup) {
            TranslatePlainItem(item);
            continue;
        }
        TranslatePopupTitle(item, p);
        const auto inner = popup->actions();
        for (int k = 0; k < static_cast<int>(inner.size()); ++k) {
            if (QMenu* nested = inner[k]->menu()) {
                TranslatePopupTitle(inner[k], 100 * k);
                TranslatePlainItems(nested);
            } else {
                TranslatePlainItem(inner[k]);
            }
        }
    }
    CloseLanguageFile();
}

// A text of few letters (a unit, "31,5 - 40 mm") is translated when the file has its entry,
// but never added: translators are not asked for every unit and size.
void TranslateControl(QWidget* control, const std::string& key, bool mayAdd)
{
    std::string value;
    if (mayAdd || LanguageFile().FindEntry(key, value))
        LookupWindowText(control, key, false);
}

} // namespace

void LookupWindowText(QWidget* window, const std::string& key, bool isCaption)
{
    if (!window)
        return;
    const std::string german = FromQ(isCaption ? window->windowTitle() : ControlText(window));
    const QString shown = ToQ(LookupItemText(key, german, isCaption));
    if (isCaption)
        window->setWindowTitle(shown);
    else
        SetControlText(window, shown);
}

void LookupMenuText(QAction* item, int number, bool byPosition)
{
    if (!item)
        return;
    const std::string key = Key(byPosition ? "POS-" : "IDM-", number);
    item->setText(ToQ(LookupItemText(key, FromQ(item->text()), false)));
}

void TranslateDialog(QWidget* window, int dialogId, int subId)
{
    // Once its texts are in place, in either language, its check boxes and options get letters.
    MnemonicLetters::Install();
    if (!window || Language().IsGerman() || dialogId < kFirstDialogId)
        return;
    if (!OpenLanguageFile())
        return;
    BraskLangFile& file = LanguageFile();
    // A window without a title has nothing to translate ("#" would become its title).
    const bool hasCaption = !window->windowTitle().isEmpty();
    if (subId > 0) {
        file.SetSection("\r\n\r\n[Dialog-" + std::to_string(dialogId) + "-" + std::to_string(subId) + "]");
        if (hasCaption)
            LookupWindowText(window, "CAPTION=", true);
    }
    const std::string section = "\r\n\r\n[Dialog-" + std::to_string(dialogId) + "]";
    file.SetSection(section);
    if (subId < 1 && hasCaption)
        LookupWindowText(window, "CAPTION=", true);

    QList<QWidget*> controls;
    CollectControls(window, controls);
    for (QWidget* control : controls) {
        if (!HasSettableText(control))
            continue;
        // Only the text a control was made with is a German default: one set since then
        // shows a record's data or is translated already, and is neither looked up nor added.
        if (ControlText(control) != ControlIds::TemplateText(control))
            continue;
        const std::string text = FromQ(ControlText(control));
        if (CharCount(text) <= 2)
            continue;
        const int id = ControlIds::Get(control);
        if (id == kCancelId) {
            // Every dialog's Cancel button shares one text.
            file.SetSection("\r\n\r\n[Dialog-Global]");
            LookupWindowText(control, Key("IDC", kCancelId), false);
            file.SetSection(section);
        } else if (id >= kFirstControlId && id <= kLastControlId) {
            TranslateControl(control, Key("IDC", id), AsciiLetters(text) >= 3);
        }
    }
    CloseLanguageFile();
}

void TranslateMenu(QMenu* menu, int menuId, int subId, int count)
{
    if (menu && !Language().IsGerman())
        TranslateMenuItems(menu->actions(), menuId, subId, count);
}

void TranslateMenu(QMenuBar* menuBar, int menuId, int subId, int count)
{
    if (menuBar && !Language().IsGerman())
        TranslateMenuItems(menuBar->actions(), menuId, subId, count);
}
