#pragma once

#include <QObject>

#include <memory>

class CCommandRegistry;
class CForm1View;
class CHilfeDlg;

// The record view's commands: new test, delete, duplicate, material reassignment, the panel,
// the same-tower selection, the column reset, the settings, the tips, the companion programs
// and the save. Every record command is refused while the sieve-analysis program runs; new
// test and delete save all records afterwards, duplicate and reassignment wait for the next
// save.
class CViewCommands : public QObject
{
    Q_OBJECT
public:
    explicit CViewCommands(CForm1View* view);
    ~CViewCommands() override;

    void InstallCommands(CCommandRegistry& commands);

    void OnNewTestNumber();
    void OnDeleteMarked();
    void OnSameSieveTower();
    void OnDuplicate();
    void OnReassignMaterial();
    void OnResetColumns();
    void OnStartPordex();
    void OnStartBrenlo();
    void OnSaveRecords();
    void OnGeneralSettings();
    void OnNewTestDefaults();
    void OnStatisticsSettings();
    void OnTips();

private:
    // Gives the row the focus and adds it to the selection.
    void FocusAndSelect(int row);
    void Deselect(int row);

    CForm1View* m_view;
    // The tips window, made on first use and kept; it has no parent.
    std::unique_ptr<CHilfeDlg> m_tips;
};
