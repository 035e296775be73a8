#pragma once

// What a window shows a user in words: its title, menus, labels, buttons, group boxes, tabs,
// list heads, fixed list entries, read-only fields and tool tips. A test opens its windows once in
// German and once in English (with the shipped language file) and hands each to a
// ShownTextsCheck; the check lists every English text that is still German or marked with '#' as
// untranslated, and every check box, radio button or list head too narrow for its text. A text
// under three characters counts only when it is the German text of an entry ("ja").
#include "common/LanguageGlobals.h"
#include "common/platform/Cp1252.h"
#include "tests/support/LanguageFileEntries.h"
#include "tests/support/WindowCheck.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace shown_texts {

// A text as compared: without access-key marks, rich-text tags and surrounding blanks.
inline QString Plain(QString text)
{
    if (text.contains(QLatin1Char('<')) && Qt::mightBeRichText(text))
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.simplified();
}

// A text in words: one word of three letters or more that is not an abbreviation or a code in
// capitals ("LMA 10/60", "E I-O" are the same in every language) nor the suite's name.
inline bool HasWords(const QString& text)
{
    const QStringList words = text.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (word.size() >= 3 && word != word.toUpper() && word != QLatin1String("qalo"))
            return true;
    }
    return false;
}

// Hidden by the window itself (not a page of a stack or a tab widget that is not current).
inline bool IsShown(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    }
    return true;
}

inline void AddMenu(const QList<QAction*>& actions, const QString& where, std::vector<std::pair<QString, QString>>& out)
{
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        out.emplace_back(where + " menu", action->text());
        if (QMenu* menu = action->menu())
            AddMenu(menu->actions(), where, out);
    }
}

inline void AddModelTexts(const QAbstractItemModel* model, const QHeaderView* header, Qt::Orientation orientation,
                          const QString& where, std::vector<std::pair<QString, QString>>& out)
{
    if (!model)
        return;
    if (header && !header->isHidden()) {
        const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int s = 0; s < count; ++s) {
            if (!header->isSectionHidden(s))
                out.emplace_back(where + " head", model->headerData(s, orientation, Qt::DisplayRole).toString());
        }
    }
}

