#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QPlainTextEdit;

// "Dialog" (dialog 586): the raw fields of one record, one per line, beside their numbers
// 0 to 30. "Speichern" takes the edited text (disabled in the view-only program); "Ok" closes
// without it.
class CDEBUGDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 586;
    static constexpr int kTextId = 1007;

    explicit CDEBUGDlg(QWidget* parent = nullptr);
    ~CDEBUGDlg() override;

    std::string Text;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QPlainTextEdit* m_text;
};
