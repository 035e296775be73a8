#include "trelmo/records/StoreReader.h"

#include "common/Numbers.h"
#include "common/platform/Cp1252.h"
#include "common/platform/DataFileEncoding.h"
#include "common/platform/ErrorText.h"
#include "common/platform/TextLines.h"
#include "common/platform/WorkerThreads.h"
#include "trelmo/records/GradingMarks.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A record of fewer lines than fields 0 to 30 is incomplete.
constexpr long long kMinRecordLines = 31;
// The shortest line a record can have: "\r\nNN~".
constexpr std::size_t kMinLineBytes = 5;
// Below this a thread costs more than it saves.
constexpr std::size_t kMinPiece = std::size_t(4) << 20;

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

// How the lines of the record being read stand. A whole record numbers its 33 lines 00 to 32
// in order. Each line goes to the field its digits name, whatever the lines around it: a
// missing, repeated or stray line then moves no other field. A repeated number keeps its first
// line. (Every record begins with its line 00, so a record always has numbers to go by.)
struct RecordCheck
{
    long long unread = 0;     // lines inside it whose first "~" is not at position 2
    long long unnumbered = 0; // lines whose digits name no field
    int placed = 0;           // lines read into their fields
    bool inOrder = true;      // the lines placed so far came in field order
    std::uint64_t seen = 0;
    std::uint64_t repeated = 0;

    // The field a record line's digits name, -1 when they name none.
    static int Field(std::string_view line)
    {
        if (line[0] < '0' || line[0] > '9' || line[1] < '0' || line[1] > '9')
            return -1;
        const int field = (line[0] - '0') * 10 + (line[1] - '0');
        return field < CVersuch::FieldCount ? field : -1;
    }

    // Whether the line goes to its field.
    bool Line(int field)
    {
        if (field < 0) {
            ++unnumbered;
            return false;
        }
        const std::uint64_t bit = std::uint64_t(1) << field;
        if (seen & bit) {
            repeated |= bit;
            return false;
        }
        seen |= bit;
        inOrder &= field == placed;
        ++placed;
        return true;
    }

    // Every field read from its own line, and nothing else in the record.
    bool Whole(long long lines) const
    {
        return lines == CVersuch::FieldCount && placed == CVersuch::FieldCount && unread == 0;
    }

    static std::vector<int> Fields(std::uint64_t bits)
    {
        std::vector<int> fields;
        for (int i = 0; i < CVersuch::FieldCount; ++i) {
            if (bits & (std::uint64_t(1) << i))
                fields.push_back(i);
        }
        return fields;
    }

    std::vector<int> Missing() const { return Fields(~seen & ((std::uint64_t(1) << CVersuch::FieldCount) - 1)); }
    std::vector<int> Repeated() const { return Fields(repeated); }
};

// The lines of a range of an open file as TextLines gives them, read piece by piece into a
// buffer of its own (pread: several readers share the file). A buffer that stays in the
// processor's cache is faster to read than the file's pages mapped into the program.
class FileLines
{
public:
    FileLines(int fd, std::size_t from, std::size_t to)
        : m_fd(fd), m_base(from), m_next(from), m_to(to), m_capacity(kBuffer), m_buffer(new char[kBuffer])
    {
    }

    bool Next(std::string_view& line)
    {
        for (;;) {
            char* data = m_buffer.get();
            if (m_begin < m_end) {
                const void* found = std::memchr(data + m_begin, '\n', m_end - m_begin);
                if (found) {
                    const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(found) - data);
                    std::size_t stop = end;
                    if (stop > m_begin && data[stop - 1] == '\r')
                        --stop;
                    line = std::string_view(data + m_begin, stop - m_begin);
                    m_begin = end + 1;
                    return true;
                }
            }
            if (m_eof) {
                if (m_begin >= m_end)
                    return false;
                line = std::string_view(data + m_begin, m_end - m_begin);
                m_begin = m_end;
                return true;
            }
            Fill();
        }
    }

    // The file offset where the next line begins.
    std::size_t Position() const { return m_base + m_begin; }
    // errno of a failed read, 0 when the range was read to its end.
    int Error() const { return m_error; }

