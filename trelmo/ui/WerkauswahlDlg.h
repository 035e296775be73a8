#pragma once

#include "common/ui/QlDialog.h"
#include "trelmo/records/WerkauswahlModel.h"

#include <filesystem>
#include <string>

class CQaloApp;
class CWerkauswahlListCtrl;

// Dialog 538 "Werkauswahl": the installation's plants, each with its data folder; the user
// orders them, gives a plant its folder and opens one.
class CWerkauswahlDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 538;
    enum ControlId { IdList = 101, IdUp = 1482, IdDown = 1483, IdOwnOrder = 1484 };
    enum class Choice { Opened, NoPlantList, Cancelled, Failed };

    explicit CWerkauswahlDlg(const std::filesystem::path& programFolder, QWidget* parent = nullptr);

    // IDCANCEL at once, without showing anything, when the installation has no plants.
    int DoModal() override;
    bool HadNoRows() const { return m_noRows; }
    // The data folder of the plant opened (after IDOK).
    const std::string& ChosenDataFolder() const { return m_chosen; }
    const CWerkauswahlModel& Model() const { return m_model; }
    CWerkauswahlListCtrl* List() const { return m_list; }
    int SelectedRow() const;
    void SelectRow(int row);

    void OnUp();
    void OnDown();
    void OnOwnOrder();
    void OnHeaderClicked(int column);
    void OnDataFolderButton(int row);
    void OnOpenPlant();

    void done(int result) override;

    // The start-up step: the selection, and for an opened plant its folder, settings and
    // language taken over before the data folder is checked.
    static Choice Run(CQaloApp& app, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool Prepare();
    void Fill(const std::string& selectKey);
    void UpdateOk();

    CWerkauswahlModel m_model;
    CWerkauswahlListCtrl* m_list;
    bool m_prepared = false;
    bool m_noRows = false;
    bool m_closed = false;
    std::string m_chosen;
};
