/*
 * Filters what the user puts into a line edit while text set by the program passes unchanged.
 * Typed characters are checked in keyPressEvent before they are inserted; other insertions are
 * found by the validator, which compares the new text with m_committed. The validator filters only
 * while m_userInput is above zero, which event and InsertAsUser see to. A typed character passes
 * both checks, so FilterInsertion must leave text it has already passed unchanged.
 */
#include "common/ui/FilteredEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>

// Finds the insertion as what lies between the common start and end of both texts. With a
// digits-only filter, "12" turned into "1a52" has "a5" inserted and "5" kept: the text becomes
// "152" and a cursor at 3 moves to 2.
void FilteredEdit::ApplyInsertionFilter(const QString& before, QString& after, int& pos,
                                        const std::function<QString(const QString&, int)>& filter)
{
    const int lb = static_cast<int>(before.size());
    const int la = static_cast<int>(after.size());
    int prefix = 0;
    while (prefix < lb && prefix < la && before[prefix] == after[prefix])
        ++prefix;
    int suffix = 0;
    // The end may not overlap the start already matched: from "aa" to "aaa" the start takes 2 and
    // the end 0, leaving one inserted character.
    while (suffix < lb - prefix && suffix < la - prefix && before[lb - 1 - suffix] == after[la - 1 - suffix])
        ++suffix;
    const int insertedLength = la - prefix - suffix;
    if (insertedLength <= 0)
        return; // a deletion always passes
    const QString inserted = after.mid(prefix, insertedLength);
    const QString kept = filter(inserted, la - insertedLength);
    if (kept == inserted)
        return;
    after = after.left(prefix) + kept + after.right(suffix);
    const int keptLength = static_cast<int>(kept.size());
    // A replacement longer than the insertion makes the difference negative and moves the cursor
    // right.
    if (pos >= prefix + insertedLength)
        pos -= insertedLength - keptLength;
    else if (pos > prefix)
        pos = prefix + qMin(pos - prefix, keptLength);
}

class InsertionValidator : public QValidator
{
public:
    explicit InsertionValidator(FilteredEdit* edit) : QValidator(edit), m_edit(edit) { }

    State validate(QString& input, int& pos) const override
    {
        if (m_edit->m_userInput > 0)
            FilteredEdit::ApplyInsertionFilter(m_edit->m_committed, input, pos,
                                               [this](const QString& inserted, int lengthWithout) {
                                                   return m_edit->FilterInsertion(inserted, lengthWithout);
                                               });
        // The input is corrected in place, never rejected, so Return and editingFinished are not
        // held back.
        return Acceptable;
    }

private:
    FilteredEdit* m_edit;
};

FilteredEdit::FilteredEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new InsertionValidator(this));
    // Follows changes by user and program alike. With the edit's signals blocked, m_committed
    // would go stale and the next insertion would be measured against old text.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_committed = text; });
}

FilteredEdit::~FilteredEdit() = default;

void FilteredEdit::InsertAsUser(const QString& text)
{
    // A counter rather than a flag, so a call made during a key event does not end the filtering
    // for the rest of that event.
    ++m_userInput;
    insert(text);
    --m_userInput;
}

bool FilteredEdit::event(QEvent* event)
{
    // Input by the user arrives through these events (the context menu's paste included).
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonRelease: {
        ++m_userInput;
        const bool handled = QLineEdit::event(event);
        --m_userInput;
        return handled;
    }
    default:
        return QLineEdit::event(event);
    }
}

void FilteredEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed[0].isPrint();
    // Editing keys and shortcuts go straight on; text pasted by a shortcut is filtered by the
    // validator.
    if (!printable || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The typed character replaces the selection, so its length does not count: 10 characters with
    // 4 selected give 6.
    const int selected = static_cast<int>(selectedText().size());
    const QString kept = FilterInsertion(typed, static_cast<int>(text().size()) - selected);
    if (kept.isEmpty()) {
        if (BeepOnRefusal())
            QApplication::beep();
        // Accepted so that the refused key does not travel on to the parent widget; the selection
        // stays too.
        event->accept();
        return;
    }
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                      static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&changed);
    // The base class marked the copy, so its answer is carried back to the real event.
    event->setAccepted(changed.isAccepted());
}
