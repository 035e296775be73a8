/*
 * Exercises the reading, editing and rewriting of pordex's specification file, and the two choices
 * that draw on stored text: a list of specifications and a selection of categories. The
 * specification tests write a file into a test folder, load it, change a list through SetList and
 * compare the file byte by byte, since SetList saves by itself. A second object then loads the
 * result where a test must show that the file, not just memory, holds the edit. The damaged files
 * check that unreadable lines are reported with their line number in the file and that readable
 * entries stay available.
 */
#include "PordexFixture.h"

#include "pordex/KategorieSelection.h"
#include "pordex/SpezChoiceList.h"
#include "pordex/Spezifizierungen.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

// Lists are addressed by index: 0 is MATERIALART, 1 VORSCHRIFT and 2 PRUEFART, as the section
// markers in the tests below show.
TEST(Spezifizierungen, ReadsWritesAndReportsMissingMarkers)
{
    TestFolder dir("pordex");
    CopyPordexFixture("good", dir.Path());
    const fs::path file = dir / "pordex/spezifizierungen.dat";
    const std::string original = TestFolder::Get(file);
    CSpezifizierungen spez;
    std::string caption, error;
    ASSERT_TRUE(spez.LoadSpecifications(file, caption, error)) << error;
    // Loading keeps an empty entry as it stands; only an edit drops it, so FileBytes can still
    // reproduce the unedited file below.
    EXPECT_EQ(spez.GetList(0), (std::vector<std::string>{"Gesteinskörnung für Beton", "", "Gleisschotter"}));
    EXPECT_EQ(spez.GetList(2), std::vector<std::string>{"WPK"});
    EXPECT_EQ(spez.FileBytes(), original);

    // Editing drops the empty entry and writes the file at once.
    ASSERT_TRUE(spez.SetList(0, CSpezifizierungen::ListFromText("Beton\r\n\r\n  Schotter|neu \r\n"), error));
    CSpezifizierungen again;
    ASSERT_TRUE(again.LoadSpecifications(file, caption, error));
    // ListFromText drops the blank line, trims the spaces around an entry and turns the separator
    // '|' into '/', so "  Schotter|neu " is stored as "Schotter/neu".
    EXPECT_EQ(again.GetList(0), (std::vector<std::string>{"Beton", "Schotter/neu"}));
    EXPECT_EQ(again.GetList(1), spez.GetList(1));

    CSpezifizierungen broken;
    EXPECT_FALSE(broken.LoadSpecifications(fs::path(QALO_TEST_DATA) / "pordex/nostop/pordex/spezifizierungen.dat",
                                           caption, error));
    // The code is both the caption and the start of the text, so the check after it searches from
    // position 1 for a second "ERROR".
    EXPECT_EQ(caption, "ERROR 5400");
    EXPECT_EQ(error.find("ERROR 5400"), 0u);
    EXPECT_EQ(error.find("ERROR", 1), std::string::npos); // reported once
    EXPECT_EQ(broken.GetList(1).size(), 2u);              // the other sections are read
    EXPECT_FALSE(broken.LoadSpecifications(dir / "none.dat", caption, error));
    EXPECT_EQ(caption, "ERROR 4404");
}

