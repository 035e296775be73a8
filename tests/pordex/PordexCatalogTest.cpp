#include "PordexFixture.h"

#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/kurve/MaterialRecord.h"
#include "pordex/PordexCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Loaded
{
    PordexCatalog catalog;
    std::vector<std::unique_ptr<MaterialRecord>> records;

    bool Load(const fs::path& folder)
    {
        std::vector<std::string> lines;
        std::string caption, error;
        if (!catalog.Load(folder, lines, caption, error))
            return false;
        for (const std::string& line : lines) {
            records.push_back(std::make_unique<MaterialRecord>());
            ParseMaterialRecord(*records.back(), line);
        }
        return true;
    }
    std::vector<const MaterialRecord*> Rows() const
    {
        std::vector<const MaterialRecord*> rows;
        for (const auto& r : records)
            rows.push_back(r.get());
        return rows;
    }
    bool Save(PordexCatalog::Merge& merge, std::string& error)
    {
        std::string caption;
        return catalog.Save(Rows(), merge, caption, error);
    }
};

const char* const kAdded = "{0}{SDM-260101120000000|Neu vom Hauptprogramm|0.063 2|||}{1|0.02|100.0}{||||}{}{}{}";

} // namespace

TEST(PordexCatalog, ReportsMissingFileAndMarkers)
{
    struct Case
    {
        const char* folder;
        const char* caption;
        const char* text;
    } const cases[] = {{"missing", "Error 1687", "Die folgende Datei konnte nicht geöffnet werden:"},
                       {"nostart", "ERROR 2301", "Start-Marke in der folgenden Datei nicht gefunden:"},
                       {"nostop", "ERROR 6201", "Stopp-Marke in der folgenden Datei nicht gefunden:"}};
    for (const Case& c : cases) {
        PordexCatalog catalog;
        std::vector<std::string> lines = {"old"};
        std::string caption, error;
        EXPECT_FALSE(catalog.Load(fs::path(QALO_TEST_DATA) / "pordex" / c.folder, lines, caption, error));
        EXPECT_EQ(caption, c.caption);
        EXPECT_NE(error.find("material_def.dat"), std::string::npos) << error;
        EXPECT_NE(error.find(c.text), std::string::npos) << error;
        EXPECT_TRUE(lines.empty());
    }
}

TEST(PordexCatalog, UnchangedListWritesNothingAndEveryDefinitionKeepsItsBytes)
{
    TestFolder dir("pordex");
    CopyPordexFixture("good", dir.Path());
    const fs::path file = dir / "pordex/material_def.dat";
    Loaded loaded;
    ASSERT_TRUE(loaded.Load(dir.Path()));
    ASSERT_EQ(loaded.records.size(), 3u); // the empty line is a definition too

    PordexCatalog::Merge merge;
    std::string error;
    EXPECT_FALSE(loaded.catalog.IsChanged(loaded.Rows()));
    ASSERT_TRUE(loaded.Save(merge, error));
    EXPECT_EQ(loaded.catalog.WriteCount(), 0);

    // Moving rows is a change; the definitions themselves keep their exact text.
    std::swap(loaded.records[0], loaded.records[2]);
    ASSERT_TRUE(loaded.Save(merge, error)) << error;
    EXPECT_EQ(loaded.catalog.WriteCount(), 1);
    // The lines outside the markers stay too: nothing reads them, but they are the user's.
    EXPECT_EQ(TestFolder::Get(file),
              "Kopfzeile einer \xE4lteren Fassung\r\nVERSION=001\r\nDATA_START\r\n"
              "{0}{SDM-240312082210000|Kies 2/8|0.063 2 8 11.2|||}{2|0.063|16}{|||7,5|}{8|85-99|D|1||1||}{}{}\r\n"
              "\r\n"
              "{0}{SDM-240312081530000|Sand 0/2|0.063 0.25 1 2 4|1 10@2 92|2024-03-12 08:15|2024-03-12 08:15}"
              "{1|0.02|100.0}{Gesteinsk\xF6rnung f\xFCr Beton|DIN EN 12620|WPK|12.50|2024-01-02}"
              "{4|100_EQ|2D|1||1||@0.063|3_LE|Feinanteil f3|1||1|f3<n>, GF85|}{[VA_WASSERG|][VA_PETRO|][VA_XYZ|7]}"
              "{GF85|f3}\r\n"
              "DATA_STOP\r\nwas danach steht, z\xE4hlt nicht\r\n");
    EXPECT_EQ(dir.EntryCount(), 3u); // no temporary file left beside the catalogue
}

