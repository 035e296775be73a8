/*
 * Holds one mix while it is edited, from loading to saving. Open fills the mix and copies the
 * materials' shares into m_shares, which from then on has the current ones; Save copies them back
 * before writing. Edits set m_modified, from which OnClose derives the question to ask. The
 * setters do not update the computed mixture: Recompute has to run after a change to the shares,
 * the tower or the requirement.
 */
#include "zelk/ZelkSession.h"

#include "common/NumberText.h"
#include "common/MessageTextIds.h"
#include "common/Translate.h"
#include "common/TypedNumber.h"
#include "common/WriteFailureReason.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/RequirementToken.h"
#include "trelmo/records/TimestampId.h"
#include "zelk/RequirementList.h"
#include "zelk/TargetCurves.h"
#include "zelk/ZelkTextIds.h"
#include "common/StoredText.h"
#include "zelk/MixProgramWords.h"

#include <algorithm>
#include <cerrno>

namespace fs = std::filesystem;

std::string CZelkSession::Open(const std::string& argument, const std::string& towerProfile)
{
    std::string path = argument;
    path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
    m_path = path;
    m_temporary = path.find("tmp.qlm") != std::string::npos;
    m_saveAsNew = false;
    m_modified = false;

    std::string error;
    // An empty path is not loaded and gets Unreadable just so that result has a value. The empty
    // path must therefore be tested first below, or a start without a file would report an error.
    const CMixFile::ReadResult result = path.empty() ? CMixFile::ReadResult::Unreadable : m_mix.Load(path, &error);
    std::string message;
    if (path.empty()) {
        // Started without a file: a new mix, saved under a new name.
        m_saveAsNew = true;
    } else if (result == CMixFile::ReadResult::Unreadable) {
        message = "ERROR 8777\n\n[" + path + "] " + TranslatedText(7120, "konnte nicht zum Lesen geöffnet werden.");
    } else if (result == CMixFile::ReadResult::NotAMix) {
        message = "[" + path + "]\n" + TranslatedText(kTextMixNotAMix, "ist keine Zelkungsdatei.");
    } else {
        // The given profile replaces the tower read from the file; a failed load does not get it.
        m_mix.tower = towerProfile;
        if (!m_mix.Dropped().empty()) {
            message =
                "[" + path + "]\n" + TranslatedText(kTextMixLinesDropped, "Diese Zeilen werden nicht übernommen:");
            for (std::size_t i = 0; i < m_mix.Dropped().size() && i < 5; ++i)
                message += "\n" + m_mix.Dropped()[i].substr(0, 80);
            if (m_mix.Dropped().size() > 5)
                message += "\n...";
        }
    }
    // A file that was not read whole must not be overwritten with what was read of it.
    if (!message.empty()) {
        m_saveAsNew = true;
        message += "\n\n" + TranslatedText(kTextMixSavedAsNew, "Beim Speichern wird eine neue Datei angelegt.");
    }
    // Reset here because SetRequirement is not called for a mix without a requirement; a flag left
    // over from the previous mix would make Recompute evaluate the old requirement.
    m_requirementChosen = false;
    if (!m_mix.requirementLine.empty())
        SetRequirement(m_mix.requirementLine, m_mix.materialRecord);
    InitShares();
    return message;
}

void CZelkSession::InitShares()
{
    const int count = static_cast<int>(m_mix.materials.size());
    m_shares.Init(count);
    for (int i = 0; i < count; ++i) {
        const CMaterial& m = m_mix.materials[static_cast<std::size_t>(i)];
        m_shares.SetSlot(i, m.active, m.share, m.fixed);
    }
    // With several materials SetSlot stores the values but not the per-mille shares. Setting slot
    // 0 to the share it already has starts the balancing that derives them; slot 0 keeps its share
    // as far as the fixed ones allow, and the free slots take up the difference.
    if (count > 0)
        m_shares.SetPermille(0, m_mix.materials[0].share);
}

void CZelkSession::MoveShare(int slot, int permille)
{
    if (slot < 0 || slot >= m_shares.GetCount())
        return;
    const int before = m_shares.GetPermille(slot);
    m_shares.SetPermille(slot, permille);
    // A request that the balancing refuses counts as a change too: asking for 700 where fixed
    // shares hold the slot at 600 still marks the mix modified.
    if (m_shares.GetPermille(slot) != before || permille != before)
        m_modified = true;
}

