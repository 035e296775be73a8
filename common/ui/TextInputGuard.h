#pragma once

#include "common/ui/TextInputRule.h"

#include <QClipboard>
#include <QObject>

class QKeyEvent;
class QWidget;

// Holds one text input (line edit, text edit, plain text edit) to its rule: what the user
// types, pastes, drops or composes passes the rule before it reaches the input, so the input
// never shows what its file would store otherwise. Text set by the program is taken as it is,
// so a stored value is never changed by showing it.
//
// Pasting is done here, as plain text from the clipboard's text: the text edits' own paste
// takes any clipboard data, and Qt's text control fails on data without a single format (an
// X clipboard no program owns).
class TextInputGuard : public QObject
{
    Q_OBJECT
public:
    // Gives every text input of the application a guard (with the plain rule) when it is first
    // shown, and lets editable combo boxes complete case-sensitively. Once per application.
    static void Install();
    // The input's guard, made with the plain rule when it has none; nullptr for other widgets.
    static TextInputGuard* Attach(QWidget* input);
    // Guards every text input inside window and keeps the typed case of its combo boxes:
    // the dialog bases call it when they open, so that no input is left out where the
    // application's guard is not installed.
    static void GuardAll(QWidget* window);
    // Sets the rule of one input: the rule of the field it is bound to.
    static void SetRule(QWidget* input, const TextInputRule& rule);
    // Sets the rule of every text input inside window that has no rule of its own field.
    static void SetRuleForAll(QWidget* window, const TextInputRule& rule);
    // An editable combo box keeps what was typed: its completion and the match on Enter
    // respect the case ("d" is not "D").
    static void KeepTypedCase(QWidget* widget);

    const TextInputRule& Rule() const { return m_rule; }
    // Inserts text as if the user had typed it at the cursor, through the rule.
    void InsertTyped(const QString& text);
    // Pastes the clipboard's text (or the X selection's) through the rule.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TextInputGuard(QWidget* input);
    bool MultiLine() const;
    bool ReadOnly() const;
    // The text before and after what an insertion replaces (the selection).
    void Around(QString& before, QString& after) const;
    void Insert(const QString& text);
    QString Text() const;
    void Undo();
    bool OnKey(QObject* watched, QEvent* event);
    static bool IsDeletion(const QKeyEvent* key);
    bool OnDeletion(QObject* watched, QEvent* event);
    bool OnInputMethod(QEvent* event);
    bool OnDrop(QEvent* event);
    bool OnContextMenu(QEvent* event);
    bool OnMiddleRelease(QEvent* event);

    QWidget* m_input;
    TextInputRule m_rule;
    bool m_ownRule = false;
    bool m_busy = false;
};