TEST(PordexCatalog, KeepsWhatAnotherProgramWroteMeanwhile)
{
    TestFolder dir("pordex");
    CopyPordexFixture("good", dir.Path());
    const fs::path file = dir / "pordex/material_def.dat";
    Loaded loaded;
    ASSERT_TRUE(loaded.Load(dir.Path()));

    // Meanwhile the main program adds a definition and renames one that we leave alone.
    std::string text = TestFolder::Get(file);
    text.replace(text.find("DATA_STOP"), 0, std::string(kAdded) + "\r\n");
    text.replace(text.find("Kies 2/8"), 8, "Kies 2/8 neu");
    TestFolder::Put(file, text);

    loaded.records[0]->SetValue("BEZEICHNUNG", "Sand 0/2 geändert");
    PordexCatalog::Merge merge;
    std::string error;
    ASSERT_TRUE(loaded.Save(merge, error)) << error;
    ASSERT_EQ(merge.added, std::vector<std::string>{kAdded});
    ASSERT_EQ(merge.replaced.size(), 1u);
    EXPECT_EQ(merge.replaced[0].first, 2);

    const std::string written = TestFolder::Get(file);
    EXPECT_NE(written.find("Sand 0/2 ge\xE4ndert"), std::string::npos);
    EXPECT_NE(written.find("Kies 2/8 neu"), std::string::npos);
    EXPECT_NE(written.find(kAdded), std::string::npos);
    // The list takes over what the file now holds.
    for (const auto& [row, line] : merge.replaced)
        ParseMaterialRecord(*loaded.records[static_cast<std::size_t>(row)], line);
    for (const std::string& line : merge.added) {
        loaded.records.push_back(std::make_unique<MaterialRecord>());
        ParseMaterialRecord(*loaded.records.back(), line);
    }
    EXPECT_FALSE(loaded.catalog.IsChanged(loaded.Rows()));

    // A definition we deleted stays deleted though the file still held it.
    loaded.records.erase(loaded.records.begin());
    ASSERT_TRUE(loaded.Save(merge, error));
    EXPECT_TRUE(merge.Empty());
    EXPECT_EQ(TestFolder::Get(file).find("Sand 0/2"), std::string::npos);
}

TEST(PordexCatalog, FailedSaveLeavesTheFileAndReportsIt)
{
    TestFolder dir("pordex");
    CopyPordexFixture("good", dir.Path());
    const fs::path file = dir / "pordex/material_def.dat";
    Loaded loaded;
    ASSERT_TRUE(loaded.Load(dir.Path()));
    loaded.records[0]->SetValue("BEZEICHNUNG", "anders");
    PordexCatalog::Merge merge;
    std::string error;

    // Damaged meanwhile: what cannot be read is not overwritten.
    TestFolder::Put(file, "VERSION=001\r\nDATA_START\r\n{0}{SDM-9|halb");
    EXPECT_FALSE(loaded.Save(merge, error));
    EXPECT_NE(error.find("ERROR 7123"), std::string::npos);
    EXPECT_EQ(TestFolder::Get(file), "VERSION=001\r\nDATA_START\r\n{0}{SDM-9|halb");

    // A read-only catalogue: the message, the old file, the change still pending.
    TestFolder::Put(file, "VERSION=001\r\nDATA_START\r\nDATA_STOP\r\n");
    ::chmod(file.c_str(), 0444);
    error.clear();
    EXPECT_FALSE(loaded.Save(merge, error));
    EXPECT_NE(error.find("ERROR 7123"), std::string::npos);
    EXPECT_EQ(TestFolder::Get(file), "VERSION=001\r\nDATA_START\r\nDATA_STOP\r\n");
    EXPECT_TRUE(loaded.catalog.IsChanged(loaded.Rows()));
}

TEST(PordexCatalog, DamagedLinesStayAndTheMainProgramReadsWhatWasWritten)
{
    TestFolder dir("pordex");
    const fs::path file = dir / "pordex/material_def.dat";
    // A line cut short and a line of nothing but braces sit among whole ones.
    const std::string damaged = "{0}{SDM-250101000000000|abgeschnitten|2 4";
    TestFolder::Put(file, "VERSION=001\r\nDATA_START\r\n" + damaged + "\r\n}}{{\r\n" + kAdded + "\r\nDATA_STOP\r\n");
    Loaded loaded;
    ASSERT_TRUE(loaded.Load(dir.Path()));
    // Neither the cut line nor the line of braces is offered as a definition.
    ASSERT_EQ(loaded.records.size(), 1u);
    loaded.records[0]->SetValue("BEZEICHNUNG", "Neu vom Hauptprogramm, geändert");
    PordexCatalog::Merge merge;
    std::string error;
    ASSERT_TRUE(loaded.Save(merge, error)) << error;
    const std::string written = TestFolder::Get(file);
    EXPECT_NE(written.find("DATA_START\r\n" + damaged + "\r\n}}{{\r\n"), std::string::npos) << written;

    // The main program's reader finds the same definitions, followed by the built-in ones.
    std::vector<std::string> lines;
    ASSERT_TRUE(LoadMaterialDefinitions(dir.Path(), lines, error, false)) << error;
    ASSERT_EQ(lines.size(), 3u + BuiltInMaterialLines(false).size());
    MaterialRecord read;
    ParseMaterialRecord(read, lines[2]);
    EXPECT_EQ(FormatMaterialRecord(read), FormatMaterialRecord(*loaded.records[0]));
}

