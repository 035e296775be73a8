#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QLineEdit;

// "Neues Sieb" (dialog 576): one sieve size, normalised on OK ("11,2" becomes "11.2").
class CNeuesSiebDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 576;
    static constexpr int kSizeId = 1012;

    explicit CNeuesSiebDlg(QWidget* parent = nullptr);
    ~CNeuesSiebDlg() override;

    const std::string& Size() const { return m_size; }

protected:
    void OnOK() override;

private:
    QLineEdit* m_edit;
    std::string m_size;
};
