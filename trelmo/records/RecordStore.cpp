#include "trelmo/records/RecordStore.h"

#include "common/Numbers.h"
#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/platform/AtomicFile.h"
#include "common/platform/Cp1252.h"
#include "common/platform/ErrorText.h"
#include "common/platform/FileOps.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/Utf8Text.h"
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
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kTextNewerVersion = 5060;

constexpr const char* kStoreName = "data.db";
constexpr const char* kTempName = "data_tmp.db";
constexpr int kAttempts = 3;
// A record of fewer lines than fields 0 to 30 is incomplete.
constexpr int kMinRecordLines = 31;
// The shortest line a record can have: "\r\nNN~".
constexpr size_t kMinLineBytes = 5;
// Files are read and written in pieces of this size: a store of any size needs little
// memory beyond its records, and no large buffer has to be paged in first.
constexpr size_t kChunk = size_t(1) << 20;

std::string Quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

// --- Lines as the text-mode reader sees them: LF ends a line, a CR before it is dropped,
// a last line without an end counts.

class MemoryLines
{
public:
    explicit MemoryLines(std::string_view bytes) : m_bytes(bytes) {}

    bool Next(std::string_view& line)
    {
        const size_t size = m_bytes.size();
        if (m_pos >= size)
            return false;
        const char* base = m_bytes.data();
        const void* found = std::memchr(base + m_pos, '\n', size - m_pos);
        const size_t end = found ? static_cast<size_t>(static_cast<const char*>(found) - base) : size;
        size_t stop = end;
        if (found && stop > m_pos && base[stop - 1] == '\r')
            --stop;
        line = std::string_view(base + m_pos, stop - m_pos);
        m_pos = found ? end + 1 : end;
        return true;
    }

private:
    std::string_view m_bytes;
    size_t m_pos = 0;
};

// The same over an open file, read piece by piece. A line is valid until the next call.
class FileLines
{
public:
    explicit FileLines(int fd) : m_fd(fd), m_capacity(kChunk), m_buffer(new char[kChunk]) {}

    bool Next(std::string_view& line)
    {
        for (;;) {
            if (m_begin < m_end) {
                char* base = m_buffer.get();
                const void* found = std::memchr(base + m_begin, '\n', m_end - m_begin);
                if (found) {
                    const size_t end = static_cast<size_t>(static_cast<const char*>(found) - base);
                    size_t stop = end;
                    if (stop > m_begin && base[stop - 1] == '\r')
                        --stop;
                    line = std::string_view(base + m_begin, stop - m_begin);
                    m_begin = end + 1;
                    return true;
                }
            }
            if (m_eof) {
                if (m_begin >= m_end)
                    return false;
                line = std::string_view(m_buffer.get() + m_begin, m_end - m_begin);
                m_begin = m_end;
                return true;
            }
            Fill();
        }
    }

    // errno of a failed read, 0 when the file was read to its end.
    int Error() const { return m_error; }

private:
    void Fill()
    {
        if (m_begin > 0) {
            std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
            m_end -= m_begin;
            m_begin = 0;
        }
        if (m_end == m_capacity) { // one line longer than the buffer
            std::unique_ptr<char[]> bigger(new char[m_capacity * 2]);
            std::memcpy(bigger.get(), m_buffer.get(), m_end);
            m_buffer = std::move(bigger);
            m_capacity *= 2;
        }
        for (;;) {
            const ssize_t n = ::read(m_fd, m_buffer.get() + m_end, m_capacity - m_end);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                m_error = errno;
                m_eof = true;
                m_begin = m_end; // what was read is not to be trusted
            } else if (n == 0) {
                m_eof = true;
            } else {
                m_end += static_cast<size_t>(n);
            }
            return;
        }
    }

    int m_fd;
    size_t m_capacity;
    std::unique_ptr<char[]> m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_eof = false;
    int m_error = 0;
};

template <typename Lines, typename Sink>
void Feed(Lines& lines, Sink& sink)
{
    std::string_view line;
    while (lines.Next(line) && sink.Line(line)) {
    }
}