private:
    static constexpr std::size_t kBuffer = std::size_t(1) << 20;

    void Fill()
    {
        if (m_begin > 0) {
            std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
            m_base += m_begin;
            m_end -= m_begin;
            m_begin = 0;
        }
        if (m_end == m_capacity) { // one line longer than the buffer
            std::unique_ptr<char[]> bigger(new char[m_capacity * 2]);
            std::memcpy(bigger.get(), m_buffer.get(), m_end);
            m_buffer = std::move(bigger);
            m_capacity *= 2;
        }
        const std::size_t want = std::min(m_capacity - m_end, m_to - m_next);
        for (;;) {
            const ssize_t n = want == 0 ? 0 : ::pread(m_fd, m_buffer.get() + m_end, want, static_cast<off_t>(m_next));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                m_error = errno;
                m_eof = true;
                m_begin = m_end; // what was read is not to be trusted
            } else if (n == 0) {
                m_eof = true; // the range's end, or a file that became shorter
            } else {
                m_end += static_cast<std::size_t>(n);
                m_next += static_cast<std::size_t>(n);
            }
            return;
        }
    }

    int m_fd;
    std::size_t m_base; // file offset of the buffer's first byte
    std::size_t m_next; // file offset of the next read
    std::size_t m_to;
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    int m_error = 0;
};

// Bytes in memory.
class MemorySource
{
public:
    explicit MemorySource(std::string_view bytes) : m_bytes(bytes) { }
    std::size_t Size() const { return m_bytes.size(); }
    TextLines Lines(std::size_t from, std::size_t to) const { return TextLines(m_bytes.substr(from, to - from)); }
    // Offset of the first record line at or after from; the size when there is none.
    std::size_t NextRecord(std::size_t from) const
    {
        const void* found = ::memmem(m_bytes.data() + from, m_bytes.size() - from, "\n00~", 4);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_bytes.data()) + 1 : m_bytes.size();
    }

private:
    std::string_view m_bytes;
};

// An open file of a known size.
class FileSource
{
public:
    FileSource(int fd, std::size_t size) : m_fd(fd), m_size(size) { }
    std::size_t Size() const { return m_size; }
    FileLines Lines(std::size_t from, std::size_t to) const { return FileLines(m_fd, from, to); }
    std::size_t NextRecord(std::size_t from) const
    {
        char window[1 << 16];
        while (from + 4 <= m_size) {
            const ssize_t n = ::pread(m_fd, window, std::min(sizeof window, m_size - from), static_cast<off_t>(from));
            if (n < 4)
                return m_size; // unreadable here: the piece reading reports it
            const void* found = ::memmem(window, static_cast<std::size_t>(n), "\n00~", 4);
            if (found)
                return from + static_cast<std::size_t>(static_cast<const char*>(found) - window) + 1;
            from += static_cast<std::size_t>(n) - 3;
        }
        return m_size;
    }

private:
    int m_fd;
    std::size_t m_size;
};

int LinesError(const TextLines&)
{
    return 0;
}

int LinesError(const FileLines& lines)
{
    return lines.Error();
}

// The lines before "DATA_START".
struct Header
{
    bool started = false;
    bool counted = false;
    bool otherVersion = false;
    int expected = 0;
    std::size_t bodyBegin = 0;
};

template <typename Lines>
Header ReadHeader(Lines&& lines)
{
    Header header;
    std::string_view line;
    while (lines.Next(line)) {
        if (StartsWith(line, "DATA_START")) {
            header.started = true;
            header.bodyBegin = lines.Position();
            break;
        }
        if (line.find("[VERSION=") != std::string_view::npos && line.find("[VERSION=3001]") == std::string_view::npos)
            header.otherVersion = true;
        if (StartsWith(line, "[ANZ=")) {
            header.counted = true;
            header.expected = qnum::ToInt(line.substr(5));
        }
    }
    return header;
}

// Memory for the texts of many records, taken from the system in one piece (in huge pages
// where it offers them): a store's records then cost few page faults and no allocation each.
// Records share it; it is given back when the last of them goes.
class TextBlock
{
public:
    explicit TextBlock(std::size_t capacity)
    {
        constexpr std::size_t kHuge = std::size_t(2) << 20;
        const std::size_t size = capacity + kHuge;
        void* map = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (map == MAP_FAILED)
            return;
        // Aligned to a huge page, the start given back.
        char* base = static_cast<char*>(map);
        char* aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(base) + kHuge - 1) & ~(kHuge - 1));
        if (aligned > base)
            ::munmap(base, static_cast<std::size_t>(aligned - base));
        m_data = aligned;
        m_size = size - static_cast<std::size_t>(aligned - base);
        ::madvise(m_data, m_size, MADV_HUGEPAGE);
    }
    ~TextBlock()
    {
        if (m_data)
            ::munmap(m_data, m_size);
    }
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    // Room for size bytes, or nullptr when the block is full.
    char* Take(std::size_t size)
    {
        if (!m_data || m_size - m_used < size)
            return nullptr;
        char* at = m_data + m_used;
        m_used += size;
        return at;
    }

    // Gives back what was not used.
    void Trim()
    {
        constexpr std::size_t kPage = 4096;
        const std::size_t keep = std::max(kPage, (m_used + kPage - 1) & ~(kPage - 1));
        if (m_data && keep < m_size) {
            ::munmap(m_data + keep, m_size - keep);
            m_size = keep;
        }
    }

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_used = 0;
};

