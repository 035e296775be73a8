#include "common/ui/DateEdit.h"

#include "common/DateFieldTextIds.h"
#include "common/LanguageGlobals.h"
#include "common/NumberFieldTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/TypedDate.h"
#include "common/ui/DialogTools.h"
#include "common/ui/RefusalNotice.h"
#include "common/ui/TypedNumberField.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

TypedDate::Date PartsOf(const QDate& date)
{
    return {date.year(), date.month(), date.day()};
}

// Keys that change the typed text: they go to the text itself, around the base's editing by
// sections, which reads every text as the display format and turns "01.01.2024" into another
// date while it is typed.
bool ChangesText(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo)
        || event->matches(QKeySequence::Redo))
        return true;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool MovesInText(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !(event->modifiers() & Qt::AltModifier);
    default:
        return event->matches(QKeySequence::SelectAll);
    }
}

} // namespace

CDateEdit::CDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // A date half typed is no date yet: it becomes one when the field is left.
    setKeyboardTracking(false);
    // The base moves the cursor to its sections and reads the text again on every cursor
    // move; the text typed here is free until it is taken.
    disconnect(lineEdit(), &QLineEdit::cursorPositionChanged, this, nullptr);
}

QString CDateEdit::Shown() const
{
    return textFromDateTime(dateTime());
}

bool CDateEdit::Typed() const
{
    return lineEdit()->text() != Shown();
}

QDate CDateEdit::Read(const QString& text, bool* valid) const
{
    const TypedDate::Reading reading =
        TypedDate::Read(FromQ(text), Language().IsGerman(), PartsOf(date()), PartsOf(QDate::currentDate()));
    const QDate read = reading.valid ? QDate(reading.date.year, reading.date.month, reading.date.day) : QDate();
    if (valid)
        *valid = read.isValid();
    return read;
}

bool CDateEdit::Take()
{
    if (!Typed())
        return true;
    const QString typed = lineEdit()->text();
    bool valid = false;
    const QDate read = Read(typed, &valid);
    if (valid && read >= minimumDate() && read <= maximumDate()) {
        setDate(read);
        lineEdit()->setText(Shown());
        return true;
    }
    Refuse(typed, valid);
    return false;
}

void CDateEdit::Refuse(const QString& typed, bool outOfRange)
{
    // The previous date goes back first: the box takes the focus, and whatever reads the
    // field meanwhile finds the date that stays.
    lineEdit()->setText(Shown());
    // A date beside its time in one row: the row's label names both.
    std::string name = CTypedNumberField::FieldName(this);
    const std::string title = FromQ(window()->windowTitle().simplified());
    for (QWidget* up = parentWidget(); name == title && up && up != window(); up = up->parentWidget())
        name = CTypedNumberField::FieldName(up);
    std::string message;
    if (outOfRange) {
        message = TranslatedText(kTextDateOutOfRange, "Im Feld \"%1\" ist nur ein Datum von %2 bis %3 möglich.");
        CStringTool::FindReplace(message, "%1", name, true);
        CStringTool::FindReplace(message, "%2", FromQ(textFromDateTime(minimumDateTime())), true);
        CStringTool::FindReplace(message, "%3", FromQ(textFromDateTime(maximumDateTime())), true);
    } else {
        message = TranslatedText(kTextNotADateIn, "Im Feld \"%1\" steht kein Datum: \"%2\"");
        CStringTool::FindReplace(message, "%1", name, true);
        CStringTool::FindReplace(message, "%2", FromQ(typed.left(40)), true);
        message += "\n\n";
        message += TranslatedText(kTextDateRule,
                                  "Ein Datum besteht aus Tag, Monat und Jahr mit Punkten dazwischen, z. B. "
                                  "10.11.2025 oder 10.11.25.");
    }
    message += "\n";
    std::string keeps = TranslatedText(kTextFieldKeepsValue, "Das Feld behält seinen vorigen Wert: %1");
    CStringTool::FindReplace(keeps, "%1", FromQ(Shown()), true);
    message += keeps;
    CRefusalNotice::Tell(message, window(), lineEdit());
}

