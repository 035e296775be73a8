#pragma once

#include "common/ui/QlDialog.h"
#include "pordex/WtsTable.h"

#include <string>

class QTreeWidget;

// The plant-typical grading: the passing the plant typically reaches at each sieve of the tower.
class CWTSDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 585;
    CWTSDlg(const std::string& tower, const std::string& grading, QWidget* parent = nullptr);
    const std::string& Grading() const { return m_grading; }
    WtsTable& Table() { return m_table; }
    void OnEdit();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void Fill();

    std::string m_tower;
    std::string m_grading;
    WtsTable m_table;
    QTreeWidget* m_list;
};
