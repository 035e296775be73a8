#pragma once

#include "common/ui/QlDialog.h"
#include "common/kurve/IndividuelleSiebeDB.h"
#include "common/kurve/SiebturmEditorModel.h"

#include <array>
#include <filesystem>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabBar;
class SiebturmPicture;

// Composes a sieve tower from the crushed-grain and round-grain sets and the laboratory's own
// sieves; a picture shows the stack. The tower goes in and out ";"-joined, largest first.
class CSiebturmEditorDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 611;
    CSiebturmEditorDlg(std::filesystem::path dataFolder, QWidget* parent = nullptr);

    void SetName(const std::string& name) { m_name = name; }
    void SetSieves(const std::string& sieves) { m_sieves = sieves; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetSieves() const { return m_sieves; }
    // Shows the name field (the mix design names its towers).
    void ShowName(bool show) { m_showName = show; }
    SiebturmEditorModel& Model() { return m_model; }
    QListWidget* List(int set) const { return m_lists[static_cast<std::size_t>(set)]; }
    void OnEditIndividual();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // Space ticks or unticks the current size of a list, and only that.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void OnListChanged(int set);

    std::filesystem::path m_dataFolder;
    std::string m_name;
    std::string m_sieves;
    bool m_showName = false;
    CIndividuelleSiebeDB m_store;
    SiebturmEditorModel m_model;
    std::array<QListWidget*, SiebturmEditorModel::SetCount> m_lists{};
    QLabel* m_nameLabel = nullptr;
    QTabBar* m_tabs = nullptr;
    QLineEdit* m_nameEdit;
    SiebturmPicture* m_picture;
    bool m_filling = false;
};
