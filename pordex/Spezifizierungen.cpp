/*
 * Reads a cp1252 text file of three marked sections into pick lists, and writes it back while
 * preserving what it could not interpret. Loading keeps two views of each section: the UTF-8
 * entries offered to the user and the raw lines they came from. Saving compares the two, so that
 * unchanged lines go out with their original bytes. SetList is the path for an edit: it swaps the
 * new list in, saves, and swaps back on failure. A load that found a marker inside another section
 * sets m_refused, which blocks every save until a later load clears it.
 */
#include "pordex/Spezifizierungen.h"

#include "common/OwnTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/Utf8Text.h"
#include "pordex/DefinitionValues.h"

#include <algorithm>
#include <cerrno>

namespace {

const std::array<const char*, CSpezifizierungen::ListCount> kSections = {"MATERIALART", "VORSCHRIFT", "PRUEFART"};

bool BeginsWith(const std::string& line, const std::string& mark)
{
    // Only the beginning is compared, so a marker line may carry further text after the name but
    // no blanks before it.
    return line.compare(0, mark.size(), mark) == 0;
}

bool IsSectionMark(const std::string& line)
{
    for (const char* name : kSections)
        if (BeginsWith(line, std::string("DATA_START_") + name) || BeginsWith(line, std::string("DATA_STOP_") + name))
            return true;
    return false;
}

} // namespace

const std::array<const char*, CSpezifizierungen::ListCount>& CSpezifizierungen::SectionNames()
{
    return kSections;
}

bool CSpezifizierungen::LoadSpecifications(const std::filesystem::path& path, std::string& caption, std::string& error)
{
    m_path = path;
    // Everything from an earlier load goes first, so that a file that cannot be read leaves empty
    // lists rather than those of the previous file.
    for (auto& list : m_lists)
        list.clear();
    for (auto& kept : m_kept)
        kept.clear();
    for (auto& section : m_read)
        section = Section();
    m_unread.Clear();
    m_refused = false;
    std::string bytes;
    std::string reason;
    if (!FileIo::ReadAll(path, bytes, &reason)) {
        caption = "ERROR 4404";
        error = "ERROR 4404:\n" + TranslatedText(7101, "Die folgende Datei konnte nicht geöffnet werden:") + "\n"
            + path.string() + "\n\n" + reason;
        return false;
    }
    const std::vector<std::string> lines = FileIo::SplitLines(bytes);
    // The section each line belongs to, markers included; -1 outside every section.
    std::vector<int> owner(lines.size(), -1);
    bool complete = true;
    error.clear();
    // Each section is searched from the top of the file, so the sections may stand in any order.
    // For first and last, lines.size() means "not found".
    for (int s = 0; s < ListCount; ++s) {
        const std::string start = std::string("DATA_START_") + kSections[static_cast<std::size_t>(s)];
        const std::string stop = std::string("DATA_STOP_") + kSections[static_cast<std::size_t>(s)];
        std::size_t first = lines.size();
        std::size_t last = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (first == lines.size()) {
                if (BeginsWith(lines[i], start))
                    first = i;
                continue;
            }
            if (BeginsWith(lines[i], stop)) {
                last = i;
                break;
            }
        }
        // Lines are taken only when both markers exist. Otherwise they get no owner from this
        // section, and the loop at the end collects them as not understood unless another section
        // claims them.
        if (first < lines.size() && last < lines.size()) {
            for (std::size_t i = first; i <= last; ++i) {
                if (i > first && i < last && IsSectionMark(lines[i])) {
                    // Another section's marker: where either section ends is not known.
                    m_refused = true;
                    m_unread.Add(static_cast<int>(i) + 1, Cp1252ToUtf8(lines[i]));
                } else if (i > first && i < last) {
                    ReadEntry(static_cast<int>(i) + 1, lines[i], s);
                }
                owner[i] = s;
            }
            continue;
        }
        complete = false;
        // Messages for several incomplete sections are joined, while the caption is that of the
        // last one.
        if (!error.empty())
            error += "\n\n";
        if (first == lines.size()) {
            caption = "ERROR 5405";
            error += "ERROR 5405:\n" + TranslatedText(7102, "Start-Marke in der folgenden Datei nicht gefunden:") + "\n"
                + path.string();
        } else {
            caption = "ERROR 5400";
            error += "ERROR 5400:\n" + TranslatedText(7103, "Stopp-Marke in der folgenden Datei nicht gefunden:") + "\n"
                + path.string();
        }
    }
    // Lines outside the sections stay on the side of the last section before them.
    std::size_t slot = 0;
    bool versionSeen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (owner[i] >= 0) {
            // Slot 0 is for lines before any section. After the second section (owner 1) the slot
            // is 2, and FileBytes writes m_kept[2] right behind that section's stop marker.
            slot = static_cast<std::size_t>(owner[i]) + 1;
            continue;
        }
        const std::string trimmed = CStringTool::Trimmed(lines[i]);
        if (trimmed.empty())
            continue;
        // The first version line is not kept because FileBytes writes its own; a repeated one is
        // treated like any other unknown line.
        if (trimmed == "VERSION=001" && !versionSeen) {
            versionSeen = true;
            continue;
        }
        m_unread.Add(static_cast<int>(i) + 1, Cp1252ToUtf8(lines[i]));
        m_kept[slot].push_back(lines[i]);
    }
    return complete;
}