bool StartsWith(std::string_view line, std::string_view prefix)
{
    return line.size() >= prefix.size() && line.compare(0, prefix.size(), prefix) == 0;
}

// A record line: its first "~" stands at position 2.
bool IsFieldLine(std::string_view line)
{
    return line.size() >= 3 && line[2] == '~' && line[0] != '~' && line[1] != '~';
}

bool StartsRecord(std::string_view line)
{
    return line[0] == '0' && line[1] == '0';
}

int ExpectedCount(std::string_view line)
{
    return qnum::ToInt(line.substr(5));
}

// --- Validation, line by line.

class Validation
{
public:
    bool Line(std::string_view line)
    {
        if (!m_started) {
            if (StartsWith(line, "[ANZ=")) {
                m_counted = true;
                m_expected = ExpectedCount(line);
            }
            m_started = StartsWith(line, "DATA_START");
            return true;
        }
        if (StartsWith(line, "DATA_STOP")) {
            m_stopped = true;
            return false;
        }
        if (!IsFieldLine(line))
            return true;
        if (StartsRecord(line)) {
            if (m_records > 0 && m_lines < kMinRecordLines) {
                m_short = true;
                return false;
            }
            ++m_records;
            m_lines = 1;
        } else {
            ++m_lines;
        }
        return true;
    }

    bool Passed(std::string* error) const
    {
        if (!m_started)
            return Fail(error, "no DATA_START line");
        if (m_short)
            return Fail(error, "record " + std::to_string(m_records) + " has only " + std::to_string(m_lines) + " lines");
        if (!m_stopped)
            return Fail(error, "no DATA_STOP line (the file is cut short)");
        if (m_counted && m_records != m_expected)
            return Fail(error, "[ANZ=" + std::to_string(m_expected) + "] but " + std::to_string(m_records) + " records");
        return true;
    }

private:
    bool m_started = false;
    bool m_stopped = false;
    bool m_counted = false;
    bool m_short = false;
    int m_expected = 0;
    long long m_records = 0;
    long long m_lines = 0;
};

// --- Reading records, line by line.

// Length of the run of ASCII bytes at the start.
size_t AsciiRun(const char* data, size_t size)
{
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        if (word & 0x8080808080808080ull)
            break;
    }
    while (i < size && !(static_cast<unsigned char>(data[i]) & 0x80))
        ++i;
    return i;
}

std::string FieldText(std::string_view bytes)
{
    size_t run = AsciiRun(bytes.data(), bytes.size());
    if (run == bytes.size())
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 4 + 4);
    size_t at = 0;
    for (;;) {
        text.append(bytes.data() + at, run);
        at += run;
        if (at >= bytes.size())
            return text;
        Utf8Text::Append(text, Cp1252::ToUnicode(static_cast<unsigned char>(bytes[at])));
        ++at;
        run = AsciiRun(bytes.data() + at, bytes.size() - at);
    }
}

class Parser
{
public:
    Parser(std::vector<CVersuch>& records, size_t fileSize) : m_records(records), m_fileSize(fileSize) {}

    bool Line(std::string_view line)
    {
        if (!m_started) {
            if (StartsWith(line, "DATA_START")) {
                m_started = true;
                // One allocation for the array; the count is trusted only as far as the
                // size of the file allows.
                if (m_expected > 0)
                    m_records.reserve(m_records.size()
                                      + std::min(static_cast<size_t>(m_expected),
                                                 m_fileSize / (kMinLineBytes * kMinRecordLines) + 1));
                return true;
            }
            if (line.find("[VERSION=") != std::string_view::npos
                && line.find("[VERSION=3001]") == std::string_view::npos) {
                m_newer = true;
                return false;
            }
            if (StartsWith(line, "[ANZ="))
                m_expected = ExpectedCount(line);
            return true;
        }
        if (StartsWith(line, "DATA_STOP")) {
            Close(true); // the last record counts whatever its length
            return false;
        }
        if (!IsFieldLine(line))
            return true;
        if (StartsRecord(line)) {
            Close(false);
            m_records.emplace_back();
            m_open = true;
            m_lines = 0;
        }
        if (!m_open)
            return true; // before the first record
        // The digits are not read: a record's lines fill its fields in order.
        if (m_lines < CVersuch::FieldCount)
            m_records.back().SetField(m_lines, FieldText(line.substr(3)));
        ++m_lines;
        return true;
    }

