/*
 * Checks the fixed table of test parts: which parts are shown for railway ballast and for ordinary
 * material, how a key leads to its entry, and which railway part corresponds to an ordinary one.
 * The functions hand out pointers to entries, and a null pointer means that there is none.
 */
#include "common/kurve/TestPartTable.h"
#include "common/kurve/TestRecordFields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A null entry becomes "(gap)", so a hole in a list shows up as a readable difference and not as a
// crash.
std::vector<std::string> Keys(const std::vector<const TestPartInfo*>& parts)
{
    std::vector<std::string> keys;
    for (const TestPartInfo* part : parts)
        keys.push_back(part ? part->key : "(gap)");
    return keys;
}

} // namespace

TEST(TestPartTable, ListsInTheirDisplayOrder)
{
    const std::vector<std::string> railway = {"VA_GRUND",          "VA_SIEBL",       "VA_GS_KORNFORM",
                                              "VA_GS_PLATTIGKEIT", "VA_GS_WASSER",   "VA_GS_KRISTALL",
                                              "VA_GS_LAENGER100",  "VA_GS_REINHEIT", "VA_GS_UMWELT"};
    EXPECT_EQ(Keys(TestPartsShown(true)), railway);

    // The ordinary list is the first fifteen of the fixed order; every part is shown somewhere.
    const std::vector<std::string> normal = Keys(TestPartsShown(false));
    // The loop below compares by position with the whole table, so the length must be right before
    // it runs.
    ASSERT_EQ(normal.size(), 15u);
    // A set counts a part that is on both lists once, so its final size matches the table only if
    // no part is left out of both.
    std::set<std::string> seen(railway.begin(), railway.end());
    for (std::size_t i = 0; i < normal.size(); ++i) {
        EXPECT_EQ(normal[i], TestParts()[i].key);
        seen.insert(normal[i]);
    }
    EXPECT_EQ(seen.size(), kTestPartCount);
    // The railway flag must agree with the key prefix "VA_GS_", for which rfind from position 0 is
    // a test of the start. VA_GRUND is on the railway list, yet its flag is false.
    for (const TestPartInfo& part : TestParts())
        EXPECT_EQ(part.railway, std::string(part.key).rfind("VA_GS_", 0) == 0) << part.key;
}

TEST(TestPartTable, LookupFieldsNamesAndRailwayVariants)
{
    struct Case
    {
        const char* key;
        int field;
        int textId;
        const char* german;
        // VA_GRUND and the railway parts are their own variant. VA_WASSERG leads to VA_GS_WASSER,
        // which shares its field but has another name and text id.
        const char* variant; // nullptr: none
    };
    const Case cases[] = {
        {"VA_GRUND", Fld::Basic, 5001, "Grunddaten", "VA_GRUND"},
        {"VA_SIEBL", Fld::GradingResults, 5002, "Sieblinie", "VA_SIEBL"},
        {"VA_KORNF", Fld::ParticleShape, 5003, "Kornform", "VA_GS_KORNFORM"},
        {"VA_PLATT", Fld::Flakiness, 5004, "Plattigkeit", "VA_GS_PLATTIGKEIT"},
        {"VA_WASSERG", Fld::Water, 5009, "Wassergehalt", "VA_GS_WASSER"},
        {"VA_FLIESSK", Fld::FlowOrCrystal, 5010, "Fließkoeffizient", "VA_GS_KRISTALL"},
        {"VA_100MM", Fld::Over100mm, 5014, "Länge > 100 mm", "VA_GS_LAENGER100"},
        {"VA_SANDEQ", Fld::SandEquivalent, 7502, "Sandäquivalent", nullptr},
        {"VA_ROHDI", Fld::Armourstone, 5012, "Rohdichte", nullptr},
        {"VA_ALKALI", Fld::Alkali, 5011, "Alkali", nullptr},
        {"VA_GS_WASSER", Fld::Water, 5015, "Wasseraufnahme", "VA_GS_WASSER"},
        {"VA_GS_REINHEIT", Fld::BallastPurity, 5017, "Reinheit", "VA_GS_REINHEIT"},
        {"VA_GS_UMWELT", Fld::Environment, 5018, "Umweltverträglichkeit", "VA_GS_UMWELT"},
    };
    for (const Case& c : cases) {
        const TestPartInfo* part = FindTestPart(c.key);
        ASSERT_NE(part, nullptr) << c.key;
        EXPECT_EQ(part->field, c.field) << c.key;
        EXPECT_EQ(part->textId, c.textId) << c.key;
        EXPECT_EQ(TestPartName(*part), c.german) << c.key;
        const TestPartInfo* variant = RailwayVariant(*part);
        // Both sides are turned into text, so a missing variant compares as "none" and keys are
        // compared by content and not by address.
        EXPECT_EQ(variant ? variant->key : "none", std::string(c.variant ? c.variant : "none")) << c.key;
    }
    // Exact keys only: no prefix, no case folding, no older key.
    for (const char* key : {"VA_KORN", "va_kornf", "VA_KORNF ", "VA_REINH", "VA_UWERT", ""})
        EXPECT_EQ(FindTestPart(key), nullptr) << key;
}