void CSpezifizierungen::ReadEntry(int number, const std::string& raw, int index)
{
    const std::size_t s = static_cast<std::size_t>(index);
    const std::string entry = CStringTool::Trimmed(Cp1252ToUtf8(raw));
    const bool readable = IsReadableEntry(entry);
    // raw and readable grow together, so index i means the same line in both; SectionLines depends
    // on that.
    m_read[s].raw.push_back(raw);
    m_read[s].readable.push_back(readable);
    if (readable)
        m_lists[s].push_back(entry);
    else
        m_unread.Add(number, Cp1252ToUtf8(raw));
}

std::vector<std::string> CSpezifizierungen::SectionLines(int index) const
{
    const std::size_t s = static_cast<std::size_t>(index);
    const Section& read = m_read[s];
    std::vector<std::string> entries;
    std::vector<std::string> raws;
    for (std::size_t i = 0; i < read.raw.size(); ++i) {
        if (read.readable[i]) {
            entries.push_back(CStringTool::Trimmed(Cp1252ToUtf8(read.raw[i])));
            raws.push_back(read.raw[i]);
        }
    }
    // When the list still equals the entries read, the raw lines go back whole, with the
    // unreadable ones already in place.
    if (entries == m_lists[s])
        return read.raw;
    // An entry the user kept keeps its bytes; each line read serves one entry.
    std::vector<bool> used(raws.size(), false);
    std::vector<std::string> lines;
    // Each entry takes the first unused raw line with the same text, so duplicates are served by
    // different lines and reordered entries keep their bytes. An entry without a match is new and
    // is encoded from UTF-8.
    for (const std::string& entry : m_lists[s]) {
        std::string line = Utf8ToCp1252(entry);
        for (std::size_t k = 0; k < raws.size(); ++k) {
            if (!used[k] && entries[k] == entry) {
                used[k] = true;
                line = raws[k];
                break;
            }
        }
        lines.push_back(line);
    }
    // Going upwards keeps the places right, since unreadable lines with a smaller index are
    // already inserted. If the list has shrunk, min puts the line at the end: for A, B, X with X
    // unreadable and only A left, X has index 2 but goes to position 1, giving A, X.
    for (std::size_t i = 0; i < read.raw.size(); ++i) {
        if (!read.readable[i])
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(std::min(i, lines.size())), read.raw[i]);
    }
    return lines;
}

std::string CSpezifizierungen::UnreadMessage() const
{
    return m_unread.Message(m_path, m_refused ? UnreadLines::OnSave::Refused : UnreadLines::OnSave::Kept);
}

std::string CSpezifizierungen::FileBytes() const
{
    // An empty line opens the file and another stands before the first section.
    std::string bytes = FileIo::EncodeTextLines({"", "VERSION=001", ""});
    for (const std::string& line : m_kept[0])
        bytes += line + "\r\n";
    // Sections are always written in the order of kSections, whatever their order in the file
    // read, and an empty list still gets both markers.
    for (int s = 0; s < ListCount; ++s) {
        const std::size_t list = static_cast<std::size_t>(s);
        bytes += FileIo::EncodeTextLines({std::string("DATA_START_") + kSections[list]});
        // SectionLines returns cp1252 bytes, so only the line end is added here.
        for (const std::string& line : SectionLines(s))
            bytes += line + "\r\n";
        bytes += FileIo::EncodeTextLines({std::string("DATA_STOP_") + kSections[list]});
        for (const std::string& line : m_kept[list + 1])
            bytes += line + "\r\n";
    }
    return bytes;
}

bool CSpezifizierungen::SaveSpecifications(std::string& error) const
{
    if (m_refused) {
        error = UnreadMessage();
        return false;
    }
    std::string reason;
    if (FileIo::WriteAll(m_path, FileBytes(), &reason))
        return true;
    // errno is copied at once, because the calls that build the message could change it.
    const int err = errno;
    error = TranslatedText(kTextPordexFileNotWritten, "Die folgende Datei konnte nicht geschrieben werden:") + "\n"
        + m_path.string() + "\n\n" + WriteFailureReason(err);
    return false;
}

const std::vector<std::string>& CSpezifizierungen::GetList(int index) const
{
    return m_lists[static_cast<std::size_t>(index)];
}

bool CSpezifizierungen::SetList(int index, const std::vector<std::string>& list, std::string& error)
{
    std::vector<std::string>& target = m_lists[static_cast<std::size_t>(index)];
    std::vector<std::string> before = list;
    // SaveSpecifications writes from m_lists, so the new list has to be in place before the call.
    // After this swap, before holds the old list, ready for the swap back.
    target.swap(before);
    if (SaveSpecifications(error))
        return true;
    target.swap(before);
    return false;
}

std::vector<std::string> CSpezifizierungen::ListFromText(const std::string& text)
{
    std::vector<std::string> list;
    for (const std::string& line : FileIo::SplitLines(text)) {
        // Trimming comes before the test, so a line of blanks counts as empty and is dropped.
        const std::string entry = CStringTool::Trimmed(line);
        if (!entry.empty())
            list.push_back(SafeFreeText(entry));
    }
    return list;
}

bool CSpezifizierungen::IsReadableEntry(const std::string& entry)
{
    // SafeFreeText serves as a test here: an entry it would change holds something the catalogue
    // cannot store.
    return !Utf8Text::HoldsControlCharacter(entry) && SafeFreeText(entry) == entry;
}

std::string CSpezifizierungen::TextFromList(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& entry : list)
        text += entry + "\r\n";
    return text;
}
