#include "trelmo/shell/MaterialExtraction.h"

#include "common/StringTool.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/RecordList.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

std::string MaterialExtraction::MaterialId(const std::string& definition)
{
    return CStringTool::GetField(CStringTool::GetDelimitedField(definition, "{", "}", 1), '|', 0);
}

std::string MaterialExtraction::InsertDefinitions(const std::string& catalog,
                                                  const std::vector<std::string>& definitions)
{
    std::string out;
    bool inserted = false;
    for (const std::string& line : FileIo::SplitLines(catalog)) {
        if (!inserted && line.compare(0, 9, "DATA_STOP") == 0) {
            for (const std::string& definition : definitions)
                out += Utf8ToCp1252(definition) + "\r\n";
            inserted = true;
        }
        // Lines after the stop line are kept: nothing reads them, but they are the user's.
        out += line + "\r\n";
    }
    return out;
}

MaterialExtraction::Result MaterialExtraction::Run(CRecordList& list, std::vector<int> rows, const fs::path& dataFolder,
                                                   const std::function<bool()>& save, FileOps& ops)
{
    Result result;
    std::vector<std::string> catalog;
    std::string error;
    if (!LoadMaterialDefinitions(dataFolder, catalog, error, true))
        return result;
    result.catalogRead = true;

    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::string> toAdd;
    std::set<std::string> toAddIds;
    for (int row : rows) {
        CVersuch* record = list.Record(row);
        if (!record)
            continue;
        const std::string text(record->GetField(Fld::MaterialRecord));
        const std::string id = MaterialId(text);
        if (id.empty())
            continue;
        bool known = false;
        for (const std::string& entry : catalog) {
            if (entry.empty() || entry[0] != '{' || MaterialId(entry) != id)
                continue;
            known = true;
            if (entry != text) {
                record->SetMaterialRecord(entry);
                list.RefreshRow(row);
                result.changedRows.push_back(row);
                break;
            }
        }
        if (known || IsBuiltInMaterial(id))
            continue;
        if (toAddIds.insert(id).second)
            toAdd.push_back(text);
    }
    if (!result.changedRows.empty() && save)
        save();
    if (toAdd.empty())
        return result;

    const fs::path path = MaterialCatalogPath(dataFolder);
    std::string bytes;
    if (!FileIo::ReadAll(path, bytes, &result.error))
        return result;
    if (!FileIo::WriteAll(path, InsertDefinitions(bytes, toAdd), &result.error, ops))
        return result;
    result.added = static_cast<int>(toAdd.size());
    return result;
}
