/*
 * Collects the texts for the printed mix report from the session, and finds the display name of a
 * requirement's regulation. The map holds the same keys for every mix, with an empty text where
 * there is nothing to show.
 */
#include "zelk/MixPrintMap.h"

#include "common/StringTool.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/kurve/MaterialRecord.h"
#include "zelk/MixFile.h"
#include "zelk/ZelkSession.h"
#include "trelmo/report/StoredProgramText.h"
#include "common/Translate.h"

std::string RegulationName(const std::string& requirementLine)
{
    std::string key = CStringTool::GetField(requirementLine, ';', 0);
    // "DB" alone does not tell the regulations apart: "DB;GS" becomes the key "DBGS".
    if (key == "DB")
        key += CStringTool::GetField(requirementLine, ';', 1);
    struct Name
    {
        int id; // 0: the same in every language
        const char* german;
    };
    static const std::map<std::string, Name> names = {
        {"RGMIN", {0, "RG Min"}},
        {"DIN", {0, "DIN 4226"}},
        {"DBBK", {24160, "DB - Korngezelk"}},
        {"DBRK", {24160, "DB - Korngezelk"}},
        {"DBRC", {24160, "DB - Korngezelk"}},
        {"DBGS", {24161, "DB - Gleisschotter"}},
        {"DBGSRC", {24161, "DB - Gleisschotter"}},
    };
    const auto it = names.find(key);
    if (it == names.end())
        return std::string();
    // Names with id 0 skip the translation and are returned as they stand.
    return it->second.id ? TranslatedText(it->second.id, it->second.german, true) : it->second.german;
}

MixPrintMap BuildMixPrintMap(const CZelkSession& session)
{
    const CMixFile& mix = session.Mix();
    MixPrintMap map;
    // The name and heading the main program wrote print in the page's language.
    map["ZELKUNGSBEZEICHUNG"] = StoredProgramText::Choice(mix.designation, {kTextUnnamedMix});
    map["ANGELEGT_AM"] = CMixFile::ListDate(mix.created);
    map["DATEIPFAD"] = session.Path().string();
    map["KOPFTEXT_LINKS"] = StoredProgramText::Choice(mix.headerLeft, {kTextMixHeading});
    map["KOPFTEXT_RECHTS"] = mix.headerRight;
    map["MATERIAL"] = ShownBuiltInMaterialText(session.RequirementText(), true);
    std::string regulation;
    if (session.RequirementChosen()) {
        // A material record stored in the mix takes precedence, even if its field is empty. The
        // built-in names serve only mixes without a record, and with no requirement chosen the
        // text stays empty.
        if (!mix.materialRecord.empty()) {
            MaterialRecord record;
            ParseMaterialRecord(record, mix.materialRecord);
            regulation = record.GetValue("SPEZ_2");
        } else {
            regulation = RegulationName(mix.requirementLine);
        }
    }
    map["VORSCHRIFT"] = regulation;
    return map;
}
