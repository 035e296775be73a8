/*
 * Reads and rewrites the text fields of a test record and answers the questions that editors and
 * pages ask of them. Getters cut views out of one shared buffer by a table of end offsets. The
 * setters here run through SetFieldRaw into ReplaceField, which builds a new buffer, notes changed
 * sources and shifts the offsets; AssignFields instead takes over a reader's buffer and may edit
 * it in place first. Classification asks CRecordKind on each call and caches nothing, so it
 * follows field changes; the norm, mix-curve and target-curve answers build on it. The signature
 * is separate state, empty until LoadSignatureBitmap has run.
 */
#include "trelmo/records/Versuch.h"

#include "common/CompactDate.h"
#include "common/Dib.h"
#include "common/NumberText.h"
#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/RequirementToken.h"
#include "common/platform/FileSystem.h"
#include "trelmo/records/BasicDataTextIds.h"
#include "trelmo/records/RecordKind.h"
#include "trelmo/records/VersuchTextParts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <string_view>

namespace {

using versuch_text::Group;
using versuch_text::npos;
using versuch_text::Part;
using versuch_text::PartValue;
using versuch_text::SetPart;

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != npos;
}

// strftime returns 0 when the result does not fit, and the buffer's content is then unspecified,
// so the caller gets "" instead.
std::string LocalTimeText(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    return std::strftime(text, sizeof text, format, &local) ? std::string(text) : std::string();
}

// The default target curves of the railway grain classes, by class number modulo 100.
struct DefaultCurves
{
    // The two class numbers, modulo 100, that share this set.
    int numbers[2];
    const char* curves;
    // Appended directly behind curves, so curves has to end with "|" wherever this is not empty;
    // the first set has no second pair and no closing "|".
    const char* secondPair;
};
const DefaultCurves kDefaultCurves[] = {
    {{1, 2},
     "{0.02;3;-1}{0.063;7;-1}{0.125;17;-1}{0.25;32;-1}{0.5;43;-1}{1;53;-1}{2;60;-1}{4;71;-1}"
     "{8;82;-1}{10;85;-1}{16;92;-1}{31.5;99;-1}{45;100;-1}|1|O|"
     "{0.063;0;-1}{0.125;7;-1}{0.25;14;-1}{0.5;23;-1}{1;32;-1}{2;40;-1}{4;50;-1}{8;62;-1}"
     "{16;73;-1}{31.5;85;-1}{45;100;-1}|1|U",
     ""},
    {{5, 6},
     "{0.063;5;-1}{0.5;35;-1}{1;40;-1}{2;47;-1}{4;60;-1}{8;68;-1}{16;85;-1}{31.5;99;-1}{45;100;-1}|1|O|"
     "{0.063;0;-1}{0.5;5;-1}{1;9;-1}{2;16;-1}{4;22;-1}{8;35;-1}{16;55;-1}{31.5;90;-1}{45;100;-1}|1|U|",
     "{0.063;5;-1}{0.5;30;-1}{1;35;-1}{2;40;-1}{4;52;-1}{8;60;-1}{16;77;-1}{31.5;99;-1}{45;100;-1}|1|O|"
     "{0.063;0;-1}{0.5;10;-1}{1;14;-1}{2;23;-1}{4;30;-1}{8;43;-1}{16;63;-1}{31.5;90;-1}{45;100;-1}|1|U|"},
    {{9, 10},
     "{0.063;5;-1}{0.5;35;-1}{1;40;-1}{2;47;-1}{5.6;60;-1}{11.2;68;-1}{22.4;85;-1}{45;99;-1}{63;100;-1}|1|O|"
     "{0.063;0;-1}{0.5;5;-1}{1;9;-1}{2;16;-1}{5.6;22;-1}{11.2;35;-1}{22.4;55;-1}{45;90;-1}{63;100;-1}|1|U|",
     "{0.063;5;-1}{0.5;30;-1}{1;35;-1}{2;40;-1}{5.6;52;-1}{11.2;60;-1}{22.4;77;-1}{45;99;-1}{63;100;-1}|1|O|"
     "{0.063;0;-1}{0.5;10;-1}{1;14;-1}{2;23;-1}{5.6;30;-1}{11.2;43;-1}{22.4;63;-1}{45;90;-1}{63;100;-1}|1|U|"},
    {{13, 14},
     "{0.063;5;-1}{1;35;-1}{2;40;-1}{4;47;-1}{8;60;-1}{16;68;-1}{31.5;85;-1}{56;99;-1}{80;100;-1}|1|O|"
     "{0.063;0;-1}{1;5;-1}{2;9;-1}{4;16;-1}{8;22;-1}{16;35;-1}{31.5;55;-1}{56;90;-1}{80;100;-1}|1|U|",
     "{0.063;5;-1}{1;30;-1}{2;35;-1}{4;40;-1}{8;52;-1}{16;60;-1}{31.5;77;-1}{56;99;-1}{80;100;-1}|1|O|"
     "{0.063;0;-1}{1;10;-1}{2;14;-1}{4;23;-1}{8;30;-1}{16;43;-1}{31.5;63;-1}{56;90;-1}{80;100;-1}|1|U|"},
};

} // namespace

