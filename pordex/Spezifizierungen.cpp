#include "pordex/Spezifizierungen.h"

#include "common/OwnTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "pordex/DefinitionValues.h"

#include <cerrno>

namespace {

const std::array<const char*, CSpezifizierungen::ListCount> kSections = {"MATERIALART", "VORSCHRIFT", "PRUEFART"};

bool BeginsWith(const std::string& line, const std::string& mark)
{
    return line.compare(0, mark.size(), mark) == 0;
}

} // namespace

const std::array<const char*, CSpezifizierungen::ListCount>& CSpezifizierungen::SectionNames()
{
    return kSections;
}

bool CSpezifizierungen::LoadSpecifications(const std::filesystem::path& path, std::string& caption, std::string& error)
{
    m_path = path;
    for (auto& list : m_lists)
        list.clear();
    std::string bytes;
    std::string reason;
    if (!FileIo::ReadAll(path, bytes, &reason)) {
        caption = "ERROR 4404";
        error = "ERROR 4404:\n" + TranslatedText(7101, "Die folgende Datei konnte nicht geöffnet werden:") + "\n"
            + path.string() + "\n\n" + reason;
        return false;
    }
    const std::vector<std::string> lines = FileIo::SplitLines(bytes);
    bool complete = true;
    error.clear();
    for (int s = 0; s < ListCount; ++s) {
        const std::string start = std::string("DATA_START_") + kSections[static_cast<std::size_t>(s)];
        const std::string stop = std::string("DATA_STOP_") + kSections[static_cast<std::size_t>(s)];
        bool started = false;
        bool stopped = false;
        for (const std::string& line : lines) {
            if (!started) {
                started = BeginsWith(line, start);
                continue;
            }
            if (BeginsWith(line, stop)) {
                stopped = true;
                break;
            }
            m_lists[static_cast<std::size_t>(s)].push_back(CStringTool::Trimmed(Cp1252ToUtf8(line)));
        }
        if (started && stopped)
            continue;
        complete = false;
        if (!error.empty())
            error += "\n\n";
        if (!started) {
            caption = "ERROR 5405";
            error += "ERROR 5405:\n" + TranslatedText(7102, "Start-Markte in der folgenden Datei nicht gefunden:")
                + "\n" + path.string();
        } else {
            caption = "ERROR 5400";
            error += "ERROR 5400:\n" + TranslatedText(7103, "Stopp-Markte in der folgenden Datei nicht gefunden:")
                + "\n" + path.string();
        }
    }
    return complete;
}

std::string CSpezifizierungen::FileBytes() const
{
    // An empty line opens the file and another stands before the first section.
    std::vector<std::string> lines = {"", "VERSION=001", ""};
    for (int s = 0; s < ListCount; ++s) {
        const std::size_t list = static_cast<std::size_t>(s);
        lines.push_back(std::string("DATA_START_") + kSections[list]);
        lines.insert(lines.end(), m_lists[list].begin(), m_lists[list].end());
        lines.push_back(std::string("DATA_STOP_") + kSections[list]);
    }
    return FileIo::EncodeTextLines(lines);
}

bool CSpezifizierungen::SaveSpecifications(std::string& error) const
{
    std::string reason;
    if (FileIo::WriteAll(m_path, FileBytes(), &reason))
        return true;
    const int err = errno;
    error = TranslatedText(kTextPordexFileNotWritten, "Die folgende Datei konnte nicht geschrieben werden:") + "\n"
        + m_path.string() + "\n\n" + WriteFailureReason(err);
    return false;
}

const std::vector<std::string>& CSpezifizierungen::GetList(int index) const
{
    return m_lists[static_cast<std::size_t>(index)];
}

bool CSpezifizierungen::SetList(int index, const std::vector<std::string>& list, std::string& error)
{
    m_lists[static_cast<std::size_t>(index)] = list;
    return SaveSpecifications(error);
}

std::vector<std::string> CSpezifizierungen::ListFromText(const std::string& text)
{
    std::vector<std::string> list;
    for (const std::string& line : FileIo::SplitLines(text)) {
        const std::string entry = CStringTool::Trimmed(line);
        if (!entry.empty())
            list.push_back(SafeFreeText(entry));
    }
    return list;
}

std::string CSpezifizierungen::TextFromList(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& entry : list)
        text += entry + "\r\n";
    return text;
}
