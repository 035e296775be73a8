#pragma once

#include "common/ui/QlDialog.h"

// Asks by which status the record list is sorted (dialog 594): each of the four picture
// buttons closes it with its choice 0..3; Cancel leaves -1.
class CStatusSortierungDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 594;
    static constexpr int kFirstButtonId = 1066; // 1066..1069
    static constexpr int kFirstBitmapId = 181;  // 181..184

    explicit CStatusSortierungDlg(QWidget* parent = nullptr);
    ~CStatusSortierungDlg() override;

    int Sort() const { return m_sort; }

protected:
    bool OnInitDialog() override;

private:
    void Choose(int sort);

    int m_sort = -1;
};
