// Writes a sample data folder of one plant: a few dozen test records of the main material
// kinds (aggregates for concrete and asphalt, a frost-protection mixture, recycled material,
// armourstone, railway ballast and a crushed mixture), the material catalogue, the
// customers and the settings. Everything goes through the programs' own writers, so the
// files are exactly in the formats the programs read. The output is the same on every run.
//
//   qalo_make_sample_data <data folder>
#include "common/NumberText.h"
#include "common/platform/Cp1252.h"
#include "common/platform/Cp1252Marks.h"
#include "common/kurve/IndividuelleSiebeDB.h"
#include "common/kurve/MixTowerList.h"
#include "pordex/Spezifizierungen.h"
#include "common/Numbers.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/RequirementToken.h"
#include "common/platform/FileIo.h"
#include "common/platform/ProfileFile.h"
#include "trelmo/records/CustomerFile.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "tools/SampleBallastTests.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kOperatorNumber = "12";
const char* const kOperatorName = "Rheinkies Baustoffe GmbH";
const char* const kPlantNumber = "3";
const char* const kPlantName = "Kieswerk Rheinau";

struct Material
{
    std::string id;
    std::string name;
    std::string tower;           // ascending, blank-separated
    std::vector<double> typical; // typical passing per tower size, ascending
    std::string spez1, spez2, spez3;
    std::string rows;      // SIEBANFORDERUNGEN
    std::string secondary; // NEBENPRUEFUNGEN
    std::string lines;     // SIEBANFLINIEN
    std::string ctime;
};

std::string Row(const std::string& sieve, const std::string& limit, const std::string& name = "")
{
    return sieve + "|" + limit + "|" + name + "|1||1||";
}

// The grain classes of a crushed-surfaces requirement, joined as the definition program joins
// the lines it was given.
std::string Classes(const std::vector<std::string>& classes)
{
    std::string text;
    for (const std::string& name : classes)
        text += (text.empty() ? "" : Cp1252Marks::InvertedQuestion) + name;
    return text;
}

std::string Rows(const std::vector<std::string>& rows)
{
    std::string text;
    for (const std::string& row : rows)
        text += (text.empty() ? "" : "@") + row;
    return text;
}

// The plant's own definitions, as the material-definition program keeps them.
std::vector<Material> Catalogue()
{
    const std::string concrete = "Gesteinskörnung für Beton";
    const std::string control = "Werkseigene Produktionskontrolle";
    return {
        {"SDM-240312081530000",
         "Sand 0/2 gewaschen",
         "0.063 0.125 0.25 0.5 1 2 4",
         {1.2, 4.5, 17, 46, 73, 95, 100},
         concrete,
         "DIN EN 12620",
         control,
         Rows({Row("4", "100_EQ", "2D"), Row("2", "85-99", "D"), Row("1", "55-90"), Row("0.25", "8-35"),
               Row("0.063", "3_LE", "Feinanteil f3")}),
         "[VA_WASSERG|][VA_ORGAN|][VA_SANDEQ|][VA_PETRO|][VA_ALKALI|]",
         "GF85|f3",
         "2024-03-12 08:15"},
        {"SDM-240312082210000",
         "Kies 2/8 gewaschen",
         "0.063 1 2 4 5.6 8 11.2 16",
         {0.4, 1.6, 7, 38, 64, 92, 99.5, 100},
         concrete,
         "DIN EN 12620",
         control,
         Rows({Row("16", "100_EQ", "2D"), Row("11.2", "98-100", "1,4D"), Row("8", "85-99", "D"), Row("2", "0-20", "d"),
               Row("1", "5_LE", "d/2"), Row("0.063", "1,5_LE", "Feinanteil f1,5")}),
         "[VA_KORNF|20|0|][VA_PLATT|20_LE][VA_WASSERG|][VA_ROHDI|][VA_PETRO|]",
         "GC85/20|f1,5",
         "2024-03-12 08:22"},
        {"SDM-240312083005000",
         "Kies 8/16 gewaschen",
         "0.063 4 8 11.2 16 22.4 31.5",
         {0.3, 1.2, 8, 47, 91, 99.4, 100},
         concrete,
         "DIN EN 12620",
         control,
         Rows({Row("31.5", "100_EQ", "2D"), Row("22.4", "98-100", "1,4D"), Row("16", "85-99", "D"),
               Row("8", "0-20", "d"), Row("4", "5_LE", "d/2"), Row("0.063", "1,5_LE", "Feinanteil f1,5")}),
         "[VA_KORNF|20|0|][VA_PLATT|20_LE][VA_WASSERG|][VA_ROHDI|]",
         "GC85/20|f1,5",
         "2024-03-12 08:30"},
        {"SDM-240312083740000",
         "Kies 16/32 gewaschen",
         "0.063 8 16 22.4 31.5 45 63",
         {0.2, 1.0, 7, 45, 90, 99.2, 100},
         concrete,
         "DIN EN 12620",
         control,
         Rows({Row("63", "100_EQ", "2D"), Row("45", "98-100", "1,4D"), Row("31.5", "85-99", "D"),
               Row("16", "0-20", "d"), Row("8", "5_LE", "d/2"), Row("0.063", "1,5_LE", "Feinanteil f1,5")}),
         "[VA_KORNF|20|0|][VA_WASSERG|]",
         "GC85/20|f1,5",
         "2024-03-12 08:37"},
        {"SDM-240905141100000",
         "Edelsplitt 5/8 Basalt",
         "0.063 2 4 5.6 8 11.2",
         {0.6, 1.5, 4, 12, 93, 100},
         "Gesteinskörnung für Asphalt",
         "DIN EN 13043",
         control,
         Rows({Row("11.2", "100_EQ", "1,4D"), Row("8", "90-99", "D"), Row("5.6", "0-15", "d"), Row("4", "5_LE", "d/2"),
               Row("0.063", "2_LE", "Feinanteil f2")}),
         "[VA_KORNF|15|0|][VA_BRUCH|90_GE|1_LE||" + Classes({"4/5,6", "5,6/8", "8/11,2"})
             + "][VA_PLATT|15_LE][VA_ROHDI|]",
         "G90/15|f2",
         "2024-09-05 14:11"},
        {"SDM-241018101500000",
         "Frostschutzgemisch 0/32",
         "0.063 0.5 2 5.6 11.2 16 31.5 45",
         {3.2, 12, 27, 44, 61, 72, 94, 100},
         "Baustoffgemisch für Tragschichten",
         "TL SoB-StB 20 / DIN EN 13242",
         control,
         Rows({Row("45", "100_EQ", "1,4D"), Row("31.5", "90-99", "D"), Row("11.2", "45-75"), Row("2", "15-45"),
               Row("0.5", "5-25"), Row("0.063", "5_LE", "Feinanteil UF5")}),
         "[VA_WASSERG|][VA_BRUCH|50_GE|1_LE||" + Classes({"4/8", "8/16", "16/31,5"}) + "]",
         "GA85|UF5",
         "2024-10-18 10:15"},
        {"SDM-250114093000000",
         "RC-Baustoffgemisch 0/45",
         "0.063 0.5 2 5.6 11.2 22.4 45 63",
         {4.1, 14, 28, 41, 55, 73, 95, 100},
         "Recycling-Baustoff",
         "TL Gestein-StB 04 / DIN EN 13242",
         control,
         Rows({Row("63", "100_EQ", "1,4D"), Row("45", "90-99", "D"), Row("22.4", "50-85"), Row("2", "15-40"),
               Row("0.063", "5_LE", "Feinanteil UF5")}),
         "[VA_RCZUS|Beton@Naturstein@Ziegel@Asphalt@Sonstiges|90@90@10@30@1][VA_WASSERG|]",
         "GA85|UF5",
         "2025-01-14 09:30"},
        {"SDM-250203113000000",
         "Wasserbausteine LMB 10/60 Granit",
         "",
         {},
         "Wasserbausteine",
         "DIN EN 13383",
         control,
         "",
         "[VA_WBS|LMB10/60][VA_ROHDI|]",
         "",
         "2025-02-03 11:30"},
    };
}

