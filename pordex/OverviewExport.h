#pragma once

#include <filesystem>
#include <string>
#include <vector>

class MaterialRecord;

// The overview of all definitions: an HTML template whose row block (between "<!--{TEMPLATE}"
// and "{/TEMPLATE}-->") is filled once per definition and put where "<!--{TEMPLATE-TARGET}-->"
// stands, written to "ausgabe/pordex_uebersicht_<stamp>.html" with a byte-identical ".xls" copy.
class OverviewExport
{
public:
    // The text of the overview; false when the template lacks a block marker.
    static bool BuildOverview(const std::string& templateText, const std::vector<const MaterialRecord*>& records,
                              std::string& result);
    // The current local time as "%Y%m%d_%H%M".
    static std::string FormatExportStamp();

    // Reads "pordex/pordex_template.html" of the data folder and writes both files. Returns
    // false without a message (error empty) when there is no usable template, false with the
    // message (error 3541) when a file cannot be written.
    bool ExportMaterialOverview(const std::filesystem::path& dataFolder,
                                const std::vector<const MaterialRecord*>& records, const std::string& stamp,
                                std::string& error);

    const std::filesystem::path& Folder() const { return m_folder; }
    const std::filesystem::path& HtmlPath() const { return m_html; }
    const std::filesystem::path& XlsPath() const { return m_xls; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_html;
    std::filesystem::path m_xls;
};