// --- Fields, parts and groups --------------------------------------------------------------

std::string_view CVersuch::GetField(int i) const
{
    if (i < 0 || i >= FieldCount)
        return {};
    // A field begins where the one before it ends. For a record without text the pointer is null
    // and the offsets are 0, which gives a valid empty view.
    const std::size_t begin = FieldBegin(i);
    return std::string_view(m_text.get() + begin, m_ends[static_cast<std::size_t>(i)] - begin);
}

// Works on an index the caller has already checked and stores the text as it comes; encoding line
// breaks is the caller's task.
bool CVersuch::ReplaceField(int i, std::string_view text)
{
    const std::size_t total = m_ends.back();
    const std::size_t begin = FieldBegin(i);
    const std::size_t end = m_ends[static_cast<std::size_t>(i)];
    const std::size_t size = total - (end - begin) + text.size();
    // Offsets are 32-bit. The test stands before the first change, so a refused text leaves the
    // record as it was.
    if (size > UINT32_MAX)
        return false;
    // A new buffer: the old one may be shared by copies of the record or lie in a reader's block.
    auto buffer = std::make_shared<std::string>();
    buffer->reserve(size);
    const std::string_view old(m_text.get(), total);
    buffer->append(old.substr(0, begin)).append(text).append(old.substr(end));
    const std::int64_t delta = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(end - begin);
    // Must run while m_ends and m_text are still the old ones: the "before" text is a view into
    // the old buffer, which may be freed once m_text is replaced.
    NoteSourceChanges(i, old.substr(begin, end - begin), text);
    // Field i and the fields behind it end delta bytes later; delta is signed because the new text
    // may be shorter. Replacing 5 bytes by 2 moves these ends back by 3.
    for (std::size_t k = static_cast<std::size_t>(i); k < m_ends.size(); ++k)
        m_ends[k] = static_cast<std::uint32_t>(m_ends[k] + delta);
    // The pointer shares ownership of the whole std::string but points at its characters, so the
    // string lives as long as a record uses it.
    m_text = size == 0 ? nullptr : std::shared_ptr<const char>(buffer, buffer->data());
    return true;
}

bool CVersuch::SetFieldRaw(int i, std::string text)
{
    if (i < 0 || i >= FieldCount)
        return false;
    // Encoded before the comparison, because the stored text is in encoded form too. An equal text
    // then costs no new buffer and does not count as a changed source.
    CVersuch::EncodeLineBreaks(text);
    if (GetField(i) == text)
        return true;
    return ReplaceField(i, text);
}

