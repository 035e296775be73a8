/*
 * Filters the events of text inputs so that what the user enters passes a rule before it lands in
 * the widget. Attach gives an input one guard, which the input owns and which watches it, its
 * viewport and its combo box. Keys, composed text, drops and pastes then share a path: Around
 * splits the text at the selection, m_rule.Insertion decides what is kept, and Insert or a changed
 * commit event writes it. A handler that returns false leaves the event to the widget; m_busy lets
 * events the guard sends itself pass unchecked.
 */
#include "common/ui/TextInputGuard.h"

#include "common/ui/FilteredEdit.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Gives each text input its guard when it is first shown.
class GuardInstaller : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, this filter sees the events of all its objects, so the
        // type is tested before the cast. Qt sends Polish to a widget before it is first shown.
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            TextInputGuard::Attach(widget);
            TextInputGuard::KeepTypedCase(widget);
            // A combo box made editable after its own Polish gets its edit later; the Polish of
            // that edit leads back to the box here.
            if (qobject_cast<QLineEdit*>(widget))
                TextInputGuard::KeepTypedCase(widget->parentWidget());
        }
        return QObject::eventFilter(watched, event);
    }
};

bool IsTextInput(const QWidget* widget)
{
    if (!widget)
        return false;
    if (qobject_cast<const QLineEdit*>(widget)) {
        // A spin box's edit takes numbers, a file dialog's edit file names of this computer.
        if (qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()))
            return false;
        return !qobject_cast<const QFileDialog*>(widget->window());
    }
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

// The text edits name their menu's paste action; the line edit's is known by its text.
bool IsPasteAction(const QAction* action)
{
    // The menu text may carry its shortcut after a tab: "&Paste\tCtrl+V" is compared as "&Paste".
    // Comparing with Qt's own translation makes this work in a translated interface as well.
    return action->objectName() == QLatin1String("edit-paste")
        || action->text().section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste");
}

QWidget* ViewportOf(QWidget* input)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(input);
    return area ? area->viewport() : nullptr;
}

// The editable combo box whose edit the input is, else nullptr. The combo box has the focus:
// keys and composed text reach it, and it hands them to its edit past the edit's filters.
QComboBox* ComboOf(QWidget* input)
{
    auto* combo = qobject_cast<QComboBox*>(input->parentWidget());
    return combo && combo->lineEdit() == input ? combo : nullptr;
}

} // namespace

void TextInputGuard::Install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    // Set only once an application exists, so a call that came too early does not block a later
    // one.
    installed = true;
    qApp->installEventFilter(new GuardInstaller(qApp));
}

TextInputGuard* TextInputGuard::Attach(QWidget* input)
{
    if (!IsTextInput(input))
        return nullptr;
    // The guard is a direct child of its input and is found again by type. A second call thus
    // returns the same guard with its rule, instead of filtering each event twice.
    if (auto* guard = input->findChild<TextInputGuard*>(QString(), Qt::FindDirectChildrenOnly))
        return guard;
    return new TextInputGuard(input);
}

void TextInputGuard::GuardAll(QWidget* window)
{
    Install();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        Attach(widget);
        KeepTypedCase(widget);
    }
}

void TextInputGuard::SetRule(QWidget* input, const TextInputRule& rule)
{
    if (TextInputGuard* guard = Attach(input)) {
        guard->m_rule = rule;
        // Marks the rule as the input's own, so SetRuleForAll passes over it whichever of the two
        // is called first.
        guard->m_ownRule = true;
    }
}

void TextInputGuard::SetRuleForAll(QWidget* window, const TextInputRule& rule)
{
    for (QWidget* input : window->findChildren<QWidget*>()) {
        TextInputGuard* guard = Attach(input);
        if (guard && !guard->m_ownRule)
            guard->m_rule = rule;
    }
}

void TextInputGuard::KeepTypedCase(QWidget* widget)
{
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (combo && combo->isEditable() && combo->completer())
        combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
}

// The input becomes the parent, so the guard is deleted with it and m_input does not outlive its
// widget.
TextInputGuard::TextInputGuard(QWidget* input) : QObject(input), m_input(input)
{
    input->installEventFilter(this);
    // Scroll areas receive mouse and drop events at their viewport, not at the edit itself.
    if (QWidget* viewport = ViewportOf(input))
        viewport->installEventFilter(this);
    // A combo box opens its edit's menu and passes keys to it itself, past the edit's filters.
    if (QComboBox* combo = ComboOf(input))
        combo->installEventFilter(this);
}

bool TextInputGuard::MultiLine() const
{
    return !qobject_cast<QLineEdit*>(m_input);
}