// Every text the window shows, each with the kind and class of its widget.
inline std::vector<std::pair<QString, QString>> Collect(const QWidget* window)
{
    std::vector<std::pair<QString, QString>> out;
    out.emplace_back(QStringLiteral("title"), window->windowTitle());
    if (const auto* main = qobject_cast<const QMainWindow*>(window); main && main->menuWidget())
        if (const auto* bar = qobject_cast<const QMenuBar*>(main->menuWidget()))
            AddMenu(bar->actions(), QStringLiteral("main"), out);
    if (const auto* menu = qobject_cast<const QMenu*>(window))
        AddMenu(menu->actions(), QStringLiteral("popup"), out);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (!IsShown(w, window) || (w->isWindow() && w != window))
            continue;
        const QString where = QString::fromUtf8(w->metaObject()->className());
        if (!w->toolTip().isEmpty())
            out.emplace_back(where + " tip", w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            out.emplace_back(where, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            out.emplace_back(where, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            out.emplace_back(where, group->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int t = 0; t < tabs->count(); ++t)
                out.emplace_back(where, tabs->tabText(t));
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
            AddMenu(bar->actions(), where, out);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            if (edit->isReadOnly())
                out.emplace_back(where, edit->text());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            if (!combo->isEditable())
                for (int i = 0; i < combo->count(); ++i)
                    out.emplace_back(where + " entry", combo->itemText(i));
        } else if (const auto* tree = qobject_cast<const QTreeView*>(w)) {
            AddModelTexts(tree->model(), tree->header(), Qt::Horizontal, where, out);
        } else if (const auto* table = qobject_cast<const QTableView*>(w)) {
            AddModelTexts(table->model(), table->horizontalHeader(), Qt::Horizontal, where, out);
            AddModelTexts(table->model(), table->verticalHeader(), Qt::Vertical, where, out);
        }
        if (const auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                out.emplace_back(where + " entry", list->item(i)->text());
    }
    return out;
}

} // namespace shown_texts

class ShownTextsCheck
{
public:
    // The shipped language file: its English values are what an English window may show.
    explicit ShownTextsCheck(const std::filesystem::path& languageFile)
    {
        std::map<std::string, QString> germanOfKey;
        std::vector<std::pair<std::string, QString>> englishOfKey;
        for (const LanguageFileEntry& entry : ReadLanguageFileEntries(languageFile)) {
            QString value = Unescaped(QString::fromStdString(entry.value));
            if (entry.German())
                germanOfKey[entry.key.substr(0, entry.key.size() - 3)] = value;
            else
                englishOfKey.emplace_back(entry.key, value);
        }
        for (const auto& [key, value] : englishOfKey) {
            for (const QString& part : Parts(value))
                m_english.insert(part);
        }
        for (const auto& [key, value] : germanOfKey) {
            for (const QString& part : Parts(value))
                m_germanDefaults.insert(part);
        }
    }

    // Texts of the windows' data (records, materials, file names): the same in every language.
    void AllowData(const std::string& utf8)
    {
        QString data = QString::fromStdString(utf8);
        data.remove(QLatin1Char('&'));
        m_data += data.simplified() + QLatin1Char('\n');
        const QStringList pieces = data.split(QRegularExpression(QStringLiteral("[|;@{}~$\\t\\n\\r]")));
        for (const QString& piece : pieces)
            m_dataPieces.insert(piece.simplified());
    }
    // English texts may hold neither the German unit "M.-%" nor a decimal comma ("31,5 - 40")
    // unless stored texts show them; a stored text is matched whole or by long words here, since
    // a short program text ("[M.-%]", "31,5") is found inside the data too.
    void CheckUnitsAndDecimals() { m_unitsAndDecimals = true; }
    void Allow(const QString& text) { m_allowed.insert(shown_texts::Plain(text)); }

    // Takes what the window shows now, in the current language, under a name of the test's
    // choosing (the same name in both languages). Every tab page is shown first, since a page
    // translates itself when it first shows.
    void Take(const std::string& name, QWidget* window)
    {
        // The list heads of a tab page are checked while the page shows.
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            const int current = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
                TakeHeads(name, window);
            }
            tabs->setCurrentIndex(current);
        }
        QApplication::processEvents();
        // A check box or radio button knows the width its text needs; less cuts the text.
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const bool choice = qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
            if (choice && button->isVisible() && !button->text().isEmpty()
                && button->sizeHint().width() > button->width())
                m_cut += name + " (" + Language().LanguageCode + ") | " + button->text().toStdString() + " | needs "
                    + std::to_string(button->sizeHint().width()) + ", has " + std::to_string(button->width()) + "\n";
        }
        TakeHeads(name, window);
        auto& texts = Language().IsGerman() ? m_german[name] : m_shown[name];
        for (const auto& [where, text] : shown_texts::Collect(window))
            for (const QString& part : Parts(text))
                texts.emplace_back(where, part);
        for (WindowCheck* check : m_alsoTaken)
            check->Take(name, window);
    }

    // Every window taken goes to `check` as well, once its texts are taken.
    void AlsoTake(WindowCheck& check) { m_alsoTaken.push_back(&check); }

    // A list head as the style lays out its caption: a margin on each side.
    void TakeHeads(const std::string& name, QWidget* window)
    {
        for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
            if (!header->isVisible() || !header->model() || header->orientation() != Qt::Horizontal)
                continue;
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                const QString caption = header->model()->headerData(section, Qt::Horizontal).toString();
                const double needs =
                    QFontMetricsF(header->font()).horizontalAdvance(caption.split('\n').first()) + margin;
                if (!header->isSectionHidden(section) && !caption.isEmpty() && needs > header->sectionSize(section))
                    m_cutHeads.insert(name + " (" + Language().LanguageCode + ") | head "
                                      + caption.trimmed().toStdString() + " | needs "
                                      + std::to_string(static_cast<int>(std::ceil(needs))) + ", has "
                                      + std::to_string(header->sectionSize(section)) + "\n");
            }
        }
    }

    // Shows each named dialog in turn, takes it and hides it again; the dialogs may be held by
    // plain or owning pointers.
    template <typename NamedDialogs>
    void TakeEach(const NamedDialogs& dialogs)
    {
        for (const auto& [name, dialog] : dialogs) {
            dialog->show();
            QApplication::processEvents();
            Take(name, &*dialog);
            dialog->hide();
        }
    }

    // One line per English text that is German or marked untranslated: "window | widget | text";
    // and one per check box, radio button or list head, in either language, too narrow for its text.
    std::string Faults() const
    {
        std::string faults = m_cut;
        for (const std::string& head : m_cutHeads)
            faults += head;
        for (const auto& [name, texts] : m_shown) {
            std::set<QString> german;
            if (const auto it = m_german.find(name); it != m_german.end())
                for (const auto& [where, text] : it->second)
                    german.insert(text);
            std::set<QString> listed;
            for (const auto& [where, text] : texts) {
                // A short text ("ja") counts when it is the German text of an entry.
                if (listed.count(text) || (text.size() < 3 && !m_germanDefaults.count(text)))
                    continue;
                const bool marked = text.startsWith(QLatin1Char('#'));
                const bool untranslated = (shown_texts::HasWords(text) || text.size() < 3)
                    && (german.count(text) || m_germanDefaults.count(text)) && !IsLanguageNeutral(text);
                if (marked || untranslated || HasGermanUnitOrDecimal(text)) {
                    listed.insert(text);
                    faults += name + " | " + where.toStdString() + " | " + text.toStdString() + "\n";
                }
            }
        }
        return faults;
    }

    // Names taken in English without their German counterpart (a test that forgot a pass).
    std::size_t EnglishWindows() const { return m_shown.size(); }
    std::size_t GermanWindows() const { return m_german.size(); }

