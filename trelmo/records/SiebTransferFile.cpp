#include "trelmo/records/SiebTransferFile.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/platform/Cp1252.h"
#include "common/platform/DataFileEncoding.h"
#include "common/platform/FileIo.h"
#include "common/platform/Utf8Text.h"
#include "trelmo/records/GranoFieldSet.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

std::string FieldLine(int i, std::string_view text)
{
    // Room for any int, so that no value can be cut (the compiler checks it at -O2).
    char number[16];
    std::snprintf(number, sizeof number, "%02d~", i);
    return number + std::string(text);
}

std::string Lines(const CVersuch& record, int fields)
{
    std::string text;
    for (int i = 0; i < fields; ++i) {
        text += FieldLine(i, record.GetField(i));
        text += "\r\n";
    }
    return text;
}

// Each field line must carry its own number: a line that does not (a shifted or damaged
// file) would put texts into the wrong fields of a stored record.
bool TakeFields(const std::vector<std::string>& lines, int count, std::array<std::string, CVersuch::FieldCount>& fields)
{
    if (static_cast<int>(lines.size()) < count)
        return false;
    for (int i = 0; i < count; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (line.compare(0, 3, FieldLine(i, "")) != 0)
            return false;
        fields[static_cast<std::size_t>(i)] = line.substr(3);
    }
    return true;
}

// Both programs end every line with its line break: a last line without one was cut off, and
// its stump would be taken as the field. The hand-over may have been saved again by another
// program in UTF-8, which is read so when reencoded is given to tell it; the hand-back, which
// the sieve analysis writes and the main program takes at once, is read as cp1252.
SiebTransferFile::ReadStatus ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines,
                                       std::string& bytes, bool* reencoded = nullptr)
{
    if (!FileIo::ReadAll(path, bytes))
        return SiebTransferFile::ReadStatus::CannotOpen;
    if (!bytes.empty() && bytes.back() != '\n')
        return SiebTransferFile::ReadStatus::Incomplete;
    lines = reencoded ? DataFileEncoding::DecodeLines(bytes, reencoded) : FileIo::DecodeTextLines(bytes);
    return SiebTransferFile::ReadStatus::Read;
}

// What the sieve analysis writes into a part of the grading line: ";"-separated numbers, the
// pan's "< size" among the sieve labels, and "-" among the passings as shown.
enum class PartKind { Numbers, SieveLabels, PassingTexts };

bool IsNumberEntry(std::string entry, PartKind kind)
{
    if (kind == PartKind::PassingTexts && entry == "-")
        return true;
    if (kind == PartKind::SieveLabels && !entry.empty() && entry[0] == '<')
        entry = CStringTool::Trimmed(entry.substr(1));
    return entry.empty() || qnum::ScanDouble(entry).used == entry.size();
}

bool IsNumberList(const std::string& list, PartKind kind)
{
    const int count = CStringTool::GetFieldCount(list, ';');
    for (int i = 0; i < count; ++i) {
        if (!IsNumberEntry(CStringTool::GetField(list, ';', i), kind))
            return false;
    }
    return true;
}

// The sieve analysis writes the grading's set-up, sieves and number lists itself: a text
// there that is no number comes from a damaged line or from parts moved by a stray "|".
bool IsDamagedGrading(const std::string& text)
{
    const std::pair<int, PartKind> parts[] = {
        {Grading::SetUp, PartKind::Numbers},           {Grading::Passings, PartKind::Numbers},
        {Grading::SieveLabels, PartKind::SieveLabels}, {Grading::Masses, PartKind::Numbers},
        {Grading::Percentages, PartKind::Numbers},     {Grading::PassingTexts, PartKind::PassingTexts},
        {Grading::SampleMass, PartKind::Numbers},      {Grading::PercentSum, PartKind::Numbers},
        {Grading::MassBefore, PartKind::Numbers},      {Grading::Loss, PartKind::Numbers},
        {Grading::MassSum, PartKind::Numbers},
    };
    return std::any_of(std::begin(parts), std::end(parts), [&text](const std::pair<int, PartKind>& part) {
        return !IsNumberList(CStringTool::GetField(text, '|', part.first), part.second);
    });
}

bool IsDamagedField(int field, const std::string& text)
{
    return Utf8Text::HoldsControlCharacter(text) || (field == Fld::GradingResults && IsDamagedGrading(text));
}

} // namespace

