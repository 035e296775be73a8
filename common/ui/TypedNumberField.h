#pragma once

#include "common/TypedNumber.h"

#include <QObject>
#include <QPointer>

#include <string>

class QLineEdit;
class QWidget;

// Guards a line edit into which a person types a number. What the program put into the edit
// last, or the user's last accepted entry, is the edit's previous value; an entry that is no
// number is refused with a message naming the field, and the edit gets its previous value
// back. The guard is a child of its edit and dies with it.
class CTypedNumberField : public QObject
{
public:
    // Guards the edit (again: takes the new kind of field).
    static CTypedNumberField* Attach(QLineEdit* edit, TypedNumber::Field field = TypedNumber::Field());
    // The guard of an edit, nullptr when it has none.
    static CTypedNumberField* Of(const QLineEdit* edit);

    // Takes what the edit holds. True for a number the field takes (it becomes the previous
    // value) and for an edit without a guard. Otherwise the edit gets its previous value back,
    // the message box tells why (at once, or once the menu or button that took the focus is
    // done), and false. A refusal that still waits stops a command where it starts
    // (CCommandStart), not here.
    static bool Take(QLineEdit* edit);
    // Take for every guarded edit of the window; false when one was refused.
    static bool TakeAll(QWidget* window);
    // Before a dialog opens over the window, as any command starts: a refusal waiting there
    // stops it, and the field that keeps the window's focus (a command reached by its key) is
    // taken. False when either was.
    static bool TakeBeforeADialog(QWidget* window);
    // The same rule for a text typed elsewhere (a table cell): true when it equals the previous
    // value or is a number the field takes; otherwise the message box names the field and
    // tells that the previous value stays, and false. The caller puts the previous value back.
    static bool TakeText(const std::string& typed, const std::string& previous, TypedNumber::Field field,
                         const std::string& fieldName, QWidget* window);

    // The field's name as the window shows it: its buddy label, or its row label and column
    // heading in a grid, or the label before it; the window title when there is none.
    static std::string FieldName(const QWidget* edit);

    // The control whose text names the field, where neither label nor layout does.
    void SetNameFrom(const QWidget* control);
    // The field's name where what the window shows names it only together with another field
    // (two values behind one label).
    void SetName(const std::string& name);

    const std::string& Previous() const { return m_previous; }
    TypedNumber::Field Kind() const { return m_field; }

protected:
    // Return or Enter in an edit holding what the field refuses is used up by the refusal.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CTypedNumberField(QLineEdit* edit, TypedNumber::Field field);
    static void ShowRefusal(const std::string& typed, const std::string& previous, TypedNumber::Field field,
                            TypedNumber::Verdict verdict, const std::string& fieldName, QWidget* window,
                            const QLineEdit* edit);

    TypedNumber::Field m_field;
    std::string m_previous;
    QPointer<const QWidget> m_nameFrom;
    std::string m_name;
};
