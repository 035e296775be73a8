#include "trelmo/shell/RecordArchive.h"

#include "common/MendTextIds.h"
#include "common/Translate.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileSystem.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/ArchiveFolder.h"
#include "trelmo/records/ArchiveJournal.h"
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
        TranslatedText(kTextExchangeUnread, "Die Datei kann nicht übernommen werden. Es wurde nichts eingelesen:")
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
    FileSystem::CreateFolder(folder, true);
    const std::string created = Created();
    // Every document is made before anything is written, so that the journal can name them.
    struct Planned
    {
        std::size_t logIndex = 0;
        std::string month;
        fs::path file;
        std::string bytes;
    };
    std::vector<Planned> planned;
    for (const std::string& month : months) {
        log.push_back({month, 0});
        const fs::path file = folder / ArchiveFolder::MonthFileName(month);
        std::error_code ec;
        if (fs::exists(file, ec) || ec) {
            log.back().result = ec ? -2 : -1;
            continue;
        }
        RecordRefs refs;
        for (int row = 0; row < m_list.Count(); ++row) {
            if (ArchiveOffer::SamplingMonth(*m_list.Record(row)) == month)
                refs.push_back(m_list.Record(row));
        }
        planned.push_back(
            {log.size() - 1, month, file, ExchangeDocument::Format(ExchangeDocument::Kind::Archive, refs, created)});
    }
    if (planned.empty())
        return log;
    // Without the journal a crash before the save would leave the records in both places.
    const fs::path& dataFolder = m_list.DataFolder();
    if (!dataFolder.empty()) {
        std::vector<ArchiveJournal::File> files;
        for (const Planned& plan : planned)
            files.push_back(ArchiveJournal::File::Of(plan.file, plan.bytes));
        if (!ArchiveJournal::Write(dataFolder, ArchiveJournal::Kind::Archiving, files, m_ops)) {
            for (const Planned& plan : planned)
                log[plan.logIndex].result = -2;
            return log;
        }
    }

    std::vector<RemovedMonth> removed;
    for (const Planned& plan : planned) {
        if (!ExchangeDocument::WriteFile(plan.file, plan.bytes, true, m_ops)) {
            // A write that failed after the file was in place (the folder sync, the check)
            // takes its file away again, so that the records are in one place only.
            std::string written;
            if (FileIo::ReadAll(plan.file, written) && written == plan.bytes)
                m_ops.Remove(plan.file.string());
            log[plan.logIndex].result = -2;
            continue;
        }
        RemovedMonth taken;
        taken.logIndex = plan.logIndex;
        taken.file = plan.file;
        std::vector<int> rows;
        for (int row = 0; row < m_list.Count(); ++row) {
            if (ArchiveOffer::SamplingMonth(*m_list.Record(row)) == plan.month) {
                rows.push_back(row);
                taken.rows.emplace_back(row, *m_list.Record(row));
            }
        }
        m_list.Remove(rows);
        // The numbers stay taken: the archived tests may come back.
        for (const auto& entry : taken.rows)
            m_state.KnownTestNumbers.insert(entry.second.GetFieldPart(Fld::Basic, Basic::TestNumber));
        log[plan.logIndex].result = 1;
        removed.push_back(std::move(taken));
    }
    if (removed.empty() || !save || save()) {
        if (!dataFolder.empty())
            ArchiveJournal::Remove(dataFolder, m_ops);
        return log;
    }

    // Not saved. With the journal still in place the move stands: the next save, or the next
    // start, takes the records out of the store. Otherwise the files go and the rows come back.
    if (!dataFolder.empty() && !ArchiveJournal::Remove(dataFolder, m_ops))
        return log;
    for (auto month = removed.rbegin(); month != removed.rend(); ++month) {
        for (auto& [row, record] : month->rows)
            m_list.Insert(row, std::move(record));
        log[month->logIndex].result = -2;
        if (m_ops.Remove(month->file.string()) != 0) {
            ShowMessage(
                TranslatedText(kTextArchiveBothPlaces,
                               "Die Archivdatei konnte nicht entfernt werden, ihre Datensätze stehen deshalb auch "
                               "in der Liste. Bitte den Monat vor dem nächsten Archivieren dearchivieren:")
                    + "\n" + month->file.string(),
                Caption(), MsgOk | MsgIconWarning);
        }
    }
    ShowMessage(TranslatedText(kTextArchiveRolledBack,
                               "Die Datensätze konnten nicht gespeichert werden. Die Archivierung wurde "
                               "rückgängig gemacht, die Datensätze stehen wieder in der Liste."),
                Caption(), MsgOk | MsgIconWarning);
    return log;
}

