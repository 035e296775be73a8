#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QPlainTextEdit;

// Edits a list as lines of text.
class CWerteBearbeitenDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 583;
    CWerteBearbeitenDlg(const std::string& text, QWidget* parent = nullptr);
    const std::string& Text() const { return m_text; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_text;
    QPlainTextEdit* m_edit;
};
