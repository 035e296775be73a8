#include "common/kurve/BuiltInMaterials.h"

#include "common/Numbers.h"
#include "common/StoredText.h"
#include "common/StringTool.h"

#include <cstdio>

namespace {

// Railway ballast: one base definition, varied by the sieving, a special requirement on the
// fines, the edition of the regulation and the purity class ("- S -").
const char* const kEdition3 = "*3* DIN EN 13450 / DBS 918061 August 2006";
const char* const kEdition2August = "*2* DBS 918 061 August 2006";
const char* const kEdition2 = "*2* DBS 918 061";

const char* const kWetTower = "0.063 0.5 22.4 31.5 40.0 50.0 63.0 80.0";
const char* const kDryTower = "0.5 22.4 31.5 40.0 50.0 63.0 80.0";

// The requirement rows of the railway-ballast definitions; their names are stored in German.
struct BallastRow
{
    const char* sieveAndLimit;
    const char* name;
    const char* rest = "|1||1||";

    std::string Text() const { return std::string(sieveAndLimit) + "|" + name + rest; }
};

const BallastRow kBallastRows[] = {
    {"0.063|1.0_LE", "0.063 (GS)"},
    {"22.4|0-5", kTextBallastSplitSieve.german},
    {"31.5|1-25", kTextBallastOversize.german},
    {"40|30-65", kTextBallastIntermediate0.german},
    {"50|65-99", kTextBallastIntermediate1.german},
    {"63|97-99", kTextBallastIntermediate2.german},
    {"80|100_EQ", kTextBallastIntermediate3.german},
    {"31.5|50_GE", kTextBallastIntermediate4.german, "|1|1|1||63"},
};
const BallastRow kDryFirstRow{"0.5|1.0_LE", kTextBallastUndersize.german};
const BallastRow kSpecialFirstRow{"0.063|0.5_LE", "0.063 (GS)"};
const BallastRow kEdition2Row5{"50|65-100", kTextBallastIntermediate1.german};
const BallastRow kEdition2Row6{"63|97-100", kTextBallastIntermediate2.german};

const char* const kNewBallastTests = "[VA_GS_KORNFORM|5-30][VA_GS_LAENGER100|6_LE][VA_GS_WASSER|0,5_LE]"
                                     "[VA_GS_KRISTALL|3,0_LT_D|22.4][VA_GS_REINHEIT|1.0_LE][VA_GS_PLATTIGKEIT|0-35]";
const char* const kRecycledBallastTests =
    "[VA_GS_UMWELT|][VA_GS_KORNFORM|5-30][VA_GS_LAENGER100|6_LE][VA_GS_REINHEIT|1.0_LE]"
    "[VA_GS_PLATTIGKEIT|0-35]";

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

std::string IdWithNumber(const char* kind, int number)
{
    char text[48];
    std::snprintf(text, sizeof text, "SDM-DBDBDB-%s-%04d", kind, number);
    return text;
}

// The built-in lines are written in the older form: three fields in group 1, no group 6.
std::string BuiltInLine(const std::string& id, const std::string& name, const std::string& tower,
                        const std::string& group2, const std::string& rows, const std::string& tests)
{
    return "{0}{" + id + "|" + name + "|" + tower + "}{" + group2 + "}{||||}{" + rows + "}{" + tests + "}";
}

// Every variation follows from the name, as the catalogue has always been read.
std::string BallastLine(const std::string& id, const std::string& name, bool recycled)
{
    const bool dry = Contains(name, "Trockensiebung");
    const bool edition2 = Contains(name, "*2*") || name.compare(0, 7, "22,4/63") == 0;

    std::string rows;
    for (int i = 0; i < 8; ++i) {
        BallastRow row = kBallastRows[i];
        if (i == 0 && dry)
            row = kDryFirstRow;
        else if (i == 0 && Contains(name, "-bes.A."))
            row = kSpecialFirstRow;
        else if (i == 4 && edition2)
            row = kEdition2Row5;
        else if (i == 5 && edition2)
            row = kEdition2Row6;
        if (i > 0)
            rows += '@';
        rows += row.Text();
    }

    std::string tests = recycled ? kRecycledBallastTests : kNewBallastTests;
    if (Contains(name, "- S -"))
        CStringTool::FindReplace(tests, "[VA_GS_REINHEIT|1.0_LE]", "[VA_GS_REINHEIT|0.5_LE]", true);

    return BuiltInLine(id, name, dry ? kDryTower : kWetTower, "1|0.02|90.0", rows, tests);
}

void AppendNewBallast(std::vector<std::string>& lines)
{
    struct Block
    {
        const char* size;
        const char* edition;
    } const blocks[] = {{"31,5/63", kEdition3}, {"31,5/63", kEdition2August}, {"22,4/63", kEdition2}};
    struct Kind
    {
        const char* sizeSuffix;
        const char* sieving;
    } const kinds[] = {
        {"", "Nasssiebung"},        {"", "Trockensiebung"},  {"-bes.A.", "Nasssiebung"},
        {"-W.v.O.", "Nasssiebung"}, {"", "S - Nasssiebung"}, {"", "S - Trockensiebung"},
    };
    int number = 1;
    for (const Block& block : blocks) {
        for (const Kind& kind : kinds) {
            const std::string name =
                std::string(block.size) + kind.sizeSuffix + " Gleisschotter (neu) - " + kind.sieving + block.edition;
            lines.push_back(BallastLine(IdWithNumber("GS", number++), name, false));
        }
    }
}

void AppendRecycledBallast(std::vector<std::string>& lines)
{
    struct Entry
    {
        const char* size;
        const char* sieving;
        const char* edition;
    } const entries[] = {
        {"31,5/63", "Nasssiebung", kEdition3},       {"31,5/63", "Trockensiebung", kEdition3},
        {"31,5/63", "Nasssiebung", kEdition2August}, {"31,5/63", "Trockensiebung", kEdition2August},
        {"22,4/63", "Nasssiebung", kEdition2},       {"22,4/63", "Trockensiebung", kEdition2},
    };
    int number = 19;
    for (const Entry& e : entries) {
        const std::string name = std::string(e.size) + " Gleisschotter (aufbereitet) - " + e.sieving + e.edition;
        lines.push_back(BallastLine(IdWithNumber("GSRC", number++), name, true));
    }
}

// Crushed mixtures. Only KG1 (0/32) has published sieve requirements here; the others carry
// none until their limits are known, so they give no verdict rather than a made-up one.
struct Mixture
{
    int number;
    const char* name;
    const char* tower;
    const char* group2;
    const char* rows;
};
const char* const kKg1Tower = "0.02 0.063 0.125 0.25 0.5 1 2 4 8 16 31.5 45";
const char* const kKg1Rows = "0.02|3_LE||1||1||@0.063|5_LE||1||1||@0.125|7-17||1||1||@0.25|12-32||1||1||"
                             "@0.5|23-43||1||1||@1|32-53||1||1||@2|40-60||1||1||@4|50-71||1||1||@8|62-82||1||1||"
                             "@10|85_LE||1||1||@16|73-92||1||1||@31.5|85-99||1||1||";
const char* const kKg2Tower32 = "0.063 0.5 1 2 4 8 16 31.5 45";
const char* const kKg2Tower45 = "0.063 0.5 1 2 4 5.6 11.2 22.4 45 63";
const char* const kKg2Tower56 = "0.063 0.5 1 2 4 5.6 8 11.2 16 22.4 31.5 45 56 63 80";
const Mixture kMixtures[] = {
    {101, "KG1 (0/32)", kKg1Tower, "1|0.02|45", kKg1Rows},
    {102, "KG1 (0/32) nach dem Zv.", kKg1Tower, "1|0.02|45", ""},
    {105, "KG2 (0/32)", kKg2Tower32, "1|0.02|90.0", ""},
    {106, "KG2 (0/32) nach dem Zv.", kKg2Tower32, "1|0.02|90.0", ""},
    {109, "KG2 (0/45)", kKg2Tower45, "1|0.02|90.0", ""},
    {110, "KG2 (0/45) nach dem Zv", kKg2Tower45, "1|0.02|90.0", ""},
    {113, "KG2 (0/56)", kKg2Tower56, "1|0.02|90.0", ""},
    {114, "KG2 (0/56) nach dem Zv", kKg2Tower56, "1|0.02|90.0", ""},
};

// The older mixtures: names and tests are known, their towers and limits are not.
struct OlderMixture
{
    const char* kind;
    int number;
    const char* name;
};
const OlderMixture kOlderMixtures[] = {
    {"BK", 25, "KG1"},
    {"BK", 26, "KG1 n.d.Zv."},
    {"BK", 27, "KG1  ohne Schlämmanalyse"},
    {"BK", 28, "KG1 n.d.Zv. ohne Schlämmanalyse"},
    {"BK", 1025, "KG1, eingeb. Zust."},
    {"BK", 1026, "KG1, eingeb. Zust. n.d.Zv."},
    {"BK", 1027, "KG1, eingeb. Zust.  ohne Schlämmanalyse"},
    {"BK", 1028, "KG1, eingeb. Zust. n.d.Zv. ohne Schlämmanalyse"},
    {"BK", 29, "KG2 BKSG"},
    {"BK", 30, "KG2 BKSG n.d.Zv."},
    {"RK", 31, "KG1"},
    {"RK", 32, "KG1 n.d.Zv."},
    {"RK", 33, "KG1  ohne Schlämmanalyse"},
    {"RK", 34, "KG1 n.d.Zv. ohne Schlämmanalyse"},
    {"RK", 1031, "KG1, eingeb. Zust."},
    {"RK", 1032, "KG1, eingeb. Zust. n.d.Zv."},
    {"RK", 1033, "KG1, eingeb. Zust.  ohne Schlämmanalyse"},
    {"RK", 1034, "KG1, eingeb. Zust. n.d.Zv. ohne Schlämmanalyse"},
    {"RK", 35, "KG2 KSG"},
    {"RK", 36, "KG2 KSG n.d.Zv."},
    {"RC", 37, "KG1"},
    {"RC", 38, "KG1 n.d.Zv."},
    {"RC", 39, "KG1  ohne Schlämmanalyse"},
    {"RC", 40, "KG1 n.d.Zv. ohne Schlämmanalyse"},
    {"RC", 1037, "KG1, eingeb. Zust."},
    {"RC", 1038, "KG1, eingeb. Zust. n.d.Zv."},
    {"RC", 1039, "KG1, eingeb. Zust.  ohne Schlämmanalyse"},
    {"RC", 1040, "KG1, eingeb. Zust. n.d.Zv. ohne Schlämmanalyse"},
    {"RC", 41, "KG2"},
    {"RC", 42, "KG2 n.d.Zv."},
};

void AppendOlderMixtures(std::vector<std::string>& lines, const char* kind)
{
    const std::string recycled = "RC";
    for (const OlderMixture& m : kOlderMixtures) {
        if (std::string(m.kind) != kind)
            continue;
        const char* tests = recycled == kind ? "[VA_RCZUS|][VA_GS_KORNFORM|]" : "[VA_GS_KORNFORM|]";
        lines.push_back(BuiltInLine(IdWithNumber(kind, m.number), m.name, "", "1|0.02|90.0", "", tests));
    }
}

} // namespace

