#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Reads the version information that every program of the suite carries in its executable:
// a block of "Key=value" lines behind a marker, found without running the program.
class VersionInfoReader
{
public:
    // Drops what was read; true when the file carries the block with a file version.
    bool Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return !m_block.empty(); }

    // The value of a key, "" when missing.
    std::string QueryString(const std::string& key) const;

    std::string GetComments() const { return QueryString("Comments"); }
    std::string GetCompanyName() const { return QueryString("CompanyName"); }
    std::string GetFileDescription() const { return QueryString("FileDescription"); }
    std::string GetFileVersion() const { return QueryString("FileVersion"); }
    std::string GetInternalName() const { return QueryString("InternalName"); }
    std::string GetLegalCopyright() const { return QueryString("LegalCopyright"); }
    std::string GetLegalTrademarks() const { return QueryString("LegalTrademarks"); }
    std::string GetOriginalFilename() const { return QueryString("OriginalFilename"); }
    std::string GetPrivateBuild() const { return QueryString("PrivateBuild"); }
    std::string GetProductName() const { return QueryString("Productname"); }
    std::string GetProductVersion() const { return QueryString("ProductVersion"); }
    std::string GetSpecialBuild() const { return QueryString("SpecialBuild"); }

    // "a.b.c.d" as four 16-bit parts, the most significant first; 0 when missing.
    uint64_t GetFileVersionNumber() const;
    uint64_t GetProductVersionNumber() const;
    static uint64_t VersionNumber(const std::string& text);

    // This program's own block and file version.
    static const char* OwnVersionBlock();
    static std::string OwnFileVersion();

private:
    std::string m_block;
};