    CRecordStore::ParseResult Finish()
    {
        // Cut short before DATA_STOP: the record being read may be incomplete.
        if (m_open) {
            m_records.pop_back();
            m_open = false;
        }
        return m_newer ? CRecordStore::ParseResult::NewerVersion : CRecordStore::ParseResult::Ok;
    }

private:
    void Close(bool keepShort)
    {
        if (!m_open)
            return;
        if (keepShort || m_lines >= kMinRecordLines)
            m_records.back().UpgradeLoadedRecord();
        else
            m_records.pop_back();
        m_open = false;
    }

    std::vector<CVersuch>& m_records;
    size_t m_fileSize;
    bool m_started = false;
    bool m_newer = false;
    bool m_open = false; // m_records.back() is the record being read
    int m_expected = 0;
    int m_lines = 0;
};

// --- Writing records.

void AppendCp1252(std::string& out, std::string_view text)
{
    size_t at = 0;
    while (at < text.size()) {
        const size_t run = AsciiRun(text.data() + at, text.size() - at);
        out.append(text.data() + at, run);
        at += run;
        if (at >= text.size())
            return;
        char32_t cp = 0;
        const size_t length = Utf8Text::Decode(text, at, cp);
        unsigned char byte = '?';
        if (length == 0 || !Cp1252::FromUnicode(cp, byte))
            byte = '?';
        out += static_cast<char>(byte);
        at += length == 0 ? 1 : length;
    }
}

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
        AppendCp1252(out, stored);
    } else
        AppendCp1252(out, rest);
}

// The store's bytes, handed to flush in pieces of about kChunk; false when flush failed.
template <typename Flush>
bool FormatRecords(const RecordRefs& records, Flush&& flush)
{
    std::string out;
    out.reserve(kChunk + kChunk / 4);
    out += "\r\n[VERSION=3001]\r\n[ANZ=";
    out += std::to_string(records.size());
    out += "]\r\nDATA_START";
    char prefix[5] = {'\r', '\n', '0', '0', '~'};
    for (const CVersuch* record : records) {
        for (int i = 0; i < CVersuch::FieldCount; ++i) {
            prefix[2] = static_cast<char>('0' + i / 10);
            prefix[3] = static_cast<char>('0' + i % 10);
            out.append(prefix, sizeof prefix);
            AppendField(out, record->GetField(i));
        }
        if (out.size() >= kChunk) {
            if (!flush(std::string_view(out)))
                return false;
            out.clear();
        }
    }
    out += "\r\nDATA_STOP\r\n";
    return flush(std::string_view(out));
}

// --- Files.

class OpenFile
{
public:
    explicit OpenFile(const fs::path& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Fd() const { return m_fd; }

private:
    int m_fd;
};

bool ValidateOpenFile(int fd, const fs::path& path, std::string* error)
{
    FileLines lines(fd);
    Validation validation;
    Feed(lines, validation);
    if (lines.Error() != 0)
        return Fail(error, "Cannot read " + Quoted(path) + ": " + ErrnoText(lines.Error()));
    return validation.Passed(error);
}

// Validation and reading in one pass over the file: the records are kept only when the
// whole file passes the validation.
class ValidatingParser
{
public:
    ValidatingParser(Validation& validation, Parser& parser) : m_validation(validation), m_parser(parser) {}

