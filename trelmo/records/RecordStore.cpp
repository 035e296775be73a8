#include "trelmo/records/RecordStore.h"

#include "common/OwnTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/ReadOnlyFile.h"
#include "common/platform/AtomicFile.h"
#include "common/platform/Cp1252.h"
#include "common/platform/ErrorText.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileSystem.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/DamagedStoreCopy.h"
#include "trelmo/records/ReencodedFile.h"
#include "trelmo/records/StoreDamageReport.h"
#include "common/platform/WorkerThreads.h"
#include "trelmo/records/StoreReader.h"
#include "trelmo/records/StoreSaveFailure.h"
#include "trelmo/records/StoreTextIds.h"
#include "trelmo/records/Versuch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kTextNewerVersion = 5060;

constexpr const char* kStoreName = "data.db";
constexpr const char* kTempName = "data_tmp.db";
constexpr int kAttempts = 3;

std::string Quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

// --- Writing records.

// Length of the leading run that is written as it is: ASCII without CR and LF.
size_t PlainRun(const char* data, size_t size)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        // A byte at or above 0x80, or below 0x0E (CR, LF and a few more controls, which
        // the byte loop below then sorts out).
        if ((word | ((word - 0x0E * kOnes) & ~word)) & kHigh)
            break;
    }
    for (; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c >= 0x80 || c == '\r' || c == '\n')
            break;
    }
    return i;
}

void AppendField(std::string& out, std::string_view text)
{
    const size_t plain = PlainRun(text.data(), text.size());
    out.append(text.data(), plain);
    if (plain == text.size())
        return;
    const std::string_view rest = text.substr(plain);
    if (CVersuch::HasLineBreak(rest)) {
        std::string stored(rest);
        CVersuch::EncodeLineBreaks(stored);
        Cp1252::AppendCp1252(out, stored);
    } else
        Cp1252::AppendCp1252(out, rest);
}

// The lines of records [begin, end) appended to out.
void AppendRecords(std::string& out, const RecordRefs& records, std::size_t begin, std::size_t end)
{
    char prefix[5] = {'\r', '\n', '0', '0', '~'};
    for (std::size_t r = begin; r < end; ++r) {
        for (int i = 0; i < CVersuch::FieldCount; ++i) {
            prefix[2] = static_cast<char>('0' + i / 10);
            prefix[3] = static_cast<char>('0' + i % 10);
            out.append(prefix, sizeof prefix);
            AppendField(out, records[r]->GetField(i));
        }
    }
}

// Records formatted by one thread at a time (about half a megabyte), and the threads
// that format: a few keep up with the disk, and the slices of two rounds stay small beside
// the records in memory.
constexpr std::size_t kRecordsPerSlice = 256;
constexpr std::size_t kFormatThreads = 4;

// Slices of the records formatted over the machine's cores, round after round: while the
// threads format a round, the round before is handed on, so that a large store is written
// at the pace of the disk with a few pieces of memory.
class SliceFormatter
{
public:
    explicit SliceFormatter(const RecordRefs& records) : m_records(records)
    {
        m_threads = ThreadsFor(kFormatThreads, 1);
        for (auto& round : m_rounds)
            round.resize(m_threads);
    }
    SliceFormatter(const SliceFormatter&) = delete;
    SliceFormatter& operator=(const SliceFormatter&) = delete;

    // Hands every slice to flush in order; false as soon as flush fails.
    template <typename Flush>
    bool Run(Flush&& flush)
    {
        const std::size_t perRound = m_threads * kRecordsPerSlice;
        std::size_t begin = 0;
        int current = 0;
        Start(current, begin);
        while (begin < m_records.size()) {
            m_workers.Join();
            begin += perRound;
            const int done = current;
            current = 1 - current;
            if (begin < m_records.size())
                Start(current, begin);
            for (const std::string& slice : m_rounds[done]) {
                if (!slice.empty() && !flush(std::string_view(slice)))
                    return false;
            }
        }
        return true;
    }

private:
    void Start(int round, std::size_t begin)
    {
        for (std::size_t k = 0; k < m_threads; ++k) {
            const std::size_t from = std::min(m_records.size(), begin + k * kRecordsPerSlice);
            const std::size_t to = std::min(m_records.size(), from + kRecordsPerSlice);
            std::string& out = m_rounds[round][k];
            out.clear();
            if (from == to)
                continue;
            m_workers.Run([this, &out, from, to] { AppendRecords(out, m_records, from, to); });
        }
    }

    const RecordRefs& m_records;
    std::size_t m_threads = 1;
    std::vector<std::string> m_rounds[2];
    WorkerThreads m_workers;
};