// The fields of the record being read, in one text as the record keeps them.
class RecordText
{
public:
    RecordText(std::size_t sourceBytes, bool listTexts, bool utf8)
        : m_sourceBytes(sourceBytes), m_listTexts(listTexts), m_utf8(utf8)
    {
    }

    void Start()
    {
        m_text.clear();
        m_fields = 0;
    }

    // field: the field the line's digits name, each at most once.
    void Add(std::string_view stored, int field)
    {
        const std::size_t ascii = Cp1252::AsciiRun(stored.data(), stored.size());
        if (ascii == stored.size()) {
            m_text.append(stored);
        } else {
            // Only the lines' ends from their first non-ASCII byte on are looked at, and only
            // until UTF-8 is ruled out, which in a store written in cp1252 is nearly always
            // at its first such letter.
            if (m_encoding.CouldBeUtf8())
                m_encoding.Look(stored.substr(ascii));
            if (m_utf8)
                m_text.append(stored);
            else
                Cp1252::AppendUtf8(m_text, stored);
        }
        m_tooLarge |= m_text.size() > UINT32_MAX;
        m_named[static_cast<std::size_t>(m_fields)] = field;
        m_ends[static_cast<std::size_t>(m_fields++)] = static_cast<std::uint32_t>(m_text.size());
    }

