#pragma once

#include "brenlo/StatBrowser.h"

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;

// The statistics browser: the statistics of the data folder (or, in dearchive mode, of the
// archive folder), newest first; open, archive, dearchive and delete.
class CBrowserDlg : public QDialog
{
    Q_OBJECT
public:
    // settingsFile: where the column widths and the position are kept ("" keeps nothing).
    CBrowserDlg(const std::filesystem::path& dataFolder, const std::filesystem::path& archiveFolder, bool dearchive,
                QWidget* parent = nullptr, const std::filesystem::path& settingsFile = {});
    ~CBrowserDlg() override;

    // The chosen files from top to bottom, after OK.
    const std::vector<std::filesystem::path>& ChosenPaths() const { return m_chosen; }
    QTreeWidget* List() const { return m_list; }

    void Fill();
    void OnOK();
    void MoveSelected();
    void OnDelete();
    void OnDearchive();

private:
    std::vector<int> SelectedRows() const;
    void SortBy(int column);

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_archiveFolder;
    bool m_dearchive;
    std::filesystem::path m_listed;
    std::filesystem::path m_target;
    std::filesystem::path m_settingsFile;
    std::vector<StatBrowser::Row> m_rows;
    std::vector<std::filesystem::path> m_chosen;
    QTreeWidget* m_list = nullptr;
};