// Lines outside the sections, as a damaged transfer or a hand edit leaves them: an edit writes
// them back as they stood, on their side of the sections, and the next save changes nothing.
TEST(Spezifizierungen, KeepsLinesOutsideTheSections)
{
    TestFolder dir("spez");
    const fs::path file = dir / "spezifizierungen.dat";
    TestFolder::Put(file,
                    "Kopf \xFC\r\n\r\nVERSION=001\r\nDATA_START_MATERIALART\r\nBeton\r\n"
                    "DATA_STOP_MATERIALART\r\n\x01\xFFzwischen\r\nDATA_START_VORSCHRIFT\r\nTL\r\n"
                    "DATA_STOP_VORSCHRIFT\r\nDATA_START_PRUEFART\r\nWPK\r\nDATA_STOP_PRUEFART\r\n"
                    "DATA_START_MATERIALART\r\nzweite\r\nDATA_STOP_MATERIALART\r\nVERSION=001\r\nende");
    CSpezifizierungen spez;
    std::string caption, error;
    ASSERT_TRUE(spez.LoadSpecifications(file, caption, error)) << error;
    EXPECT_FALSE(spez.SaveRefused());
    std::vector<int> numbers;
    for (const UnreadLines::Line& line : spez.Unread().Lines())
        numbers.push_back(line.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 7, 14, 15, 16, 17, 18}));
    const std::string message = spez.UnreadMessage();
    EXPECT_NE(message.find(file.string()), std::string::npos);
    // The file holds ü as the single byte FC, while the message carries it as UTF-8.
    EXPECT_NE(message.find("Zeile 1: Kopf ü"), std::string::npos) << message;

    ASSERT_TRUE(spez.SetList(1, {"TL Gestein"}, error)) << error;
    const std::string written = TestFolder::Get(file);
    // Only TL changes among the entries. The header is written first in its fixed form, so the
    // "Kopf" line moves below it but stays ahead of the first section, and "ende" gains the line
    // end it lacked.
    EXPECT_EQ(written,
              "\r\nVERSION=001\r\n\r\nKopf \xFC\r\nDATA_START_MATERIALART\r\nBeton\r\n"
              "DATA_STOP_MATERIALART\r\n\x01\xFFzwischen\r\nDATA_START_VORSCHRIFT\r\nTL Gestein\r\n"
              "DATA_STOP_VORSCHRIFT\r\nDATA_START_PRUEFART\r\nWPK\r\nDATA_STOP_PRUEFART\r\n"
              "DATA_START_MATERIALART\r\nzweite\r\nDATA_STOP_MATERIALART\r\nVERSION=001\r\nende\r\n");

    CSpezifizierungen again;
    ASSERT_TRUE(again.LoadSpecifications(file, caption, error)) << error;
    EXPECT_EQ(again.GetList(0), std::vector<std::string>{"Beton"});
    // The kept lines must be found again as the same seven; otherwise each load and save would
    // lose or double some.
    EXPECT_EQ(again.Unread().Lines().size(), 7u);
    EXPECT_EQ(again.FileBytes(), written);
}

// A line no definition could store (a NUL byte, the catalogue's separators) is named and not
// offered; an edit of its list keeps it at its place, and every line not edited keeps its bytes.
TEST(Spezifizierungen, NamesUnreadableEntriesAndKeepsUneditedLines)
{
    TestFolder dir("spez");
    const fs::path file = dir / "spezifizierungen.dat";
    // The NUL is added as a single char because a string literal converted to std::string would
    // end at it.
    const std::string broken = std::string("kaputt ") + '\0' + "\x81 zeile|~";
    const std::string head = "\r\nVERSION=001\r\n\r\nDATA_START_MATERIALART\r\nBeton  \r\n" + broken
        + "\r\nKies\r\nDATA_STOP_MATERIALART\r\n";
    // The literal for the third section is split after \xDC because the "be" that follows are hex
    // digits and would be taken into the escape.
    const std::string rest = "DATA_START_VORSCHRIFT\r\n\tTL [alt]\r\nTL\r\nDATA_STOP_VORSCHRIFT\r\n"
                             "DATA_START_PRUEFART\r\n\xDC"
                             "berwachung \x81\r\nDATA_STOP_PRUEFART\r\n";
    TestFolder::Put(file, head + rest);
    CSpezifizierungen spez;
    std::string caption, error;
    ASSERT_TRUE(spez.LoadSpecifications(file, caption, error)) << error;
    EXPECT_EQ(spez.GetList(0), (std::vector<std::string>{"Beton", "Kies"}));
    EXPECT_EQ(spez.GetList(1), std::vector<std::string>{"TL"});
    // Byte 81 alone does not make an entry unreadable: it is read as U+0081, which is C2 81 in
    // UTF-8, and the line is offered.
    EXPECT_EQ(spez.GetList(2), std::vector<std::string>{"Überwachung \xC2\x81"});
    std::vector<int> numbers;
    for (const UnreadLines::Line& line : spez.Unread().Lines())
        numbers.push_back(line.number);
    EXPECT_EQ(numbers, (std::vector<int>{6, 10}));
    EXPECT_NE(spez.UnreadMessage().find(file.string()), std::string::npos);
    EXPECT_FALSE(spez.SaveRefused());
    EXPECT_EQ(spez.FileBytes(), head + rest);

    // The unreadable line was second in its section and stays second, now between Sand and Beton.
    // Beton is matched to its old line and so keeps its two trailing spaces.
    ASSERT_TRUE(spez.SetList(0, CSpezifizierungen::ListFromText("Sand\r\nBeton\r\nKies\r\n"), error)) << error;
    EXPECT_EQ(TestFolder::Get(file),
              "\r\nVERSION=001\r\n\r\nDATA_START_MATERIALART\r\nSand\r\n" + broken
                  + "\r\nBeton  \r\nKies\r\nDATA_STOP_MATERIALART\r\n" + rest);
    // Even an emptied list leaves the unreadable line between its markers, because the user was
    // never shown it and cannot have meant to delete it.
    ASSERT_TRUE(spez.SetList(0, {}, error)) << error;
    EXPECT_EQ(TestFolder::Get(file),
              "\r\nVERSION=001\r\n\r\nDATA_START_MATERIALART\r\n" + broken + "\r\nDATA_STOP_MATERIALART\r\n" + rest);
}