    // Each line goes to the field its digits name, a field without a line stays empty; lines
    // that came in field order need no moving. A record not read whole keeps its texts as read.
    void Finish(std::vector<CVersuch>& records, bool inOrder, bool whole)
    {
        if (!inOrder)
            PlaceByDigits();
        for (int i = m_fields; i < CVersuch::FieldCount; ++i)
            m_ends[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(m_text.size());
        records.emplace_back();
        CVersuch& record = records.back();
        // Completed on this buffer first, so that the block receives only the final text and
        // a record whose texts change costs no second copy of it.
        record.AssignFields(std::shared_ptr<char>(std::shared_ptr<char>(), m_text.data()), m_ends,
                            whole ? CVersuch::Reading::Whole : CVersuch::Reading::AsRead);
        // What the grading decided is rebuilt at the start that finds its line lost, as every
        // later start would find it.
        const bool marksLost = !whole && record.GetField(Fld::MaterialTexts).empty();
        record.UpgradeLoadedRecord();
        if (m_listTexts)
            record.UpdateListTexts();
        if (marksLost)
            GradingMarks::Rebuild(record);
        record.MoveText(Place(record.TextSize()));
    }

    // Gives back the unused end of the block.
    void Trim()
    {
        if (m_block)
            m_block->Trim();
    }

    bool TooLarge() const { return m_tooLarge; }
    const DataFileEncoding& Encoding() const { return m_encoding; }

private:
    void PlaceByDigits()
    {
        std::array<int, CVersuch::FieldCount> lineOf;
        lineOf.fill(-1);
        for (int j = 0; j < m_fields; ++j)
            lineOf[static_cast<std::size_t>(m_named[static_cast<std::size_t>(j)])] = j;
        const std::array<std::uint32_t, CVersuch::FieldCount> lineEnds = m_ends;
        std::string placed;
        placed.reserve(m_text.size());
        for (std::size_t f = 0; f < lineOf.size(); ++f) {
            if (const int j = lineOf[f]; j >= 0) {
                const std::uint32_t begin = j == 0 ? 0 : lineEnds[static_cast<std::size_t>(j - 1)];
                placed.append(m_text, begin, lineEnds[static_cast<std::size_t>(j)] - begin);
            }
            m_ends[f] = static_cast<std::uint32_t>(placed.size());
        }
        m_text.swap(placed);
        m_fields = CVersuch::FieldCount;
    }

    // Room for size bytes in the block, which a new one replaces when full.
    std::shared_ptr<char> Place(std::size_t size)
    {
        char* at = m_block ? m_block->Take(size) : nullptr;
        if (!at) {
            if (m_block)
                m_block->Trim();
            // UTF-8 takes at most three bytes for one of cp1252; the line heads are not kept.
            m_block = std::make_shared<TextBlock>(std::max(m_sourceBytes * 3, size) + 1);
            at = m_block->Take(size);
        }
        if (!at) // no mapping to be had: a buffer of its own
            return std::shared_ptr<char>(new char[size + 1], std::default_delete<char[]>());
        return std::shared_ptr<char>(m_block, at);
    }

    std::size_t m_sourceBytes;
    bool m_listTexts;
    bool m_utf8;                 // the lines are UTF-8, not cp1252
    DataFileEncoding m_encoding; // of the lines read into records
    std::shared_ptr<TextBlock> m_block;
    std::string m_text;
    std::array<std::uint32_t, CVersuch::FieldCount> m_ends{};
    std::array<int, CVersuch::FieldCount> m_named{};
    int m_fields = 0;
    bool m_tooLarge = false;
};

// One piece of the body, beginning at the start of a line; every piece but the first begins
// with a record's first line.
struct Piece
{
    std::size_t from = 0;
    std::size_t to = 0;
    std::vector<CVersuch> records;
    long long starts = 0;   // record first lines
    long long shortAt = -1; // the number (in this piece) of a too-short record followed by another
    long long shortLines = 0;
    long long lastLines = 0; // lines of the last record, which the next piece may find too short
    bool stopped = false;    // holds the "DATA_STOP" line
    bool content = false;    // holds a line that is not empty
    bool tooLarge = false;
    DataFileEncoding encoding; // of the lines read into records
    int error = 0;             // errno of a failed read
    // Records not read whole, numbered in this piece, and lines before its first record.
    std::vector<StoreDamage::Record> damaged;
    long long strayLines = 0;
    long long nonEmpty = 0;  // lines that are not empty, up to "DATA_STOP"
    long long afterStop = 0; // lines that are not empty after "DATA_STOP"
};

struct ReadOptions
{
    bool buildRecords = false;
    bool listTexts = false;
    bool utf8 = false; // the lines are UTF-8 (see DataFileEncoding)
    std::size_t reserve = 0;
};

template <typename Source>
void ReadPiece(const Source& source, Piece& piece, bool last, const ReadOptions& options)
{
    auto lines = source.Lines(piece.from, piece.to);
    RecordText record(piece.to - piece.from, options.listTexts, options.utf8);
    if (options.buildRecords)
        piece.records.reserve(options.reserve);
    bool open = false;
    long long count = 0;
    RecordCheck check;
    // Ends the open record, kept or not; one not read whole is noted for the user.
    const auto close = [&](bool keep) {
        const bool whole = check.Whole(count);
        const bool kept = keep && options.buildRecords;
        if (kept)
            record.Finish(piece.records, check.inOrder, whole);
        if (whole)
            return;
        StoreDamage::Record damaged;
        damaged.number = piece.starts;
        damaged.lines = count;
        damaged.unread = check.unread;
        damaged.repeated = check.Repeated();
        damaged.unnumbered = check.unnumbered;
        damaged.missing = check.Missing();
        if (kept)
            damaged.testNumber = std::string(piece.records.back().KnownTestNumber());
        piece.damaged.push_back(std::move(damaged));
    };
    std::string_view line;
    while (lines.Next(line)) {
        if (StartsWith(line, "DATA_STOP")) {
            piece.stopped = true;
            if (open)
                close(true); // the last record counts whatever its length
            open = false;
            // What follows the end is no record either, and a save would not write it back.
            while (lines.Next(line))
                piece.afterStop += line.empty() ? 0 : 1;
            break;
        }
        piece.nonEmpty += line.empty() ? 0 : 1;
        piece.content |= !line.empty();
        if (!IsFieldLine(line)) {
            // Empty lines hold nothing; any other is data that the store's next save drops.
            if (!line.empty())
                ++(open ? check.unread : piece.strayLines);
            continue;
        }
        if (StartsRecord(line)) {
            if (open && count < kMinRecordLines && piece.shortAt < 0) {
                piece.shortAt = piece.starts;
                piece.shortLines = count;
            }
            if (open)
                close(count >= kMinRecordLines);
            ++piece.starts;
            open = true;
            count = 0;
            check = RecordCheck();
            record.Start();
        }
        if (!open) {
            ++piece.strayLines; // before the first record
            continue;
        }
        // The digits place the line (see RecordCheck).
        const int field = RecordCheck::Field(line);
        if (check.Line(field) && options.buildRecords)
            record.Add(line.substr(3), field);
        ++count;
    }
    piece.error = LinesError(lines);
    piece.encoding = record.Encoding();
    // An unfinished last record (no DATA_STOP after it) is dropped; one at the end of an
    // inner piece goes on in the next, which starts with the next record.
    if (open && !last)
        close(true);
    piece.lastLines = open ? count : 0;
    piece.tooLarge = record.TooLarge();
    record.Trim();
}

// Piece borders: about equal parts of the body, each moved to the next record's first line.
template <typename Source>
std::vector<std::size_t> Borders(const Source& source, std::size_t bodyBegin, unsigned parts)
{
    std::vector<std::size_t> borders{bodyBegin};
    const std::size_t size = source.Size();
    const std::size_t length = size - bodyBegin;
    for (unsigned k = 1; k < parts; ++k) {
        const std::size_t from = std::max(bodyBegin + length / parts * k, borders.back() + 1) - 1;
        if (from >= size)
            break;
        const std::size_t border = source.NextRecord(from);
        if (border >= size)
            break;
        borders.push_back(border);
    }
    borders.push_back(size);
    return borders;
}

unsigned Parts(std::size_t bodyLength)
{
    return static_cast<unsigned>(ThreadsFor(bodyLength, kMinPiece));
}

template <typename Source>
std::vector<Piece> ReadPieces(const Source& source, const std::vector<std::size_t>& borders, ReadOptions options)
{
    std::vector<Piece> pieces(borders.size() - 1);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        pieces[k].from = borders[k];
        pieces[k].to = borders[k + 1];
    }
    // The pieces hold about equal shares of the records; a little more saves a reallocation.
    options.reserve = options.reserve / std::max<std::size_t>(1, pieces.size()) * 9 / 8 + 16;
    RunParts(pieces.size(), [&](std::size_t k) { ReadPiece(source, pieces[k], k + 1 == pieces.size(), options); });
    return pieces;
}