std::vector<std::string> BuiltInMaterialLines(bool withOlder)
{
    std::vector<std::string> lines;
    lines.push_back(" ==== Gleisschotter, neu ====");
    AppendNewBallast(lines);
    lines.push_back(" ");
    lines.push_back(" ====  Gleisschotter, aufbereitet ====");
    AppendRecycledBallast(lines);
    lines.push_back(" ");

    lines.push_back(" ==== Korngezelke Brechkorn ====");
    std::vector<std::string> crushed;
    for (const Mixture& m : kMixtures)
        crushed.push_back(
            BuiltInLine(IdWithNumber("BK", m.number), m.name, m.tower, m.group2, m.rows, "[VA_GS_KORNFORM|]"));
    crushed.push_back(" ");
    lines.insert(lines.end(), crushed.begin(), crushed.end());

    // The round and recycled mixtures are the crushed ones under their own class numbers
    // (BK-01nn becomes RK-02nn and RC-03nn).
    const struct
    {
        const char* caption;
        const char* replacement;
    } copies[] = {{" ==== Korngezelke Rundkorn ====", "-RK-02"}, {" ==== Korngezelke RC ====", "-RC-03"}};
    for (const auto& copy : copies) {
        lines.push_back(copy.caption);
        for (std::string line : crushed) {
            CStringTool::FindReplace(line, "-BK-01", copy.replacement, true);
            lines.push_back(line);
        }
    }

    if (withOlder) {
        lines.push_back(" ==== Korngezelke Brechkorn alt ====");
        AppendOlderMixtures(lines, "BK");
        lines.push_back(" ");
        lines.push_back(" ==== Korngezelke Rundkorn alt ====");
        AppendOlderMixtures(lines, "RK");
        lines.push_back(" ");
        lines.push_back(" ==== Korngezelke RC alt ====");
        AppendOlderMixtures(lines, "RC");
    }
    return lines;
}