// The store's bytes, handed to flush in pieces; false when flush failed.
template <typename Flush>
bool FormatRecords(const RecordRefs& records, Flush&& flush)
{
    std::string head = "\r\n[VERSION=3001]\r\n[ANZ=";
    head += std::to_string(records.size());
    head += "]\r\nDATA_START";
    if (!flush(std::string_view(head)))
        return false;
    if (records.size() <= kRecordsPerSlice) {
        std::string body;
        AppendRecords(body, records, 0, records.size());
        if (!body.empty() && !flush(std::string_view(body)))
            return false;
    } else if (!SliceFormatter(records).Run(flush)) {
        return false;
    }
    return flush(std::string_view("\r\nDATA_STOP\r\n"));
}

// --- Files.

// The daily backups beside the store, a laboratory's last resort: those that are there, newest
// first; empty when there are none.
std::string BackupsHint(const fs::path& store)
{
    std::string names;
    int count = 0;
    for (const char* suffix : {".01", ".02", ".03", ".04", ".05", ".06", ".07", ".08", ".09", ".10"}) {
        const fs::path backup = store.string() + suffix;
        if (FileSystem::FileExists(backup)) {
            names += (names.empty() ? "\"" : ", \"") + backup.filename().string() + "\"";
            ++count;
        }
    }
    if (names.empty())
        return std::string();
    std::string hint = count == 1 ? TranslatedText(kTextStoreBackup,
                                                   "Im Daten-Ordner liegt die tägliche Sicherung %1: kopieren Sie "
                                                   "sie bei beendetem Programm auf \"data.db\", um mit ihr "
                                                   "weiterzuarbeiten.")
                                  : TranslatedText(kTextStoreBackups,
                                                   "Im Daten-Ordner liegen die täglichen Sicherungen %1, die "
                                                   "neueste zuerst: kopieren Sie bei beendetem Programm eine "
                                                   "davon auf \"data.db\", um mit ihr weiterzuarbeiten.");
    CStringTool::FindReplace(hint, "%1", names, true);
    return hint + "\n\n";
}

// Validates a store file and, when records is given and it is of this version, appends its
// records. False with the reason when the file cannot be read or is not a valid store.
bool ReadStoreFile(const fs::path& path, std::vector<CVersuch>* records, bool& otherVersion, std::string* error,
                   StoreProblem* problem = nullptr,
                   CStoreReader::ListTexts listTexts = CStoreReader::ListTexts::AsStored, StoreDamage* damage = nullptr,
                   bool* reencoded = nullptr)
{
    otherVersion = false;
    ReadOnlyFile file(path);
    if (file.Fd() < 0) {
        const int err = errno;
        if (problem)
            *problem = StoreProblem::Of(StoreProblem::Kind::CannotOpen, err);
        return Fail(error, "Cannot read " + Quoted(path) + ": " + ErrnoText(err));
    }
    struct stat st
    {
    };
    if (::fstat(file.Fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (problem)
            *problem = StoreProblem::Of(StoreProblem::Kind::NotAFile);
        return Fail(error, "Cannot read " + Quoted(path) + ": not a file");
    }
    const CStoreReader::Result result =
        CStoreReader::ReadFile(file.Fd(), static_cast<std::size_t>(st.st_size), records, 0, listTexts);
    otherVersion = result.otherVersion;
    if (result.readError != 0) {
        if (problem)
            *problem = StoreProblem::Of(StoreProblem::Kind::CannotOpen, result.readError);
        return Fail(error, "Cannot read " + Quoted(path) + ": " + result.error);
    }
    if (!result.valid && problem)
        *problem = result.problem;
    if (result.valid && damage)
        *damage = result.damage;
    if (reencoded)
        *reencoded = result.valid && result.reencoded;
    return result.valid || Fail(error, result.error);
}

// A store read as UTF-8 is kept and told before a save writes cp1252 over it; false when it
// could not be kept.
bool TellReencoded(bool reencoded, const fs::path& file)
{
    return !reencoded || CReencodedFile::Tell(file, CReencodedFile::IfNotKept::EndProgram);
}

// Whether the file names a version of the store other than this program's.
bool OfOtherVersion(const fs::path& path)
{
    ReadOnlyFile file(path);
    struct stat st
    {
    };
    return file.Fd() >= 0 && ::fstat(file.Fd(), &st) == 0 && S_ISREG(st.st_mode)
        && CStoreReader::DeclaresOtherVersion(file.Fd(), static_cast<std::size_t>(st.st_size));
}

} // namespace

CRecordStore::CRecordStore() : m_ops(&FileOps::System()) { }

int CRecordStore::RemoveLeftoverTemporaryFiles(const fs::path& dataFolder)
{
    return AtomicFile::RemoveLeftovers(dataFolder);
}

RecordRefs CRecordStore::Refs(const std::vector<CVersuch>& records)
{
    RecordRefs refs;
    refs.reserve(records.size());
    for (const CVersuch& record : records)
        refs.push_back(&record);
    return refs;
}

