// The test-part list of a record (field 29 part 0) and the report pages it selects.
#include "common/kurve/TestPartTable.h"
#include "trelmo/records/ReportPages.h"
#include "trelmo/records/Versuch.h"

#include <algorithm>

namespace {

constexpr std::size_t npos = std::string::npos;

// End of an entry's status: its closing "]", or the start of the next entry when a damaged
// list lacks the "]" (then the entry is closed again rather than merged with the next one).
std::size_t StatusEnd(const std::string& list, std::size_t from)
{
    const std::size_t end = list.find_first_of("[]", from);
    return end == npos ? list.size() : end;
}

} // namespace

bool CVersuch::HasTestPart(const std::string& key) const
{
    if (key == "VA_GRUND")
        return true;
    // A material copy lost to damage and not entered since: the test list still names the parts
    // the copy had, and their measured values are in the record.
    if (MaterialCopyLost() && (key == "VA_SIEBL" || FindTestPart(key)))
        return GetTestList().find("[" + key + ":") != npos;
    if (key == "VA_SIEBL")
        return !GetFieldGroupPart(25, 1, 2).empty();
    if (FindTestPart(key))
        return GetSecondaryTests().find(key) != npos;
    if (key == "VA_REINH")
        return GetFieldPart(1, 2) == "3";
    if (key == "VA_KRIST")
        return IsGleisschotterNeu();
    if (key == "VA_UMWEL")
        return IsGleisschotterRC();
    return false;
}

void CVersuch::InitTestList()
{
    std::string list;
    for (const TestPartInfo& part : TestParts()) {
        if (HasTestPart(part.key))
            list += std::string("[") + part.key + ":0]";
    }
    SetTestList(list);
}

void CVersuch::SetTestStatus(const std::string& key, const std::string& status)
{
    std::string list = GetTestList();
    const std::string needle = "[" + key + ":";
    const std::string entry = key + ":" + status;

    const std::size_t p = list.find(needle);
    if (p == npos) {
        list += "[" + entry + "]";
        SetTestList(list);
        return;
    }

    // The rest starts at the old entry's "]"; a status is one character, but the whole old
    // status up to the "]" is replaced, so that a damaged entry cannot leave characters behind.
    const std::size_t statusEnd = StatusEnd(list, p + needle.size());
    std::string rest = list.substr(statusEnd);
    if (rest.empty() || rest[0] != ']')
        rest.insert(0, "]");

    // Later entries of the same key (older files) are dropped; removing one may join two
    // pieces into another, so search from the start until none is left.
    for (std::size_t q = rest.find(needle); q != npos; q = rest.find(needle)) {
        const std::size_t end = StatusEnd(rest, q + needle.size());
        rest.erase(q, (end < rest.size() && rest[end] == ']') ? end - q + 1 : end - q);
    }

    SetTestList(list.substr(0, p + 1) + entry + rest);
}

void CVersuch::SetTestResult(const std::string& key, const std::string& status)
{
    SetTestStatus(key, status);
    SetFieldPart(1, 6, FormatTodayYmd());
}

bool CVersuch::IsTestPartDone(const std::string& key) const
{
    const std::string list = GetTestList();
    return list.find("[" + key + ":") != npos && list.find("[" + key + ":0]") == npos;
}

bool CVersuch::IsReportPageUsed(const std::string& page) const
{
    const bool ballast = IsGleisschotter();
    if (page == "SEITE_X" || page == "SEITE_Y")
        return ballast;
    if (ballast)
        return false;
    if (page == "SEITE_A")
        return IsTestPartDone("VA_SIEBL");
    if (page == "SEITE_B")
        return IsTestPartDone("VA_PETRO");
    // The sand equivalent has no page of its own: it opens page C too, or it reaches no report.
    if (page == "SEITE_C")
        return IsTestPartDone("VA_BRUCH") || IsTestPartDone("VA_RCZUS") || IsTestPartDone("VA_SANDEQ")
            || IsTestPartDone("VA_100MM");
    if (page == "SEITE_D")
        return IsTestPartDone("VA_ALKALI");
    if (page == "SEITE_E" || page == "SEITE_F")
        return GetTestList().find("[VA_WBS:") != npos;
    return false;
}

int CVersuch::CountReportPages() const
{
    return static_cast<int>(std::count_if(kReportPages.begin(), kReportPages.end(),
                                          [this](const char* page) { return IsReportPageUsed(page); }));
}