void CZelkSession::SetFixed(int slot, bool fixed)
{
    if (slot < 0 || slot >= m_shares.GetCount() || m_shares.IsFixed(slot) == fixed)
        return;
    m_shares.SetFixed(slot, fixed);
    // The flag reaches the material at once, whereas a moved share does so on saving.
    m_mix.materials[static_cast<std::size_t>(slot)].fixed = fixed;
    m_modified = true;
}

std::string CZelkSession::NormalisePrice(const std::string& text)
{
    // A typed price is read strictly: "1,2,3" is no price of 1.20, it gives none.
    const TypedNumber::Reading reading = TypedNumber::Read(text);
    return reading.verdict == TypedNumber::Verdict::Number && reading.value > 0.001 ? FormatDouble(reading.value, 2)
                                                                                    : std::string();
}

bool CZelkSession::SetPrice(int slot, const std::string& text)
{
    if (slot < 0 || slot >= static_cast<int>(m_mix.materials.size()))
        return false;
    // Text that is no price normalises to "", as does a value up to 0.001, so typing 0 removes the
    // stored price. This counts as a change if there was one.
    const std::string price = NormalisePrice(text);
    std::string& stored = m_mix.materials[static_cast<std::size_t>(slot)].price;
    if (stored == price)
        return false;
    stored = price;
    m_modified = true;
    return true;
}

std::string CZelkSession::PriceShare(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(m_mix.materials.size()))
        return {};
    const std::string& price = m_mix.materials[static_cast<std::size_t>(slot)].price;
    if (price.empty())
        return {};
    // The price is per tonne of material: 12.5 at 400 per mille gives 12.5 x 400 / 1000 = 5.
    return FormatDouble(ParseDouble(price) * m_shares.GetPermille(slot) / 1000.0, 2);
}

std::string CZelkSession::TotalPrice() const
{
    double total = 0.0;
    int counted = 0;
    for (int i = 0; i < m_shares.GetCount(); ++i) {
        const std::string share = PriceShare(i);
        if (!share.empty()) {
            // Adds the two-decimal texts, not the exact products, so that the total agrees with
            // the single price shares.
            total += ParseDouble(share);
            ++counted;
        }
    }
    // The counter tells "no prices" from a total of 0: a priced material with a share of 0 still
    // gives a total.
    return counted > 0 ? FormatDouble(total, 2) : std::string();
}

int CZelkSession::ShareSum() const
{
    int sum = 0;
    for (int i = 0; i < m_shares.GetCount(); ++i)
        sum += m_shares.GetPermille(i);
    return sum;
}

bool CZelkSession::SetLineLayout(int slot, const MixLineLayout& layout)
{
    if (slot < 0 || slot >= CMixFile::kMaxMaterials || m_mix.layouts[slot] == layout)
        return false;
    m_mix.layouts[slot] = layout;
    m_modified = true;
    return true;
}

std::string CZelkSession::TowerDisplay() const
{
    std::string tower = SortNumberListAscending(m_mix.tower);
    std::replace(tower.begin(), tower.end(), ';', ' ');
    return tower;
}

void CZelkSession::Recompute()
{
    std::vector<int> shares;
    // An inactive slot can still hold the share it was loaded with. It enters as 0 instead of
    // being left out, because Compute expects one share per material.
    for (int i = 0; i < m_shares.GetCount(); ++i)
        shares.push_back(m_shares.IsActive(i) ? m_shares.GetPermille(i) : 0);
    m_mixture.Compute(m_mix.materials, shares, m_mix.tower);
    if (m_requirementChosen)
        m_mixture.Evaluate(m_requirements);
    else
        m_mixture.Evaluate(RequirementSet());
}

// Leaves m_modified alone because Open uses it as well; a caller acting for the user marks the
// change itself. The target curves stay as they are until ResolveTargetCurves runs.
void CZelkSession::SetRequirement(const std::string& line, const std::string& materialRecord)
{
    m_mix.requirementLine = line;
    m_mix.materialRecord = materialRecord;
    m_requirements = RequirementSet();
    m_requirementChosen = !line.empty();
    if (m_requirementChosen)
        m_requirements.Set(line, materialRecord);
}

std::string CZelkSession::RequirementText() const
{
    return m_requirementChosen ? m_requirements.FormatRequirementText(3) : std::string();
}

std::string CZelkSession::Title() const
{
    std::string title = TranslatedText(7154, "qalo Zelkmodul");
    if (!m_mix.designation.empty())
        title += "  -  " + CMixProgramWords::Shown(m_mix.designation, kTextUnnamedMix);
    std::string requirement = ShownBuiltInMaterialText(RequirementText());
    // A text of nothing but blanks is erased whole, so that no separator is added for it below.
    requirement.erase(0,
                      requirement.find_first_not_of(' ') == std::string::npos ? requirement.size()
                                                                              : requirement.find_first_not_of(' '));
    if (!requirement.empty())
        title += (m_mix.designation.empty() ? "  -  " : "  /  ") + requirement;
    return title;
}

