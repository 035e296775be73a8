// The customer file and the plant selection's settings line are edited by hand and shared
// between workstations: any bytes must read without a crash, and a written customer file
// must read back as exactly the customers written, unless the file is WrittenAsUtf8.
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/WrittenAsUtf8.h"
#include "trelmo/records/CustomerFile.h"
#include "trelmo/records/StringMapText.h"
#include "trelmo/records/WerkauswahlModel.h"

#include <string_view>
#include <vector>

QALO_FUZZ_TARGET(customerconfig)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::vector<CCustomerFile::Entry> entries;
    CCustomerFile::Parse(bytes, entries);
    std::vector<CCustomerFile::Entry> expected;
    for (const CCustomerFile::Entry& entry : entries) {
        if (!entry.id.empty())
            expected.push_back({CCustomerFile::CleanName(entry.id), CCustomerFile::CleanName(entry.name)});
    }
    const std::string written = CCustomerFile::Format(entries);
    const bool asUtf8 = WrittenAsUtf8(written);
    if (asUtf8) {
        for (CCustomerFile::Entry& entry : expected)
            entry = {ReadAsUtf8(entry.id), ReadAsUtf8(entry.name)};
    }
    std::vector<CCustomerFile::Entry> back;
    bool reencoded = !asUtf8;
    if (CCustomerFile::Parse(written, back, nullptr, &reencoded) != CCustomerFile::State::Whole)
        __builtin_trap();
    if (reencoded != asUtf8 || back.size() != expected.size())
        __builtin_trap();
    for (size_t i = 0; i < back.size(); ++i) {
        if (back[i].id != expected[i].id || back[i].name != expected[i].name)
            __builtin_trap();
    }

    const std::vector<std::string> lines = FileIo::SplitLines(bytes);
    StringMap settings;
    SplitStringMap(lines.empty() ? std::string() : Cp1252::ToUtf8(lines.front()), settings);
    StringMap again;
    SplitStringMap(JoinStringMap(settings), again);
    if (again.size() > settings.size())
        __builtin_trap();

    std::vector<std::string> utf8;
    for (const std::string& line : lines)
        utf8.push_back(Cp1252::ToUtf8(line));
    for (const WERKDATEN& plant : CWerkauswahlModel::ParsePlantList(utf8)) {
        if (!CWerkauswahlModel::IsUsableKey(plant.Key))
            __builtin_trap();
    }
    return 0;
}