bool TextInputGuard::ReadOnly() const
{
    if (auto* line = qobject_cast<QLineEdit*>(m_input))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(m_input))
        return plain->isReadOnly();
    // The cast holds because Attach admits only line edits, plain text edits and text edits, and
    // the first two are handled above.
    return static_cast<QTextEdit*>(m_input)->isReadOnly();
}

// With "bc" selected in "abcd", before is "a" and after is "d". Without a selection both meet at
// the cursor. The rule can so judge the text as it will be after the replacement.
void TextInputGuard::Around(QString& before, QString& after) const
{
    if (auto* line = qobject_cast<QLineEdit*>(m_input)) {
        const QString text = line->text();
        const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        const int end = line->hasSelectedText() ? line->selectionEnd() : start;
        before = text.left(start);
        after = text.mid(end);
        return;
    }
    QTextCursor cursor;
    QString text;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(m_input)) {
        cursor = plain->textCursor();
        text = plain->toPlainText();
    } else {
        auto* edit = static_cast<QTextEdit*>(m_input);
        cursor = edit->textCursor();
        text = edit->toPlainText();
    }
    before = text.left(cursor.selectionStart());
    after = text.mid(cursor.selectionEnd());
}

void TextInputGuard::Insert(const QString& text)
{
    // Tried first, so that a FilteredEdit gets the text through its own InsertAsUser and not
    // through one of the plain inserts below.
    if (auto* filtered = qobject_cast<FilteredEdit*>(m_input)) {
        filtered->InsertAsUser(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(m_input)) {
        line->insert(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_input)) {
        plain->textCursor().insertText(text);
        plain->ensureCursorVisible();
    } else {
        auto* edit = static_cast<QTextEdit*>(m_input);
        edit->textCursor().insertText(text);
        edit->ensureCursorVisible();
    }
}

void TextInputGuard::InsertTyped(const QString& text)
{
    if (ReadOnly())
        return;
    QString before;
    QString after;
    Around(before, after);
    const QString kept = m_rule.Insertion(before, text, after, MultiLine());
    // When the rule keeps nothing, a selection stays as it is instead of being deleted.
    if (!kept.isEmpty())
        Insert(kept);
}

void TextInputGuard::Paste(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard's text, never its raw data: that may hold no format at all.
    const QString text = clipboard ? clipboard->text(mode) : QString();
    // insert() replaces a selection, and the X selection may be the very text selected here. For
    // the text edits OnMiddleRelease has already moved the cursor, which drops theirs.
    if (auto* line = qobject_cast<QLineEdit*>(m_input); line && mode == QClipboard::Selection)
        line->deselect();
    if (!text.isEmpty())
        InsertTyped(text);
}

bool TextInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    // OnDeletion and OnInputMethod send events back to the input; without this they would be
    // caught here again without end.
    if (m_busy)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return (watched == m_input || watched == ComboOf(m_input)) && OnKey(watched, event);
    case QEvent::InputMethod:
        return (watched == m_input || watched == ComboOf(m_input)) && OnInputMethod(event);
    case QEvent::Drop:
        return (watched == m_input || watched == ViewportOf(m_input)) && OnDrop(event);
    case QEvent::ContextMenu:
        // With another menu policy the widget does not use its standard menu, so the request is
        // left alone.
        return static_cast<QWidget*>(watched)->contextMenuPolicy() == Qt::DefaultContextMenu && OnContextMenu(event);
    case QEvent::MouseButtonRelease:
        return (watched == m_input || watched == ViewportOf(m_input)) && OnMiddleRelease(event);
    default:
        return false;
    }
}

bool TextInputGuard::OnKey(QObject* watched, QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    // Comes before the read-only test: the shortcut is consumed in any case, so the input's own
    // paste does not run, and InsertTyped refuses for a read-only input.
    if (key->matches(QKeySequence::Paste)) {
        Paste();
        return true;
    }
    if (ReadOnly())
        return false;
    if (IsDeletion(key))
        return OnDeletion(watched, event);
    const bool control = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const bool lineBreak = MultiLine() && !control && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    // The key text of Enter is a carriage return, while the rule counts lines by "\n".
    const QString typed = lineBreak ? QStringLiteral("\n") : key->text();
    // Shortcuts, arrows, Tab and Escape insert no text and go on to the widget, as does Enter in a
    // line edit, where the dialog may need it.
    if (!lineBreak && (control || typed.isEmpty() || typed[0].category() == QChar::Other_Control))
        return false;
    QString before;
    QString after;
    Around(before, after);
    const QString kept = m_rule.Insertion(before, typed, after, MultiLine());
    if (kept == typed)
        return false; // the input's own handling, so that typing behaves as always
    if (!kept.isEmpty())
        Insert(kept);
    // Consumed even when nothing was kept; otherwise the widget would still insert the refused
    // character.
    return true;
}

bool TextInputGuard::IsDeletion(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return true;
    for (const auto sequence : {QKeySequence::Cut, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
                                QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine}) {
        if (key->matches(sequence))
            return true;
    }
    return false;
}

