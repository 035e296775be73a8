/*
 * Looks controls up by number through ControlIds::Find and changes their state, text or font. A
 * number that finds no control leaves the window as it is, so callers need no check of their own.
 * Text passes through SetControlText and ControlText, which choose the setter or getter by the
 * control's Qt class; ToQ and FromQ convert between UTF-8 strings and QString at that border. The
 * combo functions take the combo itself and accept null.
 */
#include "common/ui/DialogTools.h"

#include "common/Translate.h"
#include "common/ui/ControlIds.h"
#include "common/ui/UiContext.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString ToQ(const std::string& utf8)
{
    // The length is passed along, so a zero byte inside the text does not cut it short.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQ(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Works in one direction: nothing here enables OK again or brings its text back if the permission
// is granted while the window is open.
void ApplyViewOnlyMode(QWidget* window)
{
    if (!window || UiContext::Current().EditGranted())
        return;
    if (QWidget* ok = ControlIds::Find(window, IDOK)) {
        ok->setEnabled(false);
        SetControlText(ok, QString());
    }
    if (QWidget* cancel = ControlIds::Find(window, IDCANCEL))
        SetControlText(cancel, ToQ(TranslatedText(5121, "zurück")));
}

QWidget* GetDlgItem(const QWidget* window, int id)
{
    return ControlIds::Find(window, id);
}

void EnableDlgItem(QWidget* window, int id, bool enable)
{
    if (QWidget* w = ControlIds::Find(window, id))
        w->setEnabled(enable);
}

void ShowDlgItem(QWidget* window, int id, bool show)
{
    if (QWidget* w = ControlIds::Find(window, id))
        w->setVisible(show);
}

static void SetTabStop(QWidget* w, bool on)
{
    // Focus policies are bit sets, so only the Tab bit is touched and focus by click survives.
    // Qt::StrongFocus is 11: off gives 11 & ~1 = 10, on again gives 10 | 1 = 11. A widget with no
    // focus policy at all becomes a tab stop when switched on.
    const int policy = static_cast<int>(w->focusPolicy());
    const int tab = static_cast<int>(Qt::TabFocus);
    w->setFocusPolicy(static_cast<Qt::FocusPolicy>(on ? (policy | tab) : (policy & ~tab)));
}

void SetDlgItemDisabled(QWidget* window, int id, bool disabled)
{
    QWidget* w = ControlIds::Find(window, id);
    if (!w)
        return;
    SetTabStop(w, !disabled);
    w->setEnabled(!disabled);
}

void SetDlgItemReadOnly(QWidget* window, int id, bool readOnly)
{
    QWidget* w = ControlIds::Find(window, id);
    if (!w)
        return;
    SetTabStop(w, !readOnly);
    // The read-only setter belongs to each class, not to QWidget, hence the chain of casts. A
    // control of another kind, or a combo without a line edit, has only its tab stop changed.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(readOnly);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        t->setReadOnly(readOnly);
    else if (auto* r = qobject_cast<QTextEdit*>(w))
        r->setReadOnly(readOnly);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->setReadOnly(readOnly);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->setReadOnly(readOnly);
}

void SetControlText(QWidget* control, const QString& text)
{
    if (!control)
        return;
    // The first matching class decides; QAbstractButton covers push buttons, check boxes and radio
    // buttons alike. A widget of no listed class gets the text as its window title, which is how a
    // dialog itself is named.
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        p->setPlainText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(control))
        t->setPlainText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(control))
        g->setTitle(text);
    else if (auto* c = qobject_cast<QComboBox*>(control)) {
        // A combo that is not editable ignores the text: its entry is chosen by index or data.
        // ControlText still reads the current entry of such a combo.
        if (c->isEditable())
            c->setEditText(text);
    } else
        control->setWindowTitle(text);
}

QString ControlText(const QWidget* control)
{
    if (!control)
        return QString();
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(control))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(control))
        return e->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(control))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(control))
        return t->toPlainText();
    if (auto* g = qobject_cast<const QGroupBox*>(control))
        return g->title();
    if (auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentText();
    return control->windowTitle();
}

void SetDlgItemText(QWidget* window, int id, const std::string& text)
{
    SetControlText(ControlIds::Find(window, id), ToQ(text));
}

std::string GetDlgItemText(const QWidget* window, int id)
{
    // A missing control gives an empty string, the same as an empty control, so the result cannot
    // tell the two apart.
    return FromQ(ControlText(ControlIds::Find(window, id)));
}

QFont MakeFixedFont(const QFont& dialogFont)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    // A QFont holds its size either in pixels or in points, and the getter of the unused unit
    // returns -1. Copying the unit in use keeps that -1 from being set as a size.
    if (dialogFont.pixelSize() > 0)
        font.setPixelSize(dialogFont.pixelSize());
    else
        font.setPointSizeF(dialogFont.pointSizeF());
    return font;
}

void SetDlgItemFixedFont(QWidget* window, int id)
{
    // The size comes from the window's font, not the control's, so repeated calls give the same
    // result.
    if (QWidget* control = GetDlgItem(window, id))
        control->setFont(MakeFixedFont(window->font()));
}

bool SelectComboItemByData(QComboBox* combo, int value)
{
    if (!combo)
        return false;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        // An entry without data would convert to 0 and wrongly match a search for 0, so it is
        // passed over. When nothing matches, the current selection stays.
        if (data.isValid() && data.toInt() == value) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void FillLineWidthCombo(QComboBox* combo, int index)
{
    if (!combo)
        return;
    static const struct
    {
        int textId;
        const char* german;
    } kWidths[] = {{5091, "dünn"}, {5092, "2-fach"}, {5093, "3-fach"}, {5094, "4-fach"}, {5095, "5-fach"}};
    int width = 0;
    // Entries are added to those already in the combo. The data starts at 1 while positions start
    // at 0: in an empty combo, position 2 is "3-fach" with data 3.
    for (const auto& item : kWidths)
        combo->addItem(ToQ(TranslatedText(item.textId, item.german)), ++width);
    // The index is a position, not a width: -1 selects entry 0, 2 selects entry 2, and 5 in a
    // combo of five entries clears the selection.
    combo->setCurrentIndex(index < 0 ? 0 : (index < combo->count() ? index : -1));
}

void FillPenStyleCombo(QComboBox* combo, int index)
{
    if (!combo)
        return;
    // The patterns are pictures of the lines, not words: never translated.
    static const char* const kPatterns[] = {"_______", "-------", ".......", "_._._._", "_.._.._"};
    // Position and data agree only if the combo was empty before, since index is used below as a
    // position.
    for (int i = 0; i < 5; ++i)
        combo->addItem(QString::fromLatin1(kPatterns[i]), i);
    // A negative index leaves the combo without a selection (Qt would take the first entry).
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}
