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

} // namespace
