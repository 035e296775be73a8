#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QPlainTextEdit;

// A definition's data sheet as plain text, with a button that copies it to the clipboard.
class CDatenblattDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 587;
    CDatenblattDlg(const std::string& text, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    void OnCopy();

    std::string m_text;
    QPlainTextEdit* m_edit;
};