bool CRecordStore::ValidateBytes(std::string_view bytes, std::string* error)
{
    const CStoreReader::Result result = CStoreReader::Read(bytes, nullptr);
    return result.valid || Fail(error, result.error);
}

bool CRecordStore::Validate(const fs::path& file, std::string* error)
{
    bool otherVersion = false;
    return ReadStoreFile(file, nullptr, otherVersion, error);
}

CRecordStore::ParseResult CRecordStore::ParseBytes(std::string_view bytes, std::vector<CVersuch>& records)
{
    return CStoreReader::ParseOnly(bytes, records) ? ParseResult::Ok : ParseResult::NewerVersion;
}

std::string CRecordStore::Format(const RecordRefs& records)
{
    std::string bytes;
    FormatRecords(records, [&](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}

bool CRecordStore::Load(std::vector<CVersuch>& records, const fs::path& dataFolder, std::string* error) const
{
    const fs::path store = dataFolder / kStoreName;
    const fs::path temp = dataFolder / kTempName;
    std::string whyStore;
    std::string whyTemp;
    bool newer = false;
    StoreProblem storeProblem;
    StoreProblem tempProblem;
    const CStoreReader::ListTexts listTexts =
        m_listTexts ? CStoreReader::ListTexts::Rebuilt : CStoreReader::ListTexts::AsStored;
    const std::size_t before = records.size();
    StoreDamageReport damage;
    damage.store = store;
    damage.temp = temp;
    damage.ops = m_ops;
    bool reencoded = false;
    bool ok =
        ReadStoreFile(store, &records, newer, &whyStore, &storeProblem, listTexts, &damage.storeDamage, &reencoded);
    // A store of another version is never replaced by the temporary copy, even when damaged:
    // the next save would write this version over it.
    if (!ok && !newer) {
        damage.fellBack = true;
        damage.problem = storeProblem;
        ok = ReadStoreFile(temp, &records, newer, &whyTemp, &tempProblem, listTexts, &damage.tempDamage, &reencoded);
    }
    if (!ok && !newer) {
        const std::string text = TranslatedText(kTextCannotLoad, "Die Datenbank kann nicht eingelesen werden:") + "\n\n"
            + store.string() + ":\n    " + storeProblem.Text() + "\n" + temp.string() + ":\n    " + tempProblem.Text()
            + "\n\n" + BackupsHint(store)
            + TranslatedText(kTextCannotLoadEnd, "Das Programm wird beendet. Keine der Dateien wurde verändert.");
        ShowMessage(text, "qalo", MsgOk | MsgIconError);
        return Fail(error, store.string() + ": " + whyStore + "; " + temp.string() + ": " + whyTemp);
    }
    if (newer) {
        ShowMessage(TranslatedText(kTextNewerVersion,
                                   "Die Datenbank wurde mit einer neueren Programmversion erstellt "
                                   "und kann nicht eingelesen werden!"),
                    "qalo", MsgOk | MsgIconError);
        return Fail(error, "the store was written by a newer program version");
    }
    // What was not read whole is kept before a save can write over it, and the user told.
    if (damage.Any() && !damage.Tell(records, before)) {
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(before), records.end());
        return Fail(error, "the damaged store could not be kept");
    }
    if (!TellReencoded(reencoded, damage.fellBack ? temp : store)) {
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(before), records.end());
        return Fail(error, "the store saved as UTF-8 could not be kept");
    }
    return true;
}

bool CRecordStore::TemporaryCopyIsNewer(const fs::path& dataFolder)
{
    const fs::path store = dataFolder / kStoreName;
    const fs::path temp = dataFolder / kTempName;
    struct stat storeStat
    {
    };
    struct stat tempStat
    {
    };
    if (::stat(store.c_str(), &storeStat) != 0 || ::stat(temp.c_str(), &tempStat) != 0)
        return false;
    // A finished save copies the temporary file to the store afterwards, so the store is the
    // younger one; only an interrupted save (or a store put back by hand) leaves it older.
    const bool younger = tempStat.st_mtim.tv_sec > storeStat.st_mtim.tv_sec
        || (tempStat.st_mtim.tv_sec == storeStat.st_mtim.tv_sec
            && tempStat.st_mtim.tv_nsec > storeStat.st_mtim.tv_nsec);
    // A store of another version ends the start whatever the copy holds.
    return younger && !OfOtherVersion(store) && !CDamagedStoreCopy::SameBytes(store, temp) && Validate(temp);
}

