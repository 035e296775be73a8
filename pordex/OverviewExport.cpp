/*
 * Fills an HTML template with one row per material record and writes the same bytes twice, as
 * .html and as .xls. ExportMaterialOverview reads the template, has BuildOverview fill it, and
 * converts the result to cp1252 with CR LF line ends. When it returns false, an empty error means
 * that the template could not be read or lacks its row block; otherwise the text names the folder
 * or file that could not be written.
 */
#include "pordex/OverviewExport.h"

#include "common/OwnTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/kurve/MaterialText.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileSystem.h"

#include <cerrno>
#include <ctime>

namespace {

// The row block sits inside an HTML comment, so a browser does not show it although it stays in
// the output. The target marker cannot match the block start, because "-" follows TEMPLATE there
// instead of "}".
const std::string kBlockStart = "<!--{TEMPLATE}";
const std::string kBlockEnd = "{/TEMPLATE}-->";
const std::string kTarget = "<!--{TEMPLATE-TARGET}-->";

// Every line end as CR LF, whatever the template had: a CR LF template stays CR LF.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF is dropped here and put back at the LF; otherwise the pair would
        // become CR CR LF. "a\r\nb\nc" becomes "a\r\nb\r\nc".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n')
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string NotWritten(const std::filesystem::path& path, int err)
{
    return "ERROR 3541:\n"
        + TranslatedText(kTextPordexFileNotWritten, "Die folgende Datei konnte nicht geschrieben werden:") + "\n"
        + path.string() + "\n\n" + WriteFailureReason(err);
}

} // namespace

bool OverviewExport::BuildOverview(const std::string& templateText, const std::vector<const MaterialRecord*>& records,
                                   std::string& result)
{
    const std::size_t start = templateText.find(kBlockStart);
    const std::size_t end = templateText.find(kBlockEnd);
    // An end marker before the block's content would make the unsigned length below wrap around.
    // On false, result keeps its former value.
    if (start == std::string::npos || end == std::string::npos || end < start + kBlockStart.size())
        return false;
    const std::string rowTemplate = templateText.substr(start + kBlockStart.size(), end - start - kBlockStart.size());
    std::string rows;
    for (const MaterialRecord* record : records)
        rows += FormatMaterialHtml(*record, rowTemplate);
    result = templateText;
    CStringTool::FindReplace(result, kTarget, rows, true);
    return true;
}

std::string OverviewExport::FormatExportStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // Local time to the minute, such as "20240307_1405"; two stamps taken within the same minute
    // are equal and lead to the same file names.
    std::strftime(text, sizeof text, "%Y%m%d_%H%M", &local);
    return text;
}

bool OverviewExport::ExportMaterialOverview(const std::filesystem::path& dataFolder,
                                            const std::vector<const MaterialRecord*>& records, const std::string& stamp,
                                            std::string& error)
{
    error.clear();
    std::string bytes;
    if (!FileIo::ReadAll(dataFolder / "pordex" / "pordex_template.html", bytes))
        return false;
    std::string text;
    // The template is cp1252 like every file of the data folder; the rows are UTF-8 inside.
    if (!BuildOverview(Cp1252ToUtf8(bytes), records, text))
        return false;
    // The folder and both paths are set only once the template has been filled; after an earlier
    // failure they keep their previous values.
    m_folder = dataFolder / "ausgabe";
    const std::string base = "pordex_uebersicht_" + stamp;
    m_html = m_folder / (base + ".html");
    m_xls = m_folder / (base + ".xls");
    // Converted once for both files, so their contents are identical.
    const std::string out = WithCrLf(Utf8ToCp1252(text));
    // The main program makes the folder at its start; this program may be the first to run on
    // a data folder (the shipped sample has none).
    if (!FileSystem::CreateFolder(m_folder)) {
        // errno is saved before other calls can change it; a value of 0 becomes EIO, so that the
        // message still gives a reason.
        const int err = errno != 0 ? errno : EIO;
        error = NotWritten(m_folder, err);
        return false;
    }
    std::string reason;
    for (const auto& path : {m_html, m_xls}) {
        // The .html is written first; if the .xls then fails, the .html stays on disk and the
        // error names the .xls.
        if (!FileIo::WriteAll(path, out, &reason)) {
            error = NotWritten(path, errno);
            return false;
        }
    }
    return true;
}
