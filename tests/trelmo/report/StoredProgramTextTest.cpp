// Texts the programs stored with a record print in the page's language, recognised in German or
// English; anything else prints as stored.
#include "tests/support/LanguageTestFolder.h"
#include "trelmo/report/StoredProgramText.h"
#include "common/StoredText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

// The shipped English file in a fresh folder, language English.
struct ShippedEnglishFolder
{
    ShippedEnglishFolder() { language.UseShippedEnglish(); }
    LanguageTestFolder language;
};

struct LabelCase
{
    const char* stored;
    const char* english; // printed with the language English
    const char* german;  // printed with "print in German" set, or the language German
};

// Saved in either language, the labels print in the page's language; other texts as stored.
const LabelCase kLabelCases[] = {
    {"Wassergehalt [%]:", "Water content [%]:", "Wassergehalt [%]:"},
    {"Water content [%]:", "Water content [%]:", "Wassergehalt [%]:"},
    {"Körnungsziffer [M.-%]:", "Grading number [wt.-%]:", "Körnungsziffer [M.-%]:"},
    {"Grading number [wt.-%]:", "Grading number [wt.-%]:", "Körnungsziffer [M.-%]:"},
    {"T/U/S [M.-%]:", "T/U/S [wt.-%]:", "T/U/S [M.-%]:"},
    {"G/X [wt.-%]:", "G/X [wt.-%]:", "G/X [M.-%]:"},
    {"Bodengruppe:", "Soil group:", "Bodengruppe:"},
    {"Soil group:", "Soil group:", "Bodengruppe:"},
    {"Kornform für [mm]:", "Particle shape for [mm]:", "Kornform für [mm]:"},
    {"Shape index:", "Shape index:", "Kornformkennzahl:"},
    {"Kornform:", "Particle shape:", "Kornform:"},
    {"Fließkoeffizient [s]:", "Flow coefficient [s]:", "Fließkoeffizient [s]:"},
    {"Particle density flow coeff. [Mg/m³]:", "Particle density flow coeff. [Mg/m³]:", "Rohdichte Fließk. [Mg/m³]:"},
    {"Flakiness index [%]:", "Flakiness index [%]:", "Plattigkeitskennzahl [%]:"},
    // Not a stored form: the word without its composition, a typed label, a sign-free label.
    {"Bodengruppe", "Bodengruppe", "Bodengruppe"},
    {"Wassergehalt der Probe [%]:", "Wassergehalt der Probe [%]:", "Wassergehalt der Probe [%]:"},
    {"Soil group", "Soil group", "Soil group"},
    {"U [-]:", "U [-]:", "U [-]:"},
    {"Durchgang: ", "Durchgang: ", "Durchgang: "},
    {"", "", ""},
};

} // namespace

TEST(StoredProgramText, LabelsPrintInThePagesLanguage)
{
    ShippedEnglishFolder folder;
    for (const LabelCase& c : kLabelCases)
        EXPECT_EQ(StoredProgramText::Label(c.stored), c.english) << c.stored;
    Language().PrintGerman = true;
    for (const LabelCase& c : kLabelCases)
        EXPECT_EQ(StoredProgramText::Label(c.stored), c.german) << c.stored;
}

TEST(StoredProgramText, RecognisingAddsNoEntryToTheLanguageFile)
{
    LanguageTestFolder language;
    // A file that knows only the water content's label.
    language.Write(LanguageTestFolder::Header()
                   + "\r\n[MsgString]\r\nIDS-5180-de=Wassergehalt\r\nIDS-5180=Water content\r\n");
    const std::string before = language.Read();
    EXPECT_EQ(StoredProgramText::Label("Durchgang: "), "Durchgang: ");
    EXPECT_EQ(StoredProgramText::Label("Wassergehalt [%]:"), "Water content [%]:");
    EXPECT_EQ(StoredProgramText::Choice("Halde 3", {kTextOpenStockpile}), "Halde 3");
    EXPECT_EQ(language.ChangesSince(before), "");
}

