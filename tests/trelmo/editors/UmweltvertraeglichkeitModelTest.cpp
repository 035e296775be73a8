/*
 * Checks the environmental compatibility test, which consists of four list choices and two free
 * texts and computes nothing. Accept derives the status from the choices, and ValueString writes
 * choices and texts as one separated string.
 */
#include "trelmo/editors/UmweltvertraeglichkeitModel.h"

#include "EditorRecords.h"

#include <gtest/gtest.h>

TEST(UmweltvertraeglichkeitModelTest, ChoicesAndVerdict)
{
    struct Case
    {
        const char* name;
        // Only the last choice decides the status: 0 gives "8", anything else "9". The first three
        // are stored without affecting it. -1 stands for no selection and is written as 1, so a
        // verdict left open counts as not conforming.
        int choices[4];
        const char* ph;
        const char* conductivity;
        // The texts are stored as typed, with the decimal comma kept. Only "|" and "~" become "#",
        // since a typed "|" would shift the parts behind it.
        const char* value;
        const char* status;
    } cases[] = {
        {"new test, OK at once", {0, 0, 0, 0}, "", "", "0|0|0|0||||", "8"},
        {"verdict nicht", {0, 0, 0, 1}, "7,4", "320", "0|0|0|1|||7,4|320", "9"},
        {"verdict list without a choice", {0, 0, 0, -1}, "", "", "0|0|0|1||||", "9"},
        {"keine colour only", {1, 0, 0, 0}, "8.1", "", "1|0|0|0|||8.1|", "8"},
        {"all second entries but conforming", {1, 1, 1, 0}, "", "", "1|1|1|0||||", "8"},
        {"typed separators", {0, 0, 0, 0}, "7|4", "1~2", "0|0|0|0|||7#4|1#2", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UmweltvertraeglichkeitModel model;
        for (int i = 0; i < 4; ++i)
            model.Choices[i] = c.choices[i];
        model.Ph = c.ph;
        model.Conductivity = c.conductivity;
        model.Accept();
        EXPECT_EQ(model.ValueString(), c.value);
        EXPECT_EQ(model.Status, c.status);
    }
}

TEST(UmweltvertraeglichkeitModelTest, StoredStringRoundTrips)
{
    struct Case
    {
        const char* stored;
        int choices[4];
        const char* written;
    } cases[] = {
        {"", {0, 0, 0, 0}, "0|0|0|0||||"},
        {"1|0|1|1|||7,4|320", {1, 0, 1, 1}, "1|0|1|1|||7,4|320"},
        {"7|0|0|0||||", {-1, 0, 0, 0}, "1|0|0|0||||"}, // no entry 7: the list shows none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CVersuch record = RecordWithMaterial("");
        record.SetFieldRaw(Fld::Environment, c.stored);
        UmweltvertraeglichkeitModel model;
        // An entry number the list does not have loads as -1, so the 7 does not come back: it is
        // written as 1.
        model.Load(record);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(model.Choices[i], c.choices[i]) << i;
        model.Accept();
        model.Store(record);
        EXPECT_EQ(std::string(record.GetField(Fld::Environment)), c.written);
    }
}
