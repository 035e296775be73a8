#include "PordexFixture.h"

#include "pordex/KategorieSelection.h"
#include "pordex/SpezChoiceList.h"
#include "pordex/Spezifizierungen.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(Spezifizierungen, ReadsWritesAndReportsMissingMarkers)
{
    TestFolder dir("pordex");
    CopyPordexFixture("good", dir.Path());
    const fs::path file = dir / "pordex/spezifizierungen.dat";
    const std::string original = TestFolder::Get(file);
    CSpezifizierungen spez;
    std::string caption, error;
    ASSERT_TRUE(spez.LoadSpecifications(file, caption, error)) << error;
    EXPECT_EQ(spez.GetList(0), (std::vector<std::string>{"Gesteinskörnung für Beton", "", "Gleisschotter"}));
    EXPECT_EQ(spez.GetList(2), std::vector<std::string>{"WPK"});
    EXPECT_EQ(spez.FileBytes(), original);

    // Editing drops the empty entry and writes the file at once.
    ASSERT_TRUE(spez.SetList(0, CSpezifizierungen::ListFromText("Beton\r\n\r\n  Schotter|neu \r\n"), error));
    CSpezifizierungen again;
    ASSERT_TRUE(again.LoadSpecifications(file, caption, error));
    EXPECT_EQ(again.GetList(0), (std::vector<std::string>{"Beton", "Schotter/neu"}));
    EXPECT_EQ(again.GetList(1), spez.GetList(1));

    CSpezifizierungen broken;
    EXPECT_FALSE(broken.LoadSpecifications(fs::path(QALO_TEST_DATA) / "pordex/nostop/pordex/spezifizierungen.dat",
                                           caption, error));
    EXPECT_EQ(caption, "ERROR 5400");
    EXPECT_EQ(error.find("ERROR 5400"), 0u);
    EXPECT_EQ(error.find("ERROR", 1), std::string::npos); // reported once
    EXPECT_EQ(broken.GetList(1).size(), 2u);              // the other sections are read
    EXPECT_FALSE(broken.LoadSpecifications(dir / "none.dat", caption, error));
    EXPECT_EQ(caption, "ERROR 4404");
}

TEST(SpezChoiceList, KeepsTheStoredValueExactly)
{
    SpezChoiceList list;
    list.FillItems({"DIN EN 13242:2002", " DIN EN 13242 ", "TL Gestein"});
    EXPECT_EQ(list.Items().front(), "");
    EXPECT_EQ(list.SelectValue("DIN EN 13242"), 2);
    EXPECT_EQ(list.SelectValue("tl gestein"), 3);
    EXPECT_EQ(list.SelectValue(""), 0);
    // A value no longer in the list is appended and stays selected.
    EXPECT_EQ(list.SelectValue("DIN EN"), 4);
    EXPECT_EQ(list.SelectedText(), "DIN EN");
    list.FillItems({"DIN EN 13242:2002", "TL Gestein"});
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
    choice.Open({"GC85/20", "f1.5", "SI20", "FI20"}, "f1.5<n>, gc85/20");
    EXPECT_TRUE(choice.IsSelected(0));
    EXPECT_TRUE(choice.IsSelected(1));
    EXPECT_TRUE(choice.SetSelected(3, true));
    EXPECT_FALSE(choice.SetSelected(2, true)); // a fourth is refused
    EXPECT_FALSE(choice.IsSelected(2));
    EXPECT_EQ(choice.Value(), "GC85/20<n>, f1.5<n>, FI20");
}
