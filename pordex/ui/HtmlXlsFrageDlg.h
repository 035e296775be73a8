#pragma once

#include "common/ui/QlDialog.h"

#include <filesystem>

class QLineEdit;

// Tells where the overview was written and offers to open the HTML file, the spreadsheet copy
// or the folder holding them.
class CHtmlXlsFrageDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 536;
    CHtmlXlsFrageDlg(std::filesystem::path folder, std::filesystem::path html, std::filesystem::path xls,
                     QWidget* parent = nullptr);

    // Hands a file or folder to the desktop's opener; false, and the user told so, when
    // nothing could open it.
    static bool OpenWithDesktop(const std::filesystem::path& path);

protected:
    bool OnInitDialog() override;

private:
    QLineEdit* m_htmlEdit = nullptr;
    QLineEdit* m_xlsEdit = nullptr;
    std::filesystem::path m_folder;
    std::filesystem::path m_html;
    std::filesystem::path m_xls;
};