std::vector<DearchiveLogEntry> CRecordArchive::Dearchive(const fs::path& folder, const std::vector<std::string>& months,
                                                         const SaveFunction& save)
{
    std::vector<DearchiveLogEntry> log;
    std::vector<ArchiveJournal::File> files;
    std::unordered_map<std::string, const CVersuch*> present;
    for (int row = 0; row < m_list.Count(); ++row)
        present.emplace(RecordId(*m_list.Record(row)), m_list.Record(row));

    for (const std::string& month : months) {
        const fs::path file = folder / ArchiveFolder::MonthFileName(month);
        std::vector<ExchangeDocument::Entry> entries;
        std::string why;
        std::string bytes;
        if (!ExchangeDocument::ReadFile(file, ExchangeDocument::Kind::Archive, entries, &why, &bytes)) {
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
        files.push_back(ArchiveJournal::File::Of(file, bytes));
    }
    if (log.empty())
        return log;

    // A crash after the save leaves the files beside their records; the journal lets the next
    // start delete them. It stays after a failed save for the same reason.
    const fs::path& dataFolder = m_list.DataFolder();
    const bool journal =
        !dataFolder.empty() && ArchiveJournal::Write(dataFolder, ArchiveJournal::Kind::Dearchiving, files, m_ops);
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
        if (m_ops.Remove(files[i].path.string()) != 0) {
            log[i].kept = true;
            notDeleted += "\n" + files[i].path.string();
        }
    }
    if (journal)
        ArchiveJournal::Remove(dataFolder, m_ops);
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

bool CRecordArchive::FinishInterrupted(const SaveFunction& save)
{
    const fs::path& dataFolder = m_list.DataFolder();
    ArchiveJournal::Kind kind = ArchiveJournal::Kind::Archiving;
    std::vector<ArchiveJournal::File> files;
    bool unreadable = false;
    if (dataFolder.empty() || !ArchiveJournal::Read(dataFolder, kind, files, &unreadable)) {
        // A journal is written whole or not at all: one that cannot be read names nothing.
        if (unreadable)
            ArchiveJournal::Remove(dataFolder, m_ops);
        return true;
    }
    std::string finished;
    std::vector<int> rows;
    for (const ArchiveJournal::File& file : files) {
        std::vector<ExchangeDocument::Entry> entries;
        std::string bytes;
        // Only the very file the interrupted run wrote or read counts; a missing one was not
        // written yet, or was deleted already.
        if (!ExchangeDocument::ReadFile(file.path, ExchangeDocument::Kind::Archive, entries, nullptr, &bytes)
            || !file.Matches(bytes))
            continue;
        std::unordered_map<std::string, int> rowOfId;
        for (int row = 0; row < m_list.Count(); ++row)
            rowOfId.emplace(RecordId(*m_list.Record(row)), row);
        if (kind == ArchiveJournal::Kind::Archiving) {
            // The file holds the records as they were when archived, at least as new as the
            // store's copies: the move is completed.
            bool any = false;
            for (const ExchangeDocument::Entry& entry : entries) {
                const auto found = rowOfId.find(entry.id);
                if (found != rowOfId.end()) {
                    rows.push_back(found->second);
                    any = true;
                }
            }
            if (any)
                finished += "\n" + file.path.string();
            continue;
        }
        // Dearchiving: the file goes only when the store holds every one of its records as is.
        bool all = !entries.empty();
        for (ExchangeDocument::Entry& entry : entries) {
            const auto found = rowOfId.find(entry.id);
            entry.record.UpdateListTexts();
            all = all && found != rowOfId.end() && SameFields(*m_list.Record(found->second), entry.record);
        }
        if (all && m_ops.Remove(file.path.string()) == 0)
            finished += "\n" + file.path.string();
    }
    if (!rows.empty()) {
        std::vector<std::string> numbers;
        for (int row : rows)
            numbers.push_back(m_list.Record(row)->GetFieldPart(Fld::Basic, Basic::TestNumber));
        m_list.Remove(rows);
        m_state.KnownTestNumbers.insert(numbers.begin(), numbers.end());
        // Not saved: the journal stays, and the next start tries again.
        if (save && !save())
            return false;
    }
    ArchiveJournal::Remove(dataFolder, m_ops);
    if (!finished.empty()) {
        const std::string text = kind == ArchiveJournal::Kind::Archiving
            ? TranslatedText(kTextArchivingFinished,
                             "Eine beim letzten Programmlauf unterbrochene Archivierung "
                             "wurde abgeschlossen. Die Datensätze stehen in den Archivdateien:")
            : TranslatedText(kTextDearchivingFinished,
                             "Eine beim letzten Programmlauf unterbrochene Dearchivierung "
                             "wurde abgeschlossen. Diese Archivdateien wurden gelöscht:");
        ShowMessage(text + finished, Caption(), MsgOk | MsgIconInformation);
    }
    return true;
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
