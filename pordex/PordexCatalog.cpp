#include "pordex/PordexCatalog.h"

#include "common/OwnTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/kurve/MaterialCatalog.h"
#include "common/kurve/MaterialRecord.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"

#include <cerrno>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

std::string CanonicalForm(const std::string& line)
{
    MaterialRecord record;
    ParseMaterialRecord(record, line);
    return FormatMaterialRecord(record);
}

} // namespace

bool PordexCatalog::ParseLines(const std::string& bytes, std::vector<std::string>& lines, bool& startFound)
{
    return ParseCatalogLines(bytes, lines, startFound);
}

std::string PordexCatalog::LineId(const std::string& line)
{
    return CStringTool::GetField(CStringTool::GetDelimitedField(line, "{", "}", 1), '|', 0);
}

std::string PordexCatalog::ErrorText(int id, const char* german, const std::string& reason) const
{
    std::string text = TranslatedText(id, german) + "\n" + m_path.string();
    if (!reason.empty())
        text += "\n\n" + reason;
    return text;
}

bool PordexCatalog::Load(const fs::path& dataFolder, std::vector<std::string>& lines, std::string& caption,
                         std::string& error)
{
    m_path = MaterialCatalogPath(dataFolder);
    lines.clear();
    std::string bytes;
    std::string reason;
    if (!FileIo::ReadAll(m_path, bytes, &reason)) {
        caption = "Error 1687";
        error = ErrorText(7011, "Error 1687:\nDie folgende Datei konnte nicht geöffnet werden:", reason);
        return false;
    }
    bool started = false;
    if (!ParseLines(bytes, lines, started)) {
        if (!started) {
            caption = "ERROR 2301";
            error = ErrorText(7012, "ERROR 2301:\nStart-Markte in der folgenden Datei nicht gefunden:", "");
        } else {
            caption = "ERROR 6201";
            error = ErrorText(7013, "ERROR 6201:\nStopp-Markte in der folgenden Datei nicht gefunden:", "");
        }
        lines.clear();
        return false;
    }
    m_stored.clear();
    Remember(lines);
    return true;
}

void PordexCatalog::Remember(const std::vector<std::string>& lines)
{
    m_base = lines;
    std::map<std::string, std::vector<std::string>> stored;
    for (const std::string& line : lines)
        stored[CanonicalForm(line)].push_back(line);
    // Forms no longer in the file keep their bytes too: a definition deleted and restored
    // by another program reads as before.
    for (auto& [form, originals] : stored)
        m_stored[form] = std::move(originals);
}

std::vector<std::string> PordexCatalog::LinesOf(const std::vector<const MaterialRecord*>& rows) const
{
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    std::map<std::string, std::size_t> used;
    for (const MaterialRecord* record : rows) {
        const std::string form = FormatMaterialRecord(*record);
        // An untouched definition keeps the exact bytes it had in the file.
        const auto it = m_stored.find(form);
        if (it == m_stored.end()) {
            lines.push_back(form);
            continue;
        }
        std::size_t& next = used[form];
        lines.push_back(it->second[std::min(next, it->second.size() - 1)]);
        ++next;
    }
    return lines;
}

bool PordexCatalog::IsChanged(const std::vector<const MaterialRecord*>& rows) const
{
    return LinesOf(rows) != m_base;
}

bool PordexCatalog::Save(const std::vector<const MaterialRecord*>& rows, Merge& merge, std::string& caption,
                         std::string& error)
{
    merge = Merge();
    std::vector<std::string> lines = LinesOf(rows);
    if (lines == m_base)
        return true;

    caption = "ERROR 7123";
    std::string bytes;
    std::string reason;
    bool notFound = false;
    std::vector<std::string> disk;
    if (FileIo::ReadAll(m_path, bytes, &reason, &notFound)) {
        bool started = false;
        if (!ParseLines(bytes, disk, started)) {
            // What we cannot read we do not overwrite.
            error = ErrorText(7024, "ERROR 7123:\nDie folgende Datei konnte nicht geöffnet werden:",
                              TranslatedText(kTextPordexCatalogDamaged,
                                             "Die Datei wurde inzwischen verändert und ist unvollständig. "
                                             "Sie wird deshalb nicht überschrieben."));
            return false;
        }
    } else if (!notFound) {
        error = ErrorText(7024, "ERROR 7123:\nDie folgende Datei konnte nicht geöffnet werden:", reason);
        return false;
    }

    if (!notFound && disk != m_base) {
        std::map<std::string, std::string> baseById;
        std::set<std::string> baseLines(m_base.begin(), m_base.end());
        for (const std::string& line : m_base)
            baseById.emplace(LineId(line), line);
        std::set<std::string> ours;
        for (const std::string& line : lines)
            ours.insert(LineId(line));
        std::map<std::string, std::string> diskById;
        for (const std::string& line : disk) {
            const std::string id = LineId(line);
            diskById.emplace(id, line);
            const bool known = id.empty() ? baseLines.count(line) > 0 : baseById.count(id) > 0 || ours.count(id) > 0;
            if (!known)
                merge.added.push_back(line);
        }
        // A definition we left as it was takes what the other program made of it.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string id = LineId(lines[i]);
            if (id.empty())
                continue;
            const auto base = baseById.find(id);
            const auto there = diskById.find(id);
            if (base != baseById.end() && there != diskById.end() && base->second == lines[i]
                && there->second != lines[i]) {
                lines[i] = there->second;
                merge.replaced.emplace_back(static_cast<int>(i), there->second);
            }
        }
        lines.insert(lines.end(), merge.added.begin(), merge.added.end());
    }

    std::vector<std::string> file = {"VERSION=001", "DATA_START"};
    file.insert(file.end(), lines.begin(), lines.end());
    file.push_back("DATA_STOP");
    if (!FileIo::WriteTextLines(m_path, file, &reason)) {
        const int err = errno;
        merge = Merge();
        error = "ERROR 7123:\n"
            + ErrorText(kTextPordexFileNotWritten,
                        "Die folgende Datei konnte nicht geschrieben werden:", WriteFailureReason(err));
        return false;
    }
    ++m_writes;
    Remember(lines);
    caption.clear();
    return true;
}
