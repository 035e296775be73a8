#pragma once

#include "common/ui/QlDialog.h"
#include "common/kurve/IndiSiebList.h"

#include <string>

class QListWidget;

// The laboratory's own sieve sizes: add and remove; OK returns them largest first.
class CIndiSiebEditorDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 527;
    CIndiSiebEditorDlg(const std::string& list, QWidget* parent = nullptr);
    const std::string& SieveList() const { return m_result; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void Fill(int select);
    void OnNew();
    void OnDelete();

    IndiSiebList m_sieves;
    std::string m_result;
    QListWidget* m_list;
};