namespace {

constexpr std::string_view kIdStart = "SDM-DBDBDB-";
constexpr std::string_view kBuiltInMark = kIdStart.substr(3);

// What follows the mark: the kind up to the next dash, then the number. False without that dash.
bool SplitAfterMark(std::string_view rest, std::string_view& kind, std::string_view& numberText)
{
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos)
        return false;
    kind = rest.substr(0, dash);
    numberText = rest.substr(dash + 1);
    return true;
}

} // namespace

bool IsBuiltInMaterial(std::string_view text)
{
    return text.find(kBuiltInMark) != std::string_view::npos;
}

std::string_view BuiltInMaterialKind(std::string_view text)
{
    const std::size_t mark = text.find(kBuiltInMark);
    if (mark == std::string_view::npos)
        return {};
    std::string_view kind;
    std::string_view numberText;
    return SplitAfterMark(text.substr(mark + kBuiltInMark.size()), kind, numberText) ? kind : std::string_view{};
}

std::string_view BallastKindOfTexts(std::string_view standard, std::string_view designation)
{
    // Every edition of the built-in ballast definitions names the regulation so (kEdition2,
    // kEdition3); the standard of a record is what the name gave.
    if (standard.find("DBS 918 061") == std::string_view::npos && standard.find("DBS 918061") == std::string_view::npos)
        return {};
    return designation.find("Gleisschotter (aufbereitet)") != std::string_view::npos ? "GSRC" : "GS";
}

bool ParseBuiltInMaterialId(std::string_view id, std::string& kind, int& number)
{
    kind.clear();
    number = 0;
    std::string_view kindText;
    std::string_view numberText;
    if (id.substr(0, kIdStart.size()) != kIdStart || !SplitAfterMark(id.substr(kIdStart.size()), kindText, numberText))
        return false;
    kind = std::string(kindText);
    number = qnum::ToInt(numberText);
    return true;
}
