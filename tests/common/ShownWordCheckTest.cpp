// The rules by which the check of shown words names a text, on a small language file.
#include "tests/support/ShownWordCheck.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct Case
{
    const char* text;
    bool german; // shown in a German window or page
    bool named;
};

} // namespace

TEST(ShownWordCheck, NamesWordsOutsideTheWindowsLanguageAndItsData)
{
    TestFolder folder("shownwords");
    const std::filesystem::path file = folder.Path() / "QaloLang-en.txt";
    {
        // Written in cp1252 as shipped: "Überkorn" begins with 0xDC.
        std::ofstream out(file, std::ios::binary);
        out << "#Brask-Manager Language-File: en\r\n[MsgString]\r\n"
               "IDS-1-de=Siebdurchgang\r\nIDS-1=Passing\r\n"
               "IDS-2-de=\xDC"
               "berkorn\r\nIDS-2=Oversize\r\n"
               "IDS-3-de=Material\r\nIDS-3=Material\r\n"
               "IDS-4-de=Pr\xFC"
               "fnummer:\r\nIDS-4=Test no.:\r\n"
               "IDS-5-de=Kunde\\nOrt\r\nIDS-5=Customer\\nPlace of the sample\r\n"
               "IDS-6-de=Anteil [M.-%]\r\nIDS-6=Share [wt.-%]\r\n";
    }
    ShownWordCheck check(file);
    check.AllowData("12-3-1|Kieswerk Nord|Probe nach Regen#CRLF#leicht feucht|Überkorn|Altschotter|Oversize");
    check.ProgramWord("Altschotter");
    check.ProgramWord("Überkorn");
    check.AllowData("KOPFTEXT=[Labor Süd]{{{CRLF}}}Kies 2/16 gewaschen");
    check.AllowNeutral("Hazen");

    const Case cases[] = {
        // English entries pass, whole, as a line of an entry or put together with a number.
        {"Passing", false, false},
        {"Place of the sample", false, false},
        {"Test no.: 12-3-26014", false, false},
        // Stored data passes, alone or inside a program's text; so do numbers, units and codes.
        {"Kieswerk Nord", false, false},
        {"leicht feucht", false, false},
        {"Customer: Kieswerk Nord", false, false},
        {"31.5 mm", false, false},
        {"12,5 [wt.-%]", false, false},
        {"SDM-4011", false, false},
        {"SDM-DBDBDB-GS-0003", false, false},
        {"K (Hazen) [m/s]", false, false},
        {"Labor Süd", false, false},
        {"Kies 2/16", false, false},
        {"Kieswerk Nord:", false, false},
        // German words that no English entry holds are named, also beside English words and in
        // capitals; so are program words stored with a record.
        {"Linie 1", false, true},
        {"5% Quantil:", false, true},
        {"Material: Gleisschotter", false, true},
        {"KORNSUMMENLINIE", false, true},
        {"Siebdurchgang", false, true},
        {"\xC3\x9C"
         "berkorn",
         false, true},
        {"Altschotter", false, true},
        {"Kieswerk Nord Gleisschotter", false, true},
        // A stored word is no stored text when it is part of another word.
        {"Kieswerk Nordlicht", false, true},
        // In German, German texts, words shared by both languages, data and numbers pass ...
        {"Siebdurchgang", true, false},
        {"Material", true, false},
        {"Linie 1", true, false},
        {"Altschotter", true, false},
        {"Probe nach Regen", true, false},
        // ... and a word only English entries hold is named, stored or not.
        {"Oversize", true, true},
        {"T/U/S [wt.-%]", true, true},
        {"Kunde: Kieswerk Nord, sample", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check.IsNamed(c.text, c.german), c.named) << (c.german ? "de: " : "en: ") << c.text;

    check.Check("dialog", "Passing\nLinie 1", false);
    check.Check("page", "Linie 1", false);
    check.Check("page", "Oversize", true);
    EXPECT_EQ(check.Faults(), "de | Oversize | page;\nen | Linie 1 | dialog; page;\n");
    EXPECT_EQ(check.Faults({"en | Linie 1"}), "de | Oversize | page;\n");
}
