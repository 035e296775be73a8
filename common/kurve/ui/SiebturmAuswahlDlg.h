#pragma once

#include "common/kurve/MixTowerList.h"
#include "common/ui/QlDialog.h"

#include <filesystem>
#include <functional>
#include <string>

class QPushButton;
class QTreeWidget;

// Picks the target tower of a mix from the named towers of "zelktuerme.dat"; the towers can
// be edited, duplicated and deleted here. OK and "Übernehmen" write the list.
class CSiebturmAuswahlDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 537;
    explicit CSiebturmAuswahlDlg(std::filesystem::path dataFolder, QWidget* parent = nullptr);

    // The chosen tower's sizes joined by ";" ("" when no row was selected); valid after OK.
    const std::string& Result() const { return m_result; }
    QTreeWidget* List() const { return m_list; }
    const MixTowerList& Towers() const { return m_towers; }

    // Runs the tower editor on a name and its sizes (";"-joined); true on OK with both changed
    // to the editor's. A test replaces it.
    std::function<bool(std::string& name, std::string& sizes)> EditTower;

    void OnEdit();
    void OnDuplicate();
    void OnDelete();
    // "Übernehmen": writes the list and stays open; false when it could not be written.
    bool OnApply();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillList(int select);
    int SelectedRow() const;
    void OnSelectionChanged();
    bool Save();

    std::filesystem::path m_dataFolder;
    MixTowerList m_towers;
    std::string m_result;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_apply = nullptr;
    bool m_okAllowed = true;
};