private:
    static QString Unescaped(const QString& value)
    {
        QString out;
        for (int i = 0; i < value.size(); ++i) {
            if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
                const QChar next = value[++i];
                out += next == QLatin1Char('n') ? QStringLiteral("\n")
                    : next == QLatin1Char('t')  ? QStringLiteral("\t")
                    : next == QLatin1Char('r')  ? QString()
                                                : QString(next);
            } else {
                out += value[i];
            }
        }
        return out;
    }

    // The lines and tab-separated parts of a text, each compared on its own.
    static std::vector<QString> Parts(const QString& text)
    {
        std::vector<QString> parts;
        const QStringList pieces = text.split(QRegularExpression(QStringLiteral("[\\n\\t;]")), Qt::SkipEmptyParts);
        for (const QString& piece : pieces)
            if (const QString plain = shown_texts::Plain(piece); !plain.isEmpty())
                parts.push_back(plain);
        return parts;
    }

    bool HasGermanUnitOrDecimal(const QString& text) const
    {
        if (!m_unitsAndDecimals || m_allowed.count(text) || m_dataPieces.count(text))
            return false;
        if (text.contains(QLatin1String("M.-%")))
            return true;
        // A stored name beside a program text ("Database material: 31,5/63 ...") keeps its
        // comma: a word of six characters or more that the data holds.
        static const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return std::any_of(words.begin(), words.end(), [&](const QString& word) {
            return word.contains(decimalComma) && (word.size() < 6 || !m_data.contains(word));
        });
    }

    bool IsLanguageNeutral(const QString& text) const
    {
        return m_english.count(text) || m_allowed.count(text) || m_data.contains(text);
    }

    std::set<QString> m_english;
    std::set<QString> m_germanDefaults;
    std::set<QString> m_allowed;
    QString m_data;
    std::set<QString> m_dataPieces;
    bool m_unitsAndDecimals = false;
    std::string m_cut;
    std::set<std::string> m_cutHeads; // once, however many tab pages show the list
    std::map<std::string, std::vector<std::pair<QString, QString>>> m_german;
    std::map<std::string, std::vector<std::pair<QString, QString>>> m_shown;
    std::vector<WindowCheck*> m_alsoTaken;
};