TEST(StoredProgramText, EnglishFormsAreRecognisedWhenTheLanguageIsGerman)
{
    ShippedEnglishFolder folder;
    Language().LanguageCode = "de";
    for (const LabelCase& c : kLabelCases)
        EXPECT_EQ(StoredProgramText::Label(c.stored), c.german) << c.stored;
    // Without an English file beside the programs only the German forms are known.
    {
        LanguageTestFolder bare;
        Language().LanguageCode = "de";
        EXPECT_EQ(StoredProgramText::Label("Soil group:"), "Soil group:");
        EXPECT_EQ(StoredProgramText::Label("Bodengruppe:"), "Bodengruppe:");
    }
    // Back in the folder with the English file, its forms are known again.
    EXPECT_EQ(StoredProgramText::Label("Soil group:"), "Bodengruppe:");
}

TEST(StoredProgramText, ChoicesMatchOnlyTheirOwnIds)
{
    ShippedEnglishFolder folder;
    struct Case
    {
        const char* stored;
        std::initializer_list<StoredText> ids;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"an der Bahnverladung", {kTextPlaceRailLoading}, "at the rail loading", "an der Bahnverladung"},
        {"open store (stockpile)", {kTextOpenStockpile}, "open store (stockpile)", "Freilager (Halde)"},
        {"an der RC-Anlage", {kTextPlaceWorks, kTextPlaceRcPlant}, "at the recycling plant", "an der RC-Anlage"},
        // The text of another choice than the number names, and a typed text: as stored.
        {"mit Radlader", {kTextPlaceRailLoading}, "mit Radlader", "mit Radlader"},
        {"Halde 3", {kTextOpenStockpile}, "Halde 3", "Halde 3"},
        {"", {kTextOpenStockpile}, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredProgramText::Choice(c.stored, c.ids), c.english) << c.stored;
    Language().PrintGerman = true;
    for (const Case& c : cases)
        EXPECT_EQ(StoredProgramText::Choice(c.stored, c.ids), c.german) << c.stored;
}

TEST(StoredProgramText, RequirementNoteKeepsItsLimit)
{
    ShippedEnglishFolder folder;
    const LabelCase cases[] = {
        {"Soll >= 3 nicht erfüllt", "Required >= 3 not met", "Soll >= 3 nicht erfüllt"},
        {"Soll 4-6 erfüllt", "Required 4-6 met", "Soll 4-6 erfüllt"},
        {"Required <= 15 not met", "Required <= 15 not met", "Soll <= 15 nicht erfüllt"},
        // A typed note, and one without its limit: as stored.
        {"Soll erfüllt", "Soll erfüllt", "Soll erfüllt"},
        {"Sollwert eingehalten", "Sollwert eingehalten", "Sollwert eingehalten"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(StoredProgramText::RequirementNote(c.stored), c.english) << c.stored;
    Language().PrintGerman = true;
    for (const LabelCase& c : cases)
        EXPECT_EQ(StoredProgramText::RequirementNote(c.stored), c.german) << c.stored;
}

// A translator's change to a language file is recognised a second after the last look at the
// files, and not before: a page's many labels share one look.
TEST(StoredProgramText, AChangedLanguageFileIsLookedAtAgainASecondLater)
{
    static std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    struct TestClock
    {
        TestClock()
        {
            StoredProgramText::SetClock([] { return now; });
        }
        ~TestClock() { StoredProgramText::SetClock(nullptr); }
    } clock;
    LanguageTestFolder language;
    Language().PrintGerman = true;
    const auto write = [&language](const std::string& english) {
        language.Write(LanguageTestFolder::Header()
                       + "\r\n[MsgString]\r\nIDS-5180-de=Wassergehalt\r\nIDS-5180=" + english + "\r\n");
    };
    write("Water content");
    EXPECT_EQ(StoredProgramText::Label("Water content [%]:"), "Wassergehalt [%]:");
    write("Moisture content");
    now += std::chrono::milliseconds(900);
    EXPECT_EQ(StoredProgramText::Label("Moisture content [%]:"), "Moisture content [%]:");
    now += std::chrono::milliseconds(200);
    EXPECT_EQ(StoredProgramText::Label("Moisture content [%]:"), "Wassergehalt [%]:");
    EXPECT_EQ(StoredProgramText::Label("Water content [%]:"), "Water content [%]:");
}
