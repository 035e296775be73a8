/*
 * Checks how a size text with German decimal commas is shown in the language of the window or the
 * print. Each row sets the language code and PrintGerman in the shared Language() globals and then
 * makes one call to SizeText or StoredSizeText. The folder is made anew for each row, before the
 * globals are changed and the call is made.
 */
#include "common/SizeText.h"

#include "common/LanguageGlobals.h"
#include "tests/support/LanguageTestFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SizeText, DecimalCommasFollowTheLanguage)
{
    struct Case
    {
        const char* name;
        const char* code;
        bool printGerman;
        bool printing;
        const char* german;
        const char* shown;
    };
    // A comma turns into a point only between two digits: both in "6,3/8 3,15" do, while those in
    // "1, 2" and ",5 5," stay. printing matters only together with printGerman.
    const Case cases[] = {
        {"english range", "en", false, false, "31,5 - 40", "31.5 - 40"},
        {"english limit", "en", false, true, "<= 3,0 %", "<= 3.0 %"},
        {"every decimal comma", "en", false, false, "6,3/8 3,15", "6.3/8 3.15"},
        {"a list comma stays", "en", false, false, "A, B 1, 2 3,", "A, B 1, 2 3,"},
        {"comma at the ends", "en", false, false, ",5 5,", ",5 5,"},
        {"another language", "fr", false, false, "22,4", "22.4"},
        {"german", "de", false, false, "31,5 - 40", "31,5 - 40"},
        {"no language code is german", "", false, true, "22,4", "22,4"},
        {"german print of an english window", "en", true, true, "31,5 - 40", "31,5 - 40"},
        {"german print leaves windows english", "en", true, false, "31,5 - 40", "31.5 - 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageTestFolder folder;
        Language().LanguageCode = c.code;
        Language().PrintGerman = c.printGerman;
        EXPECT_EQ(SizeText(c.german, c.printing), c.shown);
    }
}

// Only the sizes the programs wrote follow the language; what the user typed stays as typed.
TEST(SizeText, StoredSizesFollowTheLanguageWhenTheProgramsWroteThem)
{
    struct Case
    {
        const char* code;
        bool printGerman;
        const char* stored;
        const char* shown;
    };
    // The whole text decides: "4/5,6" becomes "4/5.6", but with a blank behind it the same size
    // counts as typed and stays, as does "7/9,5".
    const Case cases[] = {
        {"en", false, "4/5,6", "4/5.6"},         {"en", false, "16,0/22,4", "16.0/22.4"},
        {"en", false, "56/63", "56/63"},         {"en", false, "7/9,5", "7/9,5"},
        {"en", false, "4/5,6 ", "4/5,6 "},       {"en", false, "4/5.6", "4/5.6"},
        {"de", false, "16,0/22,4", "16,0/22,4"}, {"en", true, "4/5,6", "4/5,6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.stored);
        LanguageTestFolder folder;
        Language().LanguageCode = c.code;
        Language().PrintGerman = c.printGerman;
        EXPECT_EQ(StoredSizeText(c.stored, true), c.shown);
    }
}

} // namespace
