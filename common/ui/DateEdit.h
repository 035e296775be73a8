#pragma once

#include <QDateEdit>

// A date field that takes a date as people type it: day, month and year with the separators
// of the window's language ("10.11.2025", "10.11.25"), or the digits alone. What is typed
// stays as typed until the field is left or Return is pressed; then it becomes the date, or,
// when it is no date the field takes, the field shows its previous date again and the
// refusal is told as for a number: a typed slip never becomes another date unseen. The arrow
// keys step the day, month or year under the cursor.
class CDateEdit : public QDateEdit
{
public:
    explicit CDateEdit(QWidget* parent = nullptr);

    // Takes what was typed. True for the date shown and for a date the field takes (it is
    // shown); otherwise false, the previous date shown again and the refusal told.
    bool Take();
    // Take for every date field of the window; false when one was refused.
    static bool TakeAll(QWidget* window);
    // The date field that owns the widget (itself or its text edit), nullptr for any other.
    static CDateEdit* Of(QWidget* widget);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The current date as the field shows it.
    QString Shown() const;
    // Something other than the current date was typed and is not yet taken.
    bool Typed() const;
    QDate Read(const QString& text, bool* valid) const;
    void Refuse(const QString& typed, bool outOfRange);
    // Gives the key to the field's text; one the text ignores goes on to the window.
    void HandOn(QWidget* text, QKeyEvent* event);

    bool m_handingOn = false;
    bool m_cameBack = false;
};
