/*
 * Fills the shared choice dialog with the texts, ids and columns for archiving; the base class
 * keeps the rows, links the check boxes and collects the result.
 */
#include "trelmo/ui/ArchivierenDlg.h"

#include "common/Translate.h"

CArchivierenDlg::CArchivierenDlg(const std::string& folder, std::vector<ArchiveOfferRow> rows, QWidget* parent)
    : CArchiveChoiceDlg(kTemplateId, kFolderId, QStringLiteral("Archivieren"),
                        QStringLiteral("Bitte die zu archivierenden Jahre oder Monate auswählen:"), folder,
                        std::move(rows), parent)
{
    SetIconId(9101);
}

bool CArchivierenDlg::OnInitDialog()
{
    CArchiveChoiceDlg::OnInitDialog();
    // Column 2 holds the key and is hidden by its width 0; column 1 shows the counts.
    SetUpColumns({QStringLiteral("       ") + ToQ(TranslatedText(5040, "Jahr bzw. Monat/Jahr")),
                  ToQ(TranslatedText(5041, "Anz. Prüfnummern")), QString()},
                 {150, 110, 0}, 2, true);
    return true;
}
