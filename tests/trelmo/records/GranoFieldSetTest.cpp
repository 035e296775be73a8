// What a hand-back of the sieve analysis brings into its record: the parts its pages write and
// the grading's status, and the stamp of its taking; nothing else.
#include "trelmo/records/GranoFieldSet.h"

#include "trelmo/records/RecordFields.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/records/Versuch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kParts = 48; // more parts than any field the sieve analysis writes has

std::string FieldOf(const std::string& who, int field)
{
    std::string text;
    for (int p = 0; p < kParts; ++p)
        text += (p ? "|" : "") + who + std::to_string(field) + "." + std::to_string(p);
    return text;
}

} // namespace

// Every part of every field of a hand-back differs from the record: only what the sieve
// analysis edits is taken (which parts its pages write is checked against them, beside the
// pages), and the taking stamps the last access; every other part (field 1's basic data, the
// list texts of field 30, the other test parts' data and statuses) stays the main program's.
TEST(GranoFieldSet, AHandBackBringsOnlyWhatTheSieveAnalysisEditsAndTheStamp)
{
    CVersuch record;
    std::vector<std::string> handBack;
    for (int f = 0; f < SiebTransferFile::HandBackFields; ++f) {
        record.SetFieldRaw(f, FieldOf("m", f));
        handBack.push_back(FieldOf("g", f));
    }
    record.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_SIEBL:0][VA_PLATT:8]|m29.1");
    handBack[Fld::TestParts] = "[VA_GRUND:0][VA_PLATT:0][VA_SIEBL:9][VA_WASSERG:1]|g29.1";
    record.SetFieldRaw(Fld::SandEquivalent, "m31");

    GranoFieldSet::Take(handBack, record, "20261214");

    for (int f = 0; f < SiebTransferFile::HandBackFields; ++f) {
        if (f == Fld::TestParts)
            continue;
        for (int p = 0; p < kParts; ++p) {
            const std::string expected = f == Fld::Basic && p == Basic::LastAccess
                ? "20261214"
                : (GranoFieldSet::Edits(f, p) ? "g" : "m") + std::to_string(f) + "." + std::to_string(p);
            EXPECT_EQ(record.GetFieldPart(f, p), expected) << "field " << f << " part " << p;
        }
    }
    EXPECT_EQ(record.GetField(Fld::TestParts), "[VA_GRUND:1][VA_SIEBL:9][VA_PLATT:8]|m29.1");
    EXPECT_EQ(record.GetField(Fld::SandEquivalent), "m31");
    EXPECT_TRUE(GranoFieldSet::Holds(record, handBack));
}

// A record the main program left as it handed it over becomes the hand-back byte for byte (but
// for the stamp of the taking), also where the sieve analysis added parts to a shorter field, and holds it then; a change
// of an edited part makes it lack the hand-back, a change elsewhere does not.
TEST(GranoFieldSet, AnUnchangedRecordBecomesTheHandBackAndHoldsIt)
{
    CVersuch handedOver;
    handedOver.SetFieldRaw(Fld::Id, "ID-1");
    handedOver.SetFieldRaw(Fld::Basic, "12-3-25009|1||||20250102|20250103");
    handedOver.SetFieldRaw(Fld::GradingResults, "0");
    handedOver.SetFieldRaw(Fld::MaterialTexts, "Kies 0/32;x|TL SoB-StB");
    handedOver.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_SIEBL:0]");
    CVersuch graded = handedOver;
    graded.SetFieldPart(Fld::GradingResults, Grading::CharacteristicNote, "U >= 3");
    graded.SetFieldPart(Fld::SievingOptions, Sieving::Masses, "745.0;100.0");
    graded.SetFieldPart(Fld::MaterialTexts, Marks::Undersize, "1");
    graded.SetFieldPart(Fld::SievingResults, SieveRes::Method, "2");
    graded.SetTestStatus("VA_SIEBL", "8");
    std::vector<std::string> handBack;
    for (int f = 0; f < SiebTransferFile::HandBackFields; ++f)
        handBack.emplace_back(graded.GetField(f));

    CVersuch record = handedOver;
    EXPECT_FALSE(GranoFieldSet::Holds(record, handBack));
    GranoFieldSet::Take(handBack, record, "20261214");
    graded.SetFieldPart(Fld::Basic, Basic::LastAccess, "20261214");
    for (int f = 0; f < CVersuch::FieldCount; ++f)
        EXPECT_EQ(record.GetField(f), graded.GetField(f)) << "field " << f;
    // The stamp is the taking's: a record taken on another day holds the hand-back still.
    EXPECT_TRUE(GranoFieldSet::Holds(record, handBack));
    record.SetFieldPart(Fld::Basic, Basic::LastAccess, "20261215");
    EXPECT_TRUE(GranoFieldSet::Holds(record, handBack));

    CVersuch edited = record;
    edited.SetFieldPart(Fld::Basic, Basic::SamplingPlace, "Halde 9 NACHTRAG");
    edited.SetTestStatus("VA_GRUND", "9");
    EXPECT_TRUE(GranoFieldSet::Holds(edited, handBack));
    edited.SetFieldPart(Fld::SievingOptions, Sieving::Masses, "750.0;100.0");
    EXPECT_FALSE(GranoFieldSet::Holds(edited, handBack));
    CVersuch status = record;
    status.SetTestStatus("VA_SIEBL", "9");
    EXPECT_FALSE(GranoFieldSet::Holds(status, handBack));
}
