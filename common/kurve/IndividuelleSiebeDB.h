#pragma once

#include "common/UnreadLines.h"

#include <filesystem>
#include <string>
#include <vector>

// The laboratory's own sieve sizes, kept in "SiebeUndTuerme.db" of the data folder: one line,
// tokens "[size;0]" followed by a tab and the comment "// die individuellen Siebe", no line
// break at the end.
//
// Blank lines before the list line are read past. Lines after it are not read but written
// back as they stand. A list line that is not a row of whole tokens of sieve sizes, or a file
// that is there but cannot be read, is never overwritten: Save refuses and says why. Such a
// line is named, and only its tokens that are sizes are offered.
class CIndividuelleSiebeDB
{
public:
    // False (and an empty list) when the file cannot be read.
    bool Load(const std::filesystem::path& path);
    // Replaces the file atomically; false with the reason when it cannot or must not be written
    // (the file and why, in the user's language).
    bool Save(std::string* error = nullptr) const;
    const std::string& GetSieveList() const { return m_list; }
    void SetSieveList(const std::string& list) { m_list = list; }
    const std::filesystem::path& Path() const { return m_path; }

    // What the last Load did not understand; empty for a whole file or a missing one.
    const UnreadLines& Unread() const { return m_unread; }
    // Whether Save may replace the file.
    bool CanSave() const { return !m_refuse; }
    // Unread().Message(...) for the user, "" when the file was read whole.
    std::string UnreadMessage() const
    {
        return m_unread.Message(m_path, CanSave() ? UnreadLines::OnSave::Kept : UnreadLines::OnSave::Refused);
    }

private:
    std::filesystem::path m_path;
    std::string m_list;
    std::vector<std::string> m_rest; // the lines after the list line, as cp1252 bytes
    UnreadLines m_unread;
    bool m_refuse = false;
};

// The text before the first "//", trailing white space removed.
std::string StripSieveComment(const std::string& line);

// The sizes of a sieve list text, in its order: the first ";"-item of every "[...]" token.
std::vector<std::string> SieveListSizes(const std::string& list);

// Whether a text is a sieve size as the lists store it: digits with at most one "." ("8.0",
// "0.063", "16").
bool IsSieveSize(const std::string& size);
// The tokens of a sieve list text whose size is a sieve size, in its order.
std::string SieveSizeTokens(const std::string& list);

// Whether a sieve list text is nothing but whole "[size;flag]" tokens (or empty).
bool IsWholeSieveList(const std::string& list);
// The whole tokens of a sieve list text, in its order, what stands between them left out.
std::string WholeSieveTokens(const std::string& list);