bool CVersuch::SetField(int i, std::string text)
{
    // "ab;c;d" becomes "abc;d", while ";ab" stays as it is. SetFieldPart goes straight to
    // SetFieldRaw and so keeps every semicolon of the field.
    if (i == Fld::MaterialTexts) {
        const std::size_t semicolon = text.find(';');
        if (semicolon != npos && semicolon >= 1)
            text.erase(semicolon, 1);
    }
    return SetFieldRaw(i, std::move(text));
}

// The buffer must not be shared with another record yet, since a dropped semicolon is closed up
// inside it.
void CVersuch::AssignFields(std::shared_ptr<char> text, const std::array<std::uint32_t, FieldCount>& ends,
                            Reading reading)
{
    m_ends = ends;
    std::uint32_t previous = 0;
    // With ends 4, 2, 9 the second becomes 4, an empty field, so the length computed in GetField
    // cannot wrap below zero.
    for (std::uint32_t& end : m_ends) { // never a field that ends before the one before it
        end = std::max(previous, end);
        previous = end;
    }
    // Taken before the move below. It stays valid either way: m_text keeps the buffer alive, or,
    // for an empty record, the parameter still does.
    char* data = text.get();
    m_text = m_ends.back() == 0 ? nullptr : std::move(text);
    m_asRead = reading == Reading::AsRead;
    m_changedSources = 0;
    // Asked only after text, offsets, reading mode and change marks are set, because the answer
    // depends on the field's text and on which sources still derive.
    const std::size_t semicolon = DroppedSemicolon();
    if (semicolon != npos) {
        const std::size_t at = FieldBegin(Fld::MaterialTexts) + semicolon;
        // Closes the one-byte gap by moving all later text left; the ends from field 18 on then
        // drop by one to match.
        std::memmove(data + at, data + at + 1, m_ends.back() - at - 1);
        for (std::size_t k = Fld::MaterialTexts; k < m_ends.size(); ++k)
            --m_ends[k];
    }
    // Rare: a stored line holds a lone CR, which is kept as "#CRLF#".
    if (HasLineBreak(std::string_view(data, m_ends.back()))) {
        // One scan over the whole text decides whether this loop runs, so an ordinary record is
        // not searched field by field.
        for (int i = 0; i < FieldCount; ++i) {
            if (HasLineBreak(GetField(i))) {
                std::string field(GetField(i));
                EncodeLineBreaks(field);
                // Moves the record to a new buffer, so from here on data no longer points at the
                // record's text.
                ReplaceField(i, field);
            }
        }
        m_changedSources = 0; // as read: no one changed a source
    }
}

void CVersuch::MoveText(std::shared_ptr<char> at)
{
    const std::size_t size = TextSize();
    if (size == 0) {
        m_text = nullptr;
        return;
    }
    // Copied before m_text is reassigned, which may free the source. Offsets count from the start
    // of the text and stay valid; the two buffers must not overlap.
    std::memcpy(at.get(), m_text.get(), size);
    m_text = std::move(at);
}

std::string CVersuch::GetFieldPart(int i, int n) const
{
    return std::string(Part(GetField(i), '|', n));
}

std::string_view CVersuch::FieldPartView(int i, int n) const
{
    return Part(GetField(i), '|', n);
}

bool CVersuch::SetFieldPart(int i, int n, const std::string& value)
{
    if (i < 0 || i >= FieldCount || n < 0)
        return false;
    // A copy is edited because the buffer may be shared with other records; SetFieldRaw then
    // stores the whole field again.
    std::string field(GetField(i));
    SetPart(field, '|', n, PartValue(value));
    return SetFieldRaw(i, std::move(field));
}

std::string CVersuch::GetFieldGroup(int i, int n) const
{
    return std::string(Group(GetField(i), n));
}

std::string CVersuch::GetFieldGroupPart(int i, int n, int k) const
{
    return std::string(Part(Group(GetField(i), n), '|', k));
}

int CVersuch::GetSubFieldInt(int i, int n) const
{
    return qnum::ToInt(Part(GetField(i), '|', n));
}

// --- Material and railway classification -----------------------------------------------------

