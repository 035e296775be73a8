#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One test part: its key in a record's test-part list, the record field of its data, and its
// name (text id and German default) as lists and reports show it.
struct TestPartInfo
{
    const char* key;
    int field; // Fld:: of its data (the grading's first field; armourstone and particle
               // density share field 26)
    int textId;
    const char* german;
    bool railway;   // a railway-ballast test part (VA_GS_...)
    int normalRow;  // row in the list of ordinary aggregates, -1 when not shown there
    int railwayRow; // row in the list of railway ballast, -1 when not shown there
};

inline constexpr std::size_t kTestPartCount = 22;

// The 22 current test parts in their fixed order, the order of a new test-part list.
const std::array<TestPartInfo, kTestPartCount>& TestParts();

// The row of key (exact, case-sensitive); nullptr for any other key, the older keys too.
const TestPartInfo* FindTestPart(std::string_view key);

// The test parts of the list of ordinary aggregates (15) or of railway ballast (9), in the
// order the list shows them.
std::vector<const TestPartInfo*> TestPartsShown(bool railway);

// The railway-ballast test part that takes the place of an ordinary one: the same part for the
// basic data and the grading, the ballast test kept in the same record field for particle
// shape, flakiness, flow coefficient, water content and grains longer than 100 mm; nullptr for
// the others.
const TestPartInfo* RailwayVariant(const TestPartInfo& part);

// A test part that a material definition asks for among its secondary tests: all but the
// basic data and the grading.
bool IsSecondaryTest(const TestPartInfo& part);

// The name in the current language.
std::string TestPartName(const TestPartInfo& part);

// Older keys: still answered by the applicability rule, never put into a new list.
inline constexpr std::array<const char*, 3> kOlderTestPartKeys = {"VA_REINH", "VA_KRIST", "VA_UMWEL"};
