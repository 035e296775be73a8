/*
 * Keeps a list of named towers that is read from and written to a cp1252 text file. LoadMixTowers
 * has to run before SaveMixTowers, since it sets the path that saving uses. Sizes are held
 * blank-separated, while callers pass and receive them joined by ";", so Edit and Result convert
 * between the two. Loading leaves at least one tower in the list, and Delete keeps it that way.
 */
#include "pordex/MixTowerList.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "pordex/SiebturmEditorModel.h"

namespace {

// Groups count from 0: the name is group 0 of a line, the sizes are group 1.
std::string Group(const std::string& line, int n)
{
    return CStringTool::GetDelimitedField(line, "~", "$", n);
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

void MixTowerList::LoadMixTowers(const std::filesystem::path& path)
{
    m_path = path;
    towers.clear();
    std::string bytes;
    // A failed read is not reported; the built-in towers below step in, and a later save goes to
    // the same path.
    if (FileIo::ReadAll(path, bytes)) {
        bool started = false;
        for (const std::string& raw : FileIo::SplitLines(bytes)) {
            if (!started) {
                started = raw.compare(0, 10, "DATA_START") == 0;
                continue;
            }
            if (raw.compare(0, 9, "DATA_STOP") == 0)
                break;
            // The markers are plain ASCII and can be tested on the raw bytes; names and sizes are
            // converted to UTF-8 before they are stored.
            const std::string line = Cp1252ToUtf8(raw);
            if (line.find('~') == std::string::npos)
                continue;
            towers.push_back({Group(line, 0), Group(line, 1)});
        }
    }
    if (towers.empty()) {
        towers.push_back(
            {"Brechkornturm", "90.0 63.0 56.0 45.0 31.5 22.4 16.0 11.2 8.0 5.0 2.0 0.25 0.125 0.063 0.02"});
        towers.push_back({"Rundkornturm", "90.0 63.0 31.5 16.0 8.0 4.0 2.0 1.0 0.5 0.25 0.125 0.063 0.02"});
    }
}

std::string MixTowerList::FileBytes() const
{
    std::string text = "VERSION=001\r\nDATA_START";
    // The line break stands before each tower and before DATA_STOP, so the closing marker gets its
    // own line even when the list is empty.
    for (const Tower& t : towers)
        text += "\r\n~" + Utf8ToCp1252(t.name) + "$~" + Utf8ToCp1252(t.sizes) + "$";
    return text + "\r\nDATA_STOP\r\n";
}

bool MixTowerList::SaveMixTowers(std::string& error) const
{
    std::string reason;
    // On success the caller's error text is left untouched.
    if (FileIo::WriteAll(m_path, FileBytes(), &reason))
        return true;
    error = "ERROR 6664\n\n[" + m_path.string() + "] "
        + TranslatedText(7082, "konnte nicht zum Schreiben geöffnet werden.") + "\n" + reason;
    return false;
}

void MixTowerList::Edit(int index, const std::string& name, const std::string& sizesSemicolon)
{
    if (index < 0 || index >= static_cast<int>(towers.size()))
        return;
    // "8.0;16.0" is stored as "8.0 16.0", since the file form keeps sizes blank-separated.
    towers[static_cast<std::size_t>(index)] = {SiebturmEditorModel::CleanName(name),
                                               Replaced(sizesSemicolon, ';', ' ')};
}

int MixTowerList::Duplicate(int index, const std::string& copyPrefix)
{
    if (index < 0 || index >= static_cast<int>(towers.size()))
        return -1;
    // A copy by value, so that the prefix does not change the original tower's name.
    Tower copy = towers[static_cast<std::size_t>(index)];
    copy.name = copyPrefix + copy.name;
    towers.insert(towers.begin() + index + 1, copy);
    return index + 1;
}

bool MixTowerList::Delete(int index)
{
    // Refuses the last tower as well as an index outside the list.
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
