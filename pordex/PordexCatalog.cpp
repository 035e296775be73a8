/*
 * Reads the catalogue's definition lines, turns edited rows back into lines and writes the file,
 * merging what changed on disk in between. Load separates damaged lines from the rest and fills
 * m_base, the lines of the last read or write, and m_stored, the original bytes by parsed form.
 * LinesOf looks rows up in m_stored, and Save and IsChanged compare its result with m_base. Load
 * must succeed before Save, since it sets the path and the base the merge starts from.
 */
#include "pordex/PordexCatalog.h"

#include "common/OwnTextIds.h"
#include "common/UnreadLines.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/kurve/MaterialCatalogFile.h"
#include "common/kurve/MaterialRecord.h"
#include "common/platform/FileOps.h"

#include <cerrno>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Parsing and formatting again drops differences the record does not hold. LinesOf looks rows up
// by the same FormatMaterialRecord text, so both must keep using one format or no row finds its
// original bytes.
std::string CanonicalForm(const std::string& line)
{
    MaterialRecord record;
    ParseMaterialRecord(record, line);
    return FormatMaterialRecord(record);
}

} // namespace

namespace {

// The rows of catalogue content (definitions and empty lines), and the lines that are no
// definition with their indexes.
std::vector<std::string> SplitDamaged(const MaterialCatalogFile::Content& content,
                                      std::vector<std::pair<std::size_t, std::string>>& damaged)
{
    const std::vector<std::string>& all = content.lines;
    std::vector<std::string> lines;
    damaged.clear();
    // The index counts all lines between the markers, damaged ones included: A, x, B with x
    // damaged gives the rows A, B and the pair (1, x). WithDamaged relies on this counting.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].empty() && !MaterialCatalogFile::IsDefinitionLine(all[i]))
            damaged.emplace_back(i, content.untrimmed[i]);
        else
            lines.push_back(all[i]);
    }
    return lines;
}

// The lines of both, by their line numbers.
UnreadLines InFileOrder(const UnreadLines& a, const UnreadLines& b)
{
    std::vector<UnreadLines::Line> lines = a.Lines();
    lines.insert(lines.end(), b.Lines().begin(), b.Lines().end());
    // Stable, so that for equal line numbers the lines of a stay before those of b.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const UnreadLines::Line& x, const UnreadLines::Line& y) { return x.number < y.number; });
    UnreadLines merged;
    for (const UnreadLines::Line& line : lines)
        merged.Add(line.number, line.text);
    return merged;
}

std::string LineId(const std::string& line)
{
    return MaterialCatalogFile::LineId(line);
}

} // namespace

std::string PordexCatalog::ErrorText(int id, const char* german, const std::string& reason) const
{
    std::string text = TranslatedText(id, german) + "\n" + m_path.string();
    if (!reason.empty())
        text += "\n\n" + reason;
    return text;
}

bool PordexCatalog::Load(const fs::path& dataFolder, std::vector<std::string>& lines, std::string& caption,
                         std::string& error)
{
    // Set before reading, because ErrorText names this path and Save writes to it.
    m_path = MaterialCatalogPath(dataFolder);
    lines.clear();
    m_damaged.clear();
    m_unread.Clear();
    MaterialCatalogFile::Content content;
    std::string reason;
    if (!MaterialCatalogFile::Read(m_path, content, &reason)) {
        caption = "Error 1687";
        error = ErrorText(7011, "Error 1687:\nDie folgende Datei konnte nicht geöffnet werden:", reason);
        return false;
    }
    if (!content.Whole()) {
        // The start marker is tested first; content that is not whole although its start was found
        // is reported as lacking the stop marker.
        if (!content.startFound) {
            caption = "ERROR 2301";
            error = ErrorText(7012, "ERROR 2301:\nStart-Marke in der folgenden Datei nicht gefunden:", "");
        } else {
            caption = "ERROR 6201";
            error = ErrorText(7013, "ERROR 6201:\nStopp-Marke in der folgenden Datei nicht gefunden:", "");
        }
        return false;
    }
    lines = SplitDamaged(content, m_damaged);
    m_unread = InFileOrder(content.unread, content.captions);
    m_before = content.before;
    m_after = content.after;
    // Remember only adds or replaces forms, so a new load has to drop those of the previous one
    // itself.
    m_stored.clear();
    Remember(lines);
    return true;
}

std::string PordexCatalog::UnreadMessage() const
{
    if (m_unread.Empty())
        return std::string();
    return m_unread.Message(m_path, UnreadLines::OnSave::Kept) + "\n"
        + TranslatedText(kTextCatalogDamagedNotShown, "Diese Definitionen werden nicht in der Liste gezeigt.");
}

std::vector<std::string> PordexCatalog::WithDamaged(const std::vector<std::string>& lines) const
{
    // Inserting in ascending index order makes each index right when its turn comes: with A, B, C
    // and damaged lines at 1 and 3 the result is A, x, B, y, C. An index past the end, after rows
    // were deleted, puts the line last.
    std::vector<std::string> all = lines;
    for (const auto& [index, line] : m_damaged)
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(std::min(index, all.size())), line);
    return all;
}

void PordexCatalog::Remember(const std::vector<std::string>& lines)
{
    m_base = lines;
    // Collected apart first, so that a form's list in m_stored is replaced as a whole; adding to
    // it directly would pile up copies with each save.
    std::map<std::string, std::vector<std::string>> stored;
    for (const std::string& line : lines)
        stored[CanonicalForm(line)].push_back(line);
    // Forms no longer in the file keep their bytes too: a definition deleted and restored
    // by another program reads as before.
    for (auto& [form, originals] : stored)
        m_stored[form] = std::move(originals);
}

