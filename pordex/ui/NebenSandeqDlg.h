#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QComboBox;
class QDateEdit;
class QLineEdit;

// The sand equivalent: relation, mean value, last suitability test and its date.
class CNebenSandeqDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 617;
    CNebenSandeqDlg(const std::string& key, const std::string& item, QWidget* parent = nullptr);
    const std::string& Item() const { return m_item; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_key;
    std::string m_item;
    QComboBox* m_relation;
    QLineEdit* m_mean;
    QLineEdit* m_last;
    QDateEdit* m_date;
};
