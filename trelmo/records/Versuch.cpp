#include "trelmo/records/Versuch.h"

#include "common/CompactDate.h"
#include "common/Dib.h"
#include "common/NumberText.h"
#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/RequirementToken.h"
#include "common/platform/FileSystem.h"
#include "trelmo/records/BasicDataTextIds.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <string_view>

namespace {

constexpr std::size_t npos = std::string::npos;

// Part n of a text split at separator; empty when missing.
std::string_view Part(std::string_view text, char separator, int n)
{
    if (n < 0)
        return {};
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t p = text.find(separator, start);
        if (p == npos)
            return {};
        start = p + 1;
    }
    const std::size_t end = text.find(separator, start);
    return text.substr(start, end == npos ? npos : end - start);
}

// Group n: the text between the n-th '{' and the '}' after it.
std::string_view Group(std::string_view text, int n)
{
    if (n < 0)
        return {};
    std::size_t from = 0;
    for (int i = 0;; ++i) {
        const std::size_t open = text.find('{', from);
        if (open == npos)
            return {};
        const std::size_t close = text.find('}', open + 1);
        if (close == npos)
            return {};
        if (i == n)
            return text.substr(open + 1, close - open - 1);
        from = open + 1;
    }
}

// Replaces part n of text (split at separator), padding with empty parts.
void SetPart(std::string& text, char separator, int n, std::string_view value)
{
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t p = text.find(separator, start);
        if (p == npos) {
            text.append(static_cast<std::size_t>(n - i), separator);
            text.append(value);
            return;
        }
        start = p + 1;
    }
    const std::size_t end = text.find(separator, start);
    text.replace(start, (end == npos ? text.size() : end) - start, value);
}

// The first N parts of a text split at separator, as Part gives them, found in one pass.
template <int N>
class PartViews
{
public:
    PartViews(std::string_view text, char separator)
    {
        std::size_t start = 0;
        for (int i = 0; i < N; ++i) {
            const std::size_t end = text.find(separator, start);
            m_parts[static_cast<std::size_t>(i)] = text.substr(start, end == npos ? npos : end - start);
            if (end == npos)
                break;
            start = end + 1;
        }
    }
    std::string_view operator[](int n) const { return m_parts[static_cast<std::size_t>(n)]; }

private:
    std::array<std::string_view, N> m_parts{};
};

// CVersuch::FormatDisplayDate written into out (at least 19 characters); returns the length.
std::size_t DisplayDate(std::string_view stored, char* out)
{
    if (stored.size() < 8) {
        std::copy(stored.begin(), stored.end(), out);
        return stored.size();
    }
    std::size_t n = 0;
    const auto put = [&](std::size_t at, std::size_t count) {
        std::memcpy(out + n, stored.data() + at, count);
        n += count;
    };
    put(0, 4);
    out[n++] = '-';
    put(4, 2);
    out[n++] = '-';
    put(6, 2);
    if (stored.size() >= 14) {
        out[n++] = ' ';
        put(8, 2);
        out[n++] = ':';
        put(10, 2);
        out[n++] = ':';
        put(12, 2);
    }
    return n;
}

// What a part may not hold: the store and customer files separate with "~" and "$".
std::string PartValue(std::string value)
{
    for (char& c : value) {
        if (c == '~' || c == '|' || c == '$')
            c = '#';
    }
    return value;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != npos;
}

std::string MaterialIdOfKey(const std::string& key)
{
    const std::size_t open = key.find('[');
    if (open == npos)
        return std::string();
    const std::size_t close = key.find(']', open + 1);
    return key.substr(open + 1, close == npos ? npos : close - open - 1);
}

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
    int numbers[2];
    const char* curves;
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
    const std::size_t begin = FieldBegin(i);
    return std::string_view(m_text.get() + begin, m_ends[static_cast<std::size_t>(i)] - begin);
}