MaterialRecord ToRecord(const Material& m)
{
    MaterialRecord record;
    record.SetValue("ID", m.id);
    record.SetValue("BEZEICHNUNG", m.name);
    record.SetValue("SIEBTURM", m.tower);
    record.SetValue("CTIME", m.ctime);
    record.SetValue("MTIME", m.ctime);
    record.SetValue("ANZ_SIEBUNGEN", "1");
    record.SetValue("X_VON", "0.063");
    record.SetValue("X_BIS", m.tower.empty() ? "" : m.tower.substr(m.tower.rfind(' ') + 1));
    record.SetValue("SPEZ_1", m.spez1);
    record.SetValue("SPEZ_2", m.spez2);
    record.SetValue("SPEZ_3", m.spez3);
    record.SetValue("SIEBANFORDERUNGEN", m.rows);
    record.SetValue("NEBENPRUEFUNGEN", m.secondary);
    record.SetValue("SIEBANFLINIEN", m.lines);
    return record;
}

// A built-in definition as the programs complete it.
MaterialRecord BuiltIn(const std::string& id)
{
    for (const std::string& line : BuiltInMaterialLines(true)) {
        if (line.find("{" + id + "|") != std::string::npos) {
            MaterialRecord record;
            ParseMaterialRecord(record, line);
            return record;
        }
    }
    std::fprintf(stderr, "no built-in definition %s\n", id.c_str());
    std::exit(1);
}

std::vector<double> Sizes(const std::string& tower)
{
    std::vector<double> sizes;
    size_t pos = 0;
    while (pos < tower.size()) {
        size_t end = tower.find(' ', pos);
        if (end == std::string::npos)
            end = tower.size();
        if (end > pos)
            sizes.push_back(qnum::ToDouble(tower.substr(pos, end - pos)));
        pos = end + 1;
    }
    return sizes;
}