std::string CVersuch::GetMaterialKey() const
{
    return std::string(Part(GetField(5), ';', 8));
}

bool CVersuch::IsRailwayMaterial() const
{
    return CRecordKind::Of(*this).IsBuiltIn();
}

bool CVersuch::IsGleisschotter() const
{
    return CRecordKind::Of(*this).IsBallast();
}

bool CVersuch::IsGleisschotterNeu() const
{
    return CRecordKind::Of(*this).IsNewBallast();
}

bool CVersuch::IsGleisschotterRC() const
{
    return CRecordKind::Of(*this).IsRecycledBallast();
}

// Both outputs are written even when the result is false.
bool CVersuch::ParseRailwayMaterialId(std::string& classText, int& number) const
{
    const CRecordKind kind = CRecordKind::Of(*this);
    classText = kind.Kind();
    number = kind.Number();
    return !classText.empty();
}

// The number is filled in for other kinds too, so it says nothing about a grain class unless the
// result is true.
bool CVersuch::GetRailwayGrainClass(int& number) const
{
    const CRecordKind kind = CRecordKind::Of(*this);
    number = kind.Number();
    return kind.IsGrainMixture();
}

bool CVersuch::IsRailwayGrainMaterial() const
{
    return CRecordKind::Of(*this).IsGrainMixture();
}

// The spacing matters: "DBS 918061", as IsNormEN13450 looks for it, does not match "DBS 918 061"
// here.
bool CVersuch::IsNormDBS918061() const
{
    return IsGleisschotter() && Contains(GetFieldPart(18, 1), "DBS 918 061");
}

bool CVersuch::IsNormEN13450() const
{
    return IsGleisschotter() && Contains(GetFieldPart(18, 1), "DIN EN 13450 / DBS 918061");
}

int CVersuch::GetMixCurveFlag() const
{
    if (IsGleisschotter())
        return 1;
    return Part(GetField(7), '|', 6) == "1" ? 1 : 0;
}

// --- Sieving, signature, dates ---------------------------------------------------------------

void CVersuch::SetDrySieving(bool dry)
{
    SetFieldPart(7, 2, dry ? "1" : "0");
}

// The returned code is not the stored digit: "1", written by SetDrySieving(true), gives 2, and "0"
// gives 1. That leaves 0 for a missing or other value.
int CVersuch::GetSievingMode() const
{
    if (!HasTestPart("VA_SIEBL"))
        return 0;
    const std::string_view mode = Part(GetField(7), '|', 2);
    if (mode == "1")
        return 2;
    if (mode == "0")
        return 1;
    return 0;
}

void CVersuch::LoadSignatureBitmap()
{
    // Dropped first, so that a failed load leaves no earlier picture behind. Copies of the record
    // keep theirs, since only this pointer is released.
    m_signature.reset();
    const std::string stored = GetSignatureFile();
    std::filesystem::path path;
    if (stored.empty() || !FileSystem::ConvertStoredPath(stored, path))
        return;
    auto dib = std::make_shared<CDib>();
    if (dib->Read(path) == 0)
        return;
    m_signature = std::move(dib);
}

// The reference may end with the next LoadSignatureBitmap or with the record, so it should not be
// kept.
const CDib& CVersuch::GetSignatureBitmap() const
{
    static const CDib kNoBitmap;
    return m_signature ? *m_signature : kNoBitmap;
}

std::string CVersuch::FormatDisplayDate(const std::string& stored)
{
    return FormatCompactDate(stored, CompactDateForm::Iso);
}

std::string FormatTodayYmd()
{
    return LocalTimeText("%Y%m%d");
}

bool IsSingleChar(const std::string& text, char ch)
{
    return text.size() == 1 && text[0] == ch;
}

// --- Material copy, target curves, list texts ------------------------------------------------

std::string CVersuch::FindSecondaryTestEntry(const std::string& prefix) const
{
    return FindSecondaryTestIn(GetSecondaryTests(), prefix);
}

