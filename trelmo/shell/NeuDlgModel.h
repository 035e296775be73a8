#pragma once

#include "common/kurve/MaterialRecord.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

class CVersuch;
struct MainProgramState;

// How new records are sieved unless their material says otherwise (section "Siebungen").
struct NewTestDefaults
{
    int CurveKind = 0;     // defaultKurvenverlauf: 1 polyline, else continuous curve
    int DryWet = 0;        // defaultTrockenNass: 1 wet, else dry
    int RunningTotals = 0; // defaultSummenmodus: 1 masses entered as running totals
};

// A row of one of the two material lists: a caption or a material.
struct MaterialListEntry
{
    bool IsCaption = false;
    std::string Caption;
    MaterialRecord Material;
};

// What the new-test question knows without its window: a new record from a test number and a
// material, or a record's material reassigned. The record belongs to the caller; it is changed
// only by BuildRecord.
class NeuDlgModel
{
public:
    NeuDlgModel(CVersuch& record, const MainProgramState& state);

    // A record without test number is new; otherwise its material is reassigned.
    bool NewMode() const { return m_newMode; }
    std::string NumberText;
    // 0 defined materials, 1 railway-ballast materials.
    int ListChoice = 0;
    // "<operator>-<plant>-" in front of a new test number.
    std::string Prefix() const;

    // Fills both lists from the catalogue of the data folder and the built-in definitions.
    // False with both lists empty and the reader's reason in ErrorText when the catalogue
    // cannot be read.
    bool FillMaterialLists(const std::filesystem::path& dataFolder);
    // The same from catalogue lines already read.
    void FillMaterialLists(const std::vector<std::string>& lines);
    const std::vector<MaterialListEntry>& DefinedMaterials() const { return m_defined; }
    const std::vector<MaterialListEntry>& RailwayMaterials() const { return m_railway; }
    std::string ErrorText;

    // The prefix and the number are not the test number of a record in the list.
    bool IsTestNumberFree(const std::string& number) const;
    // Only digits, capital letters, '-' and '_' (a '|', '~' or '$' would break the record).
    static bool HasOnlyAllowedCharacters(const std::string& number);

    // Why OK is refused: the message text id and caption id, 0 when it is not.
    struct Refusal
    {
        int TextId = 0;
        int CaptionId = 0;
        std::string Text;
        std::string Caption;
    };
    // The checks of OK in their order (number given, allowed, free; a material chosen).
    Refusal CheckOk(const MaterialRecord* selected) const;

    // Fills the record from the material: in new mode its ID, basic data and sieving
    // defaults, in either mode its material line and copy, sieve tower, sieve labels, list
    // texts and target curves; a reassigned record gets its test-part list anew with the
    // basic data's status kept.
    bool BuildRecord(const MaterialRecord& material, const NewTestDefaults& defaults,
                     std::time_t now = std::time(nullptr));

    // The material line of field 5 for a material.
    static std::string MaterialLine(const MaterialRecord& material);
    // The material's tower as the record stores it: ascending, ";"-joined.
    static std::string TowerText(const MaterialRecord& material);
    // Target curves (field 11) of a record whose material line and texts are set.
    static std::string TargetCurves(const CVersuch& record);

private:
    CVersuch& m_record;
    const MainProgramState& m_state;
    bool m_newMode;
    std::vector<MaterialListEntry> m_defined;
    std::vector<MaterialListEntry> m_railway;
};
