/*
 * Checks an editor that stores a colour and a comparison with a reference solution, and builds a
 * sentence and a conclusion from them. Load takes colour and comparison from the record,
 * Recalculate and Accept prepare the result, and Store writes the field, a copy of the colour for
 * the statistics and the status. The status is 1 for either comparison, as the conclusion is text
 * and not a limit check. Unusable stored comparisons fall back to lighter.
 */
#include "trelmo/editors/OrganUrsprungSDMModel.h"

#include "EditorRecords.h"

#include <gtest/gtest.h>

namespace {

CVersuch OrganRecord(const std::string& stored)
{
    CVersuch record = RecordWithMaterial("[VA_ORGAN|]");
    record.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_ORGAN:0]");
    // An empty argument leaves the field unset, which is how the tests get a record whose test was
    // never stored.
    if (!stored.empty())
        record.SetFieldRaw(Fld::Organic, stored);
    return record;
}

} // namespace

TEST(OrganUrsprungSDMModelTest, ChoicesGiveTheStoredSentenceAndConclusion)
{
    struct Case
    {
        const char* name;
        const char* colour;
        int comparison;
        // The parts are colour, comparison index, sentence, conclusion and a closing 1. Index 0 is
        // lighter and 1 darker, and the conclusion depends on the index alone. A bar typed into
        // the colour becomes #, because it would otherwise split the colour and shift the parts
        // after it.
        const char* field;
    } cases[] = {
        {"new test, OK at once", "", OrganUrsprungSDMModel::Lighter,
         "|0|Farbe: ; heller als Farbbezugslösung|Frei von organischen Stoffen/nur unbedenkliche Mengen.|1"},
        {"darker with a list colour", "rötlich bis schwarz", OrganUrsprungSDMModel::Darker,
         "rötlich bis schwarz|1|Farbe: rötlich bis schwarz; dunkler als Farbbezugslösung|"
         "Weitere Beurteilung über Mörtelverfahren nötig.|1"},
        {"free colour as typed", "hellbraun, trüb", OrganUrsprungSDMModel::Lighter,
         "hellbraun, trüb|0|Farbe: hellbraun, trüb; heller als Farbbezugslösung|"
         "Frei von organischen Stoffen/nur unbedenkliche Mengen.|1"},
        {"separators typed into the colour", "gelb|braun", OrganUrsprungSDMModel::Lighter,
         "gelb#braun|0|Farbe: gelb#braun; heller als Farbbezugslösung|"
         "Frei von organischen Stoffen/nur unbedenkliche Mengen.|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVersuch record = OrganRecord("");
        OrganUrsprungSDMModel model;
        model.Load(record);
        EXPECT_EQ(model.Comparison, OrganUrsprungSDMModel::Lighter) << "a new test opens lighter";
        model.Colour = c.colour;
        model.Comparison = c.comparison;
        model.Recalculate();
        model.Accept();
        EXPECT_EQ(model.Status, "1");
        model.Store(record);
        EXPECT_EQ(record.GetField(Fld::Organic), c.field);
        // The statistics value must equal the colour as stored, so gelb|braun arrives there as
        // gelb#braun too.
        EXPECT_EQ(record.GetFieldPart(Fld::StatValues, Stat::Organic), record.GetFieldPart(Fld::Organic, 0));
        EXPECT_NE(record.GetTestList().find("[VA_ORGAN:1]"), std::string::npos);
    }
}

TEST(OrganUrsprungSDMModelTest, StoredStringsReopen)
{
    // Only 0 and 1 are valid indexes. An empty part, text, -1 and 7 must all open as lighter, and
    // the colour must load regardless.
    struct Case
    {
        const char* name;
        const char* stored;
        const char* colour;
        int comparison;
    } cases[] = {
        {"darker", "rötlich bis schwarz|1|Farbe: rötlich bis schwarz; dunkler als Farbbezugslösung|x|1",
         "rötlich bis schwarz", OrganUrsprungSDMModel::Darker},
        {"empty index", "gelb||Farbe: gelb; heller als Farbbezugslösung|x|1", "gelb", OrganUrsprungSDMModel::Lighter},
        {"text as index", "gelb|abc|", "gelb", OrganUrsprungSDMModel::Lighter},
        {"foreign index", "gelb|-1|", "gelb", OrganUrsprungSDMModel::Lighter},
        {"index out of range", "gelb|7|", "gelb", OrganUrsprungSDMModel::Lighter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CVersuch record = OrganRecord(c.stored);
        OrganUrsprungSDMModel model;
        model.Load(record);
        EXPECT_EQ(model.Colour, c.colour);
        EXPECT_EQ(model.Comparison, c.comparison);
    }
    // A stored test written by this editor comes back byte for byte.
    const std::string stored = "farblos bis gelb|1|Farbe: farblos bis gelb; dunkler als Farbbezugslösung|"
                               "Weitere Beurteilung über Mörtelverfahren nötig.|1";
    CVersuch record = OrganRecord(stored);
    OrganUrsprungSDMModel model;
    model.Load(record);
    model.Recalculate();
    model.Accept();
    model.Store(record);
    EXPECT_EQ(record.GetField(Fld::Organic), stored);
}
