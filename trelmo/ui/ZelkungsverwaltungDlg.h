#pragma once

#include "common/ui/QlDialog.h"
#include "trelmo/records/MixFileFolder.h"

#include <filesystem>
#include <vector>

class CPersListCtrl;
class FileOps;
class QTreeWidgetItem;

// "Zelkungsverwaltung" (dialog 596): the mix files of the folder "zelk" with their stored
// summaries; open one in the mix-design program, duplicate, delete, or move them into the
// archive folder. In archive mode the same dialog lists the archived files and moves them back.
class CZelkungsverwaltungDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 596;
    enum Ids {
        IdList = 101,
        IdOpen = 1205,
        IdDelete = 1206,
        IdDuplicate = 1207,
        IdArchive = 1208,
        IdDearchive = 1209,
    };

    CZelkungsverwaltungDlg(const std::filesystem::path& dataFolder, const std::filesystem::path& archiveFolder,
                           bool archiveMode = false, QWidget* parent = nullptr);
    ~CZelkungsverwaltungDlg() override;

    // File operations of the dialog; tests make single steps fail.
    void SetFileOps(FileOps& ops) { m_ops = &ops; }

    CPersListCtrl* List() const { return m_list; }
    const std::filesystem::path& ListedFolder() const { return m_listed; }
    const std::filesystem::path& TargetFolder() const { return m_target; }
    // The row's file.
    std::filesystem::path PathOf(int row) const;

    void FillList();
    void OnOpen();
    void OnDelete();
    void OnDuplicate();
    void MoveSelected();
    void OnDearchive();
    void OnColumnClick(int column);

protected:
    bool OnInitDialog() override;

private:
    // Shows m_items again; the rows of the given files are selected.
    void ShowItems(const std::vector<std::filesystem::path>& selected);
    std::vector<int> SelectedRows() const;
    void UpdateButtons();

    bool m_archiveMode;
    std::filesystem::path m_dataFolder;
    std::filesystem::path m_archiveFolder;
    std::filesystem::path m_target;
    std::filesystem::path m_listed;
    CPersListCtrl* m_list;
    FileOps* m_ops;
    std::vector<CMixFileFolder::Item> m_items; // in row order
    // One direction for every instance, kept while the program runs: each click flips it.
    static int s_sortDirection;
};
