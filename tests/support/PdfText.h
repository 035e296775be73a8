#pragma once

// A PDF file read back with the poppler tools.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace pdf_text {

// What the command writes to its standard output.
inline std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// The text of each page (pdftotext separates pages by form feeds).
inline std::vector<std::string> PageTexts(const std::filesystem::path& pdf)
{
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    std::vector<std::string> pages;
    std::size_t pos = 0;
    for (std::size_t ff; (ff = text.find('\f', pos)) != std::string::npos; pos = ff + 1)
        pages.push_back(text.substr(pos, ff - pos));
    return pages;
}

// "Pages:" of pdfinfo's report.
inline int PageCount(const std::string& info)
{
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

} // namespace pdf_text