bool CDateEdit::TakeAll(QWidget* window)
{
    bool all = true;
    for (CDateEdit* field : window->findChildren<CDateEdit*>()) {
        if (!field->Take())
            all = false;
    }
    return all;
}

CDateEdit* CDateEdit::Of(QWidget* widget)
{
    if (auto* field = dynamic_cast<CDateEdit*>(widget))
        return field;
    return widget ? dynamic_cast<CDateEdit*>(widget->parentWidget()) : nullptr;
}

QValidator::State CDateEdit::validate(QString& input, int& /*pos*/) const
{
    // Anything may be typed, as into a number field; what is no date is refused when taken.
    bool valid = false;
    const QDate read = Read(input, &valid);
    return valid && read >= minimumDate() && read <= maximumDate() ? QValidator::Acceptable : QValidator::Intermediate;
}

void CDateEdit::fixup(QString& /*input*/) const
{
    // No guessing: a text that is no date is refused, not mended into one.
}

QDateTime CDateEdit::dateTimeFromText(const QString& text) const
{
    bool valid = false;
    const QDate read = Read(text, &valid);
    return valid ? QDateTime(read, time()) : dateTime();
}

void CDateEdit::stepBy(int steps)
{
    if (!Take())
        return;
    // The part under the cursor: day, month or year of "dd.MM.yyyy".
    const int at = lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
    QDate stepped;
    int start = 0;
    int length = 2;
    if (at < 3) {
        stepped = date().addDays(steps);
    } else if (at < 6) {
        stepped = date().addMonths(steps);
        start = 3;
    } else {
        stepped = date().addYears(steps);
        start = 6;
        length = 4;
    }
    setDate(qBound(minimumDate(), stepped, maximumDate()));
    lineEdit()->setSelection(start, length);
}

QAbstractSpinBox::StepEnabled CDateEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (date() > minimumDate())
        enabled |= StepDownEnabled;
    if (date() < maximumDate())
        enabled |= StepUpEnabled;
    return enabled;
}

void CDateEdit::keyPressEvent(QKeyEvent* event)
{
    // A key handed on to the text that the text does not take comes back here, as to any
    // parent: it goes on up from here, never to the text again.
    if (m_handingOn) {
        m_cameBack = true;
        event->accept();
        return;
    }
    const int key = event->key();
    // Return takes what was typed; a refused date keeps the dialog open, as a refused number.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!Take()) {
            event->accept();
            return;
        }
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (!isReadOnly() && ChangesText(event)) {
        // A date typed over the first part, as the field is entered by Tab, replaces the date.
        QLineEdit* edit = lineEdit();
        if (!Typed() && edit->hasSelectedText() && edit->selectionStart() == 0 && !event->text().isEmpty()
            && event->text().at(0).isPrint())
            edit->selectAll();
        HandOn(edit, event);
        return;
    }
    if (Typed() && MovesInText(event)) {
        HandOn(lineEdit(), event);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void CDateEdit::HandOn(QWidget* text, QKeyEvent* event)
{
    m_handingOn = true;
    m_cameBack = false;
    QCoreApplication::sendEvent(text, event);
    m_handingOn = false;
    // Not taken by the text: the window's turn, as for a key this field does not know.
    if (m_cameBack)
        event->ignore();
}

void CDateEdit::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    // Entered from the keyboard, the whole date is selected as in any text field, so a date
    // typed now replaces it: the base would select the year alone after Shift+Tab.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        lineEdit()->selectAll();
}

void CDateEdit::focusOutEvent(QFocusEvent* event)
{
    if (Typed())
        Take();
    QDateEdit::focusOutEvent(event);
}

bool CDateEdit::focusNextPrevChild(bool next)
{
    // Tab goes to the next field, as in every other field: the arrow keys step the parts of
    // the date. A refused date keeps the focus here.
    return Take() ? QWidget::focusNextPrevChild(next) : true;
}
