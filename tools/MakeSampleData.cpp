// Writes a sample data folder of one plant: a few dozen test records of the main material
// kinds (aggregates for concrete and asphalt, a frost-protection mixture, recycled material,
// armourstone, railway ballast and railway grain classes), the material catalogue, the
// customers and the settings. Everything goes through the programs' own writers, so the
// files are exactly in the formats the programs read; every grading is saved by the sieve
// analysis and every done test by its editor, as if typed there. The output is the same on
// every run.
//
//   qalo_make_sample_data <data folder>
#include "common/NumberText.h"
#include "common/platform/Cp1252.h"
#include "common/platform/Cp1252Marks.h"
#include "common/kurve/IndiSiebList.h"
#include "common/kurve/IndividuelleSiebeDB.h"
#include "common/kurve/MixTowerList.h"
#include "common/kurve/SiebTurmTool.h"
#include "common/kurve/SiebturmEditorModel.h"
#include "pordex/DefinitionValues.h"
#include "pordex/SieveRequirementForm.h"
#include "pordex/Spezifizierungen.h"
#include "common/Numbers.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/kurve/MaterialCatalogFile.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/RequirementToken.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/ProfileFile.h"
#include "grano/DrySievingModel.h"
#include "grano/GranoSession.h"
#include "grano/ValuesPageModel.h"
#include "grano/WetSievingModel.h"
#include "trelmo/editors/AlkaliModel.h"
#include "trelmo/editors/BruchflaechigkeitModel.h"
#include "trelmo/editors/FliesskoeffizientModel.h"
#include "trelmo/editors/GrunddatenGSModel.h"
#include "trelmo/editors/GrunddatenModel.h"
#include "trelmo/editors/KornformGleisschotterModel.h"
#include "trelmo/editors/KornformModel.h"
#include "trelmo/editors/KornformSDMEinfachModel.h"
#include "trelmo/editors/KornformSDMModel.h"
#include "trelmo/editors/KristallisationModel.h"
#include "trelmo/editors/Laenger100Model.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/editors/PetrographieModel.h"
#include "trelmo/editors/PlattigkeitGleisschotterModel.h"
#include "trelmo/editors/ReinheitGSModel.h"
#include "trelmo/editors/WasseraufnahmeModel.h"
#include "trelmo/editors/WassergehaltModel.h"
#include "trelmo/editors/ZusammRecycDBKGModel.h"
#include "trelmo/editors/ZusammRecycModel.h"
#include "trelmo/records/CustomerFile.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/NeuDlgModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The test numbers in kPlans and the customer ids in kCustomers carry the same operator and plant
// numbers, 12 and 3. MakeRecord puts these four values into the program state and then checks that
// the recorded test number equals the planned one, so change them together with the tables.
const char* const kOperatorNumber = "12";
const char* const kOperatorName = "Rheinkies Baustoffe GmbH";
const char* const kPlantNumber = "3";
const char* const kPlantName = "Kieswerk Rheinau";

// One of the plant's own definitions in plain text form. ToRecord turns it into a catalogue
// record; the typical passings do not go into that record and stay with this struct.
struct Material
{
    std::string id;
    std::string name;
    std::string tower;           // the sizes ticked in the tower editor, ascending, blank-separated
    // DrawSieving reads this list by the index of the tower size and does not check its length, so
    // there must be one value for each size in tower. Armourstone has neither sizes nor values.
    std::vector<double> typical; // typical passing per tower size, ascending
    std::string spez1, spez2, spez3;
    std::string rows;      // SIEBANFORDERUNGEN
    std::string secondary; // NEBENPRUEFUNGEN
    std::string lines;     // SIEBANFLINIEN
    // Written as both creation and modification time, and also handed to ApplyToExisting, so no
    // clock time gets into the catalogue through it.
    std::string ctime;
};

// A requirement row; its sieve as the requirement dialog writes it ("8" -> "8.0").
std::string Row(const std::string& sieve, const std::string& limit, const std::string& name = "")
{
    // Row("8", "85-99", "D") gives "8.0|85-99|D|1||1||". The limit is passed on unchanged, with
    // its decimal comma and its suffix, as in "1,5_LE"; the sieve alone is rewritten. Without a
    // name the third part stays empty.
    return SieveRequirementForm::CleanSieve(sieve) + "|" + limit + "|" + name + "|1||1||";
}

// The grain classes of a crushed-surfaces requirement, joined as the definition program joins
// the lines it was given.
std::string Classes(const std::vector<std::string>& classes)
{
    // The separator is put in front of each name except the first, so {"4/8", "8/16"} becomes the
    // two classes with one inverted question mark between them and none at the ends.
    std::string text;
    for (const std::string& name : classes)
        text += (text.empty() ? "" : Cp1252Marks::InvertedQuestion) + name;
    return text;
}

