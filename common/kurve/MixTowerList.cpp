/*
 * Loads, edits and rewrites a text file of named sieve towers. Loading sorts each line into the
 * tower list or into one of three stores of raw lines, and saving joins them again, so text that
 * was not understood survives a round trip. The load state steers the save: a damaged file is
 * copied aside before it is replaced. The editing methods change only the list in memory, so
 * SaveMixTowers has to follow them.
 */
#include "common/kurve/MixTowerList.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/SieveTowerTextIds.h"
#include "common/kurve/SiebturmEditorModel.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"

namespace {

// Groups count from 0: "~A$~8.0 4.0$" gives "A" for 0 and "8.0 4.0" for 1.
std::string Group(const std::string& line, int n)
{
    return CStringTool::GetDelimitedField(line, "~", "$", n);
}

// "~name$~sizes$", as the list writes its lines.
bool IsTowerLine(const std::string& line)
{
    // Name and sizes may both be empty, so "~$~$" is the shortest line accepted.
    const std::size_t middle = line.find("$~");
    return line.size() >= 4 && line.front() == '~' && middle != std::string::npos && line.back() == '$'
        && line.size() > middle + 2;
}

std::string Replaced(std::string text, char from, char to)
{
    for (char& c : text) {
        if (c == from)
            c = to;
    }
    return text;
}

} // namespace

MixTowerList::FileState MixTowerList::LoadMixTowers(const std::filesystem::path& path)
{
    // Kept even when reading fails, because saving, the backup path and the damage message all use
    // it.
    m_path = path;
    towers.clear();
    m_before.clear();
    m_body.clear();
    m_after.clear();
    m_unread.Clear();
    std::string bytes;
    std::string reason;
    bool notFound = false;
    if (!FileIo::ReadAll(path, bytes, &reason, &notFound)) {
        m_state = notFound ? FileState::Missing : FileState::Damaged;
        if (!notFound)
            m_unread.SetUnreadable(reason);
    } else {
        bool started = false;
        bool stopped = false;
        int number = 0;
        for (const std::string& raw : FileIo::SplitLines(bytes)) {
            ++number;
            // Only the comparison and the tower fields use this converted, trimmed copy; unknown
            // lines are stored from raw so that their bytes stay unchanged.
            std::string line = Cp1252ToUtf8(raw);
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
                line.pop_back();
            // Lines that are not understood go back into the file as they stand, on their side
            // of the markers.
            std::vector<std::string>* keep = &m_body;
            if (stopped) {
                keep = &m_after;
            } else if (!started) {
                // Markers are matched by prefix, so trailing text does not matter. The marker and
                // version lines are not stored, as FileBytes writes its own and they would
                // otherwise double.
                started = raw.compare(0, 10, "DATA_START") == 0;
                if (started || raw.compare(0, 8, "VERSION=") == 0)
                    continue;
                keep = &m_before;
            } else if (raw.compare(0, 9, "DATA_STOP") == 0) {
                stopped = true;
                continue;
            } else if (IsTowerLine(line)) {
                towers.push_back({Group(line, 0), Group(line, 1)});
                continue;
            }
            // Blank lines are dropped and do not make the file count as damaged.
            if (line.empty())
                continue;
            keep->push_back(raw);
            m_unread.Add(number, line);
        }
        if (!bytes.empty() && !started)
            m_unread.AddMissingMark("DATA_START");
        else if (started && !stopped)
            m_unread.AddMissingMark("DATA_STOP");
        // An empty file holds nothing to lose; any other file must be whole.
        m_state = m_unread.Empty() ? FileState::Read : FileState::Damaged;
    }
    // Runs in every state, so a missing or unreadable file also yields towers to choose from;
    // m_state still tells what happened.
    if (towers.empty()) {
        towers.push_back(
            {"Brechkornturm", "90.0 63.0 56.0 45.0 31.5 22.4 16.0 11.2 8.0 5.0 2.0 0.25 0.125 0.063 0.02"});
        towers.push_back({"Rundkornturm", "90.0 63.0 31.5 16.0 8.0 4.0 2.0 1.0 0.5 0.25 0.125 0.063 0.02"});
    }
    return m_state;
}

