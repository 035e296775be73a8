/*
 * Splits the catalogue's bytes at its two marker lines, sorts the lines between them into
 * definitions, captions and damaged ones, and puts the bytes together again for writing. Text
 * between the markers is decoded to UTF-8, while the lines outside stay as cp1252 bytes and go
 * back unconverted. There are two ways to write: Write builds the file from line lists, and
 * AddDefinitions reads the bytes afresh and inserts new lines into them.
 */
#include "common/kurve/MaterialCatalogFile.h"

#include "common/StringTool.h"
#include "common/WriteFailureReason.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"

#include <cerrno>

namespace {

// The leading "{0}" and the six groups that MaterialRecord reads and writes.
constexpr int kGroupCount = 7;

bool BeginsWith(const std::string& line, const char* mark)
{
    // A line shorter than the mark compares as unequal, so empty and short lines need no test of
    // their own.
    return line.compare(0, std::char_traits<char>::length(mark), mark) == 0;
}

} // namespace

void MaterialCatalogFile::Parse(const std::string& bytes, Content& content)
{
    content = Content();
    int number = 0;
    for (const std::string& raw : FileIo::SplitLines(bytes)) {
        ++number;
        // Tested first, so that a second "DATA_STOP" or "DATA_START" after the stop line is kept
        // as an ordinary outside line.
        if (content.stopFound) {
            content.after.push_back(raw);
            continue;
        }
        if (!content.startFound) {
            // The marker lines themselves go into no list, since Bytes writes them anew. A
            // "DATA_STOP" ahead of the start line counts as an outside line.
            content.startFound = BeginsWith(raw, "DATA_START");
            if (!content.startFound)
                content.before.push_back(raw);
            continue;
        }
        if (BeginsWith(raw, "DATA_STOP")) {
            content.stopFound = true;
            continue;
        }
        content.untrimmed.push_back(Cp1252ToUtf8(raw));
        std::string line = CStringTool::Trimmed(content.untrimmed.back());
        // Damaged lines and captions are noted here but still added to the list below, so that
        // lines and untrimmed keep the same length and the same index for the same line.
        if (IsDamagedLine(line))
            content.unread.Add(number, line);
        else if (!line.empty() && !IsDefinitionLine(line))
            content.captions.Add(number, line);
        content.lines.push_back(std::move(line));
    }
    // At most one marker is reported: without a start line the stop line is not looked for.
    if (!content.startFound)
        content.unread.AddMissingMark("DATA_START");
    else if (!content.stopFound)
        content.unread.AddMissingMark("DATA_STOP");
}

bool MaterialCatalogFile::Read(const std::filesystem::path& path, Content& content, std::string* reason, bool* notFound)
{
    content = Content();
    std::string bytes;
    if (!FileIo::ReadAll(path, bytes, reason, notFound))
        return false;
    Parse(bytes, content);
    return true;
}

bool MaterialCatalogFile::IsDamagedLine(const std::string& line)
{
    if (line.empty() || line.front() != '{')
        return false;
    int groups = 0;
    std::size_t pos = 0;
    // Each round must start on a '{' and takes one group. "{a}{b}" passes, "{a}x{b}" fails at the
    // 'x', and "{a{b}" fails because a second '{' comes before the '}'. A blank after the last
    // group would fail too, so the line has to be trimmed beforehand.
    while (pos < line.size()) {
        if (line[pos] != '{' || ++groups > kGroupCount)
            return true;
        const std::size_t close = line.find('}', pos + 1);
        if (close == std::string::npos || line.find('{', pos + 1) < close)
            return true;
        pos = close + 1;
    }
    return false;
}

bool MaterialCatalogFile::IsDefinitionLine(const std::string& line)
{
    return !line.empty() && line.front() == '{' && !IsDamagedLine(line);
}

std::string MaterialCatalogFile::LineId(const std::string& line)
{
    // Groups are counted from 0, and group 0 is the leading "{0}", so index 1 is the group that
    // starts with the ID.
    return CStringTool::GetField(CStringTool::GetDelimitedField(line, "{", "}", 1), '|', 0);
}

std::string MaterialCatalogFile::Bytes(const std::vector<std::string>& lines, const std::vector<std::string>& before,
                                       const std::vector<std::string>& after)
{
    std::string bytes;
    for (const std::string& line : before)
        bytes += line + "\r\n";
    // Lines kept from an existing file bring their own version line, so one is written only when
    // there are none.
    if (before.empty())
        bytes += "VERSION=001\r\n";
    bytes += "DATA_START\r\n" + FileIo::EncodeTextLines(lines) + "DATA_STOP\r\n";
    for (const std::string& line : after)
        bytes += line + "\r\n";
    return bytes;
}

bool MaterialCatalogFile::Write(const std::filesystem::path& path, const std::vector<std::string>& lines,
                                const std::vector<std::string>& before, const std::vector<std::string>& after,
                                std::string* reason, FileOps& ops)
{
    return FileIo::WriteAll(path, Bytes(lines, before, after), reason, ops);
}

std::string MaterialCatalogFile::WithDefinitionsAdded(const std::string& bytes,
                                                      const std::vector<std::string>& definitions)
{
    std::string out;
    bool started = false;
    bool inserted = false;
    for (const std::string& line : FileIo::SplitLines(bytes)) {
        // Once set it stays set, so a "DATA_STOP" that stands before the start line is not taken
        // for the place to insert.
        started = started || BeginsWith(line, "DATA_START");
        if (started && !inserted && BeginsWith(line, "DATA_STOP")) {
            for (const std::string& definition : definitions)
                out += Utf8ToCp1252(definition) + "\r\n";
            inserted = true;
        }
        // Lines after the stop line are kept: nothing reads them, but they are the user's.
        out += line + "\r\n";
    }
    // A successful result holds at least the two marker lines, so an empty string can only mean
    // that no place to insert was found.
    return inserted ? out : std::string();
}

bool MaterialCatalogFile::AddDefinitions(const std::filesystem::path& path, const std::vector<std::string>& definitions,
                                         std::string* reason, FileOps& ops)
{
    std::string bytes;
    if (!FileIo::ReadAll(path, bytes, reason))
        return false;
    const std::string added = WithDefinitionsAdded(bytes, definitions);
    if (added.empty()) {
        if (reason) {
            // The bytes are parsed here only to learn which marker is missing, for the message.
            // The file has not been touched at this point.
            Content content;
            Parse(bytes, content);
            *reason = content.unread.Message(path, UnreadLines::OnSave::Refused);
        }
        return false;
    }
    if (FileIo::WriteAll(path, added, reason, ops))
        return true;
    if (reason)
        *reason = path.string() + "\n\n" + WriteFailureReason(errno, *reason);
    return false;
}
