/*
 * Prepares the choice of a material for a test and writes the result into the record. Whether the
 * record is new or being reassigned is settled once, in the constructor, and steers the rest:
 * which materials are listed, whether the number is checked and which fields are rewritten. The
 * lists are filled first, CheckOk then judges number and selection, and BuildRecord writes without
 * checking again. The state's registers are only read here, so a new number and ID count as taken
 * only once the record is registered.
 */
#include "trelmo/shell/NeuDlgModel.h"

#include "common/OwnTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/kurve/MaterialCatalogFile.h"
#include "common/kurve/RequirementToken.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TimestampId.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/ShellHelpers.h"
#include "common/kurve/SieveList.h"

namespace {

// Everything after the ID; the other programs read the material line by position.
const char* const kMaterialLineTail = ";;;;;;;;;;;;;;;;;;;#;;#;#;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;;#;#;;#;;#;#;;#;#"
                                      ";#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#";

const char* const kBallastUpper = "{22.4;3;-1}{31.5;25;-1}{40.0;65;-1}{50.0;100;-1}";
const char* const kBallastUpperEN = "{22.4;3;-1}{31.5;25;-1}{40.0;65;-1}{50.0;99;-1}{63.0;99;-1}";
// Serves both the DBS and the EN case of TargetCurves. It differs from kBallastLowerOther only in
// the last entry, 99.9 against 99.
const char* const kBallastLower918 = "{22.4;0;-1}{31.5;1;-1}{40.0;30;-1}{50.0;65;-1}{63.0;97;-1}{80.0;99.9;-1}";
const char* const kBallastLowerOther = "{22.4;0;-1}{31.5;1;-1}{40.0;30;-1}{50.0;65;-1}{63.0;97;-1}{80.0;99;-1}";
const char* const kKG1Upper =
    "{0.02;3;-1}{0.063;7;-1}{0.125;17;-1}{0.2;26;-1}{0.3;35.5;-1}{0.6;45;-1}{0.85;50;-1}{2;60;-1}{10;85;-1}"
    "{30.2;100;-1}";
const char* const kKG1Lower = "{0.057;0;-1}{0.125;7;-1}{2;40;-1}{20;77;-1}{50;95;-1}";
const char* const kGrainUpper = "{0.063;5;-1}{0.3;20;-1}{2;40;-1}{6;55;-1}{8;60;-1}{20;79;-1}{44;100;-1}";
const char* const kGrainLower = "{0.063;0;-1}{0.2;1.5;-1}{0.9;10;-1}{9;40;-1}{20;56;-1}{40;76;-1}{60;91.5;-1}";

// The status of a test part in the record's list ("" when it has no entry).
std::string TestStatus(const CVersuch& record, const std::string& key)
{
    const std::string list = record.GetTestList();
    const std::string entry = "[" + key + ":";
    const size_t at = list.find(entry);
    if (at == std::string::npos)
        return {};
    const size_t begin = at + entry.size();
    const size_t end = list.find(']', begin);
    return list.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// An empty test number is what marks a record as new. NumberText then receives just the part after
// the prefix, while for an existing record it holds the number as stored.
NeuDlgModel::NeuDlgModel(CVersuch& record, const MainProgramState& state) : m_record(record), m_state(state)
{
    NumberText = record.GetFieldPart(Fld::Basic, Basic::TestNumber);
    m_newMode = NumberText.empty();
    if (!m_newMode)
        ListChoice = record.IsRailwayMaterial() ? 1 : 0;
}

// Operator 12 and plant 3 give "12-3-". Test numbers and record IDs both begin with it, so a
// change here affects both.
std::string NeuDlgModel::Prefix() const
{
    return m_state.Plant.OperatorNumber + "-" + m_state.Plant.PlantNumber + "-";
}

bool NeuDlgModel::FillMaterialLists(const std::filesystem::path& dataFolder)
{
    // Cleared before loading, so that a failed read leaves empty lists and not those of an earlier
    // call.
    m_defined.clear();
    m_railway.clear();
    ErrorText.clear();
    std::vector<std::string> lines;
    if (!LoadMaterialDefinitions(dataFolder, lines, ErrorText, true))
        return false;
    FillMaterialLists(lines);
    return true;
}

void NeuDlgModel::FillMaterialLists(const std::vector<std::string>& lines)
{
    m_defined.clear();
    m_railway.clear();
    // Compared as text with TowerText below, so the stored sizes must have the form that
    // BuildRecord writes: ascending and separated by semicolons.
    const std::string tower = m_newMode ? std::string() : m_record.GetFieldPart(Fld::SieveTower, Tower::Sizes);
    for (const std::string& line : lines) {
        // A leading space marks a caption. It goes into the railway list in catalogue order, also
        // when the tower filter drops the materials that follow it.
        if (!line.empty() && line[0] == ' ') {
            MaterialListEntry caption;
            caption.IsCaption = true;
            caption.Caption = line;
            m_railway.push_back(std::move(caption));
            continue;
        }
        MaterialListEntry entry;
        // A damaged definition reads with its fields moved: it is no material to choose.
        if (line.empty() || line[0] != '{' || MaterialCatalogFile::IsDamagedLine(line)
            || !ParseMaterialRecord(entry.Material, line) || !entry.Material.HasName())
            continue;
        // A reassigned record keeps its sieve tower, and so its measured masses.
        if (!m_newMode && TowerText(entry.Material) != tower)
            continue;
        (IsBuiltInMaterial(line) ? m_railway : m_defined).push_back(std::move(entry));
    }
}

// Works byte by byte, so lower-case letters, spaces and umlauts are refused. An empty number
// passes, which is why CheckOk tests for that first.
bool NeuDlgModel::HasOnlyAllowedCharacters(const std::string& number)
{
    for (const char c : number) {
        const bool allowed = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
        if (!allowed)
            return false;
    }
    return true;
}

bool NeuDlgModel::IsTestNumberFree(const std::string& number) const
{
    // The register holds full numbers, so the typed part needs the prefix before the lookup: "A7"
    // is looked up as "12-3-A7".
    return m_state.KnownTestNumbers.count(Prefix() + number) == 0;
}

// Reports the first obstacle found; a Refusal left unfilled means that OK may go ahead. The number
// is checked for a new record only, since a reassigned one keeps its number. A null selection
// means that no material is chosen.
NeuDlgModel::Refusal NeuDlgModel::CheckOk(const MaterialRecord* selected) const
{
    Refusal refusal;
    auto refuse = [&refusal](int textId, const char* text, int captionId, const char* caption) {
        refusal.TextId = textId;
        refusal.CaptionId = captionId;
        refusal.Text = TranslatedText(textId, text);
        refusal.Caption = TranslatedText(captionId, caption);
        return refusal;
    };
    if (m_newMode) {
        if (NumberText.empty())
            return refuse(5280, "Es muss noch eine Prüfnummer angegeben werden!", 5281, "Prüfnummer fehlt");
        if (!HasOnlyAllowedCharacters(NumberText))
            return refuse(kTextTestNumberCharacters,
                          "Die Prüfnummer darf nur Ziffern, Großbuchstaben, \"-\" und \"_\" enthalten!", 5283,
                          "Prüfnummer");
        if (!IsTestNumberFree(NumberText))
            return refuse(5282, "Die Prüfnummer ist bereits vergeben!", 5283, "Prüfnummer");
    }
    if (!selected)
        return refuse(5284, "Ein Material muss ausgewählt sein!", 5285, "Material auswählen");
    return refusal;
}

// Counted from 0, the designation lands in part 2 and the bracketed ID in part 8; the fixed tail
// supplies the rest.
std::string NeuDlgModel::MaterialLine(const MaterialRecord& material)
{
    return "SDM;;" + material.GetValue("BEZEICHNUNG") + ";;;;;;[" + material.GetValue("ID") + "]" + kMaterialLineTail;
}

// Sorting makes the text independent of the order in the definition: "8 2 4" becomes "2;4;8". The
// list filter depends on this when it compares towers.
std::string NeuDlgModel::TowerText(const MaterialRecord& material)
{
    return JoinSortedAscending(material.GetValue("SIEBTURM"), ' ', ";");
}

// The first matching case wins, so the two norms are asked before the general ballast test. The
// result is the upper curve marked O, then the lower one marked U, or empty when no case fits. It
// reads the record's own fields, so the material must already be set.
std::string NeuDlgModel::TargetCurves(const CVersuch& record)
{
    if (record.IsNormDBS918061())
        return std::string(kBallastUpper) + "|0|O|" + kBallastLower918 + "|0|U";
    if (record.IsNormEN13450())
        return std::string(kBallastUpperEN) + "|0|O|" + kBallastLower918 + "|0|U";
    if (record.IsGleisschotterTest())
        return std::string(kBallastUpper) + "|0|O|" + kBallastLowerOther + "|0|U";
    int grainClass = 0;
    if (record.GetRailwayGrainClass(grainClass)) {
        if (grainClass >= 101 && grainClass <= 399)
            return record.GetSollkurven(false);
        // Key and designation are joined so that one search covers both; a designation such as
        // "KG1 0/32" selects the KG1 curves.
        const std::string line(record.GetField(Fld::MaterialLine));
        if (Contains(CStringTool::GetField(line, ';', MatLine::Key)
                         + CStringTool::GetField(line, ';', MatLine::Designation),
                     "KG1"))
            return std::string(kKG1Upper) + "|1|O|" + kKG1Lower + "|1|U";
        return std::string(kGrainUpper) + "|1|O|" + kGrainLower + "|1|U";
    }
    return {};
}

// A new record first gets its ID and basic data; a reassigned one keeps both and changes only what
// depends on the material. CheckOk must have accepted the input before, as nothing is refused here
// and the result is true in every case.
bool NeuDlgModel::BuildRecord(const MaterialRecord& material, const NewTestDefaults& defaults, std::time_t now)
{
    const PlantIdentity& plant = m_state.Plant;
    if (m_newMode) {
        const std::string prefix = Prefix();
        // Two records made in one second still get IDs of their own.
        const std::string id = MakeUniqueTimestampId(
            prefix, "", [this](const std::string& taken) { return m_state.KnownRecordIds.count(taken) > 0; }, now);
        m_record.SetFieldRaw(Fld::Id, id);
        const std::string today = FormatTimeText(now, "%Y%m%d");
        // The position in the array is the part number in the field, so the empty entries must
        // stay. Parts 5 and 6 both start as today's date, and parts 15 and 16 hold plant before
        // operator, the reverse of the prefix.
        const std::string parts[19] = {prefix + NumberText,
                                       "-1",
                                       "-1",
                                       "-1",
                                       "1",
                                       today,
                                       today,
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       plant.PlantNumber,
                                       plant.OperatorNumber,
                                       plant.PlantName,
                                       plant.OperatorName};
        std::string basic;
        for (int i = 0; i < 19; ++i)
            basic += (i > 0 ? "|" : "") + parts[i];
        m_record.SetFieldRaw(Fld::Basic, basic);
    }
    m_record.SetFieldRaw(Fld::MaterialLine, MaterialLine(material));
    m_record.SetMaterialRecord(FormatMaterialRecord(material));
    if (!m_newMode) {
        // Read before InitTestList resets the list, then put back: the basic data stays valid
        // under another material, while the other tests start afresh.
        const std::string basicStatus = TestStatus(m_record, "VA_GRUND");
        m_record.InitTestList();
        if (!basicStatus.empty())
            m_record.SetTestStatus("VA_GRUND", basicStatus);
    }
    const std::string tower = TowerText(material);
    m_record.SetFieldRaw(Fld::SieveTower, tower + "|2");
    const std::vector<std::string> sizes = [&tower] {
        std::vector<std::string> list;
        SplitSortDescending(tower, ';', list);
        return list;
    }();
    // The last label stands for what passes the smallest sieve: tower "2;4;8" gives "8;4;2;< 2".
    // An empty tower has no smallest size, hence the check before back().
    m_record.SetFieldPart(Fld::GradingResults, Grading::SieveLabels,
                          SortNumberListDescending(tower) + ";< " + (sizes.empty() ? std::string() : sizes.back()));
    if (m_newMode) {
        const std::string& name = material.GetValue("BEZEICHNUNG");
        const size_t wet = name.find("Nasssiebung");
        // The default applies unless the material name decides. "Trockensiebung" wins over
        // "Nasssiebung", and the latter counts only after other text: "Kies Nasssiebung" is wet, a
        // name beginning with the word keeps the default.
        bool dry = defaults.DryWet != 1;
        if (Contains(name, "Trockensiebung"))
            dry = true;
        else if (wet != std::string::npos && wet >= 1)
            dry = false;
        m_record.SetDrySieving(dry);
        // The default is stored reversed, 1 as "0" and anything else as "1", unlike the running
        // totals below.
        m_record.SetFieldPart(Fld::SievingOptions, Sieving::CurveKind, defaults.CurveKind == 1 ? "0" : "1");
        m_record.SetFieldPart(Fld::SievingOptions, Sieving::RunningTotals, defaults.RunningTotals == 1 ? "1" : "0");
    }
    m_record.UpdateListTexts();
    // Comes last because TargetCurves judges the record by the material fields written above;
    // earlier it would pick the curves of the previous material.
    m_record.SetFieldRaw(Fld::TargetCurves, TargetCurves(m_record));
    return true;
}
