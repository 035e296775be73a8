/*
 * Plays a semicolon-separated list of user steps against the running main window. Next takes the
 * steps from the front of m_steps, one per timer tick, and Run carries out a step by its first
 * word. Steps that need a dialog, or a file to appear, are tried again for a limited time. The
 * timer for the following step is started before Run, so steps can operate a dialog that an
 * earlier step has opened and is still waiting in. A failed step is logged and the script goes on.
 */
#include "trelmo/ui/AutomationScript.h"

#include "common/ui/ControlIds.h"
#include "common/ui/PagePrinter.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/ui/ArchiveChoiceDlg.h"
#include "trelmo/ui/ButtonListbox.h"
#include "trelmo/ui/ExListCtrl.h"
#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/MainFrame.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/QaloWinApp.h"
#include "trelmo/ui/RecordTableModel.h"

#include "common/kurve/MaterialRecord.h"
#include "common/kurve/ui/MaterialListCtrl.h"
#include "trelmo/ui/CommandRegistry.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QDialog>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace {

// The limits count ticks of kStepMs: 100 × 150 ms waits about 15 seconds for a dialog, 1200 × 150
// ms about 3 minutes for a file.
constexpr int kStepMs = 150;
constexpr int kMaxWaits = 100;
constexpr int kMaxFileWaits = 1200;

// The test number a record is chosen by; of a record whose basic data were lost, the one its
// list row shows.
QString TestNumberOf(const CVersuch& record)
{
    // A string_view need not end with a zero byte, so the length is passed along.
    const std::string_view number = record.KnownTestNumber();
    return QString::fromUtf8(number.data(), static_cast<int>(number.size()));
}