    bool Line(std::string_view line)
    {
        if (m_parsing)
            m_parsing = m_parser.Line(line);
        // The parser stops at DATA_STOP or before a newer version; the validation decides
        // whether the file counts, and its end ends the pass.
        return m_validation.Line(line);
    }

private:
    Validation& m_validation;
    Parser& m_parser;
    bool m_parsing = true;
};

bool ReadStoreFile(const fs::path& path, std::vector<CVersuch>& records, bool& newer, std::string* error)
{
    newer = false;
    OpenFile file(path);
    if (file.Fd() < 0)
        return Fail(error, "Cannot read " + Quoted(path) + ": " + ErrnoText(errno));
    struct stat st {};
    if (::fstat(file.Fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return Fail(error, "Cannot read " + Quoted(path) + ": not a file");

    const size_t before = records.size();
    FileLines lines(file.Fd());
    Validation validation;
    Parser parser(records, static_cast<size_t>(st.st_size));
    ValidatingParser both(validation, parser);
    Feed(lines, both);
    const CRecordStore::ParseResult result = parser.Finish();
    if (lines.Error() != 0) {
        records.resize(before);
        return Fail(error, "Cannot read " + Quoted(path) + ": " + ErrnoText(lines.Error()));
    }
    if (!validation.Passed(error)) {
        records.resize(before);
        return false;
    }
    newer = result == CRecordStore::ParseResult::NewerVersion;
    return true;
}

// Whether two files hold the same bytes, read piece by piece; false when either cannot be read.
bool SameBytes(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    const auto sizeA = fs::file_size(a, ec);
    if (ec)
        return false;
    const auto sizeB = fs::file_size(b, ec);
    if (ec || sizeA != sizeB)
        return false;
    OpenFile fileA(a);
    OpenFile fileB(b);
    if (fileA.Fd() < 0 || fileB.Fd() < 0)
        return false;
    std::unique_ptr<char[]> bufferA(new char[kChunk]);
    std::unique_ptr<char[]> bufferB(new char[kChunk]);
    for (;;) {
        const ssize_t n = ::read(fileA.Fd(), bufferA.get(), kChunk);
        if (n < 0)
            return false;
        size_t got = 0;
        while (got < static_cast<size_t>(n)) {
            const ssize_t m = ::read(fileB.Fd(), bufferB.get() + got, static_cast<size_t>(n) - got);
            if (m <= 0)
                return false;
            got += static_cast<size_t>(m);
        }
        if (n == 0)
            return ::read(fileB.Fd(), bufferB.get(), 1) == 0;
        if (std::memcmp(bufferA.get(), bufferB.get(), got) != 0)
            return false;
    }
}

} // namespace

CRecordStore::CRecordStore() : m_ops(&FileOps::System())
{
}

int CRecordStore::RemoveLeftoverTemporaryFiles(const fs::path& dataFolder)
{
    // The names the atomic write gives its temporary files: ".<target>.tmp-<pid>-<n>".
    const std::string prefixes[] = {std::string(".") + kStoreName + ".tmp-", std::string(".") + kTempName + ".tmp-"};
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const std::string& prefix : prefixes) {
            std::error_code ignored;
            if (name.rfind(prefix, 0) == 0 && it->is_regular_file(ignored) && fs::remove(it->path(), ignored))
                ++removed;
        }
    }
    return removed;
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
    MemoryLines lines(bytes);
    Validation validation;
    Feed(lines, validation);
    return validation.Passed(error);
}

bool CRecordStore::Validate(const fs::path& file, std::string* error)
{
    OpenFile open(file);
    if (open.Fd() < 0)
        return Fail(error, "Cannot read " + Quoted(file) + ": " + ErrnoText(errno));
    return ValidateOpenFile(open.Fd(), file, error);
}

CRecordStore::ParseResult CRecordStore::ParseBytes(std::string_view bytes, std::vector<CVersuch>& records)
{
    MemoryLines lines(bytes);
    Parser parser(records, bytes.size());
    Feed(lines, parser);
    return parser.Finish();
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
    const bool ok = ReadStoreFile(store, records, newer, &whyStore) || ReadStoreFile(temp, records, newer, &whyTemp);
    if (!ok) {
        const std::string text = TranslatedText(kTextCannotLoad, "Die Datenbank kann nicht eingelesen werden:") + "\n\n"
                                 + store.string() + ":\n    " + whyStore + "\n" + temp.string() + ":\n    " + whyTemp
                                 + "\n\n"
                                 + TranslatedText(kTextCannotLoadEnd,
                                                  "Das Programm wird beendet. Keine der Dateien wurde verändert.");
        ShowMessage(text, "qalo", MsgOk | MsgIconError);
        return Fail(error, store.string() + ": " + whyStore + "; " + temp.string() + ": " + whyTemp);
    }
    if (newer) {
        ShowMessage(TranslatedText(kTextNewerVersion, "Die Datenbank wurde mit einer neueren Programmversion erstellt "
                                                      "und kann nicht eingelesen werden!"),
                    "qalo", MsgOk | MsgIconError);
        return Fail(error, "the store was written by a newer program version");
    }
    return true;
}

