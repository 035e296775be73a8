#pragma once

#include "common/ui/QlDialog.h"
#include "common/ui/TextInputRule.h"

#include <string>

class QPlainTextEdit;

// Edits a list as lines of text; what is typed follows the rule of the file the list goes to.
class CWerteBearbeitenDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 583;
    CWerteBearbeitenDlg(const std::string& text, const TextInputRule& rule, QWidget* parent = nullptr);
    const std::string& Text() const { return m_text; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_text;
    QPlainTextEdit* m_edit;
};
