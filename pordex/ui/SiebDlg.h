#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QLineEdit;
class QListWidget;

// Picks a sieve: one of the tower's sizes, none, or another size typed in.
class CSiebDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 582;
    CSiebDlg(const std::string& tower, const std::string& current, QWidget* parent = nullptr);
    const std::string& Sieve() const { return m_sieve; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateOther();

    std::string m_tower;
    std::string m_sieve;
    QListWidget* m_list;
    QLineEdit* m_other;
};
