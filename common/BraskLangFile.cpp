#include "common/BraskLangFile.h"

#include "common/platform/Utf8Text.h"
#include "common/platform/AtomicFile.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileSystem.h"

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

BraskLangFile::~BraskLangFile()
{
    if (m_depth > 0) {
        m_depth = 1;
        End();
    }
}

bool BraskLangFile::Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

bool BraskLangFile::ReadStamp(const fs::path& path, Stamp& stamp, int* err)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (err)
            *err = errno;
        return false;
    }
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    stamp.nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return true;
}

bool BraskLangFile::IsRecent(const Stamp& stamp)
{
    constexpr std::int64_t kMarginSeconds = 3;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) - stamp.seconds <= kMarginSeconds;
}

std::string BraskLangFile::HeaderLine(const std::string& code)
{
    return "#Brask-Manager Language-File: " + code + "\r\n";
}

bool BraskLangFile::CreateFile(const fs::path& path, const std::string& code, std::string* error)
{
    // Never over an existing file: its translations would be lost.
    AtomicFile file(path);
    if (!file.Open(error) || !file.Write(HeaderLine(code), error))
        return false;
    std::string commitError;
    if (file.CommitNoReplace(&commitError))
        return true;
    if (FileSystem::FileExists(path))
        return true; // someone else created it meanwhile: use theirs
    return Fail(error, commitError);
}

bool BraskLangFile::CanWrite(const fs::path& path) const
{
    // The write-back renames a new file over the old one: both the file and its folder must
    // be writable. A file without write bits counts as protected even for the superuser.
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    return !FileSystem::IsReadOnly(path) && ::access(path.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

bool BraskLangFile::Begin(const fs::path& path, const std::string& code, int lockTimeoutMs, std::string* error)
{
    if (m_depth > 0) {
        ++m_depth;
        return true;
    }
    if (path != m_path || code != m_code)
        Forget();
    m_code = code;

    // The file itself is locked (it is only ever replaced whole): no lock file is left
    // beside the programs.
    const int timeout = lockTimeoutMs < 0 ? 0 : lockTimeoutMs;
    bool notFound = false;
    bool locked = m_lock.LockInPlace(path, timeout, nullptr, &notFound);
    if (!locked && notFound) {
        if (!CreateFile(path, code, error))
            return false;
        locked = m_lock.LockInPlace(path, timeout);
    }

    Stamp stamp;
    int err = 0;
    if (!ReadStamp(path, stamp, &err)) {
        m_lock.Unlock();
        return Fail(error,
                    "Cannot open the language file \"" + path.string()
                        + "\": " + std::error_code(err, std::generic_category()).message());
    }
    if (!m_cached || m_recent || !(stamp == m_stamp)) {
        // The stamp is taken before reading: a change during the read is seen next time.
        if (!OpenWhole(path, error)) {
            Forget();
            m_lock.Unlock();
            return false;
        }
        m_stamp = stamp;
        m_cached = true;
        ++m_loads;
    }
    m_recent = IsRecent(m_stamp);
    m_cursor = 0;
    m_utf8 = m_buffer.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
    m_mayAppend = locked && CanWrite(path);
    m_sectionStart = kNoSection;
    m_depth = 1;
    return true;
}

bool BraskLangFile::End(std::string* error)
{
    if (m_depth == 0)
        return true;
    if (--m_depth > 0)
        return true;
    bool ok = true;
    if (m_dirty) {
        if (m_mayAppend && WriteBack(error)) {
            if (!ReadStamp(m_path, m_stamp, nullptr))
                m_cached = false;
            m_recent = true;
        } else {
            if (!m_mayAppend)
                Fail(error, "The language file \"" + m_path.string() + "\" cannot be written");
            ok = false;
            Forget();
        }
    }
    m_mayAppend = false;
    m_lock.Unlock();
    return ok;
}

void BraskLangFile::Forget()
{
    Discard();
    m_cached = false;
    m_stamp = Stamp();
    m_sectionStart = kNoSection;
}

void BraskLangFile::SetSection(std::string_view header)
{
    if (m_mayAppend) {
        m_sectionStart = FindOrAppend(header);
        return;
    }
    m_cursor = 0;
    m_sectionStart = Find(header) ? m_cursor + header.size() : kNoSection;
}

bool BraskLangFile::FindEntry(std::string_view key, std::string& value)
{
    value.clear();
    if (m_sectionStart == kNoSection || key.empty())
        return false;
    m_cursor = m_sectionStart;
    while (FindBeforeAndSkip(key, kSectionEnd)) {
        // Only a key at the start of a line: a value may hold the same letters.
        const std::size_t keyAt = m_cursor - key.size();
        if (keyAt != 0 && m_buffer[keyAt - 1] != '\n')
            continue;
        m_valueStart = m_cursor;
        // A raw LF never belongs to a value (it is stored as "\n"): it ends a line as CR does.
        std::size_t end = m_buffer.find_first_of("\r\n", m_cursor);
        if (end == std::string::npos)
            end = m_buffer.size();
        value.assign(m_buffer, m_cursor, end - m_cursor);
        m_cursor = end;
        return true;
    }
    m_sectionEnd = m_cursor;
    return false;
}

std::size_t BraskLangFile::EndInsertPosition() const
{
    // An entry goes in front of the line break that ends the section's last line, so that
    // the blank line in front of a following "[Dialog-...]" header stays where it is and
    // that header can be found again.
    std::size_t pos = m_sectionEnd;
    if (pos >= m_sectionStart + 2 && m_buffer.compare(pos - 2, 2, "\r\n") == 0)
        pos -= 2;
    return pos;
}

void BraskLangFile::AddEntry(std::string_view key, std::string_view escapedGerman, std::string_view escapedValue,
                             bool atSectionStart)
{
    if (!m_mayAppend || m_sectionStart == kNoSection || key.empty())
        return;
    std::string entry = "\r\n";
    if (GermanOnlyEntries()) {
        entry.append(key).append(escapedGerman);
    } else {
        entry.append(key.substr(0, key.size() - 1)).append("-de=").append(escapedGerman);
        entry.append("\r\n").append(key).append(escapedValue);
    }
    m_cursor = atSectionStart ? m_sectionStart : EndInsertPosition();
    InsertAtCursor(entry);
}

void BraskLangFile::ExtendFoundValue(std::string_view text)
{
    if (!m_mayAppend)
        return;
    std::size_t end = m_buffer.find_first_of("\r\n", m_valueStart);
    if (end == std::string::npos)
        end = m_buffer.size();
    m_cursor = end;
    InsertAtCursor(text);
}

std::string BraskLangFile::ToFileText(std::string_view utf8) const
{
    return m_utf8 ? std::string(utf8) : Cp1252::FromUtf8(utf8);
}

std::string BraskLangFile::ToUtf8(std::string_view fileText) const
{
    // A hand-edited UTF-8 file may hold stray cp1252 bytes: they are read as such.
    return m_utf8 ? Utf8Text::Repair(fileText) : Cp1252::ToUtf8(fileText);
}

std::string BraskLangFile::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

std::string BraskLangFile::Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        switch (text[i + 1]) {
        case 't':
            out += '\t';
            ++i;
            break;
        case 'n':
            out += '\n';
            ++i;
            break;
        case 'r':
            out += '\r';
            ++i;
            break;
        case '\\':
            out += '\\';
            ++i;
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}