CZelkSession::CloseStep CZelkSession::OnClose() const
{
    // Tested first: such a mix asks for its designation even when nothing was changed.
    if (NeedsNewFile())
        return CloseStep::AskDesignation;
    return m_modified ? CloseStep::AskSave : CloseStep::Close;
}

// The shares, the stored names and the stamp must be in the mix before WriteLines turns it into
// text. Prices need no copying, as SetPrice writes them to the material directly. On failure the
// path and m_modified stay as they were, so that saving can be tried again.
bool CZelkSession::Save(const fs::path& dataFolder, std::time_t now, std::string& message, FileOps& ops)
{
    // The file takes the shares, flags and prices as they are now.
    for (std::size_t i = 0; i < m_mix.materials.size(); ++i) {
        CMaterial& m = m_mix.materials[i];
        m.share = m_shares.GetPermille(static_cast<int>(i));
        m.active = m_shares.IsActive(static_cast<int>(i));
        m.fixed = m_shares.IsFixed(static_cast<int>(i));
    }
    // A mix that no file gave a creation stamp (started without a file) is created by this
    // save: the list and the report show its date.
    const bool stamped = NeedsNewFile() && m_mix.created.empty();
    // A default name or heading in either language is stored German, as a German installation
    // reads it (an older main program wrote the heading in its window's language).
    m_mix.designation = CMixProgramWords::Stored(m_mix.designation, kTextUnnamedMix);
    m_mix.headerLeft = CMixProgramWords::Stored(m_mix.headerLeft, kTextMixHeading);
    if (stamped)
        m_mix.created = MakeTimestampId(now);
    const std::vector<std::string> lines = m_mix.WriteLines(RequirementText());
    std::string error;
    fs::path written;
    bool ok = false;
    if (NeedsNewFile()) {
        ok = CMixFile::SaveNew(dataFolder / "zelk", now, lines, written, &error, ops);
        if (!ok)
            written = dataFolder / "zelk";
    } else {
        written = m_path;
        ok = CMixFile::Save(m_path, lines, &error, ops);
    }
    // errno is read before the message is put together, since the calls made there may overwrite
    // it.
    const int err = ok ? 0 : errno;
    if (!ok) {
        // Taken back so that a later attempt stamps the mix with its own time.
        if (stamped)
            m_mix.created.clear();
        message = "ERROR 1212\n\n[" + written.string() + "] "
            + TranslatedText(kTextFileNotWritten, "konnte nicht geschrieben werden.") + "\n\n"
            + WriteFailureReason(err, error);
        return false;
    }
    // The mix now belongs to the written file; for a new one that is the path SaveNew reported.
    m_path = written;
    m_temporary = false;
    m_saveAsNew = false;
    m_modified = false;
    message.clear();
    return true;
}

std::string CZelkSession::ResolveTargetCurves(const fs::path& programFolder)
{
    // Cleared before the early return, so that a mix without a requirement keeps no curves.
    m_mix.targetCurves.clear();
    if (!m_requirementChosen)
        return {};
    std::string key;
    if (CTargetCurves::Resolve(m_mix.requirementLine, programFolder, m_mix.targetCurves, key)
        != CTargetCurves::Result::KeyMissing)
        return {};
    return TranslatedText(7151, "Hinweis: Fehlerhafte Datenverknüpfung: Dem Sollkurvenschlüssel") + " [" + key + "] "
        + TranslatedText(7152, "ist keine Sollkurve zugeordnet!") + "\n";
}

std::string CZelkSession::ChooseRequirement(const std::string& data, const fs::path& programFolder)
{
    m_modified = true;
    // "}{SDM-" marks the record of a material definition, an id following another braced value. It
    // gets a requirement line built from its name and id, and the record is kept beside it. Other
    // data, the empty choice included, is itself the line.
    if (data.find("}{SDM-") != std::string::npos) {
        MaterialRecord record;
        ParseMaterialRecord(record, data);
        SetRequirement(CRequirementList::SdmRequirementLine(record.GetValue("BEZEICHNUNG"), record.GetValue("ID")),
                       data);
    } else {
        SetRequirement(data, "");
    }
    // Resolved alike for every choice, so that the mix shows after reloading what it shows now;
    // no requirement clears the band of the previous one.
    return ResolveTargetCurves(programFolder);
}
