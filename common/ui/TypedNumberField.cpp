#include "common/ui/TypedNumberField.h"

#include "common/NumberFieldTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/Utf8Text.h"
#include "common/ui/CommandStart.h"
#include "common/ui/DialogTools.h"
#include "common/ui/RefusalNotice.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// A whole page pasted into a number field would run the refusal past the screen: the message
// quotes the beginning of what was typed.
std::string ShownTyped(const std::string& typed)
{
    constexpr std::size_t kShownChars = 40;
    std::size_t end = 0;
    for (std::size_t chars = 0; end < typed.size() && chars < kShownChars; ++chars) {
        char32_t cp = 0;
        const std::size_t length = Utf8Text::Decode(typed, end, cp);
        end += length ? length : 1;
    }
    return end < typed.size() ? typed.substr(0, end) + "\u2026" : typed;
}

// A shown text as a name: one line, single blanks, no markup, no closing colon; "" unless
// it holds a letter or digit (a "-" between two edits names nothing).
QString NameOf(QString name)
{
    if (Qt::mightBeRichText(name))
        name.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    name = name.simplified();
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    name = name.trimmed();
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            return name;
    }
    return QString();
}

QString NameOf(const QLabel* label)
{
    return label ? NameOf(label->text()) : QString();
}

// What names a widget's row: a label, or the text of an edit that holds no number (the name
// of a constituent, a fraction shown in the first column).
QString RowNameOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return NameOf(label);
    if (auto* edit = qobject_cast<const QLineEdit*>(widget); edit && !CTypedNumberField::Of(edit))
        return NameOf(edit->text());
    return QString();
}

// The layout that holds the widget directly, searched from the given one down.
QLayout* LayoutHolding(QLayout* layout, const QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(const_cast<QWidget*>(widget)) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* found = LayoutHolding(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

QWidget* WidgetAt(QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

QString NameInGrid(QGridLayout* grid, int index)
{
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // The row's first label names it (a sieve, a description), the nearest one above names
    // the column.
    QString rowName;
    for (int c = 0; c < column && rowName.isEmpty(); ++c)
        rowName = RowNameOf(WidgetAt(grid, row, c));
    QString heading;
    for (int r = row - 1; r >= 0 && heading.isEmpty(); --r)
        heading = NameOf(qobject_cast<QLabel*>(WidgetAt(grid, r, column)));
    if (!rowName.isEmpty() && !heading.isEmpty())
        return rowName + QStringLiteral(" \u2013 ") + heading;
    return rowName.isEmpty() ? heading : rowName;
}

QString NameInLayout(QLayout* layout, const QWidget* edit)
{
    const int index = layout->indexOf(const_cast<QWidget*>(edit));
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        return NameInGrid(grid, index);
    if (auto* form = qobject_cast<QFormLayout*>(layout))
        return NameOf(qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(edit))));
    // The label right before it in a row or column; another control in between has that
    // label for itself.
    for (int i = index - 1; i >= 0; --i) {
        QWidget* before = layout->itemAt(i)->widget();
        if (!before)
            continue;
        auto* label = qobject_cast<QLabel*>(before);
        if (!label || (label->buddy() && label->buddy() != edit))
            return QString();
        const QString name = NameOf(label);
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

} // namespace

CTypedNumberField::CTypedNumberField(QLineEdit* edit, TypedNumber::Field field)
    : QObject(edit), m_field(field), m_previous(FromQ(edit->text()))
{
    // What the program puts into the edit is its value until the user changes it.
    connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
        if (!edit->isModified())
            m_previous = FromQ(text);
    });
    edit->installEventFilter(this);
}

