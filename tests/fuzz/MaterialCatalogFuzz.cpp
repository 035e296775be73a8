// The material catalogue is shared by the main program and the material-definition program
// and edited over years: any file is read without a fault, and a definition that reads is
// written back in a form that reads to the same definition (a damaged line with a stray
// brace in a value is reported, and the writers keep it as it stands).
#include "common/kurve/MaterialCatalogFile.h"
#include "common/kurve/MaterialRecord.h"
#include "tests/fuzz/FuzzTarget.h"

#include <string>
#include <vector>

namespace {

// Braces that open and close in turn: the groups of a definition as the programs write it.
bool WellFormedGroups(const std::string& line)
{
    bool open = false;
    for (char c : line) {
        if (c == '{' || c == '}') {
            if (open == (c == '{'))
                return false;
            open = !open;
        }
    }
    return !open;
}

} // namespace

QALO_FUZZ_TARGET(materialcatalog)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MaterialCatalogFile::Content content;
    MaterialCatalogFile::Parse(bytes, content);
    const std::vector<std::string>& lines = content.lines;
    std::size_t damaged = 0;
    for (const std::string& line : lines) {
        MaterialCatalogFile::LineId(line);
        damaged += MaterialCatalogFile::IsDamagedLine(line) ? 1 : 0;
    }
    if (damaged != content.unread.Lines().size())
        __builtin_trap();
    for (const std::string& line : lines) {
        MaterialRecord record;
        if (!ParseMaterialRecord(record, line) || MaterialCatalogFile::IsDamagedLine(line) || !WellFormedGroups(line))
            continue;
        const std::string once = FormatMaterialRecord(record);
        MaterialRecord again;
        if (!ParseMaterialRecord(again, once) || FormatMaterialRecord(again) != once)
            __builtin_trap();
    }
    return 0;
}
