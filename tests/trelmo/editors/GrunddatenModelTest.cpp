/*
 * Checks how a record's basic data are opened, judged and written back by the ordinary editor
 * model and its railway variant. Load fills the model from one pipe-separated field, Accept sets
 * the status from the mandatory answers, and Store writes the parts back. Values left alone must
 * return exactly as they were, even when they are too long for the editor, whereas changed ones
 * are cut and cleared of separators. A separate file carries the values of the last record over to
 * the next one.
 */
#include "trelmo/editors/GrunddatenGSModel.h"
#include "trelmo/editors/GrunddatenModel.h"

#include "EditorRecords.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"
#include "tests/support/TestFolder.h"
#include "trelmo/editors/PartList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Gives each test its own folder for the take-over file. m_dir must stay declared before m_folder,
// because members are initialised in declaration order and the path is taken from it.
class GrunddatenModelTest : public ::testing::Test
{
protected:
    TestFolder m_dir{"basic"};
    const std::filesystem::path m_folder = m_dir.Path();
};

// Field 1 of an ordinary record with every part the editor does not own filled.
const std::string kStoredBasic =
    "12-3-25004|1|code2|p3|1|20250111091800|20250115|B 36 Freistett|Frühschicht|"
    "20250114|M. Keller|20250111083000|Halde 3|T. Huber|Erste Zeile#CRLF#zweite#CRLF##CRLF##CRLF##CRLF#|"
    "3|12|Kieswerk Rheinau|Rheinkies GmbH|K-7|Betonwerk Oberrhein|intern#CRLF#zwei|p22|"
    "Baustelle|Schicht|/sig/keller.bmp|p26|p27";

} // namespace