std::string SizeText(double size)
{
    std::string text = qnum::FormatFixed(size, 3);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// Typical passings of the built-in definitions (ascending tower sizes).
std::vector<double> TypicalOf(const std::string& id, size_t count)
{
    if (id == "SDM-DBDBDB-GS-0001") // 0.063 0.5 22.4 31.5 40 50 63 80
        return {0.3, 0.6, 2, 14, 48, 83, 98.5, 100};
    if (id == "SDM-DBDBDB-GS-0002") // 0.5 22.4 31.5 40 50 63 80
        return {0.4, 1.6, 16, 51, 85, 98.8, 100};
    if (id == "SDM-DBDBDB-BK-0101") // 0.02 0.063 0.125 0.25 0.5 1 2 4 8 16 31.5 45
        return {1.8, 3.8, 11, 22, 33, 42, 50, 61, 73, 86, 97, 100};
    return std::vector<double>(count, 100);
}

struct Customer
{
    const char* id;
    const char* name;
};

const Customer kCustomers[] = {
    {"240115091210-12-3", "Bauunternehmung Hagedorn GmbH"},
    {"240115091344-12-3", "Straßenbau Keller & Söhne GmbH"},
    {"240220140502-12-3", "Betonwerk Oberrhein GmbH & Co. KG"},
    {"240408103017-12-3", "Tiefbau Öztürk KG"},
    {"240611081955-12-3", "Gemeinde Rheinau – Bauhof"},
    {"240902151230-12-3", "DB Netz AG, Regionalbereich Südwest"},
    {"241105094511-12-3", "Asphaltmischwerk Ortenau GmbH"},
    {"250127110402-12-3", "Garten- und Landschaftsbau Weiß"},
};

const char* const kTesters[] = {"M. Keller", "S. Brandt", "A. Yilmaz", "J. Fischer"};
const char* const kSamplers[] = {"T. Huber", "M. Keller", "Fahrer Spedition Ruf", "S. Brandt"};
const char* const kPlaces[] = {
    "Halde 3",   "Bandabwurf BA 2", "Verladung Silo 1", "Waschanlage, Abwurf Sandschnecke", "Brecheranlage, Band 7",
    "Halde Nord"};
const char* const kSites[] = {"B 36 Ortsumfahrung Freistett", "Neubau Sporthalle Lichtenau", "Wohnpark Rheinauen",
                              "Kreisstraße K 5373", "Lager"};

struct Plan
{
    int material; // index into the catalogue, or -1..-3 for the built-ins
    const char* number;
    const char* testDate; // yyyymmdd
    int customer;         // -1: none
    const char* remark;
    bool dry;
    int sieved; // 0: not yet sieved, 1: sieved, 2: sieved with a deviation
};

const Plan kPlans[] = {
    {0, "12-3-25004", "20250114", 2, "", false, 1},
    {1, "12-3-25005", "20250114", 2, "", false, 1},
    {2, "12-3-25006", "20250115", 2, "", false, 1},
    {5, "12-3-25009", "20250128", 0, "Probe bei Frost entnommen#CRLF#Wassergehalt nachprüfen", true, 1},
    {-1, "12-3-25011", "20250203", 5, "", false, 1},
    {7, "12-3-25012", "20250210", 4, "Steine stichprobenartig gewogen", true, 0},
    {0, "12-3-25015", "20250219", -1, "", false, 2},
    {3, "12-3-25016", "20250219", 2, "", false, 1},
    {4, "12-3-25018", "20250304", 6, "", true, 1},
    {-3, "12-3-25019", "20250306", 0, "", true, 1},
    {1, "12-3-25021", "20250312", 2, "", false, 1},
    {5, "12-3-25023", "20250326", 1, "", true, 2},
    {6, "12-3-25024", "20250402", 3, "Anteil Ziegel auffällig hoch", true, 1},
    {-1, "12-3-25026", "20250409", 5, "", false, 1},
    {2, "12-3-25027", "20250415", 2, "", false, 1},
    {0, "12-3-25031", "20250506", -1, "Sandäquivalent steht noch aus", false, 1},
    {4, "12-3-25033", "20250520", 6, "", true, 1},
    {-2, "12-3-25034", "20250522", 5, "", true, 1},
    {1, "12-3-25038", "20250611", 2, "", false, 2},
    {5, "12-3-25040", "20250625", 1, "", true, 1},
    {7, "12-3-25041", "20250630", 4, "", true, 0},
    {-3, "12-3-25043", "20250708", 3, "", true, 1},
    {3, "12-3-25045", "20250716", 2, "", false, 1},
    {0, "12-3-25048", "20250805", 2, "", false, 1},
    {6, "12-3-25050", "20250812", 3, "", true, 1},
    {-1, "12-3-25052", "20250903", 5, "Nachreinigung erforderlich", false, 2},
    {2, "12-3-25055", "20250917", -1, "", false, 1},
    {4, "12-3-25057", "20251001", 6, "", true, 1},
    {5, "12-3-25060", "20251015", 1, "", true, 1},
    {1, "12-3-25062", "20251022", 2, "", false, 1},
    {-3, "12-3-25064", "20251105", 0, "", true, 1},
    {0, "12-3-25067", "20251119", 7, "", false, 1},
    {3, "12-3-25070", "20251203", 2, "", false, 2},
    {-1, "12-3-25072", "20251210", 5, "", false, 1},
    {6, "12-3-26001", "20260113", 3, "", true, 1},
    {2, "12-3-26003", "20260120", 2, "", false, 1},
    {4, "12-3-26004", "20260127", 6, "", true, 1},
    {5, "12-3-26006", "20260203", 1, "Probe nach Starkregen#CRLF#sehr nass angeliefert", true, 1},
    {1, "12-3-26008", "20260210", 2, "", false, 0},
    {0, "12-3-26009", "20260217", 7, "", false, 0},
};

std::string AddDays(const std::string& ymd, int days)
{
    std::tm day{};
    day.tm_year = std::stoi(ymd.substr(0, 4)) - 1900;
    day.tm_mon = std::stoi(ymd.substr(4, 2)) - 1;
    day.tm_mday = std::stoi(ymd.substr(6, 2)) + days;
    day.tm_hour = 12;
    std::mktime(&day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
    return text;
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? separator : "") + parts[i];
    return text;
}

// The size (mm) at which the grading reaches the passing, interpolated on a logarithmic size
// axis; -1 when the sieves do not reach it.
double SizeAtPassing(const std::vector<double>& sizes, const std::vector<double>& passing, double target)
{
    for (size_t i = 1; i < sizes.size(); ++i) {
        if (passing[i - 1] <= target && passing[i] >= target && passing[i] > passing[i - 1] && sizes[i - 1] > 0.0) {
            const double t = (target - passing[i - 1]) / (passing[i] - passing[i - 1]);
            return std::pow(10.0, std::log10(sizes[i - 1]) + t * (std::log10(sizes[i]) - std::log10(sizes[i - 1])));
        }
    }
    return -1.0;
}

// The characteristic values printed under the chart: "label@value@label@value...".
std::string CharacteristicValues(const std::vector<double>& sizes, const std::vector<double>& passing)
{
    const double d10 = SizeAtPassing(sizes, passing, 10.0);
    const double d60 = SizeAtPassing(sizes, passing, 60.0);
    std::string text;
    if (d10 > 0.0)
        text += "d10 [mm]:@" + qnum::FormatFixed(d10, 3) + "@";
    if (d60 > 0.0)
        text += "d60 [mm]:@" + qnum::FormatFixed(d60, 3) + "@";
    if (d10 > 0.0 && d60 > 0.0)
        text += "U [-]:@" + qnum::FormatFixed(d60 / d10, 1) + "@";
    if (!text.empty())
        text.pop_back();
    return text;
}

// Masses of a sieving that gives about the typical passings, and what the sieve-analysis
// program stores of it: fields 3, 7, 18 part 2 and 27, and whether the grading meets the
// definition's sieve requirements.
bool Sieve(CVersuch& record, const MaterialRecord& material, const std::vector<double>& typical, std::mt19937& rng,
           bool deviate)
{
    std::vector<double> sizes = Sizes(material.GetValue("SIEBTURM"));
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> passing(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        double p = typical[i];
        if (p > 0.0 && p < 100.0) {
            const double spread = std::min(p, 100.0 - p) * 0.12 + 0.15;
            p += noise(rng) * spread;
        }
        passing[i] = std::clamp(p, 0.0, 100.0);
    }
    if (deviate && !sizes.empty())
        passing[0] = std::min(100.0, passing[0] + 5.0 + std::abs(noise(rng)) * 2); // too many fines
    for (size_t i = 1; i < passing.size(); ++i)
        passing[i] = std::max(passing[i], passing[i - 1]);

    std::uniform_real_distribution<double> massRange(1800, 5200);
    const double sample = std::round(massRange(rng) * 10) / 10;
    const double loss = std::round(sample * 0.0015 * 10) / 10;
    const double sum = sample - loss;
    // Rows from the largest sieve down, then the pan.
    std::vector<std::string> sieveTexts, masses, pcts, passings;
    double previous = 100.0;
    double total = 0.0;
    for (size_t k = sizes.size(); k-- > 0;) {
        const double retainedPct = previous - passing[k];
        previous = passing[k];
        const double mass = std::round(retainedPct / 100.0 * sum * 10) / 10;
        total += mass;
        sieveTexts.push_back(SizeText(sizes[k]));
        masses.push_back(qnum::FormatFixed(mass, 1));
        pcts.push_back(qnum::FormatFixed(retainedPct, 1));
        passings.push_back(qnum::FormatFixed(passing[k], 1));
    }
    const double pan = std::max(0.0, std::round((sum - total) * 10) / 10);
    total += pan;
    masses.push_back(qnum::FormatFixed(pan, 1));
    pcts.push_back(qnum::FormatFixed(passing.front(), 1));
    const std::string smallest = sieveTexts.back();

    record.SetFieldPart(Fld::GradingResults, Grading::SetUp, "0");
    record.SetFieldPart(Fld::GradingResults, Grading::Passings, Join(passings, ";"));
    record.SetFieldPart(Fld::GradingResults, Grading::SieveLabels, Join(sieveTexts, ";") + ";< " + smallest);
    record.SetFieldPart(Fld::GradingResults, Grading::Masses, Join(masses, ";"));
    record.SetFieldPart(Fld::GradingResults, Grading::Percentages, Join(pcts, ";"));
    record.SetFieldPart(Fld::GradingResults, Grading::PassingTexts, Join(passings, ";") + ";--");
    record.SetFieldPart(Fld::GradingResults, Grading::SampleMass, qnum::FormatFixed(sum, 1));
    record.SetFieldPart(Fld::GradingResults, Grading::PercentSum, "100.0");
    record.SetFieldPart(Fld::GradingResults, Grading::MassBefore, qnum::FormatFixed(sample, 1));
    record.SetFieldPart(Fld::GradingResults, Grading::Loss, qnum::FormatFixed(loss, 1));
    record.SetFieldPart(Fld::GradingResults, Grading::MassSum, qnum::FormatFixed(total, 1));
    record.SetFieldPart(Fld::SievingOptions, Sieving::Masses, Join(masses, ";"));
    record.SetFieldPart(Fld::SievingOptions, Sieving::SampleMass, qnum::FormatFixed(sample, 1));
    if (record.GetFieldPart(Fld::SievingOptions, Sieving::Dry) == "0") {
        // Washed: the masses before and after washing, the loss and the fines.
        record.SetFieldPart(Fld::SievingOptions, Sieving::WashedBefore, qnum::FormatFixed(sample, 1));
        record.SetFieldPart(Fld::SievingOptions, Sieving::WashedAfter, qnum::FormatFixed(sum, 1));
        record.SetFieldPart(Fld::SievingOptions, Sieving::LossPercent, qnum::FormatFixed(loss * 100 / sample, 2));
        record.SetFieldPart(Fld::SievingOptions, Sieving::Fines, qnum::FormatFixed(passing.front(), 1));
    }
    record.SetFieldPart(Fld::MaterialTexts, Marks::SieveMass, qnum::FormatFixed(sum, 1));
    record.SetFieldPart(Fld::SievingResults, SieveRes::Method, "1");

    bool met = true;
    std::string evaluated;
    const std::string rows = material.GetValue("SIEBANFORDERUNGEN");
    size_t pos = 0;
    while (pos <= rows.size() && !rows.empty()) {
        size_t end = rows.find('@', pos);
        if (end == std::string::npos)
            end = rows.size();
        const std::string row = rows.substr(pos, end - pos);
        const std::string sieve = row.substr(0, row.find('|'));
        const size_t limitStart = row.find('|') + 1;
        const std::string limit = row.substr(limitStart, row.find('|', limitStart) - limitStart);
        // A row with a second sieve limits the share between two sieves, not a passing.
        std::vector<std::string> fields;
        for (size_t p = 0, q; (q = row.find('|', p)) != std::string::npos || p <= row.size(); p = q + 1) {
            fields.push_back(row.substr(p, q == std::string::npos ? std::string::npos : q - p));
            if (q == std::string::npos)
                break;
        }
        const bool betweenSieves = fields.size() > 7 && !fields[7].empty();
        for (size_t i = 0; i < sizes.size() && !betweenSieves; ++i) {
            if (std::abs(sizes[i] - qnum::ToDouble(sieve)) >= 1e-9)
                continue;
            const std::string measured = qnum::FormatFixed(passing[i], 1);
            const int verdict = EvaluateRequirement(limit, measured);
            if (verdict == RequirementNotMet)
                met = false;
            // The evaluated row as the sieve-analysis program stores it for the report.
            const std::string name = fields.size() > 2 && !fields[2].empty() ? fields[2] + ": " : std::string();
            const int state = verdict == RequirementNotMet ? 1 : verdict == RequirementMet ? 2 : 0;
            evaluated += "{" + name + "@" + sieve + "@" + measured + "@" + FormatRequirementValue(limit, 1) + "@"
                + std::to_string(state) + "@" + (fields.size() > 6 ? fields[6] : std::string()) + "}";
        }
        pos = end + 1;
    }
    record.SetFieldPart(Fld::ShapeSettings, 0, evaluated);
    record.SetFieldPart(Fld::GradingResults, Grading::Characteristics, CharacteristicValues(sizes, passing));
    return met;
}

CVersuch MakeRecord(const Plan& plan, const MaterialRecord& material, const std::vector<double>& typical, int index,
                    std::mt19937& rng)
{
    CVersuch record;
    const std::string sampled = AddDays(plan.testDate, -static_cast<int>(1 + rng() % 4));
    const std::string created = sampled + "0" + std::to_string(7 + rng() % 3) + std::to_string(10 + rng() % 50) + "00";
    record.SetFieldRaw(Fld::Id, std::string(kOperatorNumber) + "-" + kPlantNumber + "-" + created.substr(2, 12));

    const std::string number = plan.number;
    const Customer* customer = plan.customer >= 0 ? &kCustomers[plan.customer] : nullptr;
    const std::pair<int, std::string> basic[] = {
        {Basic::TestNumber, number},
        {Basic::InfoLines, "-1"},
        {Basic::Code, "-1"},
        {Basic::Unused3, "-1"},
        {Basic::StatMark, index % 11 == 7 ? "0" : "1"},
        {Basic::Created, created},
        {Basic::LastAccess, plan.sieved ? AddDays(plan.testDate, 1) : created.substr(0, 8)},
        {Basic::Info1, kSites[index % 5]},
        {Basic::Info2, index % 3 == 0 ? "Frühschicht" : "Spätschicht"},
        {Basic::TestDate, plan.sieved ? std::string(plan.testDate) : std::string()},
        {Basic::TestedBy, plan.sieved ? kTesters[index % 4] : ""},
        {Basic::SamplingDate, sampled},
        {Basic::SamplingPlace, kPlaces[index % 6]},
        {Basic::SampledBy, kSamplers[index % 4]},
        {Basic::PlantNumber, kPlantNumber},
        {Basic::OperatorNumber, kOperatorNumber},
        {Basic::Plant, kPlantName},
        {Basic::Operator, kOperatorName},
        {Basic::CustomerId, customer ? customer->id : ""},
        {Basic::CustomerName, customer ? customer->name : ""},
        {Basic::Remark, plan.remark},
        {Basic::PrintRemark, plan.remark}, // printed on the report too
        // The field ends with the signature file's part, empty here.
        {Basic::SignatureFile, ""},
    };
    for (const auto& [part, value] : basic)
        record.SetFieldPart(Fld::Basic, part, value);

    record.SetFieldRaw(Fld::MaterialLine,
                       "SDM;;" + material.GetValue("BEZEICHNUNG") + ";;;;;;[" + material.GetValue("ID")
                           + "];;;;;;;;;;;;;;;;;;;#;;#;#;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;;#;#;;#;;#;#;;#;#;#;#;"
                             "#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#");
    record.SetMaterialRecord(FormatMaterialRecord(material));
    const std::string ascending = [&] {
        std::string text;
        for (double size : Sizes(material.GetValue("SIEBTURM")))
            text += (text.empty() ? "" : ";") + SizeText(size);
        return text;
    }();
    record.SetFieldRaw(Fld::SieveTower, ascending + "|2");
    if (!ascending.empty())
        record.SetFieldPart(Fld::GradingResults, Grading::SieveLabels,
                            SortNumberListDescending(ascending) + ";< " + ascending.substr(0, ascending.find(';')));
    record.SetDrySieving(plan.dry);
    record.SetFieldPart(Fld::SievingOptions, Sieving::CurveKind, "1");
    record.SetFieldPart(Fld::SievingOptions, Sieving::RunningTotals, "0");
    record.UpdateListTexts();

    if (record.IsNormEN13450())
        record.SetFieldRaw(Fld::TargetCurves,
                           "{22.4;3;-1}{31.5;25;-1}{40.0;65;-1}{50.0;99;-1}{63.0;99;-1}|0|O|"
                           "{22.4;0;-1}{31.5;1;-1}{40.0;30;-1}{50.0;65;-1}{63.0;97;-1}{80.0;99.9;-1}|0|U");
    else if (record.IsRailwayGrainMaterial())
        record.SetFieldRaw(Fld::TargetCurves, record.GetSollkurven(false));

    record.InitTestList();
    record.SetTestStatus("VA_GRUND", "1");
    if (plan.sieved && record.HasTestPart("VA_SIEBL")) {
        const bool met = Sieve(record, material, typical, rng, plan.sieved == 2);
        record.SetTestStatus("VA_SIEBL", met ? "8" : "9");
    }
    // Particle shape and water content are often done with the grading.
    if (plan.sieved && index % 2 == 0 && record.HasTestPart("VA_WASSERG"))
        record.SetTestStatus("VA_WASSERG", "1");
    if (plan.sieved && index % 4 == 1 && record.HasTestPart("VA_KORNF"))
        record.SetTestStatus("VA_KORNF", "8");
    if (index % 9 == 4)
        record.SetFieldPart(Fld::MaterialTexts, Marks::ColourMark, "1");
    if (index % 13 == 6)
        record.SetFieldPart(Fld::MaterialTexts, Marks::ColourMark, "2");
    if (index == 10)
        record.SetFieldPart(Fld::MaterialTexts, Marks::Highlight, "1");
    record.SetFieldPart(Fld::MaterialTexts, Marks::MaterialDigit, "0");
    return record;
}

// The secondary tests of a few records, filled as their editors store them, so that every
// report page (B petrography, C crushed faces and recycled composition, D alkali, and the
// railway-ballast tests of page Y) has a sample to print.
void FillSecondaryTests(CVersuch& r)
{
    const std::string number = r.GetFieldPart(Fld::Basic, Basic::TestNumber);
    auto set = [&r](int field, std::initializer_list<std::pair<int, std::string>> parts) {
        sample_ballast::SetParts(r, field, parts);
    };
    if (number == "12-3-25031") {
        set(Fld::Petro,
            {{11, "kreidig, weiß"},
             {12, "porös#CRLF#gelblich"},
             {14, "Eisenkonkretionen"},
             {16, "2418.6"},
             {17, "12.4"},
             {18, "1.9"},
             {19, "3.2"},
             {20, "0.0"},
             {21, "5.1"},
             {22, "0.8"},
             {23, "0.0"},
             {24, "2437.1"},
             {25, "99.24"},
             {26, "0.51"},
             {27, "0.08"},
             {28, "0.13"},
             {29, "0.00"},
             {30, "0.21"},
             {31, "0.03"},
             {32, "0.00"},
             {33, "100.00"},
             {34, "<= 1,0"},
             {35, "<= 1,0"},
             {36, "<= 0,5"},
             {37, "<= 2,0"},
             {38, "<= 2,0"},
             {39, "<= 0,5"},
             {40, "<= 0,1"},
             {41, "<= 0,1"},
             {42, "<= 0,1"},
             {43, "1"},
             {44, "1"},
             {45, "2"},
             {46, "1"},
             {47, "1"},
             {48, "1"},
             {49, "1"},
             {50, "1"},
             {51, "1"}});
        r.SetTestStatus("VA_PETRO", "8");
        r.SetFieldRaw(Fld::Alkali,
                      "A0:2843.5|A1:412.3|A2:655.0|A3:1776.2|AP0:100.0|AP1:14.5|AP2:23.0|AP3:62.5|"
                      "B00:X|B10:X|E_O:EI-O|E_OF:EI-OF|KG1:0|KG2:2|M013:205.4|M014:204.9|M016:0.24|"
                      "M113:210.8|M114:210.1|M116:0.33|");
        r.SetTestStatus("VA_ALKALI", "8");
    } else if (number == "12-3-25033") {
        set(Fld::Crushed,
            {{3, "1"},
             {4, "1"},
             {5, "1"},
             {6, "1"},
             {7, "1"},
             {18, "4/5,6@5,6/8@8/11,2@"},
             {19, "2"},
             {20, "1520.4@14.6@1.0@30.5@2.0@95.1@6.3@1380.2@90.8@99.0@97.1@1525.0@0.3@1520.4@"},
             {21, "1811.7@10.9@0.6@22.4@1.2@120.8@6.7@1657.6@91.5@99.4@98.2@1815.2@0.2@1811.7@"},
             {31, "0.8"},
             {32, "97.7"},
             {33, "91.2"},
             {34, "97.7"},
             {35, "1.6"},
             {36, "99.2"},
             {37, "3332.1"},
             {38, "3037.8"},
             {39, "215.9"},
             {40, "52.9"},
             {41, "25.5"},
             {42, "3332.1"},
             {43, "3340.2"}});
        r.SetTestStatus("VA_BRUCH", "8");
    } else if (number == "12-3-25050") {
        set(Fld::RecycledMix,
            {{0, "6215.0"},
             {1, "100.0"},
             {2,
              "Beton, Betonprodukte, Mörtel@Gesteinskörnung, Naturstein@Klinker, Ziegel, Steinzeug@"
              "Kalksandstein, Putze@Asphalt@Glas@Sonstige: Gips@Sonstige: Holz, Gummi@Sonstige: Kunststoff@"
              "Sonstige: Metall@Sonstige: Papier@Schwimmendes Material"},
             {3, "90_GE@@10_LE@@30_LE@1_LE@1_LE@0,2_LE@0,2_LE@0,2_LE@0,2_LE@5_LE"},
             {4, "3942.0@1266.5@623.0@98.7@266.1@6.2@4.9@3.1@2.2@1.8@0.5@1.2"},
             {5, "63.4@20.4@10.0@1.6@4.3@0.1@0.08@0.05@0.04@0.03@0.01@0.2"},
             {6, "1@@1@@1@1@1@1@1@1@1@1"}});
        r.SetTestStatus("VA_RCZUS", "8");
    } else if (number == "12-3-25052") {
        sample_ballast::FillBallastTests(r);
        r.SetTestStatus("VA_GS_KORNFORM", "8");
        r.SetTestStatus("VA_GS_PLATTIGKEIT", "9");
        r.SetTestStatus("VA_GS_LAENGER100", "8");
        r.SetTestStatus("VA_GS_REINHEIT", "8");
        r.SetTestStatus("VA_GS_KRISTALL", "8");
        r.SetTestStatus("VA_GS_WASSER", "8");
        set(Fld::MaterialTexts, {{Marks::Undersize, "1"}});
        set(Fld::Basic,
            {{BallastBasic::ReportNumber, "52"},
             {BallastBasic::Year, "2025"},
             {BallastBasic::PlaceText, "Werk"},
             {BallastBasic::CleaningText, "ohne Nachreinigung"},
             {BallastBasic::LoadingText, "Radlader"},
             {BallastBasic::StockpileText, "Halde Nord"},
             {BallastBasic::Weather, "bewölkt, 14 °C"},
             {BallastBasic::BlastPile, "S-2025-112"},
             {BallastBasic::PrintOption, "0"},
             {Basic::InspectionKind, "0"}});
    }
}

bool WriteCatalogue(const fs::path& folder, const std::vector<MaterialRecord>& records, std::string& error)
{
    std::vector<std::string> lines = {"VERSION=001", "DATA_START"};
    for (const MaterialRecord& record : records)
        lines.push_back(FormatMaterialRecord(record));
    lines.push_back("DATA_STOP");
    fs::create_directories(folder / "pordex");
    return FileIo::WriteTextLines(MaterialCatalogPath(folder), lines, &error);
}

// What the definition program needs beside the catalogue: the pick lists, the requirement
// categories, the mix towers, the individual sieves and the overview template.
bool WritePordexFiles(const fs::path& folder, std::string& error)
{
    CSpezifizierungen spez;
    std::string caption;
    const fs::path spezPath = folder / "pordex" / "spezifizierungen.dat";
    if (!FileIo::WriteAll(spezPath,
                          "\r\nVERSION=001\r\n\r\nDATA_START_MATERIALART\r\nDATA_STOP_MATERIALART\r\n"
                          "DATA_START_VORSCHRIFT\r\nDATA_STOP_VORSCHRIFT\r\nDATA_START_PRUEFART\r\n"
                          "DATA_STOP_PRUEFART\r\n",
                          &error)
        || !spez.LoadSpecifications(spezPath, caption, error))
        return false;
    const std::vector<std::string> lists[3] = {
        {"Gesteinskörnung für Beton", "Gesteinskörnung für Asphalt", "Frostschutzmaterial", "Gleisschotter",
         "Recycling-Baustoff", "Wasserbausteine"},
        {"DIN EN 12620", "DIN EN 13043", "DIN EN 13242", "DIN EN 13450", "DIN EN 13383", "TL Gestein-StB",
         "TL SoB-StB"},
        {"Werkseigene Produktionskontrolle", "Eignungsprüfung", "Fremdüberwachung"}};
    for (int i = 0; i < 3; ++i) {
        if (!spez.SetList(i, lists[i], error))
            return false;
    }
    const std::vector<std::string> categories = {"KATEGORIEN START",
                                                 "1 [GC80/20] Grobe Gesteinskörnung",
                                                 "2 [GC85/20] Grobe Gesteinskörnung",
                                                 "3 [GC90/15] Grobe Gesteinskörnung",
                                                 "4 [GF85] Feine Gesteinskörnung",
                                                 "5 [GA85] Korngemisch",
                                                 "6 [f1,5] Feinanteile",
                                                 "7 [f3] Feinanteile",
                                                 "8 [f4] Feinanteile",
                                                 "9 [FI20] Plattigkeitskennzahl",
                                                 "10 [SI20] Kornformkennzahl",
                                                 "11 [C90/3] Bruchflächigkeit",
                                                 "12 [LA30] Widerstand gegen Zertrümmerung",
                                                 "13 [F1] Frost-Widerstand",
                                                 "14 [WA24 1] Wasseraufnahme",
                                                 "KATEGORIEN STOPP"};
    if (!FileIo::WriteTextLines(folder / "Kategorien.db", categories, &error))
        return false;
    MixTowerList towers;
    towers.LoadMixTowers(folder / "zelktuerme.dat");
    towers.towers.push_back({"Beton 0/32", "31.5 16.0 8.0 4.0 2.0 1.0 0.5 0.25 0.125"});
    if (!towers.SaveMixTowers(error))
        return false;
    CIndividuelleSiebeDB sieves;
    sieves.Load(folder / "SiebeUndTuerme.db");
    sieves.SetSieveList("[40.0;0][20.0;0][10.0;0][6.3;0]");
    if (!sieves.Save(&error))
        return false;
    const std::string templ =
        "<html>\n<head>\n<meta charset=\"windows-1252\">\n<title>Materialdefinitionen</title>\n<style>\n"
        "body { font-family: Arial, sans-serif; font-size: 10pt; }\n"
        "table { border-collapse: collapse; }\n"
        "th, td { border: 1px solid #888; padding: 3px 6px; vertical-align: top; text-align: left; }\n"
        "th { background: #dde4ee; }\n.bluefont { color: #1a4fa0; }\n</style>\n</head>\n<body>\n"
        "<h2>Selbstdefinierte Materialien</h2>\n<table>\n"
        "<tr><th>Bezeichnung</th><th>Materialart</th><th>Vorschrift</th><th>Prüfart</th><th>Siebturm [mm]</th>"
        "<th>Anforderungen</th><th>Werkstyp. Sieblinie</th><th>Kornform</th><th>Wassergehalt</th>"
        "<th>Grundpreis</th><th>erstellt</th><th>geändert</th></tr>\n"
        "<!--{TEMPLATE}<tr><td>{BEZEICHNUNG}</td><td>{SPEZ_1}</td><td>{SPEZ_2}</td><td>{SPEZ_3}</td>"
        "<td>{SIEBTURM}</td><td>{SIEBANFORDERUNGEN}</td><td>{WTS}</td><td>{VA_KORNF}</td><td>{VA_WASSERG}</td>"
        "<td>{GRUNDPR}</td><td>{CTIME}</td><td>{MTIME}</td></tr>\n{/TEMPLATE}-->\n"
        "<!--{TEMPLATE-TARGET}-->\n</table>\n</body>\n</html>\n";
    std::string bytes;
    for (char c : Utf8ToCp1252(templ)) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return FileIo::WriteAll(folder / "pordex" / "pordex_template.html", bytes, &error);
}

bool WriteSettings(const fs::path& folder, std::string& error)
{
    const fs::path ini = folder / "qalo.ini";
    fs::remove(ini);
    return ProfileFile::WriteString(ini, "General", "LangCode", "de", &error)
        && ProfileFile::WriteString(ini, "General", "PrintGerman", "", &error)
        && ProfileFile::WriteInt(ini, "General", "NoDatasaveInfo", 0, &error)
        && ProfileFile::WriteInt(ini, "General", "PrintLogo", 1, &error)
        && ProfileFile::WriteString(ini, "Layout", "Spaltenbreiten",
                                    "115;185;240;215;290;230;250;220;110;110;140;230;150;210;190;125;85;", &error)
        && ProfileFile::WriteString(ini, "Layout", "columnorder", "0;1;4;3;6;9;16;5;2;7;8;10;11;12;13;14;15", &error)
        && ProfileFile::WriteString(ini, "Layout", "SortOrder", "1;109;1;0", &error);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    std::string error;

    std::vector<MaterialRecord> catalogue;
    for (const Material& m : Catalogue())
        catalogue.push_back(ToRecord(m));
    const std::vector<Material> plans = Catalogue();
    const MaterialRecord builtIns[] = {BuiltIn("SDM-DBDBDB-GS-0001"), BuiltIn("SDM-DBDBDB-GS-0002"),
                                       BuiltIn("SDM-DBDBDB-BK-0101")};

    std::mt19937 rng(20250114);
    std::vector<CVersuch> records;
    int index = 0;
    for (const Plan& plan : kPlans) {
        const bool builtIn = plan.material < 0;
        const MaterialRecord& material = builtIn ? builtIns[-plan.material - 1] : catalogue[plan.material];
        const std::vector<double> typical = builtIn
            ? TypicalOf(material.GetValue("ID"), Sizes(material.GetValue("SIEBTURM")).size())
            : plans[plan.material].typical;
        records.push_back(MakeRecord(plan, material, typical, index++, rng));
        FillSecondaryTests(records.back());
    }

    std::vector<CCustomerFile::Entry> customers;
    for (const Customer& c : kCustomers)
        customers.push_back({c.id, c.name});
    std::sort(customers.begin(), customers.end(),
              [](const CCustomerFile::Entry& a, const CCustomerFile::Entry& b) { return a.id < b.id; });

    if (!SaveTestDatabase(records, folder, &error) || !CCustomerFile::Write(folder, customers, &error)
        || !WriteCatalogue(folder, catalogue, error) || !WritePordexFiles(folder, error)
        || !WriteSettings(folder, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The store keeps its checked temporary copy; a fresh folder does not need it.
    fs::remove(folder / "data_tmp.db");
    fs::remove(folder / "qalo.ini.lock");
    std::printf("%zu records, %zu materials, %zu customers in %s\n", records.size(), catalogue.size(), customers.size(),
                folder.string().c_str());
    return 0;
}
