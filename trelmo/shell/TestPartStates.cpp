#include "trelmo/shell/TestPartStates.h"

#include "common/Translate.h"
#include "common/kurve/MaterialText.h"

const std::vector<std::string>& CTestPartStates::Keys(bool railway)
{
    static const std::vector<std::string> normal = {
        "VA_GRUND", "VA_SIEBL", "VA_KORNF",   "VA_PLATT", "VA_ORGAN", "VA_BRUCH", "VA_PETRO", "VA_RCZUS",
        "VA_WASSERG", "VA_SANDEQ", "VA_FLIESSK", "VA_ALKALI", "VA_ROHDI", "VA_WBS", "VA_100MM"};
    static const std::vector<std::string> ballast = {
        "VA_GRUND", "VA_SIEBL", "VA_GS_KORNFORM", "VA_GS_PLATTIGKEIT", "VA_GS_WASSER",
        "VA_GS_KRISTALL", "VA_GS_LAENGER100", "VA_GS_REINHEIT", "VA_GS_UMWELT"};
    return railway ? ballast : normal;
}

int CTestPartStates::StateOf(const std::string& testList, const std::string& key)
{
    if (testList.find(key) == std::string::npos)
        return kMissing;
    for (const char status : {'0', '1', '7', '8', '9'}) {
        if (testList.find(key + ":" + status) != std::string::npos)
            return status - '0';
    }
    // Drawn as what it is, an unknown state, never as a neighbour's state.
    return kOther;
}

COLORREF CTestPartStates::StripColour(int state)
{
    switch (state) {
    case kMissing:
        return 0xBFBFBF;
    case 0:
        return 0xFFFFFF;
    case 7:
        return 0x0080FF;
    case 8:
        return 0x00BF00;
    case 9:
        return 0x0000FF;
    default:
        return 0x000000;
    }
}

std::vector<std::string> CTestPartStates::ListItems(bool railway)
{
    std::vector<std::string> items;
    if (!railway) {
        for (const std::string& key : Keys(false))
            items.push_back(key + "|" + TestKindDisplayName(key));
        return items;
    }
    struct Named
    {
        const char* key;
        int textId;
        const char* german;
    };
    static const Named ballast[] = {
        {"VA_GRUND", 5001, "Grunddaten"},          {"VA_SIEBL", 5002, "Sieblinie"},
        {"VA_GS_KORNFORM", 5003, "Kornform"},      {"VA_GS_PLATTIGKEIT", 5004, "Plattigkeit"},
        {"VA_GS_WASSER", 5015, "Wasseraufnahme"},  {"VA_GS_KRISTALL", 5016, "Kristallisation"},
        {"VA_GS_LAENGER100", 5014, "Länge > 100 mm"}, {"VA_GS_REINHEIT", 5017, "Reinheit"},
        {"VA_GS_UMWELT", 5018, "Umweltverträglichkeit"},
    };
    for (const Named& item : ballast)
        items.push_back(std::string(item.key) + "|" + TranslatedText(item.textId, item.german));
    return items;
}