std::vector<std::string> PordexCatalog::LinesOf(const std::vector<const MaterialRecord*>& rows) const
{
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    std::map<std::string, std::size_t> used;
    for (const MaterialRecord* record : rows) {
        const std::string form = FormatMaterialRecord(*record);
        // An untouched definition keeps the exact bytes it had in the file.
        const auto it = m_stored.find(form);
        if (it == m_stored.end()) {
            lines.push_back(form);
            continue;
        }
        // Rows of the same form take its stored lines in turn, and the last one serves any
        // surplus: two stored lines and three such rows give first, second, second.
        std::size_t& next = used[form];
        lines.push_back(it->second[std::min(next, it->second.size() - 1)]);
        ++next;
    }
    return lines;
}

bool PordexCatalog::IsChanged(const std::vector<const MaterialRecord*>& rows) const
{
    // The order counts too: rows that merely changed places are a change.
    return LinesOf(rows) != m_base;
}

bool PordexCatalog::Save(const std::vector<const MaterialRecord*>& rows, Merge& merge, std::string& caption,
                         std::string& error)
{
    // Reset before the first return, so that a save with nothing to write reports no merge.
    merge = Merge();
    std::vector<std::string> lines = LinesOf(rows);
    if (lines == m_base)
        return true;

    // Set once for every failure below and cleared after a successful write.
    caption = "ERROR 7123";
    std::string reason;
    bool notFound = false;
    MaterialCatalogFile::Content content;
    std::vector<std::string> disk;
    if (MaterialCatalogFile::Read(m_path, content, &reason, &notFound)) {
        if (!content.Whole()) {
            // What we cannot read we do not overwrite.
            error = ErrorText(7024, "ERROR 7123:\nDie folgende Datei konnte nicht geöffnet werden:",
                              TranslatedText(kTextPordexCatalogDamaged,
                                             "Die Datei wurde inzwischen verändert und ist unvollständig. "
                                             "Sie wird deshalb nicht überschrieben."));
            return false;
        }
        std::vector<std::pair<std::size_t, std::string>> damaged;
        disk = SplitDamaged(content, damaged);
        // Taken from the disk again, so that edits made outside the markers since the last read
        // survive the write.
        m_before = content.before;
        m_after = content.after;
        // Damaged lines another program wrote meanwhile are kept too.
        for (const auto& entry : damaged) {
            // Compared by text alone, since the same damaged line may have moved to another index
            // meanwhile.
            const bool known = std::any_of(m_damaged.begin(), m_damaged.end(),
                                           [&](const auto& ours) { return ours.second == entry.second; });
            if (!known)
                m_damaged.push_back(entry);
        }
        // New entries were appended at the end, but WithDamaged needs ascending indexes.
        std::stable_sort(m_damaged.begin(), m_damaged.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    } else if (!notFound) {
        // Any failure except a missing file ends the save. A missing file is written anew from the
        // lines in memory.
        error = ErrorText(7024, "ERROR 7123:\nDie folgende Datei konnte nicht geöffnet werden:", reason);
        return false;
    }

    // Three-way merge of m_base, our lines and the disk. Without a file there is nothing to merge,
    // and disk is empty.
    if (!notFound && disk != m_base) {
        std::map<std::string, std::string> baseById;
        std::set<std::string> baseLines(m_base.begin(), m_base.end());
        for (const std::string& line : m_base)
            baseById.emplace(LineId(line), line);
        std::set<std::string> ours;
        for (const std::string& line : lines)
            ours.insert(LineId(line));
        std::map<std::string, std::string> diskById;
        for (const std::string& line : disk) {
            const std::string id = LineId(line);
            diskById.emplace(id, line);
            // A disk line whose id is in the base but not among ours was deleted here and must not
            // come back. An id that only we and the disk have was added on both sides, and ours
            // stays. Lines without an id can only be compared by their whole text.
            const bool known = id.empty() ? baseLines.count(line) > 0 : baseById.count(id) > 0 || ours.count(id) > 0;
            if (!known)
                merge.added.push_back(line);
        }
        // A definition we left as it was takes what the other program made of it.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string id = LineId(lines[i]);
            if (id.empty())
                continue;
            // With A1 in the base, A1 here and A2 on disk, the row becomes A2. Had we changed it
            // to A3, A3 would stay, and so does a row whose id is gone from the disk.
            const auto base = baseById.find(id);
            const auto there = diskById.find(id);
            if (base != baseById.end() && there != diskById.end() && base->second == lines[i]
                && there->second != lines[i]) {
                lines[i] = there->second;
                merge.replaced.emplace_back(static_cast<int>(i), there->second);
            }
        }
        // Appended last, so that the row indexes in merge.replaced remain valid for the caller.
        lines.insert(lines.end(), merge.added.begin(), merge.added.end());
    }

    if (!MaterialCatalogFile::Write(m_path, WithDamaged(lines), m_before, m_after, &reason, FileOps::System())) {
        // Read at once, before another call can change errno.
        const int err = errno;
        // Nothing of the merge may reach the caller's rows when the write failed.
        merge = Merge();
        error = "ERROR 7123:\n"
            + ErrorText(kTextPordexFileNotWritten,
                        "Die folgende Datei konnte nicht geschrieben werden:", WriteFailureReason(err));
        return false;
    }
    ++m_writes;
    // The base now includes the merged lines. The caller must take merge into its rows before the
    // next save, or the added definitions would look deleted and be written out of the file.
    Remember(lines);
    caption.clear();
    return true;
}
