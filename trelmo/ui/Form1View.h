#pragma once

#include "common/ui/QlFormView.h"
#include "trelmo/shell/RecordListSort.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CAnzeigeBermerkungDlg;
class CButtonListbox;
class CExListCtrl;
class CLabel;
class CQaloDoc;
class CRecordList;
class CRecordTableModel;
class CVersuch;
class QCheckBox;
class QPushButton;
class QTimer;
struct SelectionUpdate;

// The main view (form 523): the list of the plant's test records with a left panel of
// command buttons and the test parts of the selected record, and the backup reminder. From
// its initial update its record list (Records()) owns the plant's records; the view shows
// them, turns clicks and keys into the list's commands, and keeps its column layout and sort
// keys in the settings.
class CForm1View : public CqlFormView
{
    Q_OBJECT
public:
    static constexpr int kFormId = 523;
    enum ControlId {
        IdNew = 1003,
        IdDelete = 1004,
        IdPanelToggle = 1031,
        IdPeriodStatistics = 1034,
        IdMaterialStatistics = 1035,
        IdMixModule = 1036,
        IdSameTower = 1039,
        IdReminderText = 1554,
        IdReminderCheck = 1581,
    };
    static constexpr int kSelectionTimerId = 3;
    static constexpr int kStatusSortTimerId = 77;

    explicit CForm1View(QWidget* parent = nullptr);
    ~CForm1View() override;

    // The document whose records the list takes at its initial update, and the data folder
    // the records are saved to.
    void SetDocument(CQaloDoc* doc, const std::filesystem::path& dataFolder);
    // Called with true and false around long operations (the please-wait window).
    void SetPleaseWait(std::function<void(bool)> show) { m_pleaseWait = std::move(show); }

    CExListCtrl* List() const { return m_list; }
    CRecordTableModel* Model() const { return m_model; }
    // The records in list order: insert, delete, refresh a row after a change, save all.
    CRecordList& Records() const { return *m_records; }
    CButtonListbox* TestParts() const { return m_testParts; }
    CAnzeigeBermerkungDlg* RemarkWindow() const { return m_remark; }
    const CRecordListSort& SortKeys() const { return m_sort; }

    // The working record: the one record that the test-part list shows and that every
    // opener and one-record command acts on (see SelectionUpdate::WorkingRow); -1 or none
    // when no row has the focus.
    int WorkingRow() const;
    CVersuch* WorkingRecord(int* row = nullptr) const;
    // The working record for a command; none while the sieve-analysis program runs (with its
    // message).
    CVersuch* GetSelectedRecord(int* row = nullptr);
    std::vector<int> SelectedRows() const;
    void RefreshRow(int row);
    // Saves the records in list order. A failed save is shown with Retry and Cancel; false when
    // the user cancelled (at closing the program then stays open). The records stay in the
    // list either way.
    bool SaveAllRecords();

    void FillRecordList();
    void ApplyColumnLayout(const std::string& widths, const std::string& order, bool reset);
    void SetSortKey(const SortKey& key);
    void SortItems(const SortKey& key);
    void OnColumnClick(int column);
    // What the status-sort dialog answered (-1: cancelled).
    void ApplyStatusSortChoice(int choice);

    void UpdateButtons(int selectedCount);
    void ShowTestPartStates();
    // Whether the test part may be opened: exactly one row is selected and the working record
    // has the part. The test-part list and the commands ask this one rule.
    bool SelectedRecordHasTestPart(const std::string& key) const;
    // The deferred reaction to a selection change; runs at once when called directly.
    void OnSelectionTimer();
    bool SelectionUpdatePending() const;
    int SelectionUpdates() const { return m_selectionUpdates; }

    // Customer management (command 9002), then the customers read again.
    void OnCustomers();

    // The marks of the selected records (not saved until the next save).
    void SetMarks(int value);
    void ToggleMark();
    void ToggleHighlight();
    void SetMaterialDigit(int digit);

    // Writes column widths, column order and sort keys (when the view goes away).
    void SaveLayout();
    // Test-part names in the language now chosen.
    void RetranslateTestParts();
    // Shows or hides the backup reminder as the setting says.
    void LayoutControls();
    // The reminder's check box and line from the settings again (after the general settings).
    void RefreshReminder()
    {
        DoDataExchange(true);
        LayoutControls();
    }

    // Hides or shows the panel's buttons and test parts; the same-tower button stays.
    void OnToggleSidePanel();
    bool PanelShown() const { return m_panelShown; }
    // The raw record editor of the focused record (Scroll Lock in the list); not saved.
    void OnRawEditor();

    // A panel button gets its command; until then it stays disabled.
    void SetPanelCommand(int id, std::function<void()> run);
    QPushButton* PanelButton(int id) const;

signals:
    void StatusTextChanged(const QString& text);
    // A click on a test part of the selected record, or Return or Space on it (its editor is
    // opened by the commands).
    void TestPartActivated(int row);
    void ContextMenuRequested(const QPoint& globalPos);
    // A double-click on a row, or Return in the list.
    void RecordDoubleClicked(int row);

protected:
    void OnInitialUpdate() override;
    void DoDataExchange(bool toControls) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ScheduleSelectionUpdate();
    void OnReminderCheck(bool checked);
    void ApplyPanelRule(int id, bool allowed);
    QPushButton* AddButton(int id, const QString& text);
    bool HandleListKey(QKeyEvent* event);
    bool IsInOwnWindow(QObject* object) const;

    CQaloDoc* m_doc = nullptr;
    std::filesystem::path m_dataFolder;
    std::function<void(bool)> m_pleaseWait;

    CButtonListbox* m_testParts;
    CExListCtrl* m_list;
    std::unique_ptr<CRecordList> m_records;
    CRecordTableModel* m_model;
    CAnzeigeBermerkungDlg* m_remark;
    std::map<int, QPushButton*> m_buttons;
    std::map<int, std::function<void()>> m_panelCommands;
    std::map<int, bool> m_panelRules;
    CLabel* m_reminderText;
    QCheckBox* m_reminderCheck;
    QWidget* m_reminderRow;
    QWidget* m_panelBox = nullptr;
    QTimer* m_selectionTimer;
    int m_selectionUpdates = 0;

    bool m_panelShown = true;
    CRecordListSort m_sort;
    int m_noDatasaveInfo = 0;
};