void Log(const QString& text)
{
    std::fprintf(stderr, "qalo: script: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

// Null when no modal window is open or it is no QDialog. Message boxes are QDialogs and are found
// too.
QDialog* OpenDialog()
{
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

} // namespace

AutomationScript::AutomationScript(CMainFrame* frame, const QString& script) : QObject(frame), m_frame(frame)
{
    // "select 12; command 9101; ok" gives three steps. A semicolon always separates, so a step's
    // text cannot contain one.
    for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        m_steps.append(step.trimmed());
    QTimer::singleShot(kStepMs, this, &AutomationScript::Next);
}

void AutomationScript::Next()
{
    if (m_steps.isEmpty() || !m_frame)
        return;
    const QString step = m_steps.front();
    const bool needsDialog = step.startsWith(QLatin1String("type")) || step.startsWith(QLatin1String("choose"))
        || step.startsWith(QLatin1String("answer")) || step == QLatin1String("ok") || step == QLatin1String("cancel")
        || step == QLatin1String("accept") || step.startsWith(QLatin1String("check"));
    // The step stays at the front while waiting. When the waits are used up it is run all the
    // same, finds no dialog and is logged as failed.
    if (needsDialog && !OpenDialog() && ++m_waits < kMaxWaits) {
        QTimer::singleShot(kStepMs, this, &AutomationScript::Next);
        return;
    }
    // Another process (a test) decides when the script goes on.
    if (step.startsWith(QLatin1String("wait ")) && !QFileInfo::exists(step.section(QLatin1Char(' '), 1))
        && ++m_waits < kMaxFileWaits) {
        QTimer::singleShot(kStepMs, this, &AutomationScript::Next);
        return;
    }
    // The counter is shared by both kinds of waiting, so it starts again from zero for the next
    // step.
    m_waits = 0;
    m_steps.pop_front();
    Log(step);
    // The next step is due before this one runs: a step that opens a dialog returns only
    // when the dialog has closed.
    QTimer::singleShot(kStepMs, this, &AutomationScript::Next);
    if (!Run(step))
        Log(QStringLiteral("failed: ") + step);
}

bool AutomationScript::Run(const QString& step)
{
    // The argument is everything after the first space, so names containing spaces work without
    // quotes.
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    const QString argument = step.section(QLatin1Char(' '), 1);
    CForm1View* view = m_frame->View();
    if (verb == QLatin1String("select")) {
        CRecordTableModel* model = view->Model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const CVersuch* record = model->Record(row);
            if (record && TestNumberOf(*record) == argument) {
                const QModelIndex index = model->index(row, 0);
                // Replaces the whole selection and makes the row current; "also" below adds to the
                // selection instead. Without a matching test number nothing changes and the step
                // fails.
                view->List()->selectionModel()->setCurrentIndex(
                    index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                view->List()->scrollTo(index);
                return true;
            }
        }
        return false;
    }
    if (verb == QLatin1String("also")) {
        CRecordTableModel* model = view->Model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const CVersuch* record = model->Record(row);
            if (record && TestNumberOf(*record) == argument) {
                // Select without Clear keeps the rows chosen so far, as needed for commands that
                // work on several records.
                view->List()->selectionModel()->select(model->index(row, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
                return true;
            }
        }
        return false;
    }
    if (verb == QLatin1String("printer")) {
        CQaloWinApp* app = CQaloWinApp::Instance();
        if (!app)
            return false;
        PagePrinter::SetUpPdf(app->Printer(), argument);
        return true;
    }
    if (verb == QLatin1String("command")) {
        // The command states are brought up to date first, since an earlier step may have changed
        // the selection. An argument that is no number becomes 0.
        m_frame->Commands().UpdateAll();
        return m_frame->Commands().Run(argument.toInt());
    }
    if (verb == QLatin1String("testpart")) {
        CButtonListbox* list = view->TestParts();
        for (int row = 0; row < list->count(); ++row) {
            if (QString::fromStdString(list->GetKey(row)) != argument)
                continue;
            // The item's rectangle is in viewport coordinates, and the viewport is what receives
            // mouse events in an item view. Press and release are therefore sent there, at the
            // middle of the row, so the list reacts as to a real click.
            const QPointF at = list->visualItemRect(list->item(row)).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &release);
            return true;
        }
        return false;
    }
    if (verb == QLatin1String("panel")) {
        QPushButton* button = view->PanelButton(argument.toInt());
        // click() does nothing on a disabled button, so that case is reported as a failure rather
        // than passing unnoticed.
        if (!button || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
    QDialog* dialog = OpenDialog();
    if (verb == QLatin1String("choose") && dialog) {
        for (CMaterialListCtrl* list : dialog->findChildren<CMaterialListCtrl*>()) {
            // A dialog may hold several material lists; just those on view can be chosen from, and
            // the first match wins.
            if (!list->isVisible())
                continue;
            for (int row = 0; row < list->RowCount(); ++row) {
                const MaterialRecord* material = list->RecordAt(row);
                if (material && QString::fromStdString(material->GetValue("BEZEICHNUNG")) == argument) {
                    list->setCurrentIndex(list->model()->index(row, 0));
                    list->selectionModel()->select(list->model()->index(row, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                    return true;
                }
            }
        }
        return false;
    }
    if (verb == QLatin1String("answer")) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // Words other than yes, no and ok mean Cancel.
        const QMessageBox::StandardButton which = argument == QLatin1String("yes") ? QMessageBox::Yes
            : argument == QLatin1String("no")                                      ? QMessageBox::No
            : argument == QLatin1String("ok")                                      ? QMessageBox::Ok
                                                                                   : QMessageBox::Cancel;
        // Null when the open dialog is no message box or the box lacks that button; the step then
        // fails and the box stays open.
        QAbstractButton* button = box ? box->button(which) : nullptr;
        if (!button)
            return false;
        button->click();
        return true;
    }
    if (verb == QLatin1String("type") && dialog) {
        // "type 1234 12,5 mm" puts "12,5 mm" into control 1234: the id ends at the first space and
        // the rest is the text.
        QWidget* control = ControlIds::Find(dialog, argument.section(QLatin1Char(' '), 0, 0).toInt());
        auto* combo = qobject_cast<QComboBox*>(control);
        // A combo box that is not editable has no line edit, so typing into it fails.
        auto* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
        if (!edit)
            return false;
        edit->setFocus();
        // As the user types: the edit counts as changed by hand, so a typed number is checked.
        edit->selectAll();
        // Replaces the selected old text; with no text after the id the field is cleared.
        edit->insert(argument.section(QLatin1Char(' '), 1));
        // Leaving the field, as the user's Tab would.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        // Sent directly to the field, which emits editingFinished on it if its input is
        // acceptable; checks tied to leaving the field run before the next step.
        QApplication::sendEvent(edit, &out);
        return true;
    }
    if (verb == QLatin1String("check") && dialog) {
        auto* choice = qobject_cast<CArchiveChoiceDlg*>(dialog);
        // Fails in dialogs other than the archive choices and for a key not listed. It can set a
        // check mark but not remove one.
        return choice && choice->CheckKey(argument.toStdString());
    }
    if (verb == QLatin1String("accept") && dialog) {
        // Calls accept() without going through a button, so it does not need a control with id 1.
        dialog->accept();
        return true;
    }
    if ((verb == QLatin1String("ok") || verb == QLatin1String("cancel")) && dialog) {
        auto* ok = qobject_cast<QAbstractButton*>(ControlIds::Find(dialog, 1));
        // A disabled or absent OK is not waited for: the dialog is cancelled below, so that the
        // script cannot hang in it, and the step still counts as done.
        if (verb == QLatin1String("ok") && ok && ok->isEnabled()) {
            ok->click();
            return true;
        }
        if (verb == QLatin1String("ok"))
            Log(QStringLiteral("OK is disabled"));
        dialog->reject();
        return true;
    }
    if (verb == QLatin1String("close")) {
        m_frame->close();
        return true;
    }
    // Next has done the waiting, so a file still absent here means that the time ran out.
    if (verb == QLatin1String("wait"))
        return QFileInfo::exists(argument);
    // Also reached by dialog steps such as "type" or "ok" when no dialog is open.
    return false;
}
