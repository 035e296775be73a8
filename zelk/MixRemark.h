#pragma once

#include <string>

// The mix's remark: three lines in the report, kept in the file on one line with
// "{{{CRLF}}}" between them.
class CMixRemark
{
public:
    static constexpr const char* kBreak = "{{{CRLF}}}";
    static constexpr std::size_t kMaxLineChars = 250;
    static constexpr std::size_t kMaxLines = 3;

    // The stored form of a typed text ("\n" or "\r\n" between lines): its first three lines,
    // each cut to 250 characters and trimmed of blanks; further lines are dropped.
    static std::string ForFile(const std::string& typed);
    // The edit's text of a stored remark: one line per part, "\n" between them.
    static std::string ForEdit(const std::string& stored);
    // What the edit shows once the remark is stored: the three lines without trailing blanks
    // and line breaks.
    static std::string Normalised(const std::string& typed);
};
