#pragma once

#include <map>
#include <string>

class CZelkSession;

// The named texts the printed mix report shows: ZELKUNGSBEZEICHUNG, ANGELEGT_AM, DATEIPFAD,
// KOPFTEXT_LINKS, KOPFTEXT_RECHTS, MATERIAL and VORSCHRIFT.
using MixPrintMap = std::map<std::string, std::string>;

MixPrintMap BuildMixPrintMap(const CZelkSession& session);

// The regulation of a shipped requirement line, named by its key (field 0, with field 1
// appended when field 0 is "DB"); empty for a key that has no name.
std::string RegulationName(const std::string& requirementLine);
