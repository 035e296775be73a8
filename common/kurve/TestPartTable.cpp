/*
 * Holds the fixed table of test parts and answers lookups by key, by list row and by record field.
 * Every function works on the same constant rows, so the pointers handed out stay valid for the
 * whole program and can be compared for identity.
 */
#include "common/kurve/TestPartTable.h"

#include "common/Translate.h"
#include "common/kurve/TestRecordFields.h"

namespace {

// Row numbers must be unique and without gaps within each list: a repeated one would replace a
// part in TestPartsShown, a gap would leave a nullptr there. kTestPartCount must match too, as a
// row left without values has a null key, which FindTestPart cannot compare.
constexpr std::array<TestPartInfo, kTestPartCount> kTable = {{
    {"VA_GRUND", Fld::Basic, 5001, "Grunddaten", false, 0, 0},
    {"VA_SIEBL", Fld::GradingResults, 5002, "Sieblinie", false, 1, 1},
    {"VA_KORNF", Fld::ParticleShape, 5003, "Kornform", false, 2, -1},
    {"VA_PLATT", Fld::Flakiness, 5004, "Plattigkeit", false, 3, -1},
    {"VA_ORGAN", Fld::Organic, 5005, "Stoffe org. Urspr.", false, 4, -1},
    {"VA_BRUCH", Fld::Crushed, 5006, "Bruchflächigkeit", false, 5, -1},
    {"VA_PETRO", Fld::Petro, 5007, "Petrographie", false, 6, -1},
    {"VA_RCZUS", Fld::RecycledMix, 5008, "stoffl. Zusammens.", false, 7, -1},
    {"VA_WASSERG", Fld::Water, 5009, "Wassergehalt", false, 8, -1},
    {"VA_SANDEQ", Fld::SandEquivalent, 7502, "Sandäquivalent", false, 9, -1},
    {"VA_FLIESSK", Fld::FlowOrCrystal, 5010, "Fließkoeffizient", false, 10, -1},
    {"VA_ALKALI", Fld::Alkali, 5011, "Alkali", false, 11, -1},
    {"VA_ROHDI", Fld::Armourstone, 5012, "Rohdichte", false, 12, -1},
    {"VA_WBS", Fld::Armourstone, 5013, "Wasserbausteine", false, 13, -1},
    {"VA_100MM", Fld::Over100mm, 5014, "Länge > 100 mm", false, 14, -1},
    {"VA_GS_KORNFORM", Fld::ParticleShape, 5003, "Kornform", true, -1, 2},
    {"VA_GS_UMWELT", Fld::Environment, 5018, "Umweltverträglichkeit", true, -1, 8},
    {"VA_GS_WASSER", Fld::Water, 5015, "Wasseraufnahme", true, -1, 4},
    {"VA_GS_KRISTALL", Fld::FlowOrCrystal, 5016, "Kristallisation", true, -1, 5},
    {"VA_GS_PLATTIGKEIT", Fld::Flakiness, 5004, "Plattigkeit", true, -1, 3},
    {"VA_GS_LAENGER100", Fld::Over100mm, 5014, "Länge > 100 mm", true, -1, 6},
    {"VA_GS_REINHEIT", Fld::BallastPurity, 5017, "Reinheit", true, -1, 7},
}};

} // namespace

const std::array<TestPartInfo, kTestPartCount>& TestParts()
{
    return kTable;
}

const TestPartInfo* FindTestPart(std::string_view key)
{
    for (const TestPartInfo& part : kTable) {
        if (key == part.key)
            return &part;
    }
    return nullptr;
}

std::vector<const TestPartInfo*> TestPartsShown(bool railway)
{
    std::vector<const TestPartInfo*> shown;
    for (const TestPartInfo& part : kTable) {
        const int row = railway ? part.railwayRow : part.normalRow;
        if (row < 0)
            continue;
        // The table is not in railway order, so the list grows as needed: row 8 (VA_GS_UMWELT)
        // comes right after row 2 and leaves rows 3 to 7 null until later entries fill them.
        if (shown.size() <= static_cast<std::size_t>(row))
            shown.resize(static_cast<std::size_t>(row) + 1, nullptr);
        shown[static_cast<std::size_t>(row)] = &part;
    }
    return shown;
}

const TestPartInfo* RailwayVariant(const TestPartInfo& part)
{
    if (part.railwayRow >= 0)
        return &part;
    // The record field links the two: VA_PLATT and VA_GS_PLATTIGKEIT share Fld::Flakiness. No two
    // railway parts share a field, so the first hit is the only one.
    for (const TestPartInfo& other : kTable) {
        if (other.railway && other.field == part.field)
            return &other;
    }
    return nullptr;
}

// Railway parts count as secondary as well, since none of them uses these two fields.
bool IsSecondaryTest(const TestPartInfo& part)
{
    return part.field != Fld::Basic && part.field != Fld::GradingResults;
}

std::string TestPartName(const TestPartInfo& part)
{
    return TranslatedText(part.textId, part.german);
}