// A line that is no definition at all (text without braces) is named, is no row of the list, and
// every save writes it back as it stood, at its place; an empty line stays a row, as it was.
TEST(PordexCatalog, LineThatIsNoDefinitionIsNamedAndKept)
{
    TestFolder dir("pordex");
    const fs::path file = dir / "pordex/material_def.dat";
    const std::string text = "  Notiz: K\xF6rnung 0/2 \x81 fehlt ";
    const std::string before = "VERSION=001\r\nDATA_START\r\n" + std::string(kAdded) + "\r\n" + text + "\r\n\r\n";
    TestFolder::Put(file,
                    before + "{0}{SDM-260101120000001|Zweite|0.063 2|||}{1|0.02|100.0}{||||}{}{}{}\r\nDATA_STOP\r\n");
    Loaded loaded;
    ASSERT_TRUE(loaded.Load(dir.Path()));
    ASSERT_EQ(loaded.records.size(), 3u);
    EXPECT_EQ(loaded.records[0]->GetValue("BEZEICHNUNG"), "Neu vom Hauptprogramm");
    EXPECT_FALSE(loaded.records[1]->HasName()); // the empty line
    EXPECT_EQ(loaded.records[2]->GetValue("BEZEICHNUNG"), "Zweite");
    ASSERT_EQ(loaded.catalog.Unread().Lines().size(), 1u);
    EXPECT_EQ(loaded.catalog.Unread().Lines()[0].number, 4);
    const std::string message = loaded.catalog.UnreadMessage();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find("Zeile 4: Notiz: K\xC3\xB6rnung"), std::string::npos) << message;

    PordexCatalog::Merge merge;
    std::string error;
    loaded.records[2]->SetValue("BEZEICHNUNG", "Zweite, geändert");
    ASSERT_TRUE(loaded.Save(merge, error)) << error;
    std::string written = TestFolder::Get(file);
    EXPECT_EQ(written.compare(0, before.size(), before), 0) << written;
    EXPECT_NE(written.find("|Zweite, ge\xE4ndert|"), std::string::npos) << written;

    // Deleting the definition before it keeps the line, whole, in the file.
    loaded.records.erase(loaded.records.begin());
    ASSERT_TRUE(loaded.Save(merge, error)) << error;
    written = TestFolder::Get(file);
    EXPECT_NE(written.find("\r\n" + text + "\r\n"), std::string::npos) << written;
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 6) << written;
}

// A stray brace inside a group moves every later field: such a line is named, not listed with
// its columns shifted, and written back as it stands, at its place, by every save.
TEST(PordexCatalog, StrayBraceLineIsNamedAndKeptByEverySave)
{
    TestFolder dir("pordex");
    const fs::path file = dir / "pordex/material_def.dat";
    const std::string stray =
        "{0}{SDM-250202000000000|Splitt {8/11|0.063 8 11.2|||}{1|0.02|100.0}{Edelsplitt|TL Gestein|WPK||}{}{}{}";
    const std::string before = "VERSION=001\r\nDATA_START\r\n" + std::string(kAdded) + "\r\n" + stray + "\r\n";
    TestFolder::Put(file,
                    before + "{0}{SDM-260101120000001|Zweite|0.063 2|||}{1|0.02|100.0}{||||}{}{}{}\r\nDATA_STOP\r\n");
    Loaded loaded;
    ASSERT_TRUE(loaded.Load(dir.Path()));
    ASSERT_EQ(loaded.records.size(), 2u);
    for (const auto& record : loaded.records)
        EXPECT_EQ(record->GetValue("SPEZ_2"), "");
    const std::string message = loaded.catalog.UnreadMessage();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find("Zeile 4: {0}{SDM-250202000000000|Splitt {8/11"), std::string::npos) << message;

    PordexCatalog::Merge merge;
    std::string error;
    for (const char* name : {"erste", "zweite"}) {
        loaded.records[1]->SetValue("BEZEICHNUNG", name);
        ASSERT_TRUE(loaded.Save(merge, error)) << error;
        const std::string written = TestFolder::Get(file);
        EXPECT_EQ(written.compare(0, before.size(), before), 0) << written;
        EXPECT_NE(written.find(std::string("|") + name + "|"), std::string::npos) << written;
    }
    EXPECT_EQ(loaded.catalog.WriteCount(), 2);

    // Deleting the definition before it keeps the damaged line in the file.
    loaded.records.erase(loaded.records.begin());
    ASSERT_TRUE(loaded.Save(merge, error)) << error;
    EXPECT_NE(TestFolder::Get(file).find("\r\n" + stray + "\r\n"), std::string::npos);
}
