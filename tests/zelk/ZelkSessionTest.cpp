// Editing a mix from the main program's hand-over file to its own saved file.
#include "tests/support/FaultyFileOps.h"
#include "tests/support/TestFolder.h"
#include "trelmo/records/TimestampId.h"
#include "zelk/ZelkSession.h"
#include "tests/support/LanguageTestFolder.h"

#include <gtest/gtest.h>

namespace {

// Three shares of 333 make only 999, so opening has to balance them. ZIELTURM is empty, which
// leaves the tower to the caller of Open, and the second material has no price.
const char kHandOver[] = "BEZEICHNUNG=[unbenannt]\r\n"
                         "KOPFTEXT_LINKS=[Zelkungsempfehlung]\r\n"
                         "KOPFTEXT_RECHTS=[]\r\n"
                         "ANGELEGT_AM=[250131101500]\r\n"
                         "MATERIAL=[1-1   Sand (Brechkorn)|2;1;0.5|100;70;20][333|1|0][12.50|2025-01-02][0]\r\n"
                         "MATERIAL=[1-2   Kies|8;4;2;1|100;80;30;10][333|1|0][|][0]\r\n"
                         "MATERIAL=[1-3   Splitt|16;8;4|100;40;5][333|1|0][8.00|2025-01-03][1]\r\n"
                         "ZIELTURM=[]\r\n";

// A fixed time in seconds since the epoch keeps stamps and file names repeatable. It must fall on
// the day the LISTCTRLDATEN check below expects.
const std::time_t kNow = 1738318500;

} // namespace

// One session goes through opening, editing, saving and saving again, then a second one reads the
// result. Each step builds on the state the one before left.
TEST(ZelkSessionTest, FromHandOverToOwnFile)
{
    TestFolder data("zelk");
    const auto handOver = data / "zelk" / "tmp.qlm";
    TestFolder::Put(handOver, kHandOver);

    CZelkSession session;
    // The path is handed over in quotation marks, which Open has to take off before it can find
    // the file.
    EXPECT_EQ(session.Open("\"" + handOver.string() + "\"", "16;8;4;2;1;0.5"), "");
    EXPECT_TRUE(session.IsTemporary());
    EXPECT_EQ(session.Mix().tower, "16;8;4;2;1;0.5");
    EXPECT_EQ(session.Shares().GetPermille(0), 333);
    // The unit missing from 3 x 333 = 999 goes to the last material.
    EXPECT_EQ(session.Shares().GetPermille(2), 334);
    EXPECT_EQ(session.ShareSum(), 1000);
    EXPECT_EQ(session.Title(), "qalo Zelkmodul  -  unbenannt");
    {
        // The name the main program wrote shows in the window's language.
        LanguageTestFolder language;
        language.UseShippedEnglish();
        // The same open session gives both titles, so the name is put into the current language
        // when the title is asked for, not when the file is read.
        EXPECT_EQ(session.Title(), "qalo mix design  -  unnamed");
    }
    EXPECT_EQ(session.OnClose(), CZelkSession::CloseStep::AskDesignation) << "even unchanged";
    // 12.50 x 0.333 = 4.1625, shown as 4.16. The third material adds 8.00 x 0.334 = 2.672 and the
    // one without a price adds nothing, so the total is 6.8345, shown as 6.83.
    EXPECT_EQ(session.PriceShare(0), "4.16");
    EXPECT_EQ(session.TotalPrice(), "6.83");

    session.MoveShare(1, 500);
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(session.ShareSum(), 1000);
    session.Recompute();
    // One point for each of the six sieves in the tower given to Open.
    EXPECT_EQ(session.Mixture().Points().size(), 6u);

    std::string message;
    session.Mix().designation = "Beton 0/16";
    ASSERT_TRUE(session.Save(data.Path(), kNow, message, FileOps::System())) << message;
    // Kept so that the second save can be compared with it.
    const auto own = session.Path();
    EXPECT_EQ(own.parent_path(), data / "zelk");
    EXPECT_EQ(own.filename().string().size(), 16u) << "twelve digits and .qlm";
    EXPECT_EQ(TestFolder::Get(handOver), kHandOver) << "the hand-over file is never rewritten";
    EXPECT_FALSE(session.IsTemporary());
    // The save moved the session to its own file and cleared the change mark, so closing asks
    // nothing.
    EXPECT_EQ(session.OnClose(), CZelkSession::CloseStep::Close);

    // A second save writes the same file.
    EXPECT_TRUE(session.SetPrice(1, "3,5"));
    // The mix now has a file of its own, so a change leads to the question whether to save, no
    // longer to the one for a designation.
    EXPECT_EQ(session.OnClose(), CZelkSession::CloseStep::AskSave);
    ASSERT_TRUE(session.Save(data.Path(), kNow, message, FileOps::System()));
    EXPECT_EQ(session.Path(), own);

    // A fresh session sees only what reached the file: the price typed with a comma comes back as
    // 3.50, and the date written year first comes back day first.
    CZelkSession reopened;
    EXPECT_EQ(reopened.Open(own.string(), "16;8;4;2;1;0.5"), "");
    EXPECT_FALSE(reopened.IsTemporary());
    EXPECT_EQ(reopened.Mix().designation, "Beton 0/16");
    EXPECT_EQ(reopened.Mix().materials[1].price, "3.50");
    EXPECT_EQ(reopened.Shares().GetPermille(1), session.Shares().GetPermille(1));
    EXPECT_EQ(reopened.Mix().materials[0].date, "02.01.2025");
}

