// Mix files are edited by hand now and then and travel between workstations: the mix-design
// program and the mix-file manager read any of them without a fault, and what the mix-design
// program writes it reads back the same, the manager listing its designation whole.
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "tests/fuzz/FuzzTarget.h"
#include "trelmo/records/MixFileFolder.h"
#include "zelk/MixFile.h"

#include <string>
#include <string_view>
#include <vector>

QALO_FUZZ_TARGET(mixfile)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    for (const std::string& line : FileIo::SplitLines(bytes))
        lines.push_back(Cp1252::ToUtf8(line));

    std::string summary;
    if (CMixFileFolder::FindSummary(lines, summary))
        CMixFileFolder::MakeItem("/zelk/1.qlm", summary);
    CMixFileFolder::CopyLines(lines);

    CMixFile mix;
    mix.SetDefaults();
    mix.ReadLines(lines);
    const std::vector<std::string> written = mix.WriteLines("TL SoB-StB 20");
    CMixFile again;
    again.SetDefaults();
    again.ReadLines(written);
    if (again.designation != mix.designation || again.remark != mix.remark || again.headerLeft != mix.headerLeft
        || again.requirementLine != mix.requirementLine || again.materialRecord != mix.materialRecord
        || again.materials.size() != mix.materials.size() || again.WriteLines("TL SoB-StB 20") != written)
        __builtin_trap();
    if (!CMixFileFolder::FindSummary(written, summary))
        __builtin_trap();
    const CMixFileFolder::Item item = CMixFileFolder::MakeItem("/zelk/1.qlm", summary);
    if (mix.designation.find('|') == std::string::npos && item.texts[1] != mix.designation)
        __builtin_trap();
    std::string copied;
    const std::vector<std::string> copy = CMixFileFolder::CopyLines(written);
    CMixFile copyMix;
    copyMix.SetDefaults();
    copyMix.ReadLines(copy);
    if (copyMix.designation != "KOPIE VON " + mix.designation)
        __builtin_trap();
    return 0;
}