std::string Number(long long n)
{
    return std::to_string(n);
}

// The encoding of the records of the pieces up to the end of the store.
DataFileEncoding RecordsEncoding(const std::vector<Piece>& pieces)
{
    DataFileEncoding encoding;
    for (const Piece& piece : pieces) {
        encoding.Join(piece.encoding);
        if (piece.stopped)
            break;
    }
    return encoding;
}

template <typename Source>
CStoreReader::Result ReadStore(const Source& source, std::vector<CVersuch>* records, unsigned parts,
                               CStoreReader::ListTexts listTexts)
{
    CStoreReader::Result result;
    auto headerLines = source.Lines(0, source.Size());
    const Header header = ReadHeader(headerLines);
    if (LinesError(headerLines) != 0) {
        result.readError = LinesError(headerLines);
        result.error = ErrnoText(result.readError);
        return result;
    }
    result.otherVersion = header.otherVersion;
    if (!header.started) {
        result.error = "no DATA_START line";
        result.problem = StoreProblem::Of(StoreProblem::Kind::NoDataStart);
        return result;
    }

    ReadOptions options;
    options.buildRecords = records != nullptr && !header.otherVersion;
    options.listTexts = listTexts == CStoreReader::ListTexts::Rebuilt;
    // The count is trusted only as far as the size of the file allows.
    const std::size_t body = source.Size() - header.bodyBegin;
    options.reserve = std::min<std::size_t>(static_cast<std::size_t>(std::max(header.expected, 0)),
                                            body / (kMinLineBytes * kMinRecordLines) + 1);
    const std::vector<std::size_t> borders = Borders(source, header.bodyBegin, parts > 0 ? parts : Parts(body));
    std::vector<Piece> pieces = ReadPieces(source, borders, options);
    if (options.buildRecords && RecordsEncoding(pieces).Utf8()) {
        // Rare, and read again as UTF-8: a store saved so by another program.
        result.reencoded = true;
        options.utf8 = true;
        pieces = ReadPieces(source, borders, options);
    }

    // Joined in order, as a reading line by line meets them.
    long long total = 0;
    long long lastLines = 0;
    bool open = false;
    bool stopped = false;
    bool content = false;
    std::size_t used = 0;
    StoreDamage damage;
    for (const Piece& piece : pieces) {
        ++used;
        if (piece.error != 0) {
            result.readError = piece.error;
            result.error = ErrnoText(piece.error);
            return result;
        }
        if (piece.starts > 0 && open && lastLines < kMinRecordLines) {
            result.error = "record " + Number(total) + " has only " + Number(lastLines) + " lines";
            result.problem = StoreProblem::Of(StoreProblem::Kind::ShortRecord, total, lastLines);
            return result;
        }
        if (piece.shortAt >= 0) {
            result.error =
                "record " + Number(total + piece.shortAt) + " has only " + Number(piece.shortLines) + " lines";
            result.problem = StoreProblem::Of(StoreProblem::Kind::ShortRecord, total + piece.shortAt, piece.shortLines);
            return result;
        }
        if (piece.tooLarge) {
            result.error = "a record after record " + Number(total) + " is too large";
            result.problem = StoreProblem::Of(StoreProblem::Kind::RecordTooLarge, total);
            return result;
        }
        for (StoreDamage::Record damaged : piece.damaged) {
            damaged.number += total;
            damage.records.push_back(std::move(damaged));
        }
        damage.strayLines += piece.strayLines;
        total += piece.starts;
        content |= piece.content;
        if (piece.starts > 0) {
            open = true;
            lastLines = piece.lastLines;
        }
        if (piece.stopped) {
            stopped = true;
            damage.strayLines += piece.afterStop;
            for (std::size_t k = used; k < pieces.size(); ++k)
                damage.strayLines += pieces[k].nonEmpty + (pieces[k].stopped ? 1 + pieces[k].afterStop : 0);
            break;
        }
    }
    if (!stopped) {
        result.error = "no DATA_STOP line (the file is cut short)";
        result.problem = StoreProblem::Of(StoreProblem::Kind::NoDataStop);
        return result;
    }
    if (header.counted && total != header.expected) {
        result.error = "[ANZ=" + Number(header.expected) + "] but " + Number(total) + " records";
        result.problem = StoreProblem::Of(StoreProblem::Kind::CountMismatch, header.expected, total);
        return result;
    }
    // Lines that yield no record are not an empty store: saving one over them would lose them.
    if (total == 0 && (!header.counted || content)) {
        result.error = "no record, though the file is not an empty store";
        result.problem = StoreProblem::Of(StoreProblem::Kind::NoRecords);
        return result;
    }
    result.valid = true;
    result.damage = std::move(damage);
    if (options.buildRecords) {
        std::size_t count = 0;
        for (std::size_t k = 0; k < used; ++k)
            count += pieces[k].records.size();
        records->reserve(records->size() + count);
        for (std::size_t k = 0; k < used; ++k) {
            std::vector<CVersuch>& read = pieces[k].records;
            records->insert(records->end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
            std::vector<CVersuch>().swap(read);
        }
    }
    return result;
}

} // namespace

