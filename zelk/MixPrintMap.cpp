#include "zelk/MixPrintMap.h"

#include "common/StringTool.h"
#include "common/kurve/MaterialRecord.h"
#include "zelk/MixFile.h"
#include "zelk/ZelkSession.h"

std::string RegulationName(const std::string& requirementLine)
{
    std::string key = CStringTool::GetField(requirementLine, ';', 0);
    if (key == "DB")
        key += CStringTool::GetField(requirementLine, ';', 1);
    static const std::map<std::string, std::string> names = {
        {"RGMIN", "RG Min"},
        {"DIN", "DIN 4226"},
        {"DBBK", "DB - Korngezelk"},
        {"DBRK", "DB - Korngezelk"},
        {"DBRC", "DB - Korngezelk"},
        {"DBGS", "DB - Gleisschotter"},
        {"DBGSRC", "DB - Gleisschotter"},
    };
    const auto it = names.find(key);
    return it == names.end() ? std::string() : it->second;
}

MixPrintMap BuildMixPrintMap(const CZelkSession& session)
{
    const CMixFile& mix = session.Mix();
    MixPrintMap map;
    map["ZELKUNGSBEZEICHUNG"] = mix.designation;
    map["ANGELEGT_AM"] = CMixFile::ListDate(mix.created);
    map["DATEIPFAD"] = session.Path().string();
    map["KOPFTEXT_LINKS"] = mix.headerLeft;
    map["KOPFTEXT_RECHTS"] = mix.headerRight;
    map["MATERIAL"] = session.RequirementText();
    std::string regulation;
    if (session.RequirementChosen()) {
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