bool CVersuch::ReplaceField(int i, std::string_view text)
{
    const std::size_t total = m_ends.back();
    const std::size_t begin = FieldBegin(i);
    const std::size_t end = m_ends[static_cast<std::size_t>(i)];
    const std::size_t size = total - (end - begin) + text.size();
    if (size > UINT32_MAX)
        return false;
    // A new buffer: the old one may be shared by copies of the record or lie in a reader's block.
    auto buffer = std::make_shared<std::string>();
    buffer->reserve(size);
    const std::string_view old(m_text.get(), total);
    buffer->append(old.substr(0, begin)).append(text).append(old.substr(end));
    const std::int64_t delta = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(end - begin);
    for (std::size_t k = static_cast<std::size_t>(i); k < m_ends.size(); ++k)
        m_ends[k] = static_cast<std::uint32_t>(m_ends[k] + delta);
    m_text = size == 0 ? nullptr : std::shared_ptr<const char>(buffer, buffer->data());
    m_asRead = false;
    return true;
}

bool CVersuch::SetFieldRaw(int i, std::string text)
{
    if (i < 0 || i >= FieldCount)
        return false;
    CVersuch::EncodeLineBreaks(text);
    if (GetField(i) == text)
        return true;
    return ReplaceField(i, text);
}

namespace {

// The first ';' of field 18 is dropped when it does not stand first (how older stores were read).
std::size_t Field18Semicolon(std::string_view text)
{
    const std::size_t semicolon = text.find(';');
    return semicolon != npos && semicolon >= 1 ? semicolon : npos;
}

} // namespace

bool CVersuch::SetField(int i, std::string text)
{
    if (i == 18) {
        const std::size_t semicolon = Field18Semicolon(text);
        if (semicolon != npos)
            text.erase(semicolon, 1);
    }
    return SetFieldRaw(i, std::move(text));
}

void CVersuch::AssignFields(std::shared_ptr<char> text, const std::array<std::uint32_t, FieldCount>& ends,
                            Reading reading)
{
    m_ends = ends;
    std::uint32_t previous = 0;
    for (std::uint32_t& end : m_ends) { // never a field that ends before the one before it
        end = std::max(previous, end);
        previous = end;
    }
    char* data = text.get();
    m_text = m_ends.back() == 0 ? nullptr : std::move(text);
    const std::size_t semicolon = reading == Reading::Whole ? Field18Semicolon(GetField(18)) : npos;
    if (semicolon != npos) {
        const std::size_t at = FieldBegin(18) + semicolon;
        std::memmove(data + at, data + at + 1, m_ends.back() - at - 1);
        for (std::size_t k = 18; k < m_ends.size(); ++k)
            --m_ends[k];
    }
    // Rare: a stored line holds a lone CR, which is kept as "#CRLF#".
    if (HasLineBreak(std::string_view(data, m_ends.back()))) {
        for (int i = 0; i < FieldCount; ++i) {
            if (HasLineBreak(GetField(i))) {
                std::string field(GetField(i));
                EncodeLineBreaks(field);
                ReplaceField(i, field);
            }
        }
    }
    m_asRead = reading == Reading::AsRead;
}

void CVersuch::MoveText(std::shared_ptr<char> at)
{
    const std::size_t size = TextSize();
    if (size == 0) {
        m_text = nullptr;
        return;
    }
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
    return IsBuiltInMaterial(Part(GetField(5), ';', 8));
}

bool CVersuch::IsGleisschotter() const
{
    const std::string_view kind = BuiltInMaterialKind(Part(GetField(5), ';', 8));
    return kind == "GS" || kind == "GSRC";
}

bool CVersuch::IsGleisschotterNeu() const
{
    return BuiltInMaterialKind(Part(GetField(5), ';', 8)) == "GS";
}

bool CVersuch::IsGleisschotterRC() const
{
    return BuiltInMaterialKind(Part(GetField(5), ';', 8)) == "GSRC";
}