bool CTypedNumberField::eventFilter(QObject* watched, QEvent* event)
{
    // Return in a field is taken as leaving it, and then goes on to the dialog's default button.
    // A refused entry keeps the dialog open: the key ends with the refusal, so that no OK or
    // "Übernehmen" goes ahead with the previous value put back in its place.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Take(static_cast<QLineEdit*>(watched)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

CTypedNumberField* CTypedNumberField::Attach(QLineEdit* edit, TypedNumber::Field field)
{
    if (!edit)
        return nullptr;
    if (CTypedNumberField* guard = Of(edit)) {
        guard->m_field = field;
        return guard;
    }
    return new CTypedNumberField(edit, field);
}

CTypedNumberField* CTypedNumberField::Of(const QLineEdit* edit)
{
    if (!edit)
        return nullptr;
    for (QObject* child : edit->children()) {
        if (auto* guard = dynamic_cast<CTypedNumberField*>(child))
            return guard;
    }
    return nullptr;
}

bool CTypedNumberField::Take(QLineEdit* edit)
{
    CTypedNumberField* guard = Of(edit);
    if (!guard)
        return true;
    const std::string typed = FromQ(edit->text());
    // A value the program set stays as it is, whatever it holds ("--", an old stored text).
    if (typed == guard->m_previous)
        return true;
    const TypedNumber::Reading reading = TypedNumber::Read(typed, guard->m_field);
    if (reading.Accepted()) {
        guard->m_previous = typed;
        return true;
    }
    // The previous value goes back first: the box takes the focus, and a focus loss that
    // reads the fields meanwhile must find a number.
    const std::string previous = guard->m_previous;
    edit->setText(ToQ(previous));
    ShowRefusal(typed, previous, guard->m_field, reading.verdict, FieldName(edit), edit->window(), edit);
    return false;
}

bool CTypedNumberField::TakeAll(QWidget* window)
{
    bool all = true;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!Take(edit))
            all = false;
    }
    return all;
}

bool CTypedNumberField::TakeBeforeADialog(QWidget* window)
{
    return CCommandStart::Take(window, [window] {
        auto* edit = qobject_cast<QLineEdit*>(window->focusWidget());
        return !edit || Take(edit);
    });
}

bool CTypedNumberField::TakeText(const std::string& typed, const std::string& previous, TypedNumber::Field field,
                                 const std::string& fieldName, QWidget* window)
{
    if (typed == previous)
        return true;
    const TypedNumber::Reading reading = TypedNumber::Read(typed, field);
    if (reading.Accepted())
        return true;
    ShowRefusal(typed, previous, field, reading.verdict, fieldName, window, nullptr);
    return false;
}

void CTypedNumberField::ShowRefusal(const std::string& typed, const std::string& previous, TypedNumber::Field field,
                                    TypedNumber::Verdict verdict, const std::string& fieldName, QWidget* window,
                                    const QLineEdit* edit)
{
    std::string message;
    if (verdict == TypedNumber::Verdict::Missing) {
        message = TranslatedText(kTextNumberMissingIn, "Im Feld \"%1\" muss eine Zahl stehen.");
        CStringTool::FindReplace(message, "%1", fieldName, true);
    } else {
        message = TranslatedText(kTextNotANumberIn, "Im Feld \"%1\" steht keine Zahl: \"%2\"");
        // The name first: a "%1" typed into the field stays as typed.
        CStringTool::FindReplace(message, "%1", fieldName, true);
        CStringTool::FindReplace(message, "%2", ShownTyped(typed), true);
    }
    message += "\n\n";
    message += field.sign == TypedNumber::Sign::Allowed
        ? TranslatedText(kTextSignedNumberRule,
                         "Eine Zahl besteht aus Ziffern mit höchstens einem Dezimalzeichen (\".\" oder "
                         "\",\") und darf ein Vorzeichen haben.")
        : TranslatedText(kTextNumberRule,
                         "Eine Zahl besteht aus Ziffern mit höchstens einem Dezimalzeichen (\".\" oder "
                         "\",\").");
    message += "\n";
    if (previous.empty()) {
        message += TranslatedText(kTextFieldStaysEmpty, "Das Feld bleibt leer.");
    } else {
        std::string keeps = TranslatedText(kTextFieldKeepsValue, "Das Feld behält seinen vorigen Wert: %1");
        CStringTool::FindReplace(keeps, "%1", previous, true);
        message += keeps;
    }
    CRefusalNotice::Tell(message, window, edit);
}

void CTypedNumberField::SetNameFrom(const QWidget* control)
{
    m_nameFrom = control;
}

void CTypedNumberField::SetName(const std::string& name)
{
    m_name = name;
}

std::string CTypedNumberField::FieldName(const QWidget* edit)
{
    if (const CTypedNumberField* guard = Of(qobject_cast<const QLineEdit*>(edit))) {
        if (!guard->m_name.empty())
            return guard->m_name;
        const QString name = guard->m_nameFrom ? NameOf(ControlText(guard->m_nameFrom)) : QString();
        if (!name.isEmpty())
            return FromQ(name);
    }
    const QWidget* window = edit->window();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == edit && !NameOf(label).isEmpty())
            return FromQ(NameOf(label));
    }
    if (QWidget* parent = edit->parentWidget()) {
        if (QLayout* layout = LayoutHolding(parent->layout(), edit)) {
            const QString name = NameInLayout(layout, edit);
            if (!name.isEmpty())
                return FromQ(name);
        }
    }
    return FromQ(window->windowTitle().simplified());
}
