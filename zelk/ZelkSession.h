#pragma once

#include "common/kurve/RequirementSet.h"
#include "zelk/MixFile.h"
#include "zelk/Mixture.h"
#include "zelk/SliderVerwaltung.h"

#include <ctime>
#include <filesystem>
#include <string>

class FileOps;

// One mix being edited: the file's content, the share model, the mixture and the state of
// the edit (temporary, modified). Everything the windows show comes from here.
class CZelkSession
{
public:
    enum class CloseStep {
        Close,          // nothing to save
        AskSave,        // "Änderungen speichern?" with Yes/No/Cancel
        AskDesignation, // a mix without a file of its own: the designation dialog
    };

    // argument: the command line's first argument (quotes are removed). towerProfile: the
    // workstation's target tower. Returns the message to show ("" when the file was read
    // cleanly).
    std::string Open(const std::string& argument, const std::string& towerProfile);

    // Start-up of the shares: every slot from its material, then one balancing from slot 0.
    void InitShares();
    // A slider moved: balances the others; the shares shown come from the model.
    void MoveShare(int slot, int permille);
    void SetFixed(int slot, bool fixed);
    // Normalises the price text ("12,5" -> "12.50"; 0 or no number -> ""); true when it changed.
    bool SetPrice(int slot, const std::string& text);
    static std::string NormalisePrice(const std::string& text);
    // "%.2f" of price x share, "" without a price.
    std::string PriceShare(int slot) const;
    // "%.2f" of the price shares, "" when no material has a price.
    std::string TotalPrice() const;
    int ShareSum() const;
    // Colour, width or style of a slot's curve (every slot 0..19 has one, with or without a
    // material); true when it changed, and the mix is then modified.
    bool SetLineLayout(int slot, const MixLineLayout& layout);
    // The target tower chosen for this mix (";"-joined). It is not a change of the file: it
    // reaches the workstation's profile only with the next successful save.
    void SetTower(const std::string& tower) { m_mix.tower = tower; }
    // The tower as the settings page shows it: smallest first, blank-separated.
    std::string TowerDisplay() const;

    // The mixture from the current shares and tower; the evaluation when a requirement is chosen.
    void Recompute();
    std::string Title() const;

    // The designation dialog comes first when the mix has no file of its own yet.
    bool NeedsNewFile() const { return m_temporary || m_saveAsNew; }
    CloseStep OnClose() const;
    // Writes the mix (a new "<stamp>.qlm" in <data>/zelk when NeedsNewFile). On failure the
    // message is "ERROR 1212 ..." and nothing changes.
    bool Save(const std::filesystem::path& dataFolder, std::time_t now, std::string& message, FileOps& ops);

    CMixFile& Mix() { return m_mix; }
    const CMixFile& Mix() const { return m_mix; }
    const CSliderVerwaltung& Shares() const { return m_shares; }
    const CMixture& Mixture() const { return m_mixture; }
    const std::filesystem::path& Path() const { return m_path; }
    bool IsTemporary() const { return m_temporary; }
    bool IsModified() const { return m_modified; }
    void SetModified() { m_modified = true; }
    bool RequirementChosen() const { return m_requirementChosen; }
    // Sets the chosen requirement (line and material record; "" for none).
    void SetRequirement(const std::string& line, const std::string& materialRecord);
    const RequirementSet& Requirements() const { return m_requirements; }
    std::string RequirementText() const;
    // The user chose an entry of the requirement list (its data: "" for none, a material
    // definition's record or a shipped line). Returns the message of ResolveTargetCurves.
    std::string ChooseRequirement(const std::string& data, const std::filesystem::path& programFolder);
    // The target curves of the chosen requirement (none without one). Returns the message
    // when the line names curves the shipped file does not hold.
    std::string ResolveTargetCurves(const std::filesystem::path& programFolder);

private:
    CMixFile m_mix;
    CSliderVerwaltung m_shares;
    CMixture m_mixture;
    RequirementSet m_requirements;
    std::filesystem::path m_path;
    bool m_temporary = false;
    bool m_saveAsNew = false;
    bool m_modified = false;
    bool m_requirementChosen = false;
};
