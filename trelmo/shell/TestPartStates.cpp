/*
 * Decides which test parts a record shows and what state each one has. PartsShown is the one
 * source for both the keys and the list items, so strip and list agree in order. KeysOf looks at
 * the record's material and test-part list to choose among the prepared key lists, and StateOf
 * reads one key's status, which StripColour maps to a colour.
 */
#include "trelmo/shell/TestPartStates.h"

#include "common/kurve/TestPartTable.h"
#include "trelmo/records/Versuch.h"

namespace {

constexpr const char* kRecycledKey = "VA_RCZUS";

std::vector<const TestPartInfo*> PartsShown(bool railway, bool recycled)
{
    std::vector<const TestPartInfo*> parts = TestPartsShown(railway);
    // Appended, so that the ballast tests keep their rows and strip bars.
    if (railway && recycled)
        parts.push_back(FindTestPart(kRecycledKey));
    return parts;
}

std::vector<std::string> KeysShown(bool railway, bool recycled)
{
    std::vector<std::string> keys;
    for (const TestPartInfo* part : PartsShown(railway, recycled))
        keys.emplace_back(part->key);
    return keys;
}

} // namespace

const std::vector<std::string>& CTestPartStates::Keys(bool railway, bool recycled)
{
    // Built once on the first call, so the returned references stay valid. The order must match
    // the index below: 0 ordinary, 1 railway, 2 railway with recycled composition.
    static const std::vector<std::string> lists[3] = {KeysShown(false, false), KeysShown(true, false),
                                                      KeysShown(true, true)};
    return lists[railway ? (recycled ? 2 : 1) : 0];
}

bool CTestPartStates::ShowsRecycledComposition(const CVersuch& record)
{
    return record.IsRailwayMaterial() && record.IsRailwayGrainMaterial()
        && StateOf(record.GetTestList(), kRecycledKey) != kMissing;
}

const std::vector<std::string>& CTestPartStates::KeysOf(const CVersuch& record)
{
    return Keys(record.IsRailwayMaterial(), ShowsRecycledComposition(record));
}

int CTestPartStates::StateOf(const std::string& testList, const std::string& key)
{
    if (testList.find(key) == std::string::npos)
        return kMissing;
    // The digit must directly follow the key and a colon: "[VA_RCZUS:7]" gives 7, while
    // "[VA_RCZUS:5]" falls through to kOther.
    for (const char status : {'0', '1', '7', '8', '9'}) {
        if (testList.find(key + ":" + status) != std::string::npos)
            return status - '0';
    }
    // Drawn as what it is, an unknown state, never as a neighbour's state.
    return kOther;
}

COLORREF CTestPartStates::StripColour(int state)
{
    // COLORREF holds blue, green, red from the high byte down, so 0x0080FF is orange and 0x0000FF
    // is red.
    switch (state) {
    case kMissing:
        return 0xBFBFBF;
    case 0:
        return 0xFFFFFF;
    case 7:
        return 0x0080FF;
    case 8:
        return 0x00BF00;
    case 9:
        return 0x0000FF;
    // State 1 and kOther are both drawn black.
    default:
        return 0x000000;
    }
}

std::vector<std::string> CTestPartStates::ListItems(bool railway, bool recycled)
{
    // Built anew on each call, unlike the keys, because the names depend on the current language.
    std::vector<std::string> items;
    for (const TestPartInfo* part : PartsShown(railway, recycled))
        items.push_back(std::string(part->key) + "|" + TestPartName(*part));
    return items;
}
