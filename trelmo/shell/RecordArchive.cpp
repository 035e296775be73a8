#include "trelmo/shell/RecordArchive.h"

#include "common/Translate.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileSystem.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/ArchiveFolder.h"
#include "trelmo/records/ArchiveTextIds.h"
#include "trelmo/records/ExchangeDocument.h"
#include "trelmo/records/TimestampId.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/ArchiveOffer.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/RecordList.h"

#include <algorithm>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

std::string Caption()
{
    return TranslatedText(5200, "Archivierung");
}

std::string RecordId(const CVersuch& record)
{
    return record.GetFieldPart(Fld::Id, IdField::Id);
}

bool SameFields(const CVersuch& a, const CVersuch& b)
{
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        if (a.GetField(i) != b.GetField(i))
            return false;
    }
    return true;
}

void ReportUnread(const fs::path& file, const std::string& why)
{
    ShowMessage(
        TranslatedText(kTextExchangeUnread, "Die Datei kann nicht übernommen werden; es wurde nichts eingelesen:")
            + "\n" + file.string() + "\n\n" + why,
        Caption(), MsgOk | MsgIconWarning);
}

// The records of one archived month as they stood in the list, to put them back.
struct RemovedMonth
{
    std::size_t logIndex = 0;
    fs::path file;
    std::vector<std::pair<int, CVersuch>> rows; // ascending rows
};

} // namespace

CRecordArchive::CRecordArchive(CRecordList& list, MainProgramState& state)
    : CRecordArchive(list, state, FileOps::System())
{
}

CRecordArchive::CRecordArchive(CRecordList& list, MainProgramState& state, FileOps& ops)
    : m_list(list), m_state(state), m_ops(ops)
{
}

std::string CRecordArchive::Created() const
{
    return m_created.empty() ? MakeTimestampId() : m_created;
}

std::vector<ArchiveLogEntry> CRecordArchive::Archive(const fs::path& folder, const std::vector<std::string>& months,
                                                     const SaveFunction& save)
{
    std::vector<ArchiveLogEntry> log;
    std::vector<RemovedMonth> removed;
    FileSystem::CreateFolder(folder, true);
    const std::string created = Created();
    for (const std::string& month : months) {
        log.push_back({month, 0});
        const fs::path file = folder / ArchiveFolder::MonthFileName(month);
        std::error_code ec;
        if (fs::exists(file, ec) || ec) {
            log.back().result = ec ? -2 : -1;
            continue;
        }
        RemovedMonth taken;
        taken.logIndex = log.size() - 1;
        taken.file = file;
        RecordRefs refs;
        for (int row = 0; row < m_list.Count(); ++row) {
            const CVersuch* record = m_list.Record(row);
            if (ArchiveOffer::SamplingMonth(*record) == month) {
                refs.push_back(record);
                taken.rows.emplace_back(row, *record);
            }
        }
        const std::string bytes = ExchangeDocument::Format(ExchangeDocument::Kind::Archive, refs, created);
        if (!ExchangeDocument::WriteFile(file, bytes, true, m_ops)) {
            // A write that failed after the file was in place (the folder sync, the check)
            // takes its file away again, so that the records are in one place only.
            std::string written;
            if (FileIo::ReadAll(file, written) && written == bytes)
                m_ops.Remove(file.string());
            log.back().result = -2;
            continue;
        }
        std::vector<int> rows;
        for (const auto& [row, record] : taken.rows) {
            rows.push_back(row);
            (void)record;
        }
        m_list.Remove(rows);
        // The numbers stay taken: the archived tests may come back.
        for (const auto& entry : taken.rows)
            m_state.KnownTestNumbers.insert(entry.second.GetFieldPart(Fld::Basic, Basic::TestNumber));
        log.back().result = 1;
        removed.push_back(std::move(taken));
    }
    if (removed.empty() || !save || save())
        return log;

    // Not saved: the store still holds the records, so the files go and the rows come back.
    for (auto month = removed.rbegin(); month != removed.rend(); ++month) {
        for (auto& [row, record] : month->rows)
            m_list.Insert(row, std::move(record));
        log[month->logIndex].result = -2;
        if (m_ops.Remove(month->file.string()) != 0) {
            ShowMessage(TranslatedText(kTextArchiveBothPlaces,
                                       "Die Archivdatei konnte nicht entfernt werden; ihre Datensätze stehen auch "
                                       "in der Liste. Bitte den Monat vor dem nächsten Archivieren dearchivieren:")
                            + "\n" + month->file.string(),
                        Caption(), MsgOk | MsgIconWarning);
        }
    }
    ShowMessage(TranslatedText(kTextArchiveRolledBack,
                               "Die Datensätze konnten nicht gespeichert werden. Die Archivierung wurde "
                               "rückgängig gemacht; die Datensätze stehen wieder in der Liste."),
                Caption(), MsgOk | MsgIconWarning);
    return log;
}