bool CRecordStore::LoadTemporaryCopy(std::vector<CVersuch>& records, const fs::path& dataFolder,
                                     std::string* error) const
{
    bool newer = false;
    std::vector<CVersuch> loaded;
    StoreDamageReport damage;
    damage.store = dataFolder / kStoreName;
    damage.temp = dataFolder / kTempName;
    damage.ops = m_ops;
    bool reencoded = false;
    if (!ReadStoreFile(damage.temp, &loaded, newer, error, nullptr,
                       m_listTexts ? CStoreReader::ListTexts::Rebuilt : CStoreReader::ListTexts::AsStored,
                       &damage.tempDamage, &reencoded))
        return false;
    if (newer)
        return Fail(error, "the store was written by a newer program version");
    // A store that cannot be read is kept before the copy's records are saved over it.
    bool storeNewer = false;
    if (!ReadStoreFile(damage.store, nullptr, storeNewer, nullptr, &damage.problem) && !storeNewer)
        damage.fellBack = true;
    if (damage.Any() && !damage.Tell(loaded, 0))
        return Fail(error, "the damaged store could not be kept");
    if (!TellReencoded(reencoded, damage.temp))
        return Fail(error, "the store saved as UTF-8 could not be kept");
    records.insert(records.end(), std::make_move_iterator(loaded.begin()), std::make_move_iterator(loaded.end()));
    return true;
}

bool CRecordStore::Write(const RecordRefs& records, const fs::path& file, std::string* error) const
{
    int err = 0;
    return WriteFile(records, file, error, err);
}

bool CRecordStore::WriteFile(const RecordRefs& records, const fs::path& file, std::string* error, int& err) const
{
    AtomicFile out(file, *m_ops);
    const bool done = out.Open(error)
        && FormatRecords(records, [&](std::string_view piece) { return out.Write(piece, error); }) && out.Commit(error);
    err = done ? 0 : out.Error();
    return done;
}

bool CRecordStore::CopyChecked(const fs::path& from, const fs::path& to, std::string* error, int& err) const
{
    err = 0;
    ReadOnlyFile in(from);
    if (in.Fd() < 0) {
        err = errno;
        return Fail(error, "Cannot read " + Quoted(from) + ": " + ErrnoText(err));
    }
    AtomicFile out(to, *m_ops);
    if (!out.Open(error) || !out.WriteFrom(in.Fd(), from, error) || !out.Commit(error)) {
        err = out.Error();
        return false;
    }
    return Validate(to, error);
}

void CRecordStore::Wait() const
{
    if (m_retryWaitMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(m_retryWaitMs));
}

bool CRecordStore::Save(const RecordRefs& records, const fs::path& dataFolder, std::string* error,
                        StoreSaveFailure* failure) const
{
    const fs::path temp = dataFolder / kTempName;
    const fs::path store = dataFolder / kStoreName;
    std::string why;
    int err = 0;
    bool done = false;
    for (int attempt = 0; attempt < kAttempts && !done; ++attempt) {
        done = WriteFile(records, temp, &why, err) && Validate(temp, &why);
        if (!done)
            Wait();
    }
    if (!done) {
        if (failure)
            *failure = StoreSaveFailure{temp, err};
        return Fail(error, why); // data.db untouched
    }
    // data.db is only ever renamed into place: a failure here leaves it whole, old or new.
    done = false;
    for (int attempt = 0; attempt < kAttempts && !done; ++attempt) {
        done = CopyChecked(temp, store, &why, err);
        if (!done)
            Wait();
    }
    if (!done && failure)
        *failure = StoreSaveFailure{store, err};
    return done || Fail(error, why);
}

bool LoadTestDatabase(std::vector<CVersuch>& records, const fs::path& dataFolder, std::string* error)
{
    return CRecordStore().Load(records, dataFolder, error);
}

bool WriteTestDatabase(const std::vector<CVersuch>& records, const fs::path& file, std::string* error)
{
    return CRecordStore().Write(CRecordStore::Refs(records), file, error);
}

bool ValidateTestDatabase(const fs::path& file, std::string* error)
{
    return CRecordStore::Validate(file, error);
}

bool SaveTestDatabase(const std::vector<CVersuch>& records, const fs::path& dataFolder, std::string* error)
{
    return CRecordStore().Save(CRecordStore::Refs(records), dataFolder, error);
}

bool SaveTestDatabase(const RecordRefs& records, const fs::path& dataFolder, std::string* error)
{
    return CRecordStore().Save(records, dataFolder, error);
}

bool SaveTestDatabaseOrAsk(const RecordRefs& records, const fs::path& dataFolder, const CRecordStore& store)
{
    for (;;) {
        std::string why;
        StoreSaveFailure failure;
        if (store.Save(records, dataFolder, &why, &failure))
            return true;
        const std::string text = TranslatedText(kTextCannotSave, "Die Datensätze konnten nicht gespeichert werden:")
            + "\n" + failure.file.string() + "\n\n" + failure.Text(why);
        if (ShowMessage(text, "qalo", MsgRetryCancel | MsgIconError) != MsgResult::Retry)
            return false;
    }
}
