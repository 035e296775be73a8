#pragma once

#include "common/ui/QlDialog.h"

class QLineEdit;

// "Import durchgeführt" (dialog 526): how many records an import added and how many it
// skipped because they were present.
class CImportStatistikDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 526;
    static constexpr int kAddedId = 1198;
    static constexpr int kSkippedId = 1200;

    CImportStatistikDlg(int added, int skipped, QWidget* parent = nullptr);

    int Added = 0;
    int Skipped = 0;

protected:
    bool OnInitDialog() override;

private:
    QLineEdit* m_added;
    QLineEdit* m_skipped;
};
