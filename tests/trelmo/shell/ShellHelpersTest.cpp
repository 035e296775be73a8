/*
 * Checks the shell's text formatting and its starting of external programs. The formatting cases
 * compare fixed inputs with exact texts. The program cases start a real shell script from a test
 * folder, which writes its arguments to a file that the test waits for, so what is checked is what
 * the started program received. A recording message box shows which of the two start functions
 * reports a failure.
 */
#include "common/kurve/RequirementToken.h"
#include "tests/support/HangLimit.h"
#include "tests/support/RecordingMessageBox.h"
#include "trelmo/shell/ExternalPrograms.h"
#include "trelmo/shell/ShellHelpers.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(ShellHelpers, TextHelpers)
{
    struct Case
    {
        const char* token;
        const char* shown;
    };
    // The suffix picks the sign put before the value: "90_GE" gives ">= 90", "100_EQ" the bare
    // value, and a text without a suffix passes unchanged. The decimal comma stays, and a further
    // "_D" is dropped.
    const Case limits[] = {
        {"90_GE", ">= 90"}, {"1,5_LT", "< 1,5"}, {"5_LE", "<= 5"},      {"0.5-1.5", "0.5-1.5"},
        {"3_GT", "> 3"},    {"100_EQ", "100"},   {"3,0_LT_D", "< 3,0"},
    };
    for (const Case& c : limits)
        EXPECT_EQ(FormatLimitToken(c.token), c.shown) << c.token;

    // Only a date of eight characters is rewritten; seven or fourteen come back as they were.
    EXPECT_EQ(CompactDateToIsoDate("20250107"), "2025-01-07");
    EXPECT_EQ(CompactDateToIsoDate("2025017"), "2025017");
    EXPECT_EQ(CompactDateToIsoDate("20250107093000"), "20250107093000");

    int year = 0;
    EXPECT_EQ(GetBuildDateText("Jan 07 2025", year), "07.01.2025");
    EXPECT_EQ(year, 2025);
    // The compiler's __DATE__ pads a one-digit day with a blank, which must come out as "03".
    EXPECT_EQ(GetBuildDateText("Dec  3 2026", year), "03.12.2026");
    // An unknown month name gives month 00 instead of an error.
    EXPECT_EQ(GetBuildDateText("Foo 11 2024", year), "11.00.2024");
    EXPECT_EQ(GetBuildDateText(year).size(), 10u);

    EXPECT_EQ(FormatTimeText(0, ""), "");
    // 365 days after the epoch is the turn of 1970 to 1971 in UTC, where the time zone could
    // decide the year, so only its length is checked.
    EXPECT_EQ(FormatTimeText(86400 * 365, "%Y").size(), 4u);
}

TEST(ExternalPrograms, CommandLineWords)
{
    EXPECT_EQ(SplitCommandLine("zelk \"/daten/zelk/tmp 1.qlm\""),
              (std::vector<std::string>{"zelk", "/daten/zelk/tmp 1.qlm"}));
    EXPECT_EQ(SplitCommandLine("  a\tb  "), (std::vector<std::string>{"a", "b"}));
    // A pair of quotes makes an empty word, whereas blanks alone make none.
    EXPECT_EQ(SplitCommandLine("x \"\""), (std::vector<std::string>{"x", ""}));
    EXPECT_TRUE(SplitCommandLine("   ").empty());
}

namespace {

// A program that writes how many arguments it got and what they were.
std::filesystem::path ArgumentRecorder(const ShellTestFolder& folder)
{
    const std::filesystem::path script = folder / "record.sh";
    // The text is collected in out.tmp and moved to out.txt last, so a reader that sees out.txt
    // finds it complete.
    ShellTestFolder::Put(script,
                         "#!/bin/sh\nprintf '%s' \"$#\" > \"" + (folder / "out.tmp").string()
                             + "\"\nfor a; do printf '[%s]' \"$a\" >> \"" + (folder / "out.tmp").string()
                             + "\"; done\nmv \"" + (folder / "out.tmp").string() + "\" \""
                             + (folder / "out.txt").string() + "\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// Polls every 10 ms until the script has finished its file or the deadline passes.
std::string WaitForOutput(const ShellTestFolder& folder)
{
    for (const hang::Deadline deadline; !std::filesystem::exists(folder / "out.txt") && !deadline.Passed();)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string text = ShellTestFolder::Get(folder / "out.txt");
    // Removed so that the next wait cannot take this run's output for its own.
    std::filesystem::remove(folder / "out.txt");
    return text;
}

} // namespace

TEST(ExternalPrograms, ArgumentsReachTheProgram)
{
    ShellTestFolder folder;
    const std::string script = ArgumentRecorder(folder).string();
    RecordingMessageBox boxes;

    pid_t pid = -1;
    ASSERT_TRUE(StartProgram(script, "", &pid));
    EXPECT_GT(pid, 0);
    EXPECT_EQ(WaitForOutput(folder), "0");

    ASSERT_TRUE(StartProgram(script, "\"/a b/c.qlm\" -x"));
    EXPECT_EQ(WaitForOutput(folder), "2[/a b/c.qlm][-x]");

    // The command line loses its trailing blanks: no empty argument is passed.
    ASSERT_TRUE(StartProcess(script, "   "));
    EXPECT_EQ(WaitForOutput(folder), "0");
    ASSERT_TRUE(StartProcess(script, "eins zwei"));
    EXPECT_EQ(WaitForOutput(folder), "2[eins][zwei]");
    EXPECT_TRUE(boxes.Calls().empty());

    // Ended programs are reaped, not left as zombies.
    for (const hang::Deadline deadline; IsStartedProgramRunning(pid) && !deadline.Passed();)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(IsStartedProgramRunning(pid));
}

TEST(ExternalPrograms, AFailedStartIsReportedOnlyByStartProgram)
{
    ShellTestFolder folder;
    RecordingMessageBox boxes;
    const std::string missing = (folder / "fehlt").string();

    EXPECT_FALSE(StartProcess(missing, "a"));
    EXPECT_TRUE(boxes.Calls().empty());

    EXPECT_FALSE(StartProgram(missing, ""));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    // Error number 2 is ENOENT, which fits the missing path.
    EXPECT_EQ(boxes.Calls()[0].text, "Externes Programm konnte nicht gestartet werden.\nFehler-Nummer: 2");
}
