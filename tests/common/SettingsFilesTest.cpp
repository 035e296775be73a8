/*
 * Checks how settings get into an INI file, what the user is told when they do not, and how RTF
 * text becomes HTML. The settings tests work on real files in temporary folders, and failures come
 * from a missing folder, a value that cannot be stored, a read-only file or a FaultyFileOps that
 * lets a chosen step fail. A failed write leaves its cause in errno and a message in the error
 * string, and SettingsNotSavedText makes the text for the user from both. The number therefore has
 * to be copied right after the call, before other calls can change it.
 */
#include "common/RtfToHtml.h"
#include "common/SettingsNotSaved.h"
#include "common/StatisticsPrintSettings.h"
#include "common/platform/ProfileFile.h"
#include "tests/support/FaultyFileOps.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

std::string Read(const std::filesystem::path& file)
{
    // Binary mode keeps the line ends as they are stored, so comparisons also see a lost carriage
    // return. A missing file gives an empty text.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(StatisticsPrintSettings, DefaultsRoundTripAndAnyNonZeroIsTrue)
{
    TestFolder folder("statsettings");
    const auto file = folder / "qalo.ini";
    // A section of someone else, to see further down that saving leaves it in place.
    TestFolder::Put(file, "[General]\r\nLangCode=de\r\n");

    StatisticsPrintSettings settings;
    settings.Load(file);
    EXPECT_FALSE(settings.CompanyLogo);
    EXPECT_FALSE(settings.ComplianceShare);
    EXPECT_FALSE(settings.EmptyColumns);
    // With no keys in the file the first eight tables are on and the last two off.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(settings.Print[i], i < 8) << i;

    // Both entries turn their default around, so a load that ignored the file would fail. The 5
    // stands for any number other than zero.
    ASSERT_TRUE(ProfileFile::WriteString(file, "Statistiken", "Print08", "5"));
    ASSERT_TRUE(ProfileFile::WriteString(file, "Statistiken", "Print00", "0"));
    settings.Load(file);
    EXPECT_TRUE(settings.Print[8]);
    EXPECT_FALSE(settings.Print[0]);
    settings.CompanyLogo = true;
    ASSERT_TRUE(settings.Save(file));
    // Saving writes the switch and not the number that was read, so the 5 has become 1.
    EXPECT_EQ(ProfileFile::GetString(file, "Statistiken", "Print08"), "1");
    EXPECT_EQ(ProfileFile::GetString(file, "Statistiken", "firmenlogodrucken"), "1");
    EXPECT_EQ(ProfileFile::GetString(file, "General", "LangCode"), "de");
    // A new object shows that the values come from the file and not from memory.
    StatisticsPrintSettings again;
    again.Load(file);
    EXPECT_TRUE(again.CompanyLogo);
    EXPECT_EQ(again.Print, settings.Print);
}

TEST(StatisticsPrintSettings, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas)
{
    TestFolder folder("statsettings");
    StatisticsPrintSettings settings;
    std::string error;
    // The folder does not exist, and saving has to report that and not create it.
    EXPECT_FALSE(settings.Save(folder / "missing" / "qalo.ini", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(ProfileFile, WriteStringsWritesAllOrNothing)
{
    TestFolder folder("profilebatch");
    const auto file = folder / "qalo.ini";
    TestFolder::Put(file, "[Siebungen]\r\ndefaultTrockenNass=0\r\n");
    // The whole content is kept for comparison, because a batch that stops half way would still
    // leave a file that looks valid.
    const std::string before = Read(file);
    std::string error;
    // The third entry cannot be stored (a line break in the value): the first two stay unwritten.
    EXPECT_FALSE(ProfileFile::WriteStrings(
        file, {{"Siebungen", "defaultTrockenNass", "1"}, {"Siebungen", "defaultSummenmodus", "1"}, {"A", "B", "x\ny"}},
        &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(file), before);

    // A key that exists is changed in its place, and a new section is added at the end after a
    // blank line.
    ASSERT_TRUE(ProfileFile::WriteStrings(
        file, {{"Siebungen", "defaultTrockenNass", "1"}, {"Bruchflaechigkeit", "BrechnungModus", "0"}}));
    EXPECT_EQ(Read(file), "[Siebungen]\r\ndefaultTrockenNass=1\r\n\r\n[Bruchflaechigkeit]\r\nBrechnungModus=0\r\n");
}

// The error number of a failed settings write reaches the message through the lock, the
// temporary file's cleanup and the new-file path, and is worded as the programs word it.
TEST(SettingsNotSaved, AFailedSettingsWriteSaysWhyInTheUsersWords)
{
    using Step = FaultyFileOps::Step;
    const std::string title = "Die Einstellungen konnten nicht gespeichert werden:\n";
    struct Case
    {
        const char* name;
        bool fileExists;
        const char* folder;
        // In the last two cases the fault names "none" and EIO, but the expected reason is another
        // one: the failure there comes from the missing folder or from the value itself.
        FaultyFileOps::Fault fault;
        const char* value;
        int staleErrno; // left over from an earlier call; must not become the reason
        // Compared as the beginning of the reason, since the last case goes on with a system
        // message whose wording is not fixed here.
        const char* reason;
    } cases[] = {
        {"disk full while rewriting",
         true,
         "",
         {Step::Write, "", -1, 0, ENOSPC},
         "1",
         0,
         "Auf dem Datenträger ist nicht genug Platz frei."},
        {"new file without permission",
         false,
         "",
         {Step::Create, "", -1, 0, EACCES},
         "1",
         0,
         "Keine Berechtigung zum Schreiben der Datei."},
        {"write-protected drive",
         true,
         "",
         {Step::Rename, "", -1, 0, EROFS},
         "1",
         ENOSPC,
         "Der Datenträger ist schreibgeschützt."},
        {"folder gone",
         false,
         "fehlt",
         {Step::Write, "none", -1, 0, EIO},
         "1",
         0,
         "Der Daten-Ordner oder die Datei ist nicht vorhanden (ist das Netzlaufwerk getrennt?)."},
        {"value the file cannot hold",
         true,
         "",
         {Step::Write, "none", -1, 0, EIO},
         "a\nb",
         ENOENT,
         "Unbekannte Ursache. Meldung des Systems:\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder("settingsreason");
        // An empty folder name adds nothing, so the file lies directly in the temporary folder;
        // "fehlt" leads to a folder that is not there.
        const auto file = folder / c.folder / "qalo.ini";
        if (c.fileExists)
            TestFolder::Put(file, "[Siebungen]\r\ndefaultTrockenNass=0\r\n");
        FaultyFileOps ops(c.fault);
        std::string error;
        // Set right before the call, so an old number that is not replaced would reach the
        // message. In the write-protected case that would report a full disk.
        errno = c.staleErrno;
        ASSERT_FALSE(ProfileFile::WriteString(file, "Siebungen", "defaultTrockenNass", c.value, &error, ops));
        // Copied at once, because making the text and reading files may set errno anew.
        const int err = errno;
        const std::string text = SettingsNotSavedText(file, err, error);
        // Searching backwards from position 0 finds the text at the very start or not at all.
        EXPECT_EQ(text.rfind(title + file.string() + "\n\n" + c.reason, 0), 0u) << text;
        // A failed write leaves the old content untouched, and where there was no file, none is
        // left behind.
        if (c.fileExists)
            EXPECT_EQ(Read(file), "[Siebungen]\r\ndefaultTrockenNass=0\r\n");
        else
            EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST(SettingsNotSaved, AReadOnlySettingsFileIsReportedInEnglish)
{
    LanguageTestFolder language;
    // The language has to be set before the text is made, because the wording is chosen at that
    // moment.
    language.UseShippedEnglish();
    TestFolder folder("settingsreason");
    const auto file = folder / "qalo.ini";
    TestFolder::Put(file, "[Statistiken]\r\nPrint00=1\r\n");
    // Takes the right to write from the file alone; the folder stays writable. Saving must respect
    // this and not replace the file by way of a new one.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    StatisticsPrintSettings settings;
    std::string error;
    errno = 0;
    ASSERT_FALSE(settings.Save(file, &error));
    const int err = errno;
    EXPECT_EQ(SettingsNotSavedText(file, err, error),
              "The settings could not be saved:\n" + file.string() + "\n\nNo permission to write the file.");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST(RtfToHtml, KeepsParagraphsEmphasisAndUmlautsAndDropsTables)
{
    const std::string rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                            "{\\*\\generator Writer;}\\fs20 {\\b Hinweis:} Sicherung \\'fcber <alle> Daten\\par\r\n"
                            "Zweite\\tab Zeile \\u8364? Ende\\par}";
    const std::string html = RtfToHtml(rtf);
    // Font table, colour table and the group marked with \* hold no text of the document. If one
    // were not skipped as a whole, its words would appear among the paragraphs.
    EXPECT_EQ(html.find("Arial"), std::string::npos) << html;
    EXPECT_EQ(html.find("Writer"), std::string::npos) << html;
    EXPECT_EQ(html.find("red"), std::string::npos) << html;
    EXPECT_NE(html.find("font-weight:bold\">Hinweis:</span>"), std::string::npos) << html;
    // Angle brackets from the text are escaped, or a browser would take <alle> for a tag and hide
    // the word.
    EXPECT_NE(html.find("Sicherung über &lt;alle&gt; Daten</span></p>"), std::string::npos) << html;
    // A tab becomes four non-breaking spaces, as HTML would fold ordinary ones into one.
    EXPECT_NE(html.find("<p><span style=\"font-size:10pt\">Zweite&nbsp;&nbsp;&nbsp;&nbsp;Zeile € Ende"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find("?"), std::string::npos) << html;
}
