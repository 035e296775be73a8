#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class CMainFrame;

// Drives the main program step by step for end-to-end tests, from QALO_SCRIPT: steps
// separated by ";", each logged to standard error as it runs:
//   select <test number>     selects that record's row
//   also <test number>       adds that record's row to the selection
//   printer <file>           the program's printer writes PDF into the file
//   command <id>             runs the command (as its menu entry would)
//   accept                   accepts the open dialog (the printer dialog)
//   check <year or month>    checks that row of the open archive or dearchive dialog
//   testpart <key>           clicks the test part in the test-part list
//   type <control id> <text> types into the open dialog's edit and leaves it
//   ok | cancel              presses OK (cancels when OK is disabled) or Cancel
//   panel <control id>       clicks a button of the view's panel
//   command <command id>     runs a menu, toolbar or context-menu command
//   choose <designation>     selects the material in the open dialog's visible material list
//   answer yes|no|cancel|ok  presses that button of the open message box
//   wait <file>              waits (up to three minutes) until the file exists
//   close                    closes the main window
// A step that types into an edit also types into an editable combo box.
class AutomationScript : public QObject
{
    Q_OBJECT
public:
    AutomationScript(CMainFrame* frame, const QString& script);

    // Whether steps are left: a dialog open now is the script's to answer.
    bool Running() const { return !m_steps.isEmpty(); }

private:
    void Next();
    bool Run(const QString& step);

    QPointer<CMainFrame> m_frame;
    QStringList m_steps;
    int m_waits = 0;
};