// A failed write says so and leaves everything as it was; the mix stays unsaved.
TEST(ZelkSessionTest, FailedSave)
{
    TestFolder data("zelk");
    // Any name other than tmp.qlm will do here: the mix then counts as having its own file, and
    // closing asks to save instead of asking for a designation.
    const auto file = data / "zelk" / "mix.qlm";
    TestFolder::Put(file, "BEZEICHNUNG=[alt]\r\nMATERIAL=[1 A|2;1|100;50][1000|1|0][|]\r\n");
    CZelkSession session;
    ASSERT_EQ(session.Open(file.string(), "2;1"), "");
    session.SetFixed(0, true);
    EXPECT_TRUE(session.IsModified()) << "the fixed flag is saved, so it is a change";

    // Makes the write step fail, so Save has to report it through its result and the message.
    FaultyFileOps ops(FaultyFileOps::Step::Write);
    std::string message;
    EXPECT_FALSE(session.Save(data.Path(), kNow, message, ops));
    EXPECT_EQ(message,
              "ERROR 1212\n\n[" + file.string()
                  + "] konnte nicht geschrieben werden.\n\nAuf dem Datenträger ist nicht genug Platz frei.");
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(session.OnClose(), CZelkSession::CloseStep::AskSave);
    // The old content is still complete, without the fixed flag set above.
    EXPECT_EQ(TestFolder::Get(file), "BEZEICHNUNG=[alt]\r\nMATERIAL=[1 A|2;1|100;50][1000|1|0][|]\r\n");
}

// A file that was not read whole, or not at all, is never overwritten by the mix.
TEST(ZelkSessionTest, FilesNotReadWholeStayUntouched)
{
    TestFolder data("zelk");
    // The first material has sieves but no passings, so it cannot be read; the second one is
    // complete.
    const std::string partial =
        "BEZEICHNUNG=[x]\r\nMATERIAL=[1 A|2;1|][500|1|0][|]\r\nMATERIAL=[2 B|2;1|100;50][500|1|0][|]\r\n";
    const auto file = data / "zelk" / "teil.qlm";
    TestFolder::Put(file, partial);

    CZelkSession session;
    const std::string message = session.Open(file.string(), "2;1");
    // The message quotes the start of the line that was left out, so the user can find it.
    EXPECT_NE(message.find("MATERIAL=[1 A|2;1|]"), std::string::npos) << message;
    EXPECT_EQ(session.Mix().materials.size(), 1u);
    // After a partial read the session acts as if it had no file of its own. That is what sends
    // the save below to a new path and keeps the dropped material in the old file.
    EXPECT_EQ(session.OnClose(), CZelkSession::CloseStep::AskDesignation);
    std::string error;
    ASSERT_TRUE(session.Save(data.Path(), kNow, error, FileOps::System()));
    EXPECT_NE(session.Path(), file);
    EXPECT_EQ(TestFolder::Get(file), partial);

    // Started without a file: a new mix, nothing to complain about, saved under a new name.
    CZelkSession none;
    EXPECT_EQ(none.Open("", "2;1"), "");
    EXPECT_TRUE(none.Mix().materials.empty());
    EXPECT_EQ(none.OnClose(), CZelkSession::CloseStep::AskDesignation);
    none.Mix().designation = "Neu";
    // The later time gives this mix a stamp different from that of the save above, which went to
    // the same folder.
    ASSERT_TRUE(none.Save(data.Path(), kNow + 100, error, FileOps::System())) << error;
    EXPECT_EQ(none.Path().parent_path(), data / "zelk");
    // It was created today: the stamp of the save, and its date in the list line.
    const std::string written = TestFolder::Get(none.Path());
    // The line break in front makes sure the entry starts a line and is not found inside another
    // one.
    EXPECT_NE(written.find("\r\nANGELEGT_AM=[" + MakeTimestampId(kNow + 100) + "]\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\r\nLISTCTRLDATEN=[Neu|0|31.01.2025|]"), std::string::npos) << written;

    CZelkSession missing;
    // Searching backwards from position 0 tests that the message starts with this text; the path
    // follows the bracket.
    EXPECT_EQ(missing.Open((data / "fehlt.qlm").string(), "2;1").rfind("ERROR 8777\n\n[", 0), 0u);
    EXPECT_EQ(missing.OnClose(), CZelkSession::CloseStep::AskDesignation);
}

// Prices are stored with a point and two decimals, or as an empty text when there is no usable
// price.
TEST(ZelkSessionTest, PriceTexts)
{
    // A text that is no number gives no price, not the number it begins with.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12,5", "12.50"}, {"0", ""},     {"abc", ""},   {" 3.456 ", "3.46"}, {"0.001", ""},
        {"-4", ""},        {"1,2,3", ""}, {"12abc", ""}, {"1.250,5", ""}};
    // Comma and point both serve as decimal sign, but only one may appear, so "1.250,5" is refused
    // and not read as thousands. Blanks around the number are dropped and 3.456 is rounded to
    // 3.46. 0.001 would round to 0.00 and so gives no price, just like 0.
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(CZelkSession::NormalisePrice(typed), stored) << typed;
}