bool CRecordStore::TemporaryCopyIsNewer(const fs::path& dataFolder)
{
    const fs::path store = dataFolder / kStoreName;
    const fs::path temp = dataFolder / kTempName;
    struct stat storeStat {};
    struct stat tempStat {};
    if (::stat(store.c_str(), &storeStat) != 0 || ::stat(temp.c_str(), &tempStat) != 0)
        return false;
    // A finished save copies the temporary file to the store afterwards, so the store is the
    // younger one; only an interrupted save (or a store put back by hand) leaves it older.
    const bool younger = tempStat.st_mtim.tv_sec > storeStat.st_mtim.tv_sec
                         || (tempStat.st_mtim.tv_sec == storeStat.st_mtim.tv_sec
                             && tempStat.st_mtim.tv_nsec > storeStat.st_mtim.tv_nsec);
    return younger && !SameBytes(store, temp) && Validate(temp);
}

bool CRecordStore::LoadTemporaryCopy(std::vector<CVersuch>& records, const fs::path& dataFolder,
                                     std::string* error) const
{
    bool newer = false;
    std::vector<CVersuch> loaded;
    if (!ReadStoreFile(dataFolder / kTempName, loaded, newer, error))
        return false;
    if (newer)
        return Fail(error, "the store was written by a newer program version");
    records.insert(records.end(), std::make_move_iterator(loaded.begin()), std::make_move_iterator(loaded.end()));
    return true;
}

bool CRecordStore::Write(const RecordRefs& records, const fs::path& file, std::string* error) const
{
    AtomicFile out(file, *m_ops);
    return out.Open(error)
           && FormatRecords(records, [&](std::string_view piece) { return out.Write(piece, error); })
           && out.Commit(error);
}

bool CRecordStore::CopyChecked(const fs::path& from, const fs::path& to, std::string* error) const
{
    OpenFile in(from);
    if (in.Fd() < 0)
        return Fail(error, "Cannot read " + Quoted(from) + ": " + ErrnoText(errno));
    AtomicFile out(to, *m_ops);
    if (!out.Open(error))
        return false;
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    for (;;) {
        const ssize_t n = ::read(in.Fd(), buffer.get(), kChunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(error, "Cannot read " + Quoted(from) + ": " + ErrnoText(errno));
        if (n == 0)
            break;
        if (!out.Write(std::string_view(buffer.get(), static_cast<size_t>(n)), error))
            return false;
    }
    return out.Commit(error) && Validate(to, error);
}

void CRecordStore::Wait() const
{
    if (m_retryWaitMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(m_retryWaitMs));
}

bool CRecordStore::Save(const RecordRefs& records, const fs::path& dataFolder, std::string* error) const
{
    const fs::path temp = dataFolder / kTempName;
    const fs::path store = dataFolder / kStoreName;
    std::string why;
    bool done = false;
    for (int attempt = 0; attempt < kAttempts && !done; ++attempt) {
        done = Write(records, temp, &why) && Validate(temp, &why);
        if (!done)
            Wait();
    }
    if (!done)
        return Fail(error, why); // data.db untouched
    // data.db is only ever renamed into place: a failure here leaves it whole, old or new.
    done = false;
    for (int attempt = 0; attempt < kAttempts && !done; ++attempt) {
        done = CopyChecked(temp, store, &why);
        if (!done)
            Wait();
    }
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
        if (store.Save(records, dataFolder, &why))
            return true;
        const std::string text =
            TranslatedText(kTextCannotSave, "Die Datensätze konnten nicht gespeichert werden:") + "\n" + why;
        if (ShowMessage(text, "qalo", MsgRetryCancel | MsgIconError) != MsgResult::Retry)
            return false;
    }
}
