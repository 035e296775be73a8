#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QComboBox;
class QLineEdit;

// A secondary test whose requirement is one value and a relation (coefficient of uniformity,
// water content, flakiness, flow coefficient, length > 100 mm). OK needs both.
class CNebenWertDlg : public CqlDialog
{
    Q_OBJECT
public:
    static bool Handles(const std::string& key);
    CNebenWertDlg(const std::string& key, const std::string& item, QWidget* parent = nullptr);
    const std::string& Item() const { return m_item; }
    QLineEdit* ValueEdit() const { return m_value; }
    QComboBox* RelationList() const { return m_relation; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_key;
    std::string m_item;
    QLineEdit* m_value;
    QComboBox* m_relation;
};
