/*
 * Sets up the shared archive choice dialog for reading back: the constructor passes the ids,
 * texts, folder and rows to the base class, and OnInitDialog adds the columns after the base has
 * initialised.
 */
#include "trelmo/ui/DearchivierenDlg.h"

#include "common/Translate.h"

#include <QTreeWidget>

CDearchivierenDlg::CDearchivierenDlg(const std::string& folder, std::vector<ArchiveOfferRow> rows, QWidget* parent)
    : CArchiveChoiceDlg(kTemplateId, kFolderId, QStringLiteral("Dearchivieren"),
                        QStringLiteral("Bitte die zu dearchivierenden Jahre oder Monate auswählen:"), folder,
                        std::move(rows), parent)
{
    SetIconId(9104);
    List()->setSelectionMode(QAbstractItemView::SingleSelection);
}

bool CDearchivierenDlg::OnInitDialog()
{
    CArchiveChoiceDlg::OnInitDialog();
    SetUpColumns({QStringLiteral("       ") + ToQ(TranslatedText(5070, "Jahr bzw Monat/Jahr")), QString()}, {280, 0}, 1,
                 false);
    return true;
}