// A row is itself divided by "|", so the rows are joined by "@": two rows give one "@" between
// them, an empty list gives an empty text. A row's own text must therefore not contain "@".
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
    // kPlans names these definitions by their position, 0 for the washed sand to 9 for the crushed
    // stone 32/63. Add a new one at the end; inserted further up, it would give the later plans
    // another material.
    const std::string concrete = "Gesteinskörnung für Beton";
    const std::string control = "Werkseigene Produktionskontrolle";
    // main calls this function twice, once for the records and once for the typical passings, and
    // uses the same index in both lists. The entries must therefore come out in the same order on
    // each call.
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
         "[VA_RCZUS|Beton, Betonprodukte, Mörtel@Gesteinskörnung, Naturstein@Klinker, Ziegel, Steinzeug@"
         "Kalksandstein, Putze@Asphalt@Glas@Sonstige: Gips@Sonstige: Holz, Gummi@Sonstige: Kunststoff@"
         "Sonstige: Metall@Sonstige: Papier@Schwimmendes Material|"
         "90_GE@@10_LE@@30_LE@1_LE@1_LE@0,2_LE@0,2_LE@0,2_LE@0,2_LE@5_LE][VA_WASSERG|]",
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
        {"SDM-260112100500000",
         "Edelbrechsand 0/2 Diabas",
         "0.063 0.125 0.25 0.5 1 2 4",
         {9.5, 14, 24, 37, 55, 92, 100},
         "Gesteinskörnung für Asphalt",
         "DIN EN 13043",
         control,
         Rows({Row("4", "100_EQ", "2D"), Row("2", "85-99", "D"), Row("0.063", "10_LE", "Feinanteil f10")}),
         "[VA_FLIESSK|35_GE][VA_WASSERG|][VA_ROHDI|]",
         "GF85|f10|Ecs35",
         "2026-01-12 10:05"},
        {"SDM-260115143000000",
         "Schotter 32/63 Diabas",
         "0.063 16 31.5 45 63 90",
         {0.5, 1.5, 8, 48, 93, 100},
         "Gesteinskörnung für Tragschichten",
         "DIN EN 13242",
         control,
         Rows({Row("90", "100_EQ", "1,4D"), Row("63", "85-99", "D"), Row("31.5", "0-20", "d"), Row("16", "5_LE", "d/2"),
               Row("0.063", "2_LE", "Feinanteil f2")}),
         "[VA_KORNF|20|1|31.5-45.0_45.0-63.0][VA_100MM|3_LE][VA_WASSERG|]",
         "GC85/20|f2",
         "2026-01-15 14:30"},
    };
}

// The individual sieves of the plant: the tower editor's own sets lack 5.6 mm.
std::string IndividualSieves()
{
    // Several towers in Catalogue contain 5.6. Without the Add below, TowerFromEditor would find
    // no set that offers this size and would end the program.
    IndiSiebList list("[40.0;0][20.0;0][10.0;0][6.3;0]");
    list.Add("5.6");
    return list.Result();
}

