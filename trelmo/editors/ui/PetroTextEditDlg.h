#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QPlainTextEdit;

// Edits the description of one group of the petrography editor: three lines of text.
class CPetroTextEditDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 591;
    static constexpr int kEditId = 8001;
    static constexpr int kGroupIds[5] = {1144, 1006, 1145, 1146, 1147};

    CPetroTextEditDlg();

    std::string Text; // as stored, "#CRLF#" for line breaks
    int Group = 0;    // 0 A1, 1 A2, 2 A3, 3 B, 4 C

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QPlainTextEdit* m_edit;
};
