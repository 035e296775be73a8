#include "common/kurve/BuiltInMaterialText.h"

#include "common/LanguageGlobals.h"
#include "common/PagePrintScope.h"
#include "common/kurve/BuiltInMaterials.h"
#include "tests/support/LanguageTestFolder.h"

#include <gtest/gtest.h>

// The built-in definitions' captions, names and derived properties are stored in German and
// show in the window's language, sizes with its decimal mark; what the user named stays.
TEST(BuiltInMaterialText, ShowsInTheWindowsLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const struct
    {
        const char* stored;
        const char* english;
    } cases[] = {
        {" ==== Gleisschotter, neu ====", " ==== Railway ballast, new ===="},
        {" ====  Gleisschotter, aufbereitet ====", " ====  Railway ballast, recycled ===="},
        {" ==== Korngezelke RC alt ====", " ==== Grain mixtures, recycled, old ===="},
        {"31,5/63 Gleisschotter (neu) - Nasssiebung", "31.5/63 railway ballast (new) - Washed sieving"},
        {"22,4/63 Gleisschotter (aufbereitet) - Trockensiebung*2* DBS 918 061",
         "22.4/63 railway ballast (recycled) - Dry sieving*2* DBS 918 061"},
        {"31,5/63-bes.A. Gleisschotter (neu) - Nasssiebung", "31.5/63-sp.req. railway ballast (new) - Washed sieving"},
        {"KG2 (0/45) nach dem Zv", "KG2 (0/45) after the crushing test"},
        {"KG1, eingeb. Zust. n.d.Zv. ohne Schlämmanalyse",
         "KG1, installed state after crushing test without sedimentation analysis"},
        {"Gleisschotter", "Railway ballast"},
        {"Recycling", "Recycled"},
        {"Werkseigene Produktionskontrolle", "Factory production control"},
        // Named by the user: as stored, though it reads like a built-in one.
        {"31,5/63 Gleisschotter (neu) - Nasssiebung eigen", "31,5/63 Gleisschotter (neu) - Nasssiebung eigen"},
        {"Gesteinskörnung für Beton", "Gesteinskörnung für Beton"},
        {" ==== Meine Gruppe ====", " ==== Meine Gruppe ===="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownBuiltInMaterialText(c.stored), c.english) << c.stored;
        // "Print in German" keeps the page German, and only the page.
        Language().PrintGerman = true;
        EXPECT_EQ(ShownBuiltInMaterialText(c.stored, true), c.stored) << c.stored;
        {
            const PagePrintScope page;
            EXPECT_EQ(ShownBuiltInMaterialText(c.stored), c.stored) << c.stored;
        }
        EXPECT_EQ(ShownBuiltInMaterialText(c.stored), c.english) << c.stored;
        Language().PrintGerman = false;
        EXPECT_EQ(ShownBuiltInMaterialText(c.stored, true), c.english) << c.stored;
    }
    Language().LanguageCode = "de";
    EXPECT_EQ(ShownBuiltInMaterialText("31,5/63 Gleisschotter (neu) - Nasssiebung"),
              "31,5/63 Gleisschotter (neu) - Nasssiebung");
}

// Every built-in line reads English in an English window: no German word of the captions and
// names is left.
TEST(BuiltInMaterialText, EveryBuiltInLineIsTranslated)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    for (const std::string& line : BuiltInMaterialLines(true)) {
        std::string text = line;
        if (!line.empty() && line[0] == '{') {
            const std::size_t bar = line.find('|');
            text = line.substr(bar + 1, line.find('|', bar + 1) - bar - 1);
        }
        const std::string shown = ShownBuiltInMaterialText(text);
        for (const char* german : {"Gleisschotter", "Korngezelke", "siebung", "Zv", "Zust", "Schlämm", "bes.A", " alt"})
            EXPECT_EQ(shown.find(german), std::string::npos) << shown;
        EXPECT_EQ(shown.find(",5"), std::string::npos) << shown;
    }
}

// The main program hands built-in names on inside longer texts: a requirement's summary with
// blanks around the name, and a material's entry "<test number>   <designation> (<kind>)" in
// the mix and statistics files. Each built-in part shows in the window's language (on a page in
// the page's), the rest as stored.
TEST(BuiltInMaterialText, NamesInsideHandedOnTexts)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    EXPECT_EQ(ShownBuiltInMaterialText("31,5/63 Gleisschotter (neu) - Nasssiebung    "),
              "31.5/63 railway ballast (new) - Washed sieving    ");
    EXPECT_EQ(ShownBuiltInMaterialText("   "), "   ");
    const struct
    {
        const char* stored;
        const char* english;
    } cases[] = {
        {"12-3-25052   31,5/63 Gleisschotter (neu) - Nasssiebung (Gleisschotter)",
         "12-3-25052   31.5/63 railway ballast (new) - Washed sieving (Railway ballast)"},
        {"31,5/63 Gleisschotter (neu) - Nasssiebung (Gleisschotter)",
         "31.5/63 railway ballast (new) - Washed sieving (Railway ballast)"},
        {"12-3-25004   KG2 (0/32)", "12-3-25004   KG2 (0/32)"},
        {"12-3-25004   KG1 n.d.Zv. (Brechkorn)", "12-3-25004   KG1 after crushing test (Crushed)"},
        {"1-1   Sand 0/2 (Brechkorn)", "1-1   Sand 0/2 (Crushed)"},
        {"1-2   Kies 2/8 (Kies)", "1-2   Kies 2/8 (Kies)"},
        {"1-3   Kies 8/16", "1-3   Kies 8/16"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownMaterialEntryText(c.stored), c.english) << c.stored;
        Language().PrintGerman = true;
        EXPECT_EQ(ShownMaterialEntryText(c.stored, true), c.stored) << c.stored;
        Language().PrintGerman = false;
    }
}
