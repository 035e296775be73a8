#pragma once

#include "common/ui/JAutoResize.h"
#include "common/ui/QlDialog.h"

#include <filesystem>
#include <string>

class QTextBrowser;

// "Tipps und Tricks" (dialog 512): the rich-text help file of a topic, "hlp/<topic>.rtf" in
// the program folder ("hlp/<topic>-<code>.rtf" in another language when shipped). A missing file leaves the window empty. Size and place are kept per topic.
class CHilfeDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 512;
    static constexpr int kTextId = 1062;

    explicit CHilfeDlg(QWidget* parent = nullptr);
    ~CHilfeDlg() override;

    // Set before the window opens.
    std::string Topic = "tipps_und_tricks";

    // (Re)loads the help file of the topic; false when it could not be read.
    bool LoadHelpFile();
    static std::filesystem::path HelpFile(const std::filesystem::path& programFolder, const std::string& topic);
    QTextBrowser* TextView() const { return m_text; }

protected:
    bool OnInitDialog() override;
    void done(int result) override;

private:
    QTextBrowser* m_text;
    JAutoResize m_resize;
};
