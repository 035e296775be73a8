/*
 * Loads, checks and saves a one-line list of sieve sizes, with helpers that take its token text
 * apart. Load splits the file into the list line and the lines after it, and sets the refuse flag
 * when rewriting could lose something it did not understand. Save obeys that flag, and
 * SetSieveList does not clear it; only another Load does. The text is UTF-8 in memory and cp1252
 * in the file, except the later lines, which stay raw bytes.
 */
#include "common/kurve/IndividuelleSiebeDB.h"

#include "common/OwnTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"

#include <cerrno>

namespace {

bool IsBlank(const std::string& line)
{
    // An empty line counts as blank too, since nothing is found in it.
    return line.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

} // namespace

bool CIndividuelleSiebeDB::Load(const std::filesystem::path& path)
{
    // The path is kept even when reading fails. A missing file leaves the refuse flag off, so a
    // later Save can still write there.
    m_path = path;
    m_list.clear();
    m_rest.clear();
    m_unread.Clear();
    m_refuse = false;
    std::string bytes;
    std::string reason;
    bool notFound = false;
    if (!FileIo::ReadAll(path, bytes, &reason, &notFound)) {
        // A file that is there but unreadable may still hold the laboratory's sieves.
        if (!notFound) {
            m_unread.SetUnreadable(reason);
            m_refuse = true;
        }
        return false;
    }
    const std::vector<std::string> lines = FileIo::SplitLines(bytes);
    std::size_t i = 0;
    // An editor or a transfer may leave blank lines in front of the list.
    while (i < lines.size() && IsBlank(lines[i]))
        ++i;
    // A file of blank lines only loads as an empty list that may be saved.
    if (i == lines.size())
        return true;
    const std::string line = Cp1252ToUtf8(lines[i]);
    m_list = StripSieveComment(line);
    // The first test catches cut tokens and stray text, the second sizes that are not numbers:
    // "[8;0][x;0]" filters down to "[8;0]", differs from the original and blocks saving.
    if (!IsWholeSieveList(m_list) || SieveSizeTokens(m_list) != m_list) {
        m_unread.Add(static_cast<int>(i) + 1, line);
        m_refuse = true;
        // The editors show only the tokens that are sizes: a cut token would swallow the next
        // size added, and a damaged size would go into the towers chosen from the list.
        m_list = SieveSizeTokens(WholeSieveTokens(m_list));
    }
    for (++i; i < lines.size(); ++i) {
        // Kept unconverted so that Save writes the same bytes back. Text here is reported as
        // unread but does not block saving.
        m_rest.push_back(lines[i]);
        if (!IsBlank(lines[i]))
            m_unread.Add(static_cast<int>(i) + 1, Cp1252ToUtf8(lines[i]));
    }
    return true;
}

bool CIndividuelleSiebeDB::Save(std::string* error) const
{
    if (m_refuse) {
        if (error)
            *error = UnreadMessage();
        return false;
    }
    // Load cut the comment off the list line, so it is put back here. Line breaks go only in front
    // of further lines, and blank lines that preceded the list are not written.
    std::string bytes = Utf8ToCp1252(m_list) + "\t// die individuellen Siebe";
    for (const std::string& line : m_rest)
        bytes += "\r\n" + line;
    std::string detail;
    if (FileIo::WriteAll(m_path, bytes, &detail))
        return true;
    // The reason in the user's language, from the system's error number.
    const int err = errno;
    if (error)
        *error = TranslatedText(kTextPordexFileNotWritten, "Die folgende Datei konnte nicht geschrieben werden:") + "\n"
            + m_path.string() + "\n\n" + WriteFailureReason(err, detail);
    return false;
}

std::string StripSieveComment(const std::string& line)
{
    // Without a "//" the search gives npos and substr keeps the whole line.
    std::string text = line.substr(0, line.find("//"));
    while (!text.empty() && std::string(" \t\r\n\v\f").find(text.back()) != std::string::npos)
        text.pop_back();
    return text;
}

std::vector<std::string> SieveListSizes(const std::string& list)
{
    std::vector<std::string> sizes;
    for (int i = 0;; ++i) {
        const std::string token = CStringTool::GetDelimitedField(list, "[", "]", i);
        // The first empty field ends the walk, so tokens behind an empty "[]" are not reached.
        if (token.empty())
            break;
        sizes.push_back(CStringTool::GetField(token, ';', 0));
    }
    return sizes;
}

namespace {

// The "[size;flag]" token at pos, or "" when none stands there whole.
std::string TokenAt(const std::string& list, std::size_t pos)
{
    if (pos >= list.size() || list[pos] != '[')
        return std::string();
    const std::size_t close = list.find(']', pos + 1);
    if (close == std::string::npos)
        return std::string();
    const std::string inner = list.substr(pos + 1, close - pos - 1);
    const std::size_t semicolon = inner.find(';');
    // Rejects a missing size, a missing flag separator, and an inner "[" that shows an earlier
    // token was never closed.
    if (semicolon == 0 || semicolon == std::string::npos || inner.find('[') != std::string::npos)
        return std::string();
    return list.substr(pos, close - pos + 1);
}

} // namespace

std::string WholeSieveTokens(const std::string& list)
{
    std::string tokens;
    // The search resumes one character on, not behind the token, so in "[8[16;0]" the broken start
    // is dropped and "[16;0]" is still found.
    for (std::size_t pos = list.find('['); pos != std::string::npos; pos = list.find('[', pos + 1))
        tokens += TokenAt(list, pos);
    return tokens;
}

bool IsSieveSize(const std::string& size)
{
    bool digit = false;
    bool point = false;
    for (const char c : size) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    // At least one digit is required, so "" and "." fail; signs and a decimal comma were rejected
    // above.
    return digit;
}

std::string SieveSizeTokens(const std::string& list)
{
    std::string tokens;
    for (int i = 0;; ++i) {
        const std::string inner = CStringTool::GetDelimitedField(list, "[", "]", i);
        if (inner.empty())
            break;
        // The whole inner text is copied back, so the flag survives unchanged.
        if (IsSieveSize(CStringTool::GetField(inner, ';', 0)))
            tokens += "[" + inner + "]";
    }
    return tokens;
}

bool IsWholeSieveList(const std::string& list)
{
    std::size_t pos = 0;
    while (pos < list.size()) {
        // Tokens must follow each other without a gap: "[8;0] [16;0]" fails at the space.
        const std::string token = TokenAt(list, pos);
        if (token.empty())
            return false;
        pos += token.size();
    }
    return true;
}
