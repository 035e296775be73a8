#include "brenlo/BrenloDoc.h"

#include "brenlo/BrenloTextIds.h"
#include "common/Translate.h"
#include "common/platform/FileIo.h"

namespace {

// The format versions the main program writes: "001" period, "002" material statistics.
bool KnownVersion(const std::string& version)
{
    return version == "001" || version == "002";
}

} // namespace

bool CBrenloDoc::Open(const std::filesystem::path& path, std::string& message, std::string& warning)
{
    std::string bytes;
    std::string error;
    const std::string shown = path.string();
    if (!FileIo::ReadAll(path, bytes, &error)) {
        message = TranslatedText(kTextStatisticsUnread, "Die Statistikdatei kann nicht gelesen werden:") + "\n" + shown
            + "\n" + error;
        return false;
    }
    if (!Load(bytes, shown, message, warning))
        return false;
    m_path = path;
    // The document title is the file name, as the export's first line and the window titles show it;
    // the printed footer cuts it at its first dot.
    m_title = path.filename().string();
    return true;
}

bool CBrenloDoc::Load(const std::string& bytes, const std::string& shownPath, std::string& message,
                      std::string& warning)
{
    message.clear();
    warning.clear();
    // Text files hold no NUL byte: such a file is no statistics file, whatever its name.
    const bool binary = bytes.find('\0') != std::string::npos;
    CStatistik read;
    const bool complete = read.ReadStatisticLines(FileIo::DecodeTextLines(bytes));
    read.ParseStatisticLines();
    bool started = false;
    for (const std::string& line : read.GetRawLines())
        started = started || line.rfind("DATA_START", 0) == 0;
    if (binary || !started || !read.HasKey("TYP")) {
        message = TranslatedText(kTextNotStatisticsFile, "Die Datei ist keine Statistikdatei:") + "\n" + shownPath;
        return false;
    }
    if (!complete)
        warning = TranslatedText(kTextStatisticsTruncated,
                                 "Die Statistikdatei endet vor ihrer Endmarke, es können Prüfungen fehlen:")
            + "\n" + shownPath;
    else if (!KnownVersion(read.Value("FORMATVERSION")))
        warning = TranslatedText(kTextStatisticsVersion,
                                 "Die Statistikdatei stammt von einer anderen Programmversion und wird so weit wie "
                                 "möglich gelesen:")
            + "\n" + shownPath + " (" + read.Value("FORMATVERSION") + ")";
    m_statistik = std::move(read);
    m_printStatistics = m_printChart = !m_statistik.HasTypFlag('T');
    return true;
}