// A section marker inside another section: the file is named and never overwritten, and the
// list edited stays as the file holds it.
TEST(Spezifizierungen, RefusesToOverwriteOverlappingSections)
{
    TestFolder dir("spez");
    const fs::path file = dir / "spezifizierungen.dat";
    const std::string bytes = "DATA_START_MATERIALART\r\nBeton\r\nDATA_START_VORSCHRIFT\r\nTL\r\n"
                              "DATA_STOP_MATERIALART\r\nDATA_STOP_VORSCHRIFT\r\n"
                              "DATA_START_PRUEFART\r\nWPK\r\nDATA_STOP_PRUEFART\r\n";
    TestFolder::Put(file, bytes);
    CSpezifizierungen spez;
    std::string caption, error;
    ASSERT_TRUE(spez.LoadSpecifications(file, caption, error)) << error;
    // Loading succeeds although saving is refused, so callers must ask SaveRefused separately from
    // the return value.
    EXPECT_TRUE(spez.SaveRefused());
    EXPECT_EQ(spez.GetList(0), (std::vector<std::string>{"Beton", "TL"}));
    // Each section holds a marker of the other.
    ASSERT_EQ(spez.Unread().Lines().size(), 2u);
    EXPECT_EQ(spez.Unread().Lines()[0].number, 3);
    EXPECT_EQ(spez.Unread().Lines()[1].number, 5);

    // PRUEFART itself is intact, but a save writes the whole file, so an edit of any list is
    // refused.
    EXPECT_FALSE(spez.SetList(2, {"EP"}, error));
    EXPECT_NE(error.find("Zeile 3: DATA_START_VORSCHRIFT"), std::string::npos) << error;
    EXPECT_EQ(spez.GetList(2), std::vector<std::string>{"WPK"});
    EXPECT_EQ(TestFolder::Get(file), bytes);
}

