#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QButtonGroup;

// "Versions- und Systemdaten" (dialog 593): the program and data folders and the file
// versions of the programs of the suite, as text to copy. One page per radio button.
class CVersionsUndSystemDatenDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 593;
    static constexpr int kPageEditIds[4] = {1037, 1007, 1008, 1009};
    static constexpr int kPageRadioIds[4] = {1018, 1019, 1020, 1022};

    CVersionsUndSystemDatenDlg(const std::string& programFolder, const std::string& dataFolder,
                               QWidget* parent = nullptr);
    ~CVersionsUndSystemDatenDlg() override;

    int SelectedPage() const { return m_page; }
    void SelectPage(int page);

    // Page 0: the folders.
    static std::string EnvironmentText(const std::string& programFolder, const std::string& dataFolder);
    // Page 1: one line per program, its file version or "konnte nicht ermittelt werden!".
    static std::string VersionsText(const std::string& programFolder);

protected:
    bool OnInitDialog() override;

private:
    void ShowPage(int page);

    std::string m_programFolder;
    std::string m_dataFolder;
    int m_page = -1;
    QButtonGroup* m_group;
};
