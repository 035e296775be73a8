#include "trelmo/shell/TestPartStates.h"

#include "common/kurve/TestPartTable.h"

namespace {

std::vector<std::string> KeysShown(bool railway)
{
    std::vector<std::string> keys;
    for (const TestPartInfo* part : TestPartsShown(railway))
        keys.emplace_back(part->key);
    return keys;
}

} // namespace

const std::vector<std::string>& CTestPartStates::Keys(bool railway)
{
    static const std::vector<std::string> lists[2] = {KeysShown(false), KeysShown(true)};
    return lists[railway ? 1 : 0];
}

int CTestPartStates::StateOf(const std::string& testList, const std::string& key)
{
    if (testList.find(key) == std::string::npos)
        return kMissing;
    for (const char status : {'0', '1', '7', '8', '9'}) {
        if (testList.find(key + ":" + status) != std::string::npos)
            return status - '0';
    }
    // Drawn as what it is, an unknown state, never as a neighbour's state.
    return kOther;
}

COLORREF CTestPartStates::StripColour(int state)
{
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
    default:
        return 0x000000;
    }
}

std::vector<std::string> CTestPartStates::ListItems(bool railway)
{
    std::vector<std::string> items;
    for (const TestPartInfo* part : TestPartsShown(railway))
        items.push_back(std::string(part->key) + "|" + TestPartName(*part));
    return items;
}