bool CVersuch::ParseRailwayMaterialId(std::string& classText, int& number) const
{
    // The key holds the id in brackets.
    const std::string_view key = Part(GetField(5), ';', 8);
    const std::string_view id = key.substr(0, 1) == "[" ? key.substr(1) : std::string_view{};
    return ParseBuiltInMaterialId(id, classText, number);
}

bool CVersuch::GetRailwayGrainClass(int& number) const
{
    std::string classText;
    if (!ParseRailwayMaterialId(classText, number))
        return false;
    return classText == "BK" || classText == "RK" || classText == "RC";
}

bool CVersuch::IsRailwayGrainMaterial() const
{
    int number = 0;
    return GetRailwayGrainClass(number);
}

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
    if (GetRailwayGrainClass(number) && number >= 101 && number <= 399) {
        for (const DefaultCurves& set : kDefaultCurves) {
            if (number % 100 == set.numbers[0] || number % 100 == set.numbers[1])
                return std::string(set.curves) + (withSecondPair ? set.secondPair : "");
        }
    }
    return std::string(GetField(11));
}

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
        if (y > 100)
            continue;
        // Of a run of 100 % at the coarse end only the finest sieve is kept; "100.0x" marks a
        // point that stays in.
        if (passing != "100.0x" && Part(passings, ';', i + 1) == "100.0")
            continue;
        points.Add(ParseDouble(std::string(sieve)), y);
    }
}

void CVersuch::UpdateListTexts()
{
    if (m_asRead)
        return;
    // Only the classifying texts of the material copy are shown: they are read as parsing the
    // whole copy would give them, without building the material record (this runs for every
    // record when the list fills).
    const std::string_view material = GetField(25);
    const std::string_view head = Group(material, 1);
    const std::string_view specs = Group(material, 3);
    std::string id(Part(head, '|', 0));
    std::string name(Part(head, '|', 1));
    std::string spez1(Part(specs, '|', 0));
    std::string spez2(Part(specs, '|', 1));
    std::string spez3(Part(specs, '|', 2));
    std::string ctime;
    DeriveMaterialSpecifications(id, name, spez1, spez2, spez3, ctime);

    const std::string_view line = GetField(5);
    std::string designation;
    if (line.empty()) {
        // Only a damaged store leaves a record without its material line: the designation it
        // was saved with is all that is left of the material's name, so it stays.
        designation = std::string(Part(GetField(18), '|', 0));
    } else {
        designation = std::string(Part(line, ';', 2)) + " " + std::string(Part(line, ';', 6)) + " "
            + std::string(Part(line, ';', 7));
        CStringTool::FindReplace(designation, "  ", " ", true);
        designation.erase(designation.find_last_not_of(' ') + 1);
    }

    // The basic data split once: the list reads eleven of its parts.
    const PartViews<21> basic(GetField(1), '|');
    // Sixteen parts; part 1 stays empty. "~", "|" and "$" become "#", as in every part.
    std::string texts;
    texts.reserve(256);
    const auto add = [&texts](std::string_view value) {
        const std::size_t at = texts.size();
        texts.append(value);
        for (std::size_t i = at; i < texts.size(); ++i) {
            const char c = texts[i];
            if (c == '~' || c == '|' || c == '$')
                texts[i] = '#';
        }
    };
    const auto date = [&](int n) {
        char shown[20];
        add(std::string_view(shown, DisplayDate(basic[n], shown)));
    };
    add(basic[0]);
    texts += '|';
    for (const std::string_view value :
         {std::string_view(spez3), std::string_view(spez1), std::string_view(designation), std::string_view(spez2),
          basic[20], basic[7], basic[8]}) {
        texts += '|';
        add(value);
    }
    for (const int n : {9, 11}) {
        texts += '|';
        date(n);
    }
    for (const int n : {12, 17, 18}) {
        texts += '|';
        add(basic[n]);
    }
    for (const int n : {5, 6}) {
        texts += '|';
        date(n);
    }
    // Only a damaged store leaves a record without its basic data: the list's texts of them
    // (test number, customer, dates, place) are then all that is left, so they stay as saved.
    if (GetField(1).empty()) {
        const std::string_view cached = GetField(30);
        std::string kept;
        for (int k = 0; k < 16; ++k) {
            const bool fromBasic = k == 0 || k >= 6;
            if (k > 0)
                kept += '|';
            kept.append(fromBasic ? Part(cached, '|', k) : Part(texts, '|', k));
        }
        texts = std::move(kept);
    }
    SetFieldRaw(30, std::move(texts));
    // Field 18 is rewritten only when its first two parts differ: on a fill of the list
    // nearly every record has them already.
    const std::string_view marks = GetField(18);
    const std::size_t bar = marks.find('|');
    if (bar == npos || marks.substr(0, bar) != PartValue(designation) || Part(marks, '|', 1) != PartValue(spez2)) {
        SetFieldPart(18, 0, designation);
        SetFieldPart(18, 1, spez2);
    }
}

