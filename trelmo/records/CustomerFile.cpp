/*
 * Turns the bytes of the customer file into entries and entries back into bytes. Read loads the
 * file and passes it to Parse, which collects what it could not understand, so that the state and
 * the error text rest on the same findings. Write goes the other way through Format, which runs
 * each ID and name through CleanName, because a separator inside a name would break the line on
 * the next read.
 */
#include "trelmo/records/CustomerFile.h"

#include "common/WriteFailureReason.h"
#include "common/platform/DataFileEncoding.h"
#include "common/platform/ErrorText.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"

#include <cerrno>

namespace fs = std::filesystem;

namespace {

// Text from after the mark at `from` to the next "$", or to the end of the line without one.
std::string UpToDollar(std::string_view line, size_t from)
{
    // A mark that was not found gives an empty text, so a line without "~" yields an empty ID and
    // name instead of failing.
    if (from == std::string_view::npos)
        return std::string();
    const size_t end = line.find('$', from + 1);
    return std::string(line.substr(from + 1, end == std::string_view::npos ? std::string_view::npos : end - from - 1));
}

// "~ID$~name$", as the file writes its customers (trailing blanks aside).
bool IsCustomerLine(std::string line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    // The first separator after the leading "~" must be the "$~" in the middle, and the next one
    // the final "$". In "~17$~Meier$" they stand at 3 and 10, the last index; a further "~" or "$"
    // inside the name fails the test. An empty ID and name, "~$~$", is accepted.
    const size_t middle = line.find("$~");
    return line.size() >= 4 && line.front() == '~' && line.back() == '$' && middle != std::string::npos
        && line.find_first_of("~$", 1) == middle && line.find_first_of("~$", middle + 2) == line.size() - 1;
}

} // namespace

fs::path CCustomerFile::PathIn(const fs::path& dataFolder)
{
    return dataFolder / "kunden.dat";
}

// Appends to entries without clearing them, so the caller passes an empty list. Reading ends at
// DATA_STOP; lines after it are not looked at.
CCustomerFile::State CCustomerFile::Parse(std::string_view bytes, std::vector<Entry>& entries, UnreadLines* unread,
                                          bool* reencoded)
{
    UnreadLines ignored;
    UnreadLines& left = unread ? *unread : ignored;
    left.Clear();
    bool started = false;
    int number = 0;
    for (const std::string& line : DataFileEncoding::DecodeLines(bytes, reencoded)) {
        ++number;
        // A customer line may name anything, "DATA_STOP" included, without ending the list.
        const bool entry = !line.empty() && line.front() == '~';
        // A stop mark ahead of any start mark means the list was never opened, so DATA_START is
        // reported as missing and no entry is added.
        if (!entry && line.find("DATA_STOP") != std::string::npos) {
            if (!started) {
                left.AddMissingMark("DATA_START");
                return State::Partial;
            }
            return left.Empty() ? State::Whole : State::Partial;
        }
        if (!started) {
            started = line.find("DATA_START") != std::string::npos;
            continue;
        }
        const size_t first = line.find('~');
        const size_t second = first == std::string::npos ? first : line.find('~', first + 1);
        // A line that is not a proper customer line still gives an entry with whatever could be
        // cut out, and is noted as unread as well. Blank lines add an entry with an empty ID but
        // are not noted.
        entries.push_back(Entry{UpToDollar(line, first), UpToDollar(line, second)});
        if (!IsCustomerLine(line) && line.find_first_not_of(" \t") != std::string::npos)
            left.Add(number, line);
    }
    left.AddMissingMark(started ? "DATA_STOP" : "DATA_START");
    return State::Partial;
}

CCustomerFile::State CCustomerFile::Read(const fs::path& dataFolder, std::vector<Entry>& entries, std::string* error,
                                         UnreadLines* unread, bool* reencoded)
{
    if (reencoded)
        *reencoded = false;
    // The findings are collected even when the caller does not ask for them, since the error text
    // is made from them.
    UnreadLines ignored;
    UnreadLines& left = unread ? *unread : ignored;
    left.Clear();
    std::string bytes;
    bool notFound = false;
    std::string reason;
    if (!FileIo::ReadAll(PathIn(dataFolder), bytes, &reason, &notFound)) {
        if (!notFound)
            left.SetUnreadable(reason);
        if (error)
            *error = notFound ? reason : left.Message(PathIn(dataFolder), UnreadLines::OnSave::None);
        return notFound ? State::Missing : State::Unreadable;
    }
    const State state = Parse(bytes, entries, &left, reencoded);
    if (state != State::Whole && error)
        *error = left.Message(PathIn(dataFolder), UnreadLines::OnSave::None);
    return state;
}

std::string CCustomerFile::CleanName(const std::string& name)
{
    std::string clean;
    clean.reserve(name.size());
    // Of a carriage return and line feed pair only the line feed adds a blank, so a Windows line
    // break becomes one blank, not two; either character alone also gives one. "Bau~A$" becomes
    // "Bau#A#".
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '~' || c == '$' || c == '|')
            clean += '#';
        else if (c == '\r' || c == '\n')
            clean += (c == '\r' && i + 1 < name.size() && name[i + 1] == '\n') ? "" : " ";
        else
            clean += c;
    }
    return clean;
}

std::string CCustomerFile::Format(const std::vector<Entry>& entries)
{
    std::vector<std::string> lines = {"VERSION=001", "DATA_START"};
    for (const Entry& entry : entries) {
        if (!entry.id.empty())
            lines.push_back("~" + CleanName(entry.id) + "$~" + CleanName(entry.name) + "$");
    }
    lines.push_back("DATA_STOP");
    return FileIo::EncodeTextLines(lines);
}

bool CCustomerFile::Write(const fs::path& dataFolder, const std::vector<Entry>& entries, std::string* error)
{
    return Write(dataFolder, entries, error, FileOps::System());
}

bool CCustomerFile::Write(const fs::path& dataFolder, const std::vector<Entry>& entries, std::string* error,
                          FileOps& ops)
{
    std::string detail;
    // On failure errno is fetched before the message is put together, as building strings may
    // change it.
    if (FileIo::WriteAll(PathIn(dataFolder), Format(entries), &detail, ops))
        return true;
    // The reason in the user's language, as the other files' writers say it.
    const int err = errno;
    if (error)
        *error = PathIn(dataFolder).string() + "\n\n" + WriteFailureReason(err, detail);
    return false;
}