std::string SiebTransferFile::FormatHandOver(const CVersuch& record, bool writable)
{
    return Lines(record, CVersuch::FieldCount) + (writable ? "35~W\r\n" : "35~R\r\n");
}

bool SiebTransferFile::WriteHandOver(const std::filesystem::path& path, const CVersuch& record, bool writable,
                                     std::string* error)
{
    return FileIo::WriteAll(path, Utf8ToCp1252(FormatHandOver(record, writable)), error);
}

SiebTransferFile::ReadStatus SiebTransferFile::ReadHandOver(const std::filesystem::path& path, CVersuch& record,
                                                            bool& readOnly, HandOverFindings* findings)
{
    std::vector<std::string> lines;
    std::string bytes;
    bool reencoded = false;
    const ReadStatus read = ReadLines(path, lines, bytes, &reencoded);
    if (read != ReadStatus::Read)
        return read;
    std::array<std::string, CVersuch::FieldCount> fields;
    if (!TakeFields(lines, HandBackFields, fields))
        return ReadStatus::Incomplete;
    // Fields 31 and 32 are kept in memory so that a printout shows them; they are never
    // written back.
    for (int i = HandBackFields; i < CVersuch::FieldCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at < lines.size() && lines[at].compare(0, 3, FieldLine(i, "")) == 0)
            fields[at] = lines[at].substr(3);
    }
    readOnly = lines.size() > 33 && lines[33] == "35~R";
    // Raw: the field-18 rule of the store reader would drop a ";" on every round trip.
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        record.SetFieldRaw(i, fields[static_cast<std::size_t>(i)]);
    if (findings) {
        *findings = HandOverFindings();
        findings->reencoded = reencoded;
        for (int i = 0; i < CVersuch::FieldCount; ++i) {
            if (IsDamagedField(i, fields[static_cast<std::size_t>(i)]))
                findings->damagedFields.push_back(i);
        }
    }
    return ReadStatus::Read;
}

std::string SiebTransferFile::FormatHandBack(const CVersuch& record)
{
    return Lines(record, HandBackFields);
}

bool SiebTransferFile::WriteHandBack(const std::filesystem::path& path, const CVersuch& record, std::string* error)
{
    return FileIo::WriteAll(path, Utf8ToCp1252(FormatHandBack(record)), error);
}

namespace {

SiebTransferFile::ReadStatus ReadHandBackFields(const std::filesystem::path& path,
                                                std::array<std::string, CVersuch::FieldCount>& fields,
                                                std::string& bytes)
{
    using Status = SiebTransferFile::ReadStatus;
    std::vector<std::string> lines;
    const Status read = ReadLines(path, lines, bytes);
    if (read != Status::Read)
        return read;
    constexpr int handOverLines = CVersuch::FieldCount + 1;
    if (static_cast<int>(lines.size()) == handOverLines && lines.back().compare(0, 3, "35~") == 0
        && TakeFields(lines, CVersuch::FieldCount, fields))
        return Status::HandOver;
    // A hand-back has its 31 lines and no more: anything else was not written by the sieve
    // analysis as a whole, and taking its first lines could take a damaged grading.
    if (static_cast<int>(lines.size()) != SiebTransferFile::HandBackFields
        || !TakeFields(lines, SiebTransferFile::HandBackFields, fields))
        return Status::Incomplete;
    return Status::Read;
}

} // namespace

SiebTransferFile::ReadStatus SiebTransferFile::ReadHandBack(const std::filesystem::path& path, CVersuch& record)
{
    std::array<std::string, CVersuch::FieldCount> fields;
    std::string bytes;
    const ReadStatus read = ReadHandBackFields(path, fields, bytes);
    if (read != ReadStatus::Read)
        return read;
    if (fields[Fld::Id] != record.GetField(Fld::Id))
        return ReadStatus::OtherRecord;
    // Read, not taken by the main program: the record keeps its last access.
    GranoFieldSet::Bring(std::vector<std::string>(fields.begin(), fields.begin() + HandBackFields), record);
    return ReadStatus::Read;
}

SiebTransferFile::ReadStatus SiebTransferFile::ReadHandBack(const std::filesystem::path& path, HandBack& handBack)
{
    std::array<std::string, CVersuch::FieldCount> fields;
    handBack.fields.clear();
    const ReadStatus read = ReadHandBackFields(path, fields, handBack.bytes);
    if (read == ReadStatus::Read)
        handBack.fields.assign(fields.begin(), fields.begin() + HandBackFields);
    return read;
}
