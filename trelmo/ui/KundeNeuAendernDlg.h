#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QLineEdit;

// Dialog 533: the name of a new or renamed customer.
class CKundeNeuAendernDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 533;
    static constexpr int kNameEditId = 8001;

    explicit CKundeNeuAendernDlg(QWidget* parent = nullptr);

    std::string m_caption; // set by the caller
    std::string m_name;    // in and, after OK, out

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QLineEdit* m_edit;
};