bool TextInputGuard::OnDeletion(QObject* watched, QEvent* event)
{
    // What is left around a deletion may spell the break mark; such a deletion is undone.
    qsizetype first = 0;
    qsizetype last = 0;
    // A text that already holds a false mark is not checked, or deletions meant to remove it would
    // be undone too.
    if (m_rule.BreakMark.isEmpty() || m_rule.FalseBreakMark(Text(), MultiLine(), first, last))
        return false;
    m_busy = true;
    // The deletion is carried out first, since its result depends on the widget. Deleting the x in
    // "#CRxLF#" leaves "#CRLF#", which would be read back as a line break, so the check below
    // undoes it.
    QCoreApplication::sendEvent(watched, event);
    m_busy = false;
    if (m_rule.FalseBreakMark(Text(), MultiLine(), first, last))
        Undo();
    // The widget has already had the event; returning false would delete a second time.
    return true;
}

QString TextInputGuard::Text() const
{
    if (auto* line = qobject_cast<QLineEdit*>(m_input))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(m_input))
        return plain->toPlainText();
    return static_cast<QTextEdit*>(m_input)->toPlainText();
}

void TextInputGuard::Undo()
{
    if (auto* line = qobject_cast<QLineEdit*>(m_input))
        line->undo();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_input))
        plain->undo();
    else
        static_cast<QTextEdit*>(m_input)->undo();
}

bool TextInputGuard::OnInputMethod(QEvent* event)
{
    auto* input = static_cast<QInputMethodEvent*>(event);
    const QString committed = input->commitString();
    // Text still being composed passes freely; only the commit is held to the rule.
    if (committed.isEmpty() || ReadOnly())
        return false;
    QString before;
    QString after;
    Around(before, after);
    const QString kept = m_rule.Insertion(before, committed, after, MultiLine());
    if (kept == committed)
        return false;
    QInputMethodEvent changed(input->preeditString(), input->attributes());
    // The preedit text and the replacement range are carried over, so only the committed text
    // differs from the original event.
    changed.setCommitString(kept, input->replacementStart(), input->replacementLength());
    m_busy = true;
    QCoreApplication::sendEvent(m_input, &changed);
    m_busy = false;
    return true;
}

bool TextInputGuard::OnDrop(QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    // A move inside the input keeps its text as it is; without text, the input refuses.
    if (ReadOnly() || !data || !data->hasText() || drop->source() == m_input || drop->source() == ViewportOf(m_input))
        return false;
    const QPoint at = drop->position().toPoint();
    if (auto* line = qobject_cast<QLineEdit*>(m_input)) {
        // The selection is dropped and the cursor set to the drop point first, so the text
        // replaces nothing and the rule sees what surrounds that point.
        line->deselect();
        line->setCursorPosition(line->cursorPositionAt(at));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_input)) {
        plain->setTextCursor(plain->cursorForPosition(at));
    } else {
        auto* edit = static_cast<QTextEdit*>(m_input);
        edit->setTextCursor(edit->cursorForPosition(at));
    }
    InsertTyped(data->text());
    drop->acceptProposedAction();
    m_input->setFocus(Qt::MouseFocusReason);
    return true;
}

// Builds the input's standard menu and reroutes only its paste entry; the other entries keep their
// own connections.
bool TextInputGuard::OnContextMenu(QEvent* event)
{
    auto* request = static_cast<QContextMenuEvent*>(event);
    QMenu* menu = nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(m_input))
        menu = line->createStandardContextMenu();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_input))
        menu = plain->createStandardContextMenu(request->pos());
    else
        menu = static_cast<QTextEdit*>(m_input)->createStandardContextMenu(request->pos());
    if (!menu)
        return false;
    for (QAction* action : menu->actions()) {
        if (IsPasteAction(action)) {
            // Removes the widget's own paste; left connected, it would insert the text a second
            // time, past the rule.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { Paste(); });
        }
    }
    // popup() returns while the menu is still open, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(request->globalPos());
    return true;
}

bool TextInputGuard::OnMiddleRelease(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Only systems with a mouse selection, such as X11, paste on a middle click; elsewhere the
    // widget keeps the event.
    if (mouse->button() != Qt::MiddleButton || ReadOnly() || !clipboard || !clipboard->supportsSelection())
        return false;
    const QPoint at = mouse->position().toPoint();
    // Text edits paste where the click was, so the cursor has to move before Paste reads the text
    // around it.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(m_input))
        plain->setTextCursor(plain->cursorForPosition(at));
    else if (auto* edit = qobject_cast<QTextEdit*>(m_input))
        edit->setTextCursor(edit->cursorForPosition(at));
    Paste(QClipboard::Selection);
    return true;
}
