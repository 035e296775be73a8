#pragma once

// Hands every text a window shows to a ShownWordCheck in the window's language: what
// ShownTextsCheck collects (title, menus, labels, buttons, tabs, list heads, fixed entries,
// tool tips) and beyond it the cells of lists, tables and trees, the entries of editable combo
// boxes and the texts of edit fields, which the program fills too (presets, default names).
#include "common/LanguageGlobals.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/ShownWordCheck.h"
#include "tests/support/WindowCheck.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <string>

class ShownWordsInWindows : public WindowCheck
{
public:
    explicit ShownWordsInWindows(ShownWordCheck& words) : m_words(words) { }

    void Take(const std::string& name, QWidget* window) override
    {
        // A tab page translates itself when it first shows.
        ForEachOtherTabPage(window, [](const std::string&) {});
        const bool german = Language().IsGerman();
        for (const auto& [where, text] : shown_texts::Collect(window))
            Check(name + " " + where.toStdString(), text, german);
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            if (!shown_texts::IsShown(w, window) || (w->isWindow() && w != window))
                continue;
            const std::string where = name + " " + w->metaObject()->className();
            if (const auto* combo = qobject_cast<const QComboBox*>(w); combo && combo->isEditable()) {
                for (int i = 0; i < combo->count(); ++i)
                    Check(where + " entry", combo->itemText(i), german);
            } else if (const auto* edit = qobject_cast<const QLineEdit*>(w); edit && !edit->isReadOnly()) {
                Check(where, edit->text(), german);
            } else if (const auto* text = qobject_cast<const QTextEdit*>(w)) {
                Check(where, text->toPlainText(), german);
            } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
                Check(where, plain->toPlainText(), german);
            } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
                       view && view->model() && !qobject_cast<const QHeaderView*>(w)) {
                TakeCells(*view->model(), QModelIndex(), where + " cell", german, 0);
            }
        }
    }

    // The named texts are the ShownWordCheck's.
    std::string Faults() const override { return {}; }

private:
    // A list is checked by its first rows: long lists repeat their kinds of rows.
    static constexpr int kRows = 400;

    void TakeCells(const QAbstractItemModel& model, const QModelIndex& parent, const std::string& where, bool german,
                   int depth)
    {
        const int rows = std::min(model.rowCount(parent), kRows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < model.columnCount(parent); ++column) {
                const QModelIndex index = model.index(row, column, parent);
                Check(where, model.data(index, Qt::DisplayRole).toString(), german);
                Check(where + " tip", model.data(index, Qt::ToolTipRole).toString(), german);
                if (column == 0 && depth < 3 && model.hasChildren(index))
                    TakeCells(model, index, where, german, depth + 1);
            }
        }
    }

    void Check(const std::string& where, const QString& text, bool german)
    {
        // A label's or button's text without its access-key mark and rich-text tags; a list's
        // cell or an edit field shows its text as it is ("Müller & Söhne").
        for (const std::string& part : ShownWordCheck::Parts(text.toStdString()))
            if (m_words.IsNamed(part, german))
                m_words.Check(where, shown_texts::Plain(QString::fromStdString(part)).toStdString(), german);
    }

    ShownWordCheck& m_words;
};