// The sizes ticked in the tower editor, as the definition program takes the tower back.
std::string TowerFromEditor(const std::string& sizes, CIndividuelleSiebeDB& store)
{
    // Armourstone has no sieves; its tower stays empty and the editor is not opened at all.
    if (sizes.empty())
        return {};
    // The editor is opened on an empty tower, so the ticks for this material come from the sizes
    // given here. The store must already hold the individual sieves, which is why main fills and
    // saves it before the first definition is converted.
    SiebturmEditorModel editor;
    std::string error;
    if (!editor.Open("", store, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    CSiebTurmTool typed;
    typed.Load(sizes, " ");
    // For each size the sets are searched in turn, and both loops stop at the first sieve that
    // matches. A size offered by two sets is thus ticked once.
    for (const std::string& size : typed.Sizes()) {
        bool ticked = false;
        for (int set = 0; set < SiebturmEditorModel::SetCount && !ticked; ++set) {
            const std::vector<std::string> offered = editor.Sizes(set);
            for (size_t i = 0; i < offered.size() && !ticked; ++i) {
                // The sizes are compared as numbers because their spelling differs: "8" in the
                // catalogue has to find "8.0" in the editor.
                if (ParseDouble(offered[i]) != ParseDouble(size))
                    continue;
                // The ticks of the whole set are read, one is added and the set is written back.
                // Starting from a new list would lose the sizes ticked earlier in the same set.
                std::vector<bool> ticks = editor.Ticks(set);
                ticks[i] = true;
                editor.SetTicks(set, ticks);
                ticked = true;
            }
        }
        // A size that is silently left out would shorten the tower, and the typical passings,
        // which are matched by position, would then belong to the wrong sieves. The run stops
        // instead.
        if (!ticked) {
            std::fprintf(stderr, "no sieve %s in the tower editor\n", size.c_str());
            std::exit(1);
        }
    }
    // The selection comes with semicolons and is changed to blanks, the separator at which Sizes
    // later splits the tower.
    return ConvertTowerList(editor.Selection(), ";", " ");
}

// The definition as the definition program saves it after its editor was left with OK.
MaterialRecord ToRecord(const Material& m, CIndividuelleSiebeDB& store)
{
    // The ID and the two times are set directly; the remaining fields travel through
    // DefinitionValues, as they would from the editor.
    MaterialRecord record;
    record.SetValue("ID", m.id);
    record.SetValue("CTIME", m.ctime);
    record.SetValue("MTIME", m.ctime);
    DefinitionValues values;
    values.designation = m.name;
    values.tower = TowerFromEditor(m.tower, store);
    values.rows = m.rows;
    values.lineNames = m.lines;
    values.spez[0] = m.spez1;
    values.spez[1] = m.spez2;
    values.spez[2] = m.spez3;
    values.secondary = m.secondary;
    // The time handed over is the definition's own fixed one and not the present time; otherwise
    // the catalogue would differ from run to run.
    values.ApplyToExisting(record, m.ctime);
    return record;
}

// A built-in definition as the programs complete it.
MaterialRecord BuiltIn(const std::string& id)
{
    // The search text includes the opening brace and the bar, as in "{SDM-DBDBDB-GS-0001|", so an
    // id cannot match as part of a longer one or in another field. The first line that fits is
    // parsed; an unknown id ends the program.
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

// Splits a tower text at its blanks and keeps the order: "0.063 2 4" gives 0.063, 2 and 4, an
// empty text gives an empty list. DrawSieving counts on the ascending order, in which index 0 is
// the finest sieve.
std::vector<double> Sizes(const std::string& tower)
{
    std::vector<double> sizes;
    size_t pos = 0;
    while (pos < tower.size()) {
        size_t end = tower.find(' ', pos);
        if (end == std::string::npos)
            end = tower.size();
        // Two blanks in a row leave an empty piece with end equal to pos; it is skipped so that it
        // does not become a sieve of size 0.
        if (end > pos)
            sizes.push_back(qnum::ToDouble(tower.substr(pos, end - pos)));
        pos = end + 1;
    }
    return sizes;
}

// Typical passings of the built-in definitions (ascending tower sizes).
std::vector<double> TypicalOf(const std::string& id, size_t count)
{
    // Each list must have as many values as the built-in tower has sizes, because DrawSieving
    // pairs them by index. The count argument is not used for the ids named here.
    if (id == "SDM-DBDBDB-GS-0001" || id == "SDM-DBDBDB-GSRC-0019") // 0.063 0.5 22.4 31.5 40 50 63 80
        return {0.3, 0.6, 2, 14, 48, 83, 98.5, 100};
    if (id == "SDM-DBDBDB-GS-0002") // 0.5 22.4 31.5 40 50 63 80
        return {0.4, 1.6, 16, 51, 85, 98.8, 100};
    if (id == "SDM-DBDBDB-BK-0101") // 0.02 0.063 0.125 0.25 0.5 1 2 4 8 16 31.5 45
        return {1.8, 3.8, 11, 22, 33, 42, 50, 61, 73, 86, 97, 100};
    // Any other definition gets 100 for each size, which keeps the indexing in range. If it is
    // sieved, nothing stays on a sieve: each sieve mass is 0.0 and the pan takes the whole sum.
    return std::vector<double>(count, 100);
}

struct Customer
{
    const char* id;
    const char* name;
};

// kPlans refers to these entries by index, so new customers belong at the end. The ids are also
// the key by which the basic-data editor's name lookup in MakeRecord finds the name.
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

// MakeRecord takes the tester and the sampler with index % 4, the place with index % 6 and the
// site with index % 5. The divisors are written out there, so an added name is not used, and a
// removed one is read past the end, until they are changed too.
const char* const kTesters[] = {"M. Keller", "S. Brandt", "A. Yilmaz", "J. Fischer"};
const char* const kSamplers[] = {"T. Huber", "M. Keller", "Fahrer Spedition Ruf", "S. Brandt"};
const char* const kPlaces[] = {
    "Halde 3",   "Bandabwurf BA 2", "Verladung Silo 1", "Waschanlage, Abwurf Sandschnecke", "Brecheranlage, Band 7",
    "Halde Nord"};
const char* const kSites[] = {"B 36 Ortsumfahrung Freistett", "Neubau Sporthalle Lichtenau", "Wohnpark Rheinauen",
                              "Kreisstraße K 5373", "Lager"};

// What is fixed by hand for one test record. MakeRecord derives the rest, such as sampling date,
// creation time, names and masses, from the record's position and the random generators.
struct Plan
{
    // main reads a negative value n as builtIns[-n - 1]: -1 is the first built-in definition there
    // and -5 the fifth.
    int material; // index into the catalogue, or -1..-3 for the built-ins
    // Must begin with the prefix that the new-test dialog supplies, since MakeRecord cuts off that
    // many characters. DoSecondaryTests also picks its records by this number.
    const char* number;
    const char* testDate; // yyyymmdd
    int customer;         // -1: none
    const char* remark;
    // Chosen as a default in the new-test dialog and checked afterwards in the finished record. It
    // decides whether the masses are typed as a dry or as a washed sieving.
    bool dry;
    int sieved; // 0: not yet sieved, 1: sieved, 2: sieved with a deviation
};

// The order counts. The position selects names, marks and routine tests, and each record draws
// from generators shared with the records after it. A plan inserted in the middle therefore
// changes the later records; one added at the end leaves the existing ones alone.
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
    {8, "12-3-26011", "20260224", 6, "", true, 1},
    {9, "12-3-26012", "20260226", 4, "", true, 1},
    {-4, "12-3-26014", "20260303", 5, "Rückbau Gleis 3, Bahnhof Rheinau", true, 1},
    {8, "12-3-26015", "20260305", 6, "", true, 1},
    {-5, "12-3-26016", "20260310", 5, "", false, 1},
    {9, "12-3-26017", "20260312", 4, "", true, 1},
};

// Relies on mktime to bring a day outside the month back into the calendar: "20250304" with -4
// gives day 0 of March, which becomes 20250228. The date is cut at fixed positions, so it needs
// its eight digits.
std::string AddDays(const std::string& ymd, int days)
{
    std::tm day{};
    day.tm_year = std::stoi(ymd.substr(0, 4)) - 1900;
    day.tm_mon = std::stoi(ymd.substr(4, 2)) - 1;
    day.tm_mday = std::stoi(ymd.substr(6, 2)) + days;
    // Noon leaves room on both sides: if mktime moves the time by an hour for summer time, the
    // date remains the same.
    day.tm_hour = 12;
    std::mktime(&day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
    return text;
}

// The masses of a sieving that gives about the typical passings, typed as the sieve-analysis
// program asks for them: from the largest sieve down, then the pan; and the sample mass
// before sieving (dry) or before washing (washed), with the mass left after washing.
struct SievingInput
{
    // One entry more than the tower has sizes, since the pan comes last.
    std::vector<std::string> masses;
    std::string sample;
    std::string washed;
};

// Works in two stages: it first scatters the typical passings and forces them into a rising curve,
// then turns the differences between neighbouring sieves into masses. typical needs at least as
// many values as the material's tower has sizes.
SievingInput DrawSieving(const MaterialRecord& material, const std::vector<double>& typical, std::mt19937& rng,
                         bool deviate)
{
    std::vector<double> sizes = Sizes(material.GetValue("SIEBTURM"));
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> passing(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        double p = typical[i];
        // Values of exactly 0 or 100 are kept and use up no random number. The largest sieve,
        // typically at 100, thus retains nothing.
        if (p > 0.0 && p < 100.0) {
            // The scatter shrinks towards both ends of the curve: a passing of 46 gets a standard
            // deviation of 46 * 0.12 + 0.15 = 5.67, one of 99.5 gets 0.5 * 0.12 + 0.15 = 0.21.
            // Fines and oversize so stay near their typical values.
            const double spread = std::min(p, 100.0 - p) * 0.12 + 0.15;
            p += noise(rng) * spread;
        }
        passing[i] = std::clamp(p, 0.0, 100.0);
    }
    // Index 0 is the finest sieve. At least 5 points are added, so the washed sand goes from about
    // 1.2 to 6 or more, where its definition allows 3. This has to come before the next loop,
    // which lifts the coarser sieves where the raised value overtakes them.
    if (deviate && !sizes.empty())
        passing[0] = std::min(100.0, passing[0] + 5.0 + std::abs(noise(rng)) * 2); // too many fines
    // The scatter can leave a coarser sieve with less passing than the finer one below it, which
    // would give a negative mass. The running maximum prevents that: 38 followed by 36 becomes 38
    // and 38, a mass of 0.
    for (size_t i = 1; i < passing.size(); ++i)
        passing[i] = std::max(passing[i], passing[i - 1]);

    std::uniform_real_distribution<double> massRange(1800, 5200);
    const double sample = std::round(massRange(rng) * 10) / 10;
    // A loss of 0.15 percent, rounded to 0.1: a sample of 3000.0 loses 4.5, and the masses share
    // out the remaining 2995.5. For a washed sieving the same remainder is the mass after washing.
    const double loss = std::round(sample * 0.0015 * 10) / 10;
    const double sum = sample - loss;
    SievingInput input;
    double previous = 100.0;
    double total = 0.0;
    // Runs from the largest sieve down, in typing order. Each mass is the drop in passing from the
    // sieve above: with a sum of 3000 and passings of 100, 95 and 73 the masses are 0.0, 150.0 and
    // 660.0. The countdown in the condition also ends correctly for an empty tower.
    for (size_t k = sizes.size(); k-- > 0;) {
        const double mass = std::round((previous - passing[k]) / 100.0 * sum * 10) / 10;
        previous = passing[k];
        total += mass;
        input.masses.push_back(qnum::FormatFixed(mass, 1));
    }
    // The pan takes what the rounded masses leave of the sum, so the typed masses add up to it to
    // the tenth. Rounding can push the total slightly above the sum when almost nothing passes the
    // finest sieve; the pan is then 0.0 and not negative.
    input.masses.push_back(qnum::FormatFixed(std::max(0.0, std::round((sum - total) * 10) / 10), 1));
    input.sample = qnum::FormatFixed(sample, 1);
    input.washed = qnum::FormatFixed(sum, 1);
    return input;
}

// The sieving typed into the sieve-analysis program and saved there; the main program takes
// the record back from the transfer file, as after a run of the program.
void SaveInSieveAnalysis(CVersuch& record, const SievingInput& input, const fs::path& folder)
{
    // The path of a record through the sieve analysis: hand-over file, session, page, and back
    // through the same file. Each step needs the result of the one before, and a failure ends the
    // program, so no record is saved half done.
    const fs::path path = folder / SiebTransferFile::FileName;
    std::string message;
    GranoSession session;
    // The three models work on the one session, and both sieving pages also hold on to the values
    // page. The session and the values page are declared first, so they outlive the pages that
    // refer to them.
    ValuesPageModel values(session);
    DrySievingModel dry(session, values);
    WetSievingModel wet(session, values);
    if (!SiebTransferFile::WriteHandOver(path, record, true, &message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::exit(1);
    }
    session.SetTransferPath(path.string());
    if (!session.ReadTransferFile(message) || !values.Start(message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::exit(1);
    }
    dry.Start();
    wet.Start();
    // The session decides from the record it has read which page applies. Casting one side to the
    // base class gives both branches of the choice a common type.
    SievingPageModel& page = session.IsDrySieving ? static_cast<SievingPageModel&>(dry) : wet;
    // Stops at the number of rows the page has; masses beyond that would be left out, so the tower
    // may have at most kRows - 1 sizes for the pan to fit.
    for (size_t i = 0; i < input.masses.size() && i < SievingPageModel::kRows; ++i)
        page.Masses[i] = input.masses[i];
    // The sample masses go into both pages without asking which one is in use, because just the
    // chosen page is computed and stored below.
    dry.SampleMass = input.sample;
    wet.DryMassBefore = input.sample;
    wet.DryMassAfter = input.washed;
    // The results have to be computed from the typed masses before the page is stored, or the
    // record would get the state from before the typing.
    page.ComputeSieving();
    page.StoreIntoRecord();
    // The hand-back is read only after the session has written it; if writing fails, the record
    // stays untouched and the program ends.
    if (!session.WriteTransferFile(message)
        || SiebTransferFile::ReadHandBack(path, record) != SiebTransferFile::ReadStatus::Read) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::exit(1);
    }
    // The transfer file lies in the data folder itself, so it is removed after each record and
    // does not remain among the sample data.
    fs::remove(path);
}

// A test part's editor opened on the record, its inputs typed and left with OK.
template <class Model, class Typing>
void SaveInEditor(CVersuch& record, Model& model, Typing type)
{
    // Works with any model that has Load, Recalculate, Accept and Store. The typing runs after
    // Load, so it overrides what the record held, and before Recalculate, so the results follow
    // from it. The last access is read here, before Store can change it.
    const std::string lastAccess = record.GetFieldPart(Fld::Basic, Basic::LastAccess);
    model.Load(record);
    type(model);
    model.Recalculate();
    model.Accept();
    model.Store(record);
    // OK dates the last access to the day it is pressed; the sample keeps its own days.
    record.SetFieldPart(Fld::Basic, Basic::LastAccess, lastAccess);
}

// Masses are typed as text with fixed decimals, one unless stated otherwise, so 2080 becomes
// "2080.0".
std::string Mass(double grams, int decimals = 1)
{
    return qnum::FormatFixed(grams, decimals);
}

// Water content and the simple particle shape, often done with the grading.
void DoRoutineTests(CVersuch& record, int index, std::mt19937& inputs)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Every second record with this test gets a water content between 1.5 and 6.5 percent; a dry
    // mass of 2000.0 at 4 percent gives a moist mass of 2080.0. The numbers are drawn inside the
    // condition, so a record without the test uses none up.
    if (index % 2 == 0 && record.HasTestPart("VA_WASSERG")) {
        const double dry = std::round((1500 + 2000 * unit(inputs)) * 10) / 10;
        const double water = 1.5 + 5 * unit(inputs);
        WassergehaltModel model;
        SaveInEditor(record, model, [&](WassergehaltModel& m) {
            m.DryMass = Mass(dry);
            m.MoistMass = Mass(dry * (1 + water / 100));
        });
    }
    // Indexes 1, 5, 9 and so on are odd, so no record gets both routine tests. Part 2 of the entry
    // must be "0"; the crushed stone 32/63 has "1" there and gets its particle shape row by row in
    // DoSecondaryTests.
    if (index % 4 == 1 && record.HasTestPart("VA_KORNF")
        && PartList(record.FindSecondaryTestEntry("VA_KORNF")).Get(2) == "0") {
        const double total = 800 + 700 * unit(inputs);
        // Between 4 and 14 percent of the total is bad, which stays below the 15 or 20 given in
        // the catalogue's particle-shape entries. For a total of 1000.0 that is 40.0 to 140.0.
        const double bad = total * (0.04 + 0.1 * unit(inputs));
        KornformSDMEinfachModel model;
        SaveInEditor(record, model, [&](KornformSDMEinfachModel& m) {
            m.Bad = Mass(bad);
            m.Good = Mass(total - bad);
        });
    }
}

// The steps build on each other: the new-test dialog creates the record, the basic data follow,
// then the grading, then the routine tests. The marks are set last. The gradings use rng, the
// routine tests use inputs.
CVersuch MakeRecord(const Plan& plan, const MaterialRecord& material, const std::vector<double>& typical, int index,
                    std::mt19937& rng, std::mt19937& inputs, const fs::path& folder)
{
    // Sampling lies one to four days before the test. The unsigned random number is cast before
    // the minus sign, because negating it unsigned would give a huge positive number of days.
    const std::string sampled = AddDays(plan.testDate, -static_cast<int>(1 + rng() % 4));
    // Builds yyyymmddhhmmss with an hour from 07 to 09. The minute starts at 10, so it has two
    // digits without padding: 20250113, hour 8 and minute 25 give 20250113082500. The substr calls
    // below depend on this fixed length.
    const std::string created = sampled + "0" + std::to_string(7 + rng() % 3) + std::to_string(10 + rng() % 50) + "00";

    // The new-test question answered with the number and the material: it writes the ID, the
    // basic data's frame, the material and everything that follows from it.
    MainProgramState state;
    state.Plant = {kOperatorNumber, kOperatorName, kPlantNumber, kPlantName};
    CVersuch record;
    NeuDlgModel question(record, state);
    const std::string number = plan.number;
    // The dialog supplies the prefix itself, so just the rest of the planned number is typed. The
    // comparison after BuildRecord shows whether both parts together give the planned number
    // again.
    question.NumberText = number.substr(question.Prefix().size());
    NewTestDefaults defaults;
    defaults.DryWet = plan.dry ? 0 : 1;
    std::tm createdAt{};
    createdAt.tm_year = std::stoi(created.substr(0, 4)) - 1900;
    createdAt.tm_mon = std::stoi(created.substr(4, 2)) - 1;
    createdAt.tm_mday = std::stoi(created.substr(6, 2));
    createdAt.tm_hour = std::stoi(created.substr(8, 2));
    createdAt.tm_min = std::stoi(created.substr(10, 2));
    // Lets the C library find out whether summer time applies on that day, so that 08:25 stays
    // 08:25 in July as well as in January.
    createdAt.tm_isdst = -1;
    // BuildRecord runs first; the other two conditions then read back what it stored. If the
    // dialog or the material had led to another number or kind of sieving, the record would no
    // longer fit its plan, and the run ends.
    if (!question.BuildRecord(material, defaults, std::mktime(&createdAt))
        || record.GetFieldPart(Fld::Basic, Basic::TestNumber) != number
        || record.GetFieldPart(Fld::SievingOptions, Sieving::Dry) != (plan.dry ? "1" : "0")) {
        std::fprintf(stderr, "the new test %s was not made as planned\n", plan.number);
        std::exit(1);
    }

    // Then the basic data typed in their editor, on the sample's own access date.
    record.InitTestList();
    // A tested record was last opened on the day after its test, an unsieved one on the day it was
    // created. The date has to stand before the first editor opens, since SaveInEditor puts back
    // whatever it finds here.
    record.SetFieldPart(Fld::Basic, Basic::LastAccess, plan.sieved ? AddDays(plan.testDate, 1) : created.substr(0, 8));
    // Stays null for a plan without a customer; the uses below then type empty texts.
    const Customer* customer = plan.customer >= 0 ? &kCustomers[plan.customer] : nullptr;
    // Typed into both kinds of basic data, the railway-ballast one and the general one, through
    // their common base. A record not yet sieved gets neither test date nor tester.
    const auto typeShared = [&](GrundBaseModel& m) {
        m.StatMark = index % 11 != 7;
        m.TestDate = plan.sieved ? std::string(plan.testDate) : std::string();
        m.TestedBy = plan.sieved ? kTesters[index % 4] : "";
        m.SamplingDate = sampled;
        m.SampledBy = kSamplers[index % 4];
        m.InternalRemark = plan.remark;
        m.PrintRemark = plan.remark; // printed on the report too
        m.SignatureFile.clear();
        m.CustomerId = customer ? customer->id : "";
        // The model asks for a name by customer id. It is answered from kCustomers here, since
        // main writes the customer file later; an unknown or empty id gives an empty name.
        m.CustomerName = [](const std::string& id) {
            for (const Customer& c : kCustomers) {
                if (id == c.id)
                    return std::string(c.name);
            }
            return std::string();
        };
    };
    if (record.IsGleisschotter()) {
        GrunddatenGSModel model;
        SaveInEditor(record, model, [&](GrunddatenGSModel& m) {
            typeShared(m);
            m.CustomerText = customer ? customer->name : "";
            m.PlaceChoice = 1; // rail loading
            m.CleaningChoice = 0;
            m.LoadingChoice = 0;
            m.StockpileChoice = 3;
        });
    } else {
        GrunddatenModel model;
        SaveInEditor(record, model, [&](GrunddatenModel& m) {
            typeShared(m);
            m.Info1 = kSites[index % 5];
            m.Info2 = index % 3 == 0 ? "Frühschicht" : "Spätschicht";
            m.SamplingPlace = kPlaces[index % 6];
        });
    }
    // A record without a grading draws nothing from rng in this step. Changing sieved in a plan
    // therefore shifts the random numbers, and with them the gradings, of the records after it.
    if (plan.sieved && record.HasTestPart("VA_SIEBL"))
        SaveInSieveAnalysis(record, DrawSieving(material, typical, rng, plan.sieved == 2), folder);
    if (plan.sieved)
        DoRoutineTests(record, index, inputs);
    // Both colours go into the same field part, the second overwriting the first. Indexes 4, 13,
    // 22, 31 and 40 get "1"; 6, 19, 32 and 45 get "2". They would first meet at index 58, beyond
    // the present plans.
    if (index % 9 == 4)
        record.SetFieldPart(Fld::MaterialTexts, Marks::ColourMark, "1");
    if (index % 13 == 6)
        record.SetFieldPart(Fld::MaterialTexts, Marks::ColourMark, "2");
    if (index == 10)
        record.SetFieldPart(Fld::MaterialTexts, Marks::Highlight, "1");
    record.SetFieldPart(Fld::MaterialTexts, Marks::MaterialDigit, "0");
    return record;
}

// The secondary tests of a few records, typed into their editors, so that every report page
// (B petrography, C crushed faces, recycled composition and long grains, D alkali, and the
// railway-ballast tests of page Y) and every editor has a sample.
void DoSecondaryTests(CVersuch& r)
{
    // The records are picked by test number, not by position. A number changed in kPlans but not
    // here loses its secondary tests without any message, and the plan's material must have the
    // tests typed in its branch.
    const std::string number = r.GetFieldPart(Fld::Basic, Basic::TestNumber);
    if (number == "12-3-25031") {
        PetrographieModel petro;
        SaveInEditor(r, petro, [](PetrographieModel& m) {
            m.Masses = {"2418.6", "12.4", "1.9", "3.2", "0.0", "", "7.9", "0.0"};
            m.Texts[0] = PetroText::FromEditor("kreidig, weiß");
            m.Texts[1] = PetroText::FromEditor("porös\ngelblich");
            m.Texts[3] = PetroText::FromEditor("Eisenkonkretionen");
        });
        AlkaliModel alkali;
        SaveInEditor(r, alkali, [](AlkaliModel& m) {
            // The inputs come as key and value pairs, each closed by a bar, so M013 receives
            // 205.4.
            m.SetMapText("KG1:0|KG2:2|M013:205.4|M014:204.9|M016:0.24|M113:210.8|M114:210.1|M116:0.33|");
        });
    } else if (number == "12-3-25033") {
        BruchflaechigkeitModel crushed;
        SaveInEditor(r, crushed, [](BruchflaechigkeitModel& m) {
            m.Mode = 2;
            // One row for each of the three grain classes in the chippings' crushed-surfaces
            // entry, in the order in which they are assigned below. The four middle masses make up
            // the first: 1380.2 + 95.1 + 30.5 + 14.6 = 1520.4.
            const char* const rows[][6] = {{"1520.4", "1380.2", "95.1", "30.5", "14.6", "1525"},
                                           {"1811.7", "1657.6", "120.8", "22.4", "10.9", "1815"},
                                           {"1210.3", "1098.9", "84.6", "18.2", "8.1", "1214"}};
            for (int i = 0; i < 3; ++i) {
                BruchflaechigkeitModel::Row& row = m.Rows[static_cast<size_t>(i)];
                row.M1 = rows[i][0];
                row.Mtc = rows[i][1];
                row.Mpc = rows[i][2];
                row.Mop = rows[i][3];
                row.Mtr = rows[i][4];
                row.Einwaage = rows[i][5];
            }
        });
    } else if (number == "12-3-25050") {
        ZusammRecycModel composition;
        SaveInEditor(r, composition, [](ZusammRecycModel& m) {
            // Twelve masses for the twelve components listed in the recycled mixture's definition,
            // in that order. The loop runs to kRows, so the array must not have fewer entries than
            // the model has rows.
            const char* const masses[] = {"3942.0", "1266.5", "623.0", "98.7", "266.1", "6.2",
                                          "4.9",    "3.1",    "2.2",   "1.8",  "0.5",   "1.2"};
            for (int i = 0; i < ZusammRecycModel::kRows; ++i)
                m.Masses[i] = masses[i];
        });
    } else if (number == "12-3-25052") {
        KornformGleisschotterModel shape;
        SaveInEditor(r, shape, [&r](KornformGleisschotterModel& m) {
            // The totals come from the record's grading, so the sieving must be stored before this
            // editor opens. The part masses are then shares of them: 12.4 percent of a total of
            // 1500.0 is 186.0.
            m.TakeOverTotals(r);
            m.Sub4050 = Mass(ParseDouble(m.Total4050) * 0.124);
            m.Sub3140 = Mass(ParseDouble(m.Total3140) * 0.097);
        });
        PlattigkeitGleisschotterModel flakiness;
        SaveInEditor(r, flakiness, [&r](PlattigkeitGleisschotterModel& m) {
            m.TakeOverTotals(r);
            m.Sub4050 = Mass(ParseDouble(m.Total4050) * 0.372);
            m.Sub3140 = Mass(ParseDouble(m.Total3140) * 0.395);
        });
        // The same model serves two tests and is told by name which one it edits; the crushed
        // stone 32/63 uses it with "VA_100MM" further down.
        Laenger100Model longGrains("VA_GS_LAENGER100");
        SaveInEditor(r, longGrains, [](Laenger100Model& m) { m.Mass = "58.0"; });
        ReinheitGSModel purity;
        SaveInEditor(r, purity, [](ReinheitGSModel& m) {
            const char* const rows[][2] = {{"Holz", "6.2"}, {"Kunststoff", "1.4"}, {"Lehmklumpen", "8.9"}};
            for (int i = 0; i < ReinheitGSModel::kRows; ++i) {
                // Rows beyond the three given are emptied. The condition also keeps the index
                // inside the array, which has just three rows.
                m.Names[i] = i < 3 ? rows[i][0] : "";
                m.Masses[i] = i < 3 ? rows[i][1] : "";
            }
        });
        KristallisationModel crystal;
        SaveInEditor(r, crystal, [&r](KristallisationModel& m) {
            m.SaltIndex = 1;
            m.SaltText = KristallisationModel::SaltEntry(1);
            // Fills the masses before the treatment, so it must precede the two lines below, which
            // compute the masses after it. They take off 0.95 and 1.15 percent: 1000.0 becomes
            // 990.5 in the upper class and 988.5 in the lower.
            m.TakeOver(r);
            m.After[KristallisationModel::Upper] = Mass(ParseDouble(m.Before[KristallisationModel::Upper]) * 0.9905);
            m.After[KristallisationModel::Lower] = Mass(ParseDouble(m.Before[KristallisationModel::Lower]) * 0.9885);
        });
        WasseraufnahmeModel absorption;
        SaveInEditor(r, absorption, [](WasseraufnahmeModel& m) {
            for (int i = 0; i < 12; ++i) {
                WasseraufnahmeModel::Stone& stone = m.Stones[static_cast<size_t>(i)];
                // Twelve stones from 812.4 to 1219.4, with a water absorption that runs from 0.30
                // to 0.36 percent and then starts again. The first stone has 812.40 dry and 814.84
                // soaked; two decimals are needed because the difference is so small.
                const double dry = 812.4 + 37 * i;
                stone.Number = std::to_string(i + 1);
                stone.DryMass = Mass(dry, 2);
                stone.SoakedMass = Mass(dry * (1 + (0.30 + 0.01 * (i % 7)) / 100), 2);
                stone.Remark = i == 4 ? "Haarriss" : "";
            }
        });
        // The basic data are opened a second time. Load brings in what MakeRecord typed, so
        // customer, dates and names need not be repeated; choices such as the place and the
        // stockpile are replaced.
        GrunddatenGSModel basic;
        SaveInEditor(r, basic, [](GrunddatenGSModel& m) {
            m.ReportNumber = "52";
            m.Year = "2025";
            m.PlaceChoice = 0; // "im Werk": the material is the works' ballast
            m.CleaningChoice = 1;
            m.LoadingChoice = 0;
            m.StockpileChoice = 4;
            m.StockpileOther = "Halde Nord";
            m.Weather = "bewölkt, 14 °C";
            m.BlastPile = "S-2025-112";
            m.PrintOption = 0;
            m.InTrack = false;
        });
    } else if (number == "12-3-26011" || number == "12-3-26015") {
        FliesskoeffizientModel flow;
        const bool first = number == "12-3-26011";
        SaveInEditor(r, flow, [first](FliesskoeffizientModel& m) {
            // The first record has all five single values, the second just three and two empty
            // fields, so both a full and a partly filled test are in the sample.
            const char* const singles[2][5] = {{"38.4", "38.9", "38.1", "38.6", "38.7"},
                                               {"36.2", "36.0", "36.5", "", ""}};
            for (int i = 0; i < 5; ++i)
                m.Singles[i] = singles[first ? 0 : 1][i];
            m.ReferenceTime = "31";
            m.Density = first ? "2.71" : "2.69";
        });
    } else if (number == "12-3-26012" || number == "12-3-26017") {
        const bool first = number == "12-3-26012";
        KornformSDMModel shape;
        SaveInEditor(r, shape, [first](KornformSDMModel& m) {
            for (KornformSDMModel::Row& row : m.Rows) {
                // Rows that are not enabled are left as they were loaded. In the others the
                // retained mass from the grading is divided into bad and good.
                if (!row.Enabled())
                    continue;
                const double retained = ParseDouble(row.Retained);
                // The two records fall on different sides of the 20 in the definition: 11 percent
                // is bad in the first and 23 percent in the second. A retained mass of 800.0 gives
                // 88.0 bad and 712.0 good in the first case.
                const double bad = retained * (first ? 0.11 : 0.23);
                row.Bad = Mass(bad);
                row.Good = Mass(retained - bad);
            }
        });
        Laenger100Model longGrains("VA_100MM");
        // Measured against the samples of 1800 to 5200 that DrawSieving makes, 46.0 is at most 2.6
        // percent and 212.5 at least 4.1 percent, one below and one above the 3 in the definition.
        SaveInEditor(r, longGrains, [first](Laenger100Model& m) { m.Mass = first ? "46.0" : "212.5"; });
    } else if (number == "12-3-26014") {
        ZusammRecycDBKGModel composition;
        SaveInEditor(r, composition, [](ZusammRecycDBKGModel& m) {
            m.Names[2] = "Betonbruch";
            m.Masses[0] = "5820.0";
            m.Masses[1] = "2140.5";
            m.Masses[2] = "612.3";
        });
        KornformModel shape;
        SaveInEditor(r, shape, [](KornformModel& m) {
            m.Bad = "148.2";
            m.Good = "1602.7";
        });
    }
}

// Writes one line per record in the order given. main passes the plant's own definitions; the
// built-in ones are used for the tests but do not enter this file.
bool WriteCatalogue(const fs::path& folder, const std::vector<MaterialRecord>& records, std::string& error)
{
    std::vector<std::string> lines;
    for (const MaterialRecord& record : records)
        lines.push_back(FormatMaterialRecord(record));
    // WritePordexFiles puts two files into this folder and does not create it, so the catalogue
    // has to be written first.
    fs::create_directories(folder / "pordex");
    return MaterialCatalogFile::Write(MaterialCatalogPath(folder), lines, {}, {}, &error, FileOps::System());
}

// What the definition program needs beside the catalogue: the pick lists, the requirement
// categories, the mix towers, the individual sieves and the overview template.
bool WritePordexFiles(const fs::path& folder, std::string& error)
{
    // The file is first written as a bare frame with a start and a stop line for each of its three
    // sections, then loaded, then filled list by list. Writing the frame anew also drops entries
    // left from an earlier run.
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
    // The list number follows the order of the sections and of the spez fields in a definition: 0
    // the kind of material, 1 the standard, 2 the kind of test.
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
    // The file name is given to LoadMixTowers, and SaveMixTowers is called without one, so loading
    // has to come first. The sizes run from the largest down, unlike the ascending towers of the
    // catalogue.
    MixTowerList towers;
    towers.LoadMixTowers(folder / "zelktuerme.dat");
    towers.towers.push_back({"Beton 0/32", "31.5 16.0 8.0 4.0 2.0 1.0 0.5 0.25 0.125"});
    if (!towers.SaveMixTowers(error))
        return false;
    // The row pattern stands inside an HTML comment, so a browser does not show it, and the target
    // mark follows it within the table. The heading and the pattern both have twelve cells; a new
    // column needs a change in both.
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
    // The text is converted to the code page named in its own meta tag, and each line feed gets a
    // carriage return in front. The template above must therefore contain plain line feeds; a
    // carriage return there would be doubled.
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
    // Starting without the old file keeps settings of an earlier run from surviving beside the
    // ones written here. A missing file is no error for this call.
    fs::remove(ini);
    // The chain stops at the first value that cannot be written, and error then describes that
    // one. The seventeen column widths and the seventeen numbers 0 to 16 in the column order
    // belong together, so a new column needs an entry in both.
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

// The order is fixed by what each step needs: sieves before towers, definitions before records,
// each record's grading before its secondary tests. The large files are written at the end, after
// all the records have been made. A wrong call returns 2, a failure 1.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    std::string error;

    // The individual sieves come first: the towers are ticked from them.
    CIndividuelleSiebeDB sieves;
    sieves.Load(folder / "SiebeUndTuerme.db");
    sieves.SetSieveList(IndividualSieves());
    if (!sieves.Save(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<MaterialRecord> catalogue;
    for (const Material& m : Catalogue())
        catalogue.push_back(ToRecord(m, sieves));
    // Needed for the typical passings, which the converted records do not carry. It has the same
    // order as catalogue, so one index fits both.
    const std::vector<Material> plans = Catalogue();
    // The position here is the meaning of the negative numbers in kPlans: -1 for the first, -5 for
    // the last. Append new ones at the end.
    const MaterialRecord builtIns[] = {BuiltIn("SDM-DBDBDB-GS-0001"), BuiltIn("SDM-DBDBDB-GS-0002"),
                                       BuiltIn("SDM-DBDBDB-BK-0101"), BuiltIn("SDM-DBDBDB-RC-0041"),
                                       BuiltIn("SDM-DBDBDB-GSRC-0019")};

    // The fixed seed makes the gradings repeatable. One generator runs through all the records, so
    // an extra draw for one record changes the ones after it.
    std::mt19937 rng(20250114);
    // The editors' inputs have a generator of their own, so that the gradings stay as they were.
    std::mt19937 inputs(20250115);
    std::vector<CVersuch> records;
    int index = 0;
    for (const Plan& plan : kPlans) {
        const bool builtIn = plan.material < 0;
        const MaterialRecord& material = builtIn ? builtIns[-plan.material - 1] : catalogue[plan.material];
        // The count of sizes matters for a built-in definition without a list of its own in
        // TypicalOf; it then gets that many values of 100.
        const std::vector<double> typical = builtIn
            ? TypicalOf(material.GetValue("ID"), Sizes(material.GetValue("SIEBTURM")).size())
            : plans[plan.material].typical;
        records.push_back(MakeRecord(plan, material, typical, index++, rng, inputs, folder));
        // Has to follow MakeRecord, because several of these editors take totals and retained
        // masses from the grading stored there.
        DoSecondaryTests(records.back());
    }

    std::vector<CCustomerFile::Entry> customers;
    for (const Customer& c : kCustomers)
        customers.push_back({c.id, c.name});
    // New customers have to be added at the end of kCustomers to keep the indexes in kPlans valid.
    // Sorting a copy gives the file ascending ids all the same.
    std::sort(customers.begin(), customers.end(),
              [](const CCustomerFile::Entry& a, const CCustomerFile::Entry& b) { return a.id < b.id; });

    // Each writer runs only if the one before it succeeded, so error holds the message of the
    // first failure. The catalogue must stay ahead of the other definition files, because it
    // creates their folder.
    if (!SaveTestDatabase(records, folder, &error) || !CCustomerFile::Write(folder, customers, &error)
        || !WriteCatalogue(folder, catalogue, error) || !WritePordexFiles(folder, error)
        || !WriteSettings(folder, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The store keeps its checked temporary copy; a fresh folder does not need it.
    fs::remove(folder / "data_tmp.db");
    // The lock file beside the settings is removed as well, so it does not stay in the finished
    // folder; if there is none, the call does nothing.
    fs::remove(folder / "qalo.ini.lock");
    std::printf("%zu records, %zu materials, %zu customers in %s\n", records.size(), catalogue.size(), customers.size(),
                folder.string().c_str());
    return 0;
}
