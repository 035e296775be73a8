#include "trelmo/records/GranoFieldSet.h"

#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/records/VersuchTextParts.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

using versuch_text::Part;

struct Parts
{
    int field;
    int first;
    int last;
};

// The parts that the pages of the sieve analysis write, whether they compute, clear or keep them.
constexpr Parts kEdited[] = {
    // The grading: set-up, passings, sieves, masses, percentages, sums, loss, the characteristic
    // values to print and their note, and the parts between that the page only ever clears.
    {Fld::GradingResults, 0, 33},
    // The evaluated requirement rows of the values page, and the second list it empties.
    {Fld::ShapeSettings, 0, 1},
    // Masses, sample mass, dry or washed, curve kind (part 4, running totals, is only read).
    {Fld::SievingOptions, 0, 3},
    // Print keys, passing decimals, washed masses M1 and M2, loss, fines.
    {Fld::SievingOptions, 5, 10},
    // Grading number and sieving method.
    {Fld::SievingOptions, 12, 13},
    // Passings and failing sieves for the statistics.
    {Fld::StatValues, Stat::Grading0, Stat::Grading1},
    // Mass after sieving; the older print choices of two characteristic values, emptied.
    {Fld::MaterialTexts, Marks::SieveMass, Marks::SieveMass},
    {Fld::MaterialTexts, 5, 6},
    // Railway-ballast notes: sieve tolerance applied, undersize share.
    {Fld::MaterialTexts, Marks::BallastTolerance, Marks::Undersize},
    // Alkali fractions, railway-ballast class masses, the special entries and their method.
    {Fld::SievingResults, 0, 6},
};

constexpr const char* kTestPart = "VA_SIEBL";

int PartCount(std::string_view text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '|')) + 1;
}

bool EditsSomePart(int field)
{
    return std::any_of(std::begin(kEdited), std::end(kEdited), [field](const Parts& p) { return p.field == field; });
}

// The field with the edited parts from the hand-back and the others as the record has them.
std::string Merged(int field, std::string_view kept, std::string_view taken)
{
    const int count = std::max(PartCount(kept), PartCount(taken));
    std::string merged;
    for (int p = 0; p < count; ++p) {
        if (p > 0)
            merged += '|';
        merged += Part(GranoFieldSet::Edits(field, p) ? taken : kept, '|', p);
    }
    return merged;
}

// The status of the grading in a test-part list (up to the entry's "]"); none without an entry.
std::optional<std::string> GradingStatus(const std::string& list)
{
    const std::string needle = std::string("[") + kTestPart + ":";
    const std::size_t at = list.find(needle);
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t from = at + needle.size();
    const std::size_t end = list.find(']', from);
    return list.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

} // namespace

bool GranoFieldSet::Edits(int field, int part)
{
    return std::any_of(std::begin(kEdited), std::end(kEdited),
                       [field, part](const Parts& p) { return p.field == field && part >= p.first && part <= p.last; });
}

void GranoFieldSet::Take(const std::vector<std::string>& handBack, CVersuch& record, const std::string& day)
{
    Bring(handBack, record);
    // A stamp already there leaves the field as it is (a short basic-data field unpadded).
    if (record.FieldPartView(Fld::Basic, Basic::LastAccess) != day)
        record.SetFieldPart(Fld::Basic, Basic::LastAccess, day);
}

void GranoFieldSet::Bring(const std::vector<std::string>& handBack, CVersuch& record)
{
    for (int field = 0; field < static_cast<int>(handBack.size()); ++field) {
        if (!EditsSomePart(field))
            continue;
        const std::string merged = Merged(field, record.GetField(field), handBack[static_cast<std::size_t>(field)]);
        if (merged != record.GetField(field))
            record.SetFieldRaw(field, merged);
    }
    if (static_cast<int>(handBack.size()) <= Fld::TestParts)
        return;
    CVersuch graded;
    graded.SetFieldRaw(Fld::TestParts, handBack[Fld::TestParts]);
    const std::optional<std::string> status = GradingStatus(graded.GetTestList());
    if (status && GradingStatus(record.GetTestList()) != status)
        record.SetTestStatus(kTestPart, *status);
}

bool GranoFieldSet::Holds(const CVersuch& record, const std::vector<std::string>& handBack)
{
    CVersuch taken = record;
    Bring(handBack, taken);
    for (int field = 0; field < CVersuch::FieldCount; ++field) {
        if (taken.GetField(field) != record.GetField(field))
            return false;
    }
    return true;
}
