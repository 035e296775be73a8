#pragma once

#include "trelmo/ui/ArchiveChoiceDlg.h"

// "Dearchivieren" (dialog 508): the months of the archive files, to be read back.
class CDearchivierenDlg : public CArchiveChoiceDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 508;
    static constexpr int kFolderId = 1007;

    CDearchivierenDlg(const std::string& folder, std::vector<ArchiveOfferRow> rows, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
};
