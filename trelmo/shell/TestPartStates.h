#pragma once

#include "common/platform/DrawTypes.h"

#include <string>
#include <vector>

class CVersuch;

// The test parts of a record as the main view shows them: the keys of the record list's
// status strip and of the test-part list beside it, and the state of a key in a record's
// test-part list.
class CTestPartStates
{
public:
    // No entry for the key in the list.
    static constexpr int kMissing = -1;
    // An entry whose status is none of 0, 1, 7, 8, 9.
    static constexpr int kOther = 2;

    // The keys in display order: 15 for ordinary aggregates, 9 for railway ballast, and the
    // recycled composition after those 9 where `recycled` says so.
    static const std::vector<std::string>& Keys(bool railway, bool recycled = false);

    // A railway grain class whose test-part list holds the recycled composition: the railway
    // list has no row for it otherwise, and the test could not be entered at all.
    static bool ShowsRecycledComposition(const CVersuch& record);

    // The keys of the list that fits the record.
    static const std::vector<std::string>& KeysOf(const CVersuch& record);

    // The state of key in a test-part list ("[KEY:S]..."): kMissing without an entry, else
    // 0, 1, 7, 8 or 9, or kOther for any other status character.
    static int StateOf(const std::string& testList, const std::string& key);

    // The colour of a bar of the record list's status strip (COLORREF); state 0 is drawn as a
    // black frame around white.
    static COLORREF StripColour(int state);

    // The items of the test-part list, "key|name" with the names in the current language.
    static std::vector<std::string> ListItems(bool railway, bool recycled = false);
};