std::vector<DearchiveLogEntry> CRecordArchive::Dearchive(const fs::path& folder, const std::vector<std::string>& months,
                                                         const SaveFunction& save)
{
    std::vector<DearchiveLogEntry> log;
    std::vector<fs::path> files;
    std::unordered_map<std::string, const CVersuch*> present;
    for (int row = 0; row < m_list.Count(); ++row)
        present.emplace(RecordId(*m_list.Record(row)), m_list.Record(row));

    for (const std::string& month : months) {
        const fs::path file = folder / ArchiveFolder::MonthFileName(month);
        std::vector<ExchangeDocument::Entry> entries;
        std::string why;
        if (!ExchangeDocument::ReadFile(file, ExchangeDocument::Kind::Archive, entries, &why)) {
            ReportUnread(file, why);
            continue;
        }
        DearchiveLogEntry entry{month, 0, 0, false};
        for (ExchangeDocument::Entry& read : entries) {
            read.record.UpdateListTexts();
            if (m_state.KnownRecordIds.count(read.id)) {
                ++entry.skipped;
                // A different record under a known ID would be lost with the file.
                const auto found = present.find(read.id);
                if (found == present.end() || !SameFields(*found->second, read.record))
                    entry.kept = true;
                continue;
            }
            const int row = m_list.Insert(m_list.Count(), std::move(read.record));
            present.emplace(read.id, m_list.Record(row));
            ++entry.read;
        }
        log.push_back(entry);
        files.push_back(file);
    }
    if (log.empty())
        return log;

    if (save && !save()) {
        for (DearchiveLogEntry& entry : log)
            entry.kept = true;
        ShowMessage(TranslatedText(kTextDearchiveNotSaved,
                                   "Die Datensätze konnten nicht gespeichert werden. Die Archivdateien bleiben "
                                   "erhalten; die Datensätze werden mit dem nächsten Speichern gesichert."),
                    Caption(), MsgOk | MsgIconWarning);
        return log;
    }
    std::string notDeleted;
    bool different = false;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].kept) {
            different = true;
            continue;
        }
        if (m_ops.Remove(files[i].string()) != 0) {
            log[i].kept = true;
            notDeleted += "\n" + files[i].string();
        }
    }
    if (different)
        ShowMessage(TranslatedText(kTextExchangeDifferent,
                                   "Datensätze der Archivdatei, deren ID schon in der Liste steht, weichen von den "
                                   "Datensätzen der Liste ab. Die Archivdatei bleibt deshalb erhalten."),
                    Caption(), MsgOk | MsgIconWarning);
    if (!notDeleted.empty())
        ShowMessage(TranslatedText(kTextArchiveNotDeleted, "Die Archivdatei konnte nicht gelöscht werden:")
                        + notDeleted,
                    Caption(), MsgOk | MsgIconWarning);
    return log;
}

bool CRecordArchive::Export(std::vector<int> rows, const fs::path& file, std::string* error)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    RecordRefs refs;
    for (int row : rows) {
        if (const CVersuch* record = m_list.Record(row))
            refs.push_back(record);
    }
    const std::string bytes =
        ExchangeDocument::Format(ExchangeDocument::Kind::Transfer, refs, Created(), file.string());
    return ExchangeDocument::WriteFile(file, bytes, false, m_ops, error);
}

bool CRecordArchive::Import(const fs::path& file, int& added, int& skipped, std::string* error)
{
    added = 0;
    skipped = 0;
    std::vector<ExchangeDocument::Entry> entries;
    if (!ExchangeDocument::ReadFile(file, ExchangeDocument::Kind::Transfer, entries, error))
        return false;
    for (ExchangeDocument::Entry& entry : entries) {
        // Adding registers the ID at once, so a second element of the same ID is skipped.
        if (m_state.KnownRecordIds.count(entry.id)) {
            ++skipped;
            continue;
        }
        entry.record.UpdateListTexts();
        m_list.Insert(m_list.Count(), std::move(entry.record));
        ++added;
    }
    return true;
}
