#pragma once

#include <QObject>

#include <string>

class CCommandRegistry;
class CForm1View;
class CVersuch;

// Opens the editor of a test part of the selected record: from a click in the test-part list
// or from the commands 9201-9216. Every opener fills its editor from the record, runs it, and
// only when it ends with OK (and the program may change data) stores the result, refreshes
// the row and saves all records. A key outside the test-part table opens nothing.
class CTestPartDispatch : public QObject
{
    Q_OBJECT
public:
    explicit CTestPartDispatch(CForm1View* view);

    // A click on row `row` of the test-part list.
    void OnTestPartSelected(int row);
    // Runs the opener of the key; false for a key without one.
    bool Open(const std::string& key);
    void InstallCommands(CCommandRegistry& commands);

    void OpenGrunddaten();
    void OpenSieveAnalysis();
    void OpenWBS();
    void OpenCrushed();
    void OpenKristallisation();
    void OpenLaenger100();
    void OpenLaenger100GS();
    void OpenRecycledComposition();
    void OpenKornform();
    void OpenPlattigkeit();
    void OpenKornformGS();
    void OpenPlattigkeitGS();

private:
    // The editors that take the record as it is: load, run, store on OK.
    template <class Model, class Dialog>
    void OpenPlain();
    template <class Dialog, class Model>
    void RunEditor(Model& model, CVersuch& record, int row);
    template <class Dialog, class Model>
    void RunEditor(Dialog& dialog, Model& model, CVersuch& record, int row);
    void OpenOver100(const char* key);
    // The armourstone sheets: stored only after OK, and only when the field text changed.
    template <class Sheet, class Model>
    void RunSheet(Model& model, CVersuch& record, int row);

    CForm1View* m_view;
};
