#pragma once

#include "pordex/ui/NebenpruefungDlg.h"

#include <string>

class QComboBox;
class CDateEdit;
class QLineEdit;

// The sand equivalent: relation, mean value, last suitability test and its date.
class CNebenSandeqDlg : public CNebenpruefungDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 617;
    CNebenSandeqDlg(const std::string& key, const std::string& item, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QComboBox* m_relation;
    QLineEdit* m_mean;
    QLineEdit* m_last;
    CDateEdit* m_date;
};
