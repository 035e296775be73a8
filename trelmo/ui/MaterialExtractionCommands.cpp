/*
 * Connects command 9005 to the reconciliation of the selected records with the material catalogue.
 * InstallCommands registers one function that runs the command and one that tells whether it is
 * enabled; MaterialExtraction::Run does the work, and this class shows its error text.
 */
#include "trelmo/ui/MaterialExtractionCommands.h"

#include "common/Translate.h"
#include "common/platform/FileOps.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/UiContext.h"
#include "trelmo/records/ArchiveTextIds.h"
#include "trelmo/shell/MaterialExtraction.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/shell/ViewCommandRules.h"
#include "trelmo/ui/CommandRegistry.h"
#include "trelmo/ui/Form1View.h"

CMaterialExtractionCommands::CMaterialExtractionCommands(CForm1View* view) : QObject(view), m_view(view) { }

void CMaterialExtractionCommands::InstallCommands(CCommandRegistry& commands)
{
    commands.SetHandler(
        9005, [this] { OnExtractMaterialDefinition(); },
        [this] {
            // The edit right and the selection are read at each query, so the answer follows later
            // changes of either.
            return ViewCommandRules::Enabled(9005, UiContext::Current().EditGranted(),
                                             static_cast<int>(m_view->SelectedRows().size()));
        });
}

void CMaterialExtractionCommands::OnExtractMaterialDefinition()
{
    // Saving is passed in as a function, which leaves it to Run whether and when to call it.
    const MaterialExtraction::Result result = MaterialExtraction::Run(
        m_view->Records(), m_view->SelectedRows(), m_view->Records().DataFolder(),
        [this] { return m_view->SaveAllRecords(); }, FileOps::System());
    if (!result.error.empty())
        ShowMessage(TranslatedText(kTextCatalogNotWritten,
                                   "Die Materialdefinitionen konnten nicht in den Katalog geschrieben werden:")
                        + "\n" + result.error,
                    "qalo", MsgOk | MsgIconError);
}