TEST_F(GrunddatenModelTest, StatusNeedsTheMandatoryTexts)
{
    struct Case
    {
        const char* name;
        // "1" makes the info lines mandatory, "0" switches them off and "2" shows them as
        // optional, so an empty second line blocks the status only with "1".
        const char* infoSwitch;
        const char* info2;
        const char* testedBy;
        const char* place;
        const char* status;
    } cases[] = {
        {"all given", "1", "Nacht", "M. Keller", "Halde 3", "1"},
        {"info lines off, info empty", "0", "", "M. Keller", "Halde 3", "1"},
        {"info line 2 missing", "1", "", "M. Keller", "Halde 3", "0"},
        {"info lines optional", "2", "", "M. Keller", "Halde 3", "1"},
        {"tested by missing", "0", "", "", "Halde 3", "0"},
        {"place missing", "0", "", "M. Keller", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrunddatenModel model;
        model.InfoSwitch = c.infoSwitch;
        model.Info1 = "B 36";
        model.Info2 = c.info2;
        model.TestedBy = c.testedBy;
        model.SamplingPlace = c.place;
        model.SampledBy = "T. Huber";
        // No record is loaded: the status depends on the model's fields alone.
        model.Accept();
        EXPECT_EQ(model.Status, c.status);
    }
}

TEST_F(GrunddatenModelTest, PrintRemarkKeepsSixLinesAndNoSeparator)
{
    // The result has six lines and therefore five markers, even for an empty text. Shorter remarks
    // are padded, and of eight lines the last two are dropped.
    EXPECT_EQ(GrundBaseModel::JoinRemarkLines(""), "#CRLF##CRLF##CRLF##CRLF##CRLF#");
    EXPECT_EQ(GrundBaseModel::JoinRemarkLines("a|b\r\nc"), "a#b#CRLF#c#CRLF##CRLF##CRLF##CRLF#");
    EXPECT_EQ(GrundBaseModel::JoinRemarkLines("1\n2\n3\n4\n5\n6\n7\n8"), "1#CRLF#2#CRLF#3#CRLF#4#CRLF#5#CRLF#6");
    const std::string longLine(300, 'x');
    EXPECT_EQ(GrundBaseModel::JoinRemarkLines(longLine), std::string(250, 'x') + "#CRLF##CRLF##CRLF##CRLF##CRLF#");
    // The limit counts characters, not bytes. The "ä" is the 250th character but takes two bytes
    // in UTF-8, so a cut after 250 bytes would split it.
    EXPECT_EQ(GrundBaseModel::JoinRemarkLines(std::string(249, 'x') + "äö"),
              std::string(249, 'x') + "ä#CRLF##CRLF##CRLF##CRLF##CRLF#");
}

TEST_F(GrunddatenModelTest, StoredBasicDataRoundTripsAndOnlyTheAccessDateChanges)
{
    CVersuch record = RecordWithMaterial("");
    record.SetFieldRaw(Fld::Basic, kStoredBasic);
    GrunddatenModel model;
    model.TakeOver = TakeOverFile(m_folder, "LABOR1", false);
    // Stands in for the customer lookup and returns the name already stored for K-7, so that
    // looking it up cannot change the field.
    model.CustomerName = [](const std::string& id) { return id == "K-7" ? "Betonwerk Oberrhein" : ""; };
    model.Load(record);
    EXPECT_EQ(model.PrintRemark, "Erste Zeile\nzweite\n\n\n\n");
    EXPECT_EQ(model.Caption(), "Grunddaten    Prüf-Nr.: 12-3-25004");
    model.Accept();
    EXPECT_EQ(model.Status, "1");
    model.Store(record);
    // The expected text is the stored one with a single part replaced, so a change to any other
    // part, including those the editor does not own, fails the comparison.
    PartList expected(kStoredBasic);
    expected.Set(Basic::LastAccess, FormatTodayYmd());
    EXPECT_EQ(record.GetField(Fld::Basic), expected.Format());
    EXPECT_NE(record.GetTestList().find("[VA_GRUND:1]"), std::string::npos);
}

TEST_F(GrunddatenModelTest, EmptyDatesOpenAsTodayAndLongTextsAreCut)
{
    // The basic field of this record ends before the test date, the captions and the names, so the
    // model has to supply its defaults.
    CVersuch record = RecordWithMaterial("");
    GrunddatenModel model;
    model.Load(record);
    EXPECT_EQ(model.TestDate, FormatTodayYmd());
    EXPECT_EQ(model.Info1Caption, "Baustelle");
    model.TestedBy = std::string(40, 'k');
    model.SamplingPlace = "Halde | 3";
    model.Store(record);
    // The limit of 35 is applied when storing; the model itself still accepts the 40 characters.
    EXPECT_EQ(record.GetFieldPart(Fld::Basic, Basic::TestedBy), std::string(35, 'k'));
    EXPECT_EQ(record.GetFieldPart(Fld::Basic, Basic::SamplingPlace), "Halde # 3")
        << "a typed bar must not split the field";
    EXPECT_EQ(record.GetFieldPart(Fld::Basic, Basic::TestDate), FormatTodayYmd());
}

TEST_F(GrunddatenModelTest, DefaultCaptionsAreInTheUsersLanguageUntilOneIsKept)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    CVersuch record = RecordWithMaterial("");
    EXPECT_EQ(record.GetBaustelleLabel(), "Site");
    EXPECT_EQ(record.GetSchichtLabel(), "Layer");
    GrunddatenModel model;
    model.Load(record);
    EXPECT_EQ(model.Info1Caption, "Site");
    EXPECT_EQ(model.Info2Caption, "Layer");
    // Only the second caption is changed, so only that one may be written. "Site" is merely the
    // default of the current language and must not become fixed in the record.
    model.Info2Caption = "Los";
    model.Store(record);
    // A default kept unchanged stays unstored, so each language prints its own.
    EXPECT_EQ(record.GetFieldPart(Fld::Basic, Basic::SiteCaption), "");
    EXPECT_EQ(record.GetBaustelleLabel(), "Site");
    EXPECT_EQ(record.GetSchichtLabel(), "Los");
    // Printed in German on request, whatever the user's language.
    Language().PrintGerman = true;
    record.SetFieldPart(Fld::Basic, Basic::SiteCaption, "");
    EXPECT_EQ(record.GetBaustelleLabel(), "Baustelle");
}