std::string CVersuch::GetSollkurven(bool withSecondPair) const
{
    int number = 0;
    // GetRailwayGrainClass runs first and fills number for the range test. Class 206 gives 6 and
    // takes the set {5, 6}; 207 matches no set and falls through to field 11.
    if (GetRailwayGrainClass(number) && number >= 101 && number <= 399) {
        for (const DefaultCurves& set : kDefaultCurves) {
            if (number % 100 == set.numbers[0] || number % 100 == set.numbers[1])
                return std::string(set.curves) + (withSecondPair ? set.secondPair : "");
        }
    }
    return std::string(GetField(11));
}

// Sieves are sorted here but passings are not: the two are paired by index, so the passings must
// already stand in the order of falling sieve size. The first empty sieve ends the list.
void CVersuch::FillPointArray(CPunktArray& points) const
{
    points.RemoveAll();
    const std::string sieves = SortNumberListDescending(GetFieldPart(6, 0));
    const std::string passings = GetFieldPart(3, 1);
    for (int i = 0;; ++i) {
        const std::string_view sieve = Part(sieves, ';', i);
        if (sieve.empty())
            break;
        const std::string_view passing = Part(passings, ';', i);
        const double y = ParseDouble(std::string(passing));
        // Skips the point but still advances the index, so later sieves keep their own passings.
        // For passings "100.0;100.0;98.2" the first is dropped because the next is "100.0", and
        // the other two become points.
        if (y > 100)
            continue;
        // Of a run of 100 % at the coarse end only the finest sieve is kept; "100.0x" marks a
        // point that stays in.
        if (passing != "100.0x" && Part(passings, ';', i + 1) == "100.0")
            continue;
        points.Add(ParseDouble(std::string(sieve)), y);
    }
}

// --- Helpers of the statistics and the report ------------------------------------------------

std::string CVersuch::GetPartMarkedByStatus(int i, int n, const std::string& listText, const std::string& key) const
{
    std::string value = GetFieldPart(i, n);
    // An old "_*" is taken out first, so the mark in the result reflects only the status found in
    // listText.
    CStringTool::FindReplace(value, "_*", "", true);
    const std::size_t p = listText.find(key);
    // A key missing from the list, or standing at its very start, gives "" rather than the
    // unmarked value.
    if (key.empty() || p == npos || p < 1)
        return std::string();
    // Skips the key and one separator: "VA_WBS" found at position 1 has its status character at 1
    // + 6 + 1 = 8.
    const std::size_t status = p + key.size() + 1;
    if (status < listText.size() && listText[status] == '9')
        value += "_*";
    return value;
}

// Gives "" whatever the arguments are.
std::string CVersuch::GetBlankText(int /*number*/, const std::string& /*text*/) const
{
    return std::string();
}

std::string CVersuch::GetBaustelleLabel() const
{
    const std::string label = GetFieldPart(1, 23);
    return label.empty() ? TranslatedText(kTextSiteCaption, "Baustelle", true) : label;
}

std::string CVersuch::GetSchichtLabel() const
{
    const std::string label = GetFieldPart(1, 24);
    return label.empty() ? TranslatedText(kTextShiftCaption, "Schicht", true) : label;
}

// The test for empty text also keeps a null pointer, as a record without text has, away from
// memchr.
bool CVersuch::HasLineBreak(std::string_view text)
{
    // Two memchr scans: every field of a store passes here on loading, and find_first_of
    // with a set of two costs many times more.
    if (text.empty())
        return false;
    return std::memchr(text.data(), '\n', text.size()) || std::memchr(text.data(), '\r', text.size());
}

// CR LF counts as one break, a lone CR or LF as one each: "a\r\nb\n\rc" becomes
// "a#CRLF#b#CRLF##CRLF#c". The result holds no raw break, so encoding it again changes nothing.
void CVersuch::EncodeLineBreaks(std::string& text)
{
    if (!HasLineBreak(text))
        return;
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "#CRLF#";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    text.swap(out);
}