void CVersuch::UpgradeLoadedRecord()
{
    if (m_asRead)
        return;
    const std::string id = MaterialIdOfKey(GetMaterialKey());
    std::string ctime; // the derived creation time has no place in a record

    // The fields are read in place; each view is used only until its field is replaced.
    // The cached list texts.
    const std::string_view list = GetField(30);
    std::string spez3(Part(list, '|', 2));
    std::string spez1(Part(list, '|', 3));
    std::string name(Part(list, '|', 4));
    std::string spez2(Part(list, '|', 5));
    if (DeriveMaterialSpecifications(id, name, spez1, spez2, spez3, ctime)) {
        std::string texts = std::string(Part(list, '|', 0)) + "|" + std::string(Part(list, '|', 1));
        for (const std::string& value : {spez3, spez1, name, spez2})
            texts += "|" + PartValue(value);
        for (int k = 6; k <= 15; ++k)
            texts += "|" + std::string(Part(list, '|', k));
        SetFieldRaw(30, std::move(texts));
    }

    // The material texts of field 18.
    const std::string_view marks = GetField(18);
    std::string designation(Part(marks, '|', 0));
    std::string standard(Part(marks, '|', 1));
    if (DeriveMaterialSpecifications(id, designation, spez1, standard, spez3, ctime)) {
        std::size_t rest = marks.find('|');
        rest = rest == npos ? npos : marks.find('|', rest + 1);
        std::string field = PartValue(designation) + "|" + PartValue(standard);
        if (rest != npos)
            field.append(marks, rest, npos);
        SetFieldRaw(18, std::move(field));
    }

    // The designation of the material line.
    const std::string_view line = GetField(5);
    std::string lineName(Part(line, ';', 2));
    if (DeriveMaterialSpecifications(id, lineName, spez1, standard, spez3, ctime)) {
        std::string changed(line);
        SetPart(changed, ';', 2, lineName);
        SetFieldRaw(5, std::move(changed));
    }

    // Records from before the sieving mode was stored carry "x".
    if (Part(GetField(7), '|', 2) == "x") {
        const std::size_t dry = std::string(Part(GetField(5), ';', 2)).find("Trockensiebung");
        SetDrySieving(dry != npos && dry >= 1);
    }
}

// --- Helpers of the statistics and the report ------------------------------------------------

std::string CVersuch::GetPartMarkedByStatus(int i, int n, const std::string& listText, const std::string& key) const
{
    std::string value = GetFieldPart(i, n);
    CStringTool::FindReplace(value, "_*", "", true);
    const std::size_t p = listText.find(key);
    if (key.empty() || p == npos || p < 1)
        return std::string();
    const std::size_t status = p + key.size() + 1;
    if (status < listText.size() && listText[status] == '9')
        value += "_*";
    return value;
}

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

bool CVersuch::HasLineBreak(std::string_view text)
{
    // Two memchr scans: every field of a store passes here on loading, and find_first_of
    // with a set of two costs many times more.
    if (text.empty())
        return false;
    return std::memchr(text.data(), '\n', text.size()) || std::memchr(text.data(), '\r', text.size());
}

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