TEST_F(GrunddatenModelTest, TakeOverOffersTheLastRecordsValuesToTheNext)
{
    const TakeOverFile file(m_folder, "LABOR1", false);
    CVersuch first = RecordWithMaterial("", "12-3-25001");
    GrunddatenModel a;
    a.TakeOver = file;
    a.Load(first);
    EXPECT_EQ(a.TakeOverSource(), "") << "no file yet";
    a.Info1 = "B 36";
    a.TestedBy = "M. Keller";
    a.SamplingPlace = "Halde 3";
    a.PrintRemark = "Zeile 1\nZeile 2";
    a.CustomerId = "K-7";
    a.StatMark = true;
    a.Accept();
    a.Store(first);

    std::ifstream in(file.Path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file starts with the test number on a line of its own, followed by the values, each
    // ended by byte BF rather than its UTF-8 form. The 17 bytes are 10 for the number, 2 for the
    // line end, 4 for "B 36" and 1 for the separator.
    EXPECT_EQ(bytes.substr(0, 17), "12-3-25001\r\nB 36\xBF");

    GrunddatenModel again;
    again.TakeOver = file;
    again.Load(first);
    // The file names the record it came from, and a record with that same number gets no offer.
    EXPECT_EQ(again.TakeOverSource(), "") << "the record's own values are not offered";

    CVersuch second = RecordWithMaterial("", "12-3-25002");
    GrunddatenModel b;
    b.TakeOver = file;
    b.Load(second);
    EXPECT_EQ(b.TakeOverSource(), "12-3-25001");
    ASSERT_TRUE(b.ApplyTakeOver());
    EXPECT_EQ(b.Info1, "B 36");
    EXPECT_EQ(b.TestedBy, "M. Keller");
    EXPECT_EQ(b.CustomerId, "K-7");
    EXPECT_TRUE(b.StatMark);
    EXPECT_EQ(b.PrintRemark, "Zeile 1\nZeile 2\n\n\n\n");
    // The values are taken over, but the second record keeps its own number.
    EXPECT_EQ(b.TestNumber, "12-3-25002");

    GrunddatenModel noFile;
    noFile.TakeOver = TakeOverFile(m_folder / "nowhere", "LABOR1", false);
    // With no file to read, the call reports false instead of failing.
    EXPECT_FALSE(noFile.ApplyTakeOver());
}

TEST_F(GrunddatenModelTest, RailwayChoicesAndTheirTexts)
{
    CVersuch record = RecordWithMaterial("");
    record.SetFieldRaw(Fld::MaterialLine, "SDM;;Gleisschotter 31,5/63;;;;;;[SDM-DBDBDB-GS-0001];");
    GrunddatenGSModel model;
    model.Load(record);
    EXPECT_TRUE(model.WorksMaterial());
    model.TestedBy = "M. Keller";
    model.SampledBy = "T. Huber";
    // In this test a choice is an index into its group, counted from 0. Loading 1 and stockpile 4
    // are the "other" entries, whose wording comes from the edit next to them.
    model.PlaceChoice = 0;
    model.LoadingChoice = 1;
    model.LoadingOther = "Bagger";
    model.StockpileChoice = 4;
    model.StockpileOther = "Zwischenlager";
    model.Accept();
    // Every group has to be answered: place, loading and stockpile are set, but the open cleaning
    // choice alone keeps the status at "0".
    EXPECT_EQ(model.Status, "0") << "no cleaning choice";
    model.CleaningChoice = 1;
    model.InTrack = true;
    model.Accept();
    EXPECT_EQ(model.Status, "1");
    // The record was created with -1 in the track part, so setting InTrack counts as a change.
    EXPECT_TRUE(model.TrackFlagChanged());
    model.Store(record);
    // Each group is stored as its number and its wording, and a typed "other" text goes into a
    // further part as well. "Bagger" therefore appears in parts 39 and 41, "Zwischenlager" in 38
    // and 42.
    const PartList parts(std::string(record.GetField(Fld::Basic)));
    EXPECT_EQ(parts.Get(1), "1");
    EXPECT_EQ(parts.Get(32), "0");
    EXPECT_EQ(parts.Get(34), "im Werk");
    EXPECT_EQ(parts.Get(35), "1");
    EXPECT_EQ(parts.Get(36), "ohne Nachreinigung");
    EXPECT_EQ(parts.Get(39), "Bagger");
    EXPECT_EQ(parts.Get(41), "Bagger");
    EXPECT_EQ(parts.Get(38), "Zwischenlager");
    EXPECT_EQ(parts.Get(42), "Zwischenlager");
    EXPECT_EQ(parts.Get(40), "4");

    record.SetFieldRaw(Fld::MaterialLine, "SDM;;RC-Schotter;;;;;;[SDM-DBDBDB-RC-0101];");
    GrunddatenGSModel rc;
    rc.Load(record);
    EXPECT_FALSE(rc.WorksMaterial());
    EXPECT_EQ(rc.PlaceChoice, 0);
    // The same choice 0 read "im Werk" for the works material. The wording follows the material
    // line, not the text stored earlier.
    EXPECT_EQ(rc.PlaceText(), "an der RC-Anlage");
    // The track flag stored above is loaded as the starting value, so nothing has changed yet.
    EXPECT_FALSE(rc.TrackFlagChanged());
}

TEST_F(GrunddatenModelTest, RailwayTextsWithoutTheirNumbersOpenAsChoicesAndStayOnOk)
{
    using M = GrunddatenGSModel;
    struct Case
    {
        const char* name;
        int numberPart;
        int textPart;
        const char* stored;
        int M::*shown;
        // A stored text equal to a choice's wording selects that choice; otherwise the group's
        // "other" entry is selected and shows the text. "Radlader" is not "mit Radlader", so it
        // opens as "other". Cleaning has no such entry and stays at -1.
        int choice;                // what the editor shows
        // Pointers to members let one loop read and set whichever group the case is about.
        std::string M::*otherEdit; // nullptr: the group has no "other"
        const char* other;         // what the "other" edit shows
        const char* firstText;     // the text of the first choice
    } cases[] = {
        {"place, no matching choice", BallastBasic::PlaceChoice, BallastBasic::PlaceText, "Werk", &M::PlaceChoice, 3,
         &M::PlaceOther, "Werk", "an der RC-Anlage"},
        {"place, a choice's text", BallastBasic::PlaceChoice, BallastBasic::PlaceText, "an der Lkw-Verladung",
         &M::PlaceChoice, 2, &M::PlaceOther, "", "an der RC-Anlage"},
        {"cleaning, a choice's text", BallastBasic::CleaningChoice, BallastBasic::CleaningText, "ohne Nachreinigung",
         &M::CleaningChoice, 1, nullptr, "", "mit Nachreinigung"},
        {"cleaning, no choice can show it", BallastBasic::CleaningChoice, BallastBasic::CleaningText, "gewaschen",
         &M::CleaningChoice, -1, nullptr, "", "mit Nachreinigung"},
        {"loading, no matching choice", BallastBasic::LoadingChoice, BallastBasic::LoadingText, "Radlader",
         &M::LoadingChoice, 1, &M::LoadingOther, "Radlader", "mit Radlader"},
        {"stockpile, a choice's text", BallastBasic::StockpileChoice, BallastBasic::StockpileText, "Bandabwurf",
         &M::StockpileChoice, 2, &M::StockpileOther, "", "aus Silo/-auslauf"},
        {"stockpile, no matching choice", BallastBasic::StockpileChoice, BallastBasic::StockpileText, "Halde Nord",
         &M::StockpileChoice, 4, &M::StockpileOther, "Halde Nord", "aus Silo/-auslauf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVersuch record = RecordWithMaterial("");
        record.SetFieldRaw(Fld::MaterialLine, "SDM;;RC-Schotter;;;;;;[SDM-DBDBDB-RC-0101];");
        // Every group answered by its number, then the one of the case by its text alone.
        const std::pair<int, const char*> answered[] = {
            {Basic::TestedBy, "M. Keller"},       {Basic::SampledBy, "T. Huber"},
            {BallastBasic::PlaceChoice, "1"},     {BallastBasic::PlaceText, "an der Bahnverladung"},
            {BallastBasic::CleaningChoice, "0"},  {BallastBasic::CleaningText, "mit Nachreinigung"},
            {BallastBasic::LoadingChoice, "0"},   {BallastBasic::LoadingText, "mit Radlader"},
            {BallastBasic::StockpileChoice, "0"}, {BallastBasic::StockpileText, "aus Silo/-auslauf"},
        };
        for (const auto& [part, value] : answered)
            record.SetFieldPart(Fld::Basic, part, value);
        // The number is removed only after all groups are answered, so no other group can be what
        // decides the status.
        record.SetFieldPart(Fld::Basic, c.numberPart, "");
        record.SetFieldPart(Fld::Basic, c.textPart, c.stored);
        M model;
        model.Load(record);
        EXPECT_EQ(model.*c.shown, c.choice);
        if (c.otherEdit) {
            EXPECT_EQ(model.*c.otherEdit, c.other);
        }
        model.Accept();
        // This holds even for the cleaning text that no choice can show: a stored text counts as
        // an answer although the choice is -1.
        EXPECT_EQ(model.Status, "1");
        CVersuch saved = record;
        model.Store(saved);
        EXPECT_EQ(saved.GetFieldPart(Fld::Basic, c.textPart), c.stored);
        // The number missing before is now written, "-1" for the text without a matching choice.
        EXPECT_EQ(saved.GetFieldPart(Fld::Basic, c.numberPart), std::to_string(c.choice));

        // Another choice made: its own text replaces the stored one.
        model.*c.shown = 0;
        model.Store(saved);
        EXPECT_EQ(saved.GetFieldPart(Fld::Basic, c.textPart), c.firstText);
    }
}

TEST_F(GrunddatenModelTest, OkWithoutAChangeKeepsTextsTheEditorWouldCut)
{
    // These values differ from what the editor would write: texts above its limits, a remark
    // without the padding to six lines, a leading blank, and empty captions that are displayed as
    // defaults.
    CVersuch record = RecordWithMaterial("");
    const std::pair<int, std::string> stored[] = {
        {Basic::TestedBy, std::string(40, 'k')},
        {Basic::SamplingPlace, std::string(90, 'p')},
        {Basic::SampledBy, std::string(85, 's')},
        {Basic::PrintRemark, "nur eine Zeile"},
        {Basic::Remark, " eingerückt"},
        {Basic::SiteCaption, ""},
        {Basic::ShiftCaption, ""},
    };
    for (const auto& [part, value] : stored)
        record.SetFieldPart(Fld::Basic, part, value);
    GrunddatenModel model;
    model.Load(record);
    EXPECT_EQ(model.Info1Caption, "Baustelle");
    model.Accept();
    CVersuch saved = record;
    // Each part is left as stored because its shown value has not been edited since Load; the
    // cutting applies to edited values only.
    model.Store(saved);
    for (const auto& [part, value] : stored)
        EXPECT_EQ(saved.GetFieldPart(Fld::Basic, part), value) << "part " << part;

    // What is changed is stored as the editor stores it.
    model.TestedBy += "x";
    model.PrintRemark += "!";
    // A trailing blank is enough to differ from the default caption, and it is stored untrimmed.
    model.Info1Caption = "Baustelle ";
    model.Store(saved);
    EXPECT_EQ(saved.GetFieldPart(Fld::Basic, Basic::TestedBy), std::string(35, 'k'));
    EXPECT_EQ(saved.GetFieldPart(Fld::Basic, Basic::PrintRemark), "nur eine Zeile!#CRLF##CRLF##CRLF##CRLF##CRLF#");
    EXPECT_EQ(saved.GetFieldPart(Fld::Basic, Basic::SiteCaption), "Baustelle ");
}