std::filesystem::path MixTowerList::BackupPath() const
{
    // Appends to the full name instead of replacing the extension: "a.dat" becomes "a.dat.bak".
    std::filesystem::path backup = m_path;
    backup += ".bak";
    return backup;
}

std::string MixTowerList::DamageMessage() const
{
    if (m_state != FileState::Damaged)
        return std::string();
    // An unreadable file cannot be copied, and SaveMixTowers stops when the copy fails, hence
    // Refused; in the other damaged case the unknown lines are kept.
    const auto onSave = m_unread.Unreadable() ? UnreadLines::OnSave::Refused : UnreadLines::OnSave::Kept;
    return m_unread.Message(m_path, onSave) + "\n\n"
        + TranslatedText(kTextTowerListBackup, "Beim Speichern der Liste bleibt die alte Datei erhalten als:") + "\n"
        + BackupPath().string();
}

std::string MixTowerList::FileBytes() const
{
    // These lines are still in the file's own encoding, so they only get their line ends back and
    // bypass EncodeTextLines.
    const auto raw = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        return text;
    };
    std::vector<std::string> body;
    for (const Tower& t : towers)
        body.push_back("~" + t.name + "$~" + t.sizes + "$");
    // Unknown lines found between the markers come out after all towers, so their position among
    // the towers is not preserved.
    return "VERSION=001\r\n" + raw(m_before) + "DATA_START\r\n" + FileIo::EncodeTextLines(body) + raw(m_body)
        + "DATA_STOP\r\n" + raw(m_after);
}

bool MixTowerList::SaveMixTowers(std::string& error)
{
    return SaveMixTowers(error, FileOps::System());
}

bool MixTowerList::SaveMixTowers(std::string& error, FileOps& ops)
{
    std::string reason;
    // The copy must come before the write below, which replaces the only other version of the
    // damaged content.
    if (m_state == FileState::Damaged) {
        std::string old;
        if (!FileIo::ReadAll(m_path, old, &reason) || !FileIo::WriteAll(BackupPath(), old, &reason, ops)) {
            error = "[" + BackupPath().string() + "] " + reason;
            return false;
        }
    }
    if (!FileIo::WriteAll(m_path, FileBytes(), &reason, ops)) {
        error = reason;
        return false;
    }
    // The file is whole now; a later save must not take it for the damaged one.
    m_state = FileState::Read;
    return true;
}

void MixTowerList::Edit(int index, const std::string& name, const std::string& sizesSemicolon)
{
    if (index < 0 || index >= static_cast<int>(towers.size()))
        return;
    // The editor joins sizes with ";" and the file with blanks: "8;4;2" is stored as "8 4 2".
    // Result converts back.
    towers[static_cast<std::size_t>(index)] = {SiebturmEditorModel::CleanName(name),
                                               Replaced(sizesSemicolon, ';', ' ')};
}

int MixTowerList::Duplicate(int index, const std::string& copyPrefix)
{
    if (index < 0 || index >= static_cast<int>(towers.size()))
        return -1;
    // Copied by value, since the insert may move the vector's elements.
    Tower copy = towers[static_cast<std::size_t>(index)];
    copy.name = copyPrefix + copy.name;
    towers.insert(towers.begin() + index + 1, copy);
    return index + 1;
}

bool MixTowerList::Delete(int index)
{
    // Refusing at one tower keeps the list from becoming empty, which the next load would fill
    // with the built-in towers.
    if (towers.size() < 2 || index < 0 || index >= static_cast<int>(towers.size()))
        return false;
    towers.erase(towers.begin() + index);
    return true;
}

std::string MixTowerList::Result(int index) const
{
    if (index < 0 || index >= static_cast<int>(towers.size()))
        return std::string();
    return Replaced(towers[static_cast<std::size_t>(index)].sizes, ' ', ';');
}
