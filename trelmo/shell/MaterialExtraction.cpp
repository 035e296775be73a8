/*
 * Compares the material text of each chosen record with the catalogue line of the same ID, in one
 * pass over the rows. Differing records are changed in memory at once, while unknown materials are
 * collected. Only after the pass are the records saved and then the collected definitions written,
 * so a failed catalogue write leaves the record changes in place.
 */
#include "trelmo/shell/MaterialExtraction.h"

#include "common/StringTool.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/kurve/MaterialCatalogFile.h"
#include "common/platform/FileOps.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/RecordList.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

MaterialExtraction::Result MaterialExtraction::Run(CRecordList& list, std::vector<int> rows, const fs::path& dataFolder,
                                                   const std::function<bool()>& save, FileOps& ops)
{
    Result result;
    std::vector<std::string> catalog;
    std::string error;
    if (!LoadMaterialDefinitions(dataFolder, catalog, error, true))
        return result;
    result.catalogRead = true;

    // Sorted rows make the topmost record supply a missing definition, whatever the order of
    // selection; a row given twice is handled once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::string> toAdd;
    std::set<std::string> toAddIds;
    for (int row : rows) {
        CVersuch* record = list.Record(row);
        if (!record)
            continue;
        const std::string text(record->GetField(Fld::MaterialRecord));
        const std::string id = MaterialCatalogFile::LineId(text);
        if (id.empty())
            continue;
        bool known = false;
        for (const std::string& entry : catalog) {
            if (entry.empty() || entry[0] != '{' || MaterialCatalogFile::LineId(entry) != id)
                continue;
            // Set before the damage test, so that a damaged line still keeps its ID from being
            // added below.
            known = true;
            if (MaterialCatalogFile::IsDamagedLine(entry))
                break;
            if (entry != text) {
                record->SetMaterialRecord(entry);
                list.RefreshRow(row);
                result.changedRows.push_back(row);
                break;
            }
        }
        if (known || IsBuiltInMaterial(id))
            continue;
        // A later record with the same ID adds nothing, even if its definition differs from the
        // first one's.
        if (toAddIds.insert(id).second)
            toAdd.push_back(text);
    }
    if (!result.changedRows.empty() && save)
        save();
    if (toAdd.empty())
        return result;

    if (!MaterialCatalogFile::AddDefinitions(MaterialCatalogPath(dataFolder), toAdd, &result.error, ops))
        return result;
    result.added = static_cast<int>(toAdd.size());
    return result;
}
