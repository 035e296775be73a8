#pragma once

#include "trelmo/ui/ArchiveChoiceDlg.h"

// "Archivieren" (dialog 505): the years and months of the records' sampling dates with their
// numbers of records, to be archived.
class CArchivierenDlg : public CArchiveChoiceDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 505;
    static constexpr int kFolderId = 8001;

    CArchivierenDlg(const std::string& folder, std::vector<ArchiveOfferRow> rows, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
};
