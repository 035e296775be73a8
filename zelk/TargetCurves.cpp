/*
 * Finds the target curves for a requirement line. Resolve reads the curve key from field 92 and
 * looks it up in the shipped file; without such a key it hands the material key of field 8 to
 * BuiltIn, which searches a fixed table. The two ways do not mix: a key missing from the file does
 * not fall back to the table.
 */
#include "zelk/TargetCurves.h"

#include "common/StringTool.h"
#include "zelk/SollkurvenDaten.h"

namespace {

// One built-in pair of curves, with the pieces of text a material key must contain to get it.
struct BuiltInRow
{
    const char* first;
    const char* alternative; // also passes the first test; nullptr when none
    const char* size;        // must be contained too; nullptr when none
    const char* kind;
    const char* upper;
    const char* lower;
};

// Order matters, as the first row that passes wins: a key with "KTS", "B1" and "0/45" takes the
// KTS row, which stands before the STS one.
const BuiltInRow kRows[] = {
    {"DB-GS", nullptr, nullptr, "0", "{22.4;3;-1}{31.5;25;-1}{40.0;65;-1}{50.0;100;-1}",
     "{22.4;0;-1}{31.5;1;-1}{40.0;30;-1}{50.0;65;-1}{63.0;99;-1}"},
    {"-KG1-", nullptr, nullptr, "1",
     "{0.02;3;-1}{0.063;7;-1}{0.125;17;-1}{0.2;26;-1}{0.3;35.5;-1}{0.6;45;-1}{0.85;50;-1}{2;60;-1}{10;85;-1}{30.2;100;-"
     "1}",
     "{0.057;0;-1}{0.125;7;-1}{2;40;-1}{20;77;-1}{50;95;-1}"},
    {"-KG2-", nullptr, nullptr, "1", "{0.063;5;-1}{0.3;20;-1}{2;40;-1}{6;55;-1}{8;60;-1}{20;79;-1}{44;100;-1}",
     "{0.063;0;-1}{0.2;1.5;-1}{0.9;10;-1}{9;40;-1}{20;56;-1}{40;76;-1}{60;91.5;-1}"},
    {"KTS", nullptr, "0/56", "1",
     "{0.063;7;7}{0.25;25;7}{0.5;30;7}{1;35;7}{2;40;7}{4;47;7}{8;57;7}{16;68;7}{31.5;81;7}{45;90;7}{56;100;3}",
     "{0.063;0;3}{0.25;2;3}{0.5;5;3}{1;11;3}{2;18;3}{4;24;3}{8;33;3}{16;44;3}{31.5;61;3}{45;70;3}{56;90;3}"},
    {"KTS", nullptr, "0/45", "1",
     "{0.063;7;7}{0.25;25;7}{0.5;30;7}{1;35;7}{2;40;7}{4;48;7}{8;61;7}{16;74;7}{31.5;90;7}{45;100;3}",
     "{0.063;0;3}{0.25;2;3}{0.5;5;3}{1;11;3}{2;18;3}{4;26;3}{8;37;3}{16;50;3}{31.5;70;3}{45;90;3}"},
    {"KTS", nullptr, "0/32", "1",
     "{0.063;7;7}{0.25;27;7}{0.5;32;7}{1;36;7}{2;40;7}{4;51;7}{8;67;7}{16;82;7}{31.5;100;3}",
     "{0.063;0;3}{0.25;3;3}{0.5;8;3}{1;13;3}{2;20;3}{4;27;3}{8;39;3}{16;59;3}{31.5;90;3}"},
    {"STS", "B1", "0/56", "1",
     "{0.063;7;7}{0.25;20;7}{0.71;30;7}{2;40;7}{5;51;7}{11.2;63;7}{22.4;77;7}{31.5;81;7}{45;90;7}{56;100;3}",
     "{0.063;0;3}{0.25;2;3}{0.71;7;3}{2;16;3}{5;27;3}{11.2;39;3}{22.4;54;3}{31.5;61;3}{45;70;3}{56;90;3}"},
    {"STS", "B1", "0/45", "1",
     "{0.063;7;7}{0.25;20;7}{0.71;30;7}{2;40;7}{5;51;7}{11.2;64;7}{22.4;81;7}{31.5;90;7}{45;100;3}",
     "{0.063;0;3}{0.25;2;3}{0.71;7;3}{2;16;3}{5;27;3}{11.2;40;3}{22.4;58;3}{31.5;70;3}{45;90;3}"},
    {"STS", "B1", "0/32", "1", "{0.063;7;7}{0.25;20;7}{0.71;30;7}{2;40;7}{5;55;7}{11.2;71;7}{22.4;90;7}{31.5;100;3}",
     "{0.063;0;3}{0.25;2;3}{0.71;9;3}{2;18;3}{5;30;3}{11.2;48;3}{22.4;70;3}{31.5;90;3}"},
};

// A null part counts as not contained, so a row without an alternative cannot match by it.
bool Contains(const std::string& text, const char* part)
{
    return part && text.find(part) != std::string::npos;
}

} // namespace

std::string CTargetCurves::BuiltIn(const std::string& materialKey)
{
    for (const BuiltInRow& row : kRows) {
        if (!Contains(materialKey, row.first) && !Contains(materialKey, row.alternative))
            continue;
        // A key with "KTS" and "0/32" is passed over by the 0/56 and 0/45 rows and stops at the
        // third KTS row.
        if (row.size && !Contains(materialKey, row.size))
            continue;
        return std::string(row.upper) + "|" + row.kind + "|O|" + row.lower + "|" + row.kind + "|U";
    }
    return {};
}

CTargetCurves::Result CTargetCurves::Resolve(const std::string& requirementLine,
                                             const std::filesystem::path& programFolder, std::string& curves,
                                             std::string& key)
{
    curves.clear();
    key = CStringTool::Trimmed(CStringTool::GetField(requirementLine, ';', 92), " ");
    // Shorter texts, such as the "#" of an unused field, count as no key.
    if (key.size() >= 2) {
        CSollkurvenDaten data;
        // The return value is not needed: an unreadable file leaves no records, so Find fails and
        // the caller gets KeyMissing.
        data.Load(programFolder);
        return data.Find(key, curves) ? Result::Found : Result::KeyMissing;
    }
    curves = BuiltIn(CStringTool::GetField(requirementLine, ';', 8));
    return curves.empty() ? Result::None : Result::Found;
}
