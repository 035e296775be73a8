/*
 * Exercises three shell helpers: settings kept in an ini file, the folder derived from a chosen
 * store path, and a record edited as text. The first two tests write real files into a
 * ShellTestFolder, while the last stays in memory. Each test builds its own data, so their order
 * does not matter.
 */
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/DataFolderChoice.h"
#include "trelmo/shell/NewTestSettings.h"
#include "trelmo/shell/RawRecordText.h"
#include "ShellRecords.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

TEST(NewTestSettings, DefaultsAndRoundTrip)
{
    ShellTestFolder folder;
    const auto file = folder / "qalo.ini";
    NewTestSettings settings;
    // Nothing has been saved here yet, so these are the defaults; only CrushedMode starts at 1.
    settings.Load(file);
    EXPECT_EQ(settings.CurveKind, 0);
    EXPECT_EQ(settings.DryWet, 0);
    EXPECT_EQ(settings.RunningTotals, 0);
    EXPECT_EQ(settings.CrushedMode, 1);
    // Every value differs from its default, so a field lost in Save or Load shows up below.
    settings = NewTestSettings{1, 1, 1, 0};
    ASSERT_TRUE(settings.Save(file));
    NewTestSettings again;
    again.Load(file);
    EXPECT_EQ(again.CurveKind, 1);
    EXPECT_EQ(again.DryWet, 1);
    EXPECT_EQ(again.RunningTotals, 1);
    EXPECT_EQ(again.CrushedMode, 0);
    std::string error;
    EXPECT_FALSE(settings.Save(folder / "no" / "qalo.ini", &error));
    EXPECT_FALSE(error.empty());
}

TEST(DataFolderChoice, TheChosenStoreNamesANewFolderOnlyWhenItIsOne)
{
    // An empty folder means no change: the store lies in the current folder or directly in a root.
    struct Case
    {
        const char* chosen;
        const char* current;
        const char* folder;
    } const cases[] = {
        {"/srv/labor/data.db", "/srv/labor", ""}, // the same folder
        {"/data.db", "/srv/labor", ""},           // a root
        {"C:\\data.db", "D:\\Labor", ""},
        {"D:\\Labor\\data.db", "D:\\Labor", ""},
        {"E:\\Werk2\\data.db", "D:\\Labor", "E:\\Werk2"},
        {"/srv/ab/data.db", "/srv/labor", "/srv/ab"}, // short folders are folders too
        {"/srv/werk2/data.db", "/srv/labor", "/srv/werk2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolderChoice::FolderOfChosenStore(c.chosen, c.current), c.folder) << c.chosen;

    ShellTestFolder folder;
    ASSERT_TRUE(DataFolderChoice::WritePointerFile(folder.Path(), "/srv/wärk2"));
    std::ifstream in(folder / "datapfad.dat", std::ios::binary);
    // The umlaut must arrive as the single byte E4, and binary reading keeps the CR LF visible on
    // every platform.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "/srv/w\xE4rk2\r\n");
    EXPECT_FALSE(DataFolderChoice::WritePointerFile(folder / "missing", "/srv/x"));
}

TEST(RawRecordText, EditsFieldsOneLineEachAndRefusesAShiftedText)
{
    CVersuch record = shell_records::MakeFull("12-3-0001");
    const std::string text = RawRecordText::Join(record);
    // The last field ends with a line break too, hence FieldCount and not one less.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), CVersuch::FieldCount);

    std::string edited = text;
    // Including the line end replaces one whole line, so the line count Apply depends on stays the
    // same.
    const std::string oldLine = std::string(record.GetField(Fld::Basic)) + "\r\n";
    edited.replace(edited.find(oldLine), oldLine.size(), "12-3-0002|||\r\n");
    CVersuch changed = record;
    ASSERT_TRUE(RawRecordText::Apply(edited, changed));
    EXPECT_EQ(changed.GetField(Fld::Basic), "12-3-0002|||");
    EXPECT_EQ(changed.GetField(Fld::MaterialRecord), record.GetField(Fld::MaterialRecord));

    // One line fewer or more would move every later field: the record stays as it is.
    for (const std::string& bad : {text.substr(text.find('\n') + 1), "extra\r\n" + text}) {
        // A fresh copy for each text lets the Join comparison reveal even a partly applied edit.
        CVersuch untouched = record;
        EXPECT_FALSE(RawRecordText::Apply(bad, untouched));
        EXPECT_EQ(RawRecordText::Join(untouched), text);
    }
}
