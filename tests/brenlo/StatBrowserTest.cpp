// The statistics browser's rows from a folder, their column texts, and moving and deleting
// statistics files.
#include "brenlo/StatBrowser.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A temporary folder for one test, deleted when it goes out of scope. The process id in its name
// keeps test programs running at the same time apart.
struct Folder
{
    explicit Folder(const char* name) : path(fs::temp_directory_path() / (name + std::to_string(::getpid())))
    {
        // Files left by an aborted run whose process had the same id would otherwise show up as
        // extra rows.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    void Put(const std::string& name, const std::string& text) const
    {
        // A failed ASSERT leaves only Put, not the calling test, which goes on without the file.
        // The text is stored as Cp1252, so the umlaut in "Gesteinskörnung" checks the decoding as
        // well.
        ASSERT_TRUE(FileIo::WriteAll(path / name, Utf8ToCp1252(text)));
    }
    fs::path path;
};

} // namespace

// Only two of the six entries may be listed. The others lack the info line, have it not at the
// start of a line, have another extension, or are a folder.
TEST(StatBrowserTest, ListsFilesWithBrowserInfo)
{
    Folder f("brenlo-browse-");
    f.Put("M1.sta",
          "x\r\nDATA_START\r\nBROWSERINFO=M||20250301-20250331|Kies 2/16|2025-04-02 10:20|Muster / Nord||"
          "Gesteinskörnung|Fremd\r\n");
    f.Put("T1.sta", "BROWSERINFO=T|20240311|20240311-20240317||2024-03-18 08:05|Muster / Nord|Bau AG||\r\n");
    f.Put("none.sta", "TYP=M\r\n");
    f.Put("late.sta", "TYP=M\r\nxBROWSERINFO=M|||||||\r\n");
    f.Put("other.txt", "BROWSERINFO=M|||||||\r\n");
    fs::create_directories(f.path / "dir.sta");
    const std::vector<StatBrowser::Row> rows = StatBrowser::BrowseStatistics(f.path);
    ASSERT_EQ(rows.size(), 2u);
    // Newest first.
    const StatBrowser::Row& m = rows[0];
    // M1 carries the time 2025-04-02 10:20 and T1 2024-03-18 08:05, although T1 was written to
    // disk last.
    EXPECT_EQ(m.path.filename(), "M1.sta");
    EXPECT_EQ(m.shown[1], "Material");
    EXPECT_EQ(m.shown[3], "01.03.2025 - 31.03.2025");
    EXPECT_EQ(m.shown[5], "Gesteinskörnung");
    EXPECT_EQ(m.shown[6], "02.04.2025 10:20");
    EXPECT_EQ(m.shown[9], "Fremd");
    const StatBrowser::Row& t = rows[1];
    EXPECT_EQ(t.shown[1], "Tag/Zeitraum");
    EXPECT_EQ(t.shown[2], "11.03.2024");
    // 11 to 17 March 2024 runs from Monday to Sunday, calendar week 11, so the week is added; the
    // whole month of M1 gets none.
    EXPECT_EQ(t.shown[3], "11.03.2024 - 17.03.2024 (11. KW)");
    EXPECT_EQ(t.shown[5], "");
    EXPECT_EQ(t.shown[8], "Bau AG");

    std::vector<StatBrowser::Row> sorted = rows;
    StatBrowser::Sort(sorted, 1, false);
    EXPECT_EQ(sorted[0].path.filename(), "M1.sta");
    // As text "02.04.2025" would come before "18.03.2024"; T1 in front shows that the column is
    // sorted by time.
    StatBrowser::Sort(sorted, 6, false);
    EXPECT_EQ(sorted[0].path.filename(), "T1.sta");
}

TEST(StatBrowserTest, MoveNeverReplacesAndDeleteReports)
{
    Folder stat("brenlo-stat-");
    Folder archive("brenlo-archive-");
    stat.Put("M1.sta", "one");
    stat.Put("M2.sta", "two");
    // The archive already holds an M2.sta with other content, so the second move must fail and
    // leave both files as they were.
    archive.Put("M2.sta", "archived before");
    std::string message;
    EXPECT_TRUE(StatBrowser::MoveFile(stat.path / "M1.sta", archive.path, message)) << message;
    EXPECT_FALSE(fs::exists(stat.path / "M1.sta"));
    EXPECT_FALSE(StatBrowser::MoveFile(stat.path / "M2.sta", archive.path, message));
    EXPECT_EQ(message.rfind("FEHLER:\nFolgende Datei konnte nicht verschoben werden:\n", 0), 0u) << message;
    EXPECT_NE(message.find("\nEine Datei dieses Namens ist schon vorhanden."), std::string::npos) << message;
    std::string bytes;
    ASSERT_TRUE(FileIo::ReadAll(archive.path / "M2.sta", bytes));
    EXPECT_EQ(bytes, "archived before");
    EXPECT_TRUE(fs::exists(stat.path / "M2.sta"));

    EXPECT_TRUE(StatBrowser::DeleteFile(stat.path / "M2.sta", message));
    // The file is gone after the first delete, so the second must fail and name it.
    EXPECT_FALSE(StatBrowser::DeleteFile(stat.path / "M2.sta", message));
    EXPECT_NE(message.find("M2.sta"), std::string::npos);
    EXPECT_NE(message.find("\nDer Daten-Ordner oder die Datei ist nicht vorhanden"), std::string::npos) << message;
}

TEST(StatBrowserTest, SavedColumnWidths)
{
    std::array<int, StatBrowser::kColumns> widths{};
    widths.fill(50);
    // Widths of 0 and 2 are raised to 4, and columns beyond the end of the text keep their 50.
    StatBrowser::ApplyWidths("120;0;2;", widths);
    EXPECT_EQ(widths[0], 120);
    EXPECT_EQ(widths[1], 4);
    EXPECT_EQ(widths[2], 4);
    EXPECT_EQ(widths[3], 50);
    // An empty field leaves its column alone: the first stays 120 while the second becomes 77.
    StatBrowser::ApplyWidths(";77;", widths);
    EXPECT_EQ(widths[0], 120);
    EXPECT_EQ(widths[1], 77);
    EXPECT_EQ(StatBrowser::FormatWidths(widths), "120;77;4;50;50;50;50;50;50;50;50;");
}