CStoreReader::Result CStoreReader::Read(std::string_view bytes, std::vector<CVersuch>* records, unsigned parts,
                                        ListTexts listTexts)
{
    return ReadStore(MemorySource(bytes), records, parts, listTexts);
}

CStoreReader::Result CStoreReader::ReadFile(int fd, std::size_t size, std::vector<CVersuch>* records, unsigned parts,
                                            ListTexts listTexts)
{
    return ReadStore(FileSource(fd, size), records, parts, listTexts);
}

bool CStoreReader::DeclaresOtherVersion(int fd, std::size_t size)
{
    return ReadHeader(FileSource(fd, size).Lines(0, size)).otherVersion;
}

bool CStoreReader::ParseOnly(std::string_view bytes, std::vector<CVersuch>& records)
{
    const Header header = ReadHeader(TextLines(bytes));
    if (header.otherVersion)
        return false;
    if (!header.started)
        return true;
    ReadOptions options;
    options.buildRecords = true;
    Piece piece;
    piece.from = header.bodyBegin;
    piece.to = bytes.size();
    ReadPiece(MemorySource(bytes), piece, true, options);
    if (piece.encoding.Utf8()) {
        options.utf8 = true;
        piece = Piece{};
        piece.from = header.bodyBegin;
        piece.to = bytes.size();
        ReadPiece(MemorySource(bytes), piece, true, options);
    }
    records.insert(records.end(), std::make_move_iterator(piece.records.begin()),
                   std::make_move_iterator(piece.records.end()));
    return true;
}