TEST(SpezChoiceList, KeepsTheStoredValueExactly)
{
    SpezChoiceList list;
    list.FillItems({"DIN EN 13242:2002", " DIN EN 13242 ", "TL Gestein"});
    EXPECT_EQ(list.Items().front(), "");
    // Index 0 is the empty choice. Item 1 merely begins with the value and is passed over; item 2
    // equals it once the outer spaces are ignored.
    EXPECT_EQ(list.SelectValue("DIN EN 13242"), 2);
    EXPECT_EQ(list.SelectValue("tl gestein"), 3);
    EXPECT_EQ(list.SelectValue(""), 0);
    // A value no longer in the list is appended and stays selected.
    EXPECT_EQ(list.SelectValue("DIN EN"), 4);
    EXPECT_EQ(list.SelectedText(), "DIN EN");
    list.FillItems({"DIN EN 13242:2002", "TL Gestein"});
    // After an edit a partial match is enough, so "TL" finds "TL Gestein". A text without a match
    // falls back to the empty choice instead of being appended as SelectValue does.
    EXPECT_EQ(list.SelectAfterEdit("TL"), 2);
    EXPECT_EQ(list.SelectAfterEdit("weg"), 0);
}

TEST(KategorieSelection, ReadsCategoriesAndChoosesThree)
{
    std::vector<std::string> categories;
    ASSERT_TRUE(KategorieSelection::LoadCategories(fs::path(QALO_TEST_DATA) / "pordex/good/Kategorien.db", categories));
    EXPECT_EQ(categories, (std::vector<std::string>{"GC85/20", "f1.5", "SI20", "FI20"}));
    EXPECT_FALSE(KategorieSelection::LoadCategories("/nonexistent/Kategorien.db", categories));

    KategorieSelection choice;
    // Stored names are matched without regard to case and without their "<n>" mark.
    choice.Open({"GC85/20", "f1.5", "SI20", "FI20"}, "f1.5<n>, gc85/20");
    EXPECT_TRUE(choice.IsSelected(0));
    EXPECT_TRUE(choice.IsSelected(1));
    EXPECT_TRUE(choice.SetSelected(3, true));
    EXPECT_FALSE(choice.SetSelected(2, true)); // a fourth is refused
    EXPECT_FALSE(choice.IsSelected(2));
    // The value follows the order and spelling of the category list, not of the stored text, and
    // here "<n>" follows each entry but the last.
    EXPECT_EQ(choice.Value(), "GC85/20<n>, f1.5<n>, FI20");
}

// A category file damaged in transfer: a garbage line, no end line and a cut last line are
// named, and what could be read is still offered.
TEST(KategorieSelection, NamesWhatItCouldNotRead)
{
    TestFolder dir("kategorien");
    const fs::path file = dir / "Kategorien.db";
    std::vector<std::string> categories;
    UnreadLines unread;
    TestFolder::Put(file, "KATEGORIEN START\r\n1 [GC85/20] Grob\r\n\x01\x02\xFF\xFE\r\n\r\n2 [f1,5] Fein\r\n3 [SI2");
    ASSERT_TRUE(KategorieSelection::LoadCategories(file, categories, &unread));
    // The decimal comma of "f1,5" is offered as a point, and the cut third entry is left out
    // rather than offered as "SI2".
    EXPECT_EQ(categories, (std::vector<std::string>{"GC85/20", "f1.5"}));
    ASSERT_EQ(unread.Lines().size(), 2u);
    EXPECT_EQ(unread.Lines()[0].number, 3);
    EXPECT_EQ(unread.Lines()[1].number, 6);
    EXPECT_EQ(unread.Lines()[1].text, "3 [SI2");
    EXPECT_EQ(unread.MissingMarks(), std::vector<std::string>{"KATEGORIEN STOPP"});
    const std::string message = unread.Message(file, UnreadLines::OnSave::None);
    EXPECT_NE(message.find(file.string()), std::string::npos);
    EXPECT_NE(message.find("Zeile 6: 3 [SI2"), std::string::npos) << message;

    // A whole file gives nothing to name.
    TestFolder::Put(file, "KATEGORIEN START\r\n1 [GC85/20] Grob\r\n\r\nKATEGORIEN STOPP\r\nNachsatz");
    // The same unread object is passed again, so the load must discard the earlier findings. Text
    // after the end line is ignored, not reported.
    ASSERT_TRUE(KategorieSelection::LoadCategories(file, categories, &unread));
    EXPECT_TRUE(unread.Empty());
    EXPECT_EQ(unread.Message(file, UnreadLines::OnSave::None), "");
}
