// What the record derives from its other fields, each part from one source: the list texts
// (field 30), the material texts (field 18 parts 0 and 1) and what the upgrade of a loaded
// record completes. A derived part is rebuilt only while its source derives (DerivesFrom):
// a source that a damaged store left empty leaves the part as it was saved, start after start.
#include "common/StringTool.h"
#include "common/kurve/MaterialRecord.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/records/VersuchTextParts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

using versuch_text::Group;
using versuch_text::npos;
using versuch_text::Part;
using versuch_text::PartValue;
using versuch_text::PartViews;
using versuch_text::SetPart;

namespace {

using Source = CVersuch::TextSource;

// A list column (field 30) and what it is made of: a part of the basic data as stored or in
// its display form, or a text of the material line or material copy.
struct ListColumn
{
    int column;
    Source source;
    bool date = false;
};

// Every cached column, in column order; the status column is drawn, never cached.
constexpr ListColumn kListColumns[] = {
    {ListCol::TestNumber, {Fld::Basic, Basic::TestNumber}},
    {ListCol::TestKind, {Fld::MaterialRecord}},     // SPEZ_3
    {ListCol::MaterialKind, {Fld::MaterialRecord}}, // SPEZ_1
    {ListCol::Designation, {Fld::MaterialLine}},
    {ListCol::Standard, {Fld::MaterialRecord}}, // SPEZ_2
    {ListCol::Customer, {Fld::Basic, Basic::CustomerName}},
    {ListCol::Info1, {Fld::Basic, Basic::Info1}},
    {ListCol::Info2, {Fld::Basic, Basic::Info2}},
    {ListCol::TestDate, {Fld::Basic, Basic::TestDate}, true},
    {ListCol::SamplingDate, {Fld::Basic, Basic::SamplingDate}, true},
    {ListCol::SamplingPlace, {Fld::Basic, Basic::SamplingPlace}},
    {ListCol::Plant, {Fld::Basic, Basic::Plant}},
    {ListCol::Operator, {Fld::Basic, Basic::Operator}},
    {ListCol::Created, {Fld::Basic, Basic::Created}, true},
    {ListCol::LastAccess, {Fld::Basic, Basic::LastAccess}, true},
};

// Field 18's material texts, by part (Marks::Designation, Marks::Standard).
constexpr Source kMaterialTextSources[] = {{Fld::MaterialLine}, {Fld::MaterialRecord}};

// The upgrade of a loaded record completes list columns 2 to 5, the material texts, the
// designation of the material line and a sieving mode not yet known, all from the material
// line: its key names the material, its designation the sieving.
constexpr Source kUpgradeSource{Fld::MaterialLine};

// How many basic-data parts the list texts split off at once: up to the customer name, the
// highest part a column reads.
constexpr int kBasicParts = Basic::CustomerName + 1;

// Part sources are basic-data parts that the split reaches and that have a change bit of their
// own (CVersuch::SourceBit).
constexpr bool PartSourcesFit()
{
    for (const ListColumn& c : kListColumns) {
        if (c.source.part != Source::kWholeField
            && (c.source.field != Fld::Basic || c.source.part >= kBasicParts
                || CVersuch::FieldCount + c.source.part >= 64))
            return false;
    }
    return true;
}
static_assert(PartSourcesFit(), "a list column reads a part that has no change bit");
static_assert(std::size(kListColumns) == ListCol::Count - 1, "every column but the status is cached");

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

std::string MaterialIdOfKey(const std::string& key)
{
    const std::size_t open = key.find('[');
    if (open == npos)
        return std::string();
    const std::size_t close = key.find(']', open + 1);
    return key.substr(open + 1, close == npos ? npos : close - open - 1);
}

// Appends value with "~", "|" and "$" made "#", as every part holds it.
void AppendPart(std::string& texts, std::string_view value)
{
    const std::size_t at = texts.size();
    texts.append(value);
    for (std::size_t i = at; i < texts.size(); ++i) {
        const char c = texts[i];
        if (c == '~' || c == '|' || c == '$')
            texts[i] = '#';
    }
}

} // namespace

std::uint64_t CVersuch::SourceBit(TextSource source)
{
    const int bit = source.part == TextSource::kWholeField ? source.field : FieldCount + source.part;
    return std::uint64_t{1} << bit;
}

bool CVersuch::Derives(std::uint64_t bit, std::string_view sourceText) const
{
    // A record read damaged derives as it will at every later start, from each source that
    // survived: only a source left empty keeps what was made of it.
    return (m_changedSources & bit) != 0 || !sourceText.empty();
}

bool CVersuch::DerivesFrom(TextSource source) const
{
    const std::string_view field = GetField(source.field);
    return Derives(SourceBit(source), source.part == TextSource::kWholeField ? field : Part(field, '|', source.part));
}

void CVersuch::NoteSourceChanges(int i, std::string_view before, std::string_view after)
{
    m_changedSources |= SourceBit({i});
    if (i != Fld::Basic)
        return;
    const PartViews<kBasicParts> was(before, '|');
    const PartViews<kBasicParts> now(after, '|');
    for (const ListColumn& c : kListColumns) {
        if (c.source.field == Fld::Basic && was[c.source.part] != now[c.source.part])
            m_changedSources |= SourceBit(c.source);
    }
}

std::size_t CVersuch::DroppedSemicolon() const
{
    const std::string_view marks = GetField(Fld::MaterialTexts);
    const std::size_t semicolon = marks.find(';');
    if (semicolon == npos || semicolon == 0)
        return npos;
    const auto part = static_cast<std::size_t>(std::count(marks.begin(), marks.begin() + semicolon, '|'));
    if (part < std::size(kMaterialTextSources) && !DerivesFrom(kMaterialTextSources[part]))
        return npos;
    return semicolon;
}

std::string_view CVersuch::KnownTestNumber() const
{
    const std::string_view number = FieldPartView(Fld::Basic, Basic::TestNumber);
    return number.empty() ? FieldPartView(Fld::ListTexts, ListCol::TestNumber) : number;
}

std::string CVersuch::KeptBasicPart(int n) const
{
    // Basic data that are there are printed as they are, whatever the list texts hold.
    if (!BasicDataLost())
        return GetFieldPart(Fld::Basic, n);
    for (const ListColumn& c : kListColumns) {
        if (c.source.field != Fld::Basic || c.source.part != n)
            continue;
        std::string kept(FieldPartView(Fld::ListTexts, c.column));
        // Back from the list's "yyyy-mm-dd[ hh:mm:ss]" to the stored digits.
        if (c.date && (kept.size() == 10 || kept.size() == 19) && kept[4] == '-' && kept[7] == '-')
            kept.erase(
                std::remove_if(kept.begin(), kept.end(), [](char ch) { return ch == '-' || ch == ' ' || ch == ':'; }),
                kept.end());
        return kept;
    }
    return GetFieldPart(Fld::Basic, n);
}

void CVersuch::UpdateListTexts()
{
    const bool fromCopy = DerivesFrom(kMaterialTextSources[Marks::Standard]);
    const bool fromLine = DerivesFrom(kMaterialTextSources[Marks::Designation]);
    // Only the classifying texts of the material copy are shown: they are read as parsing the
    // whole copy would give them, without building the material record (this runs for every
    // record when the list fills).
    std::string spez1;
    std::string spez2;
    std::string spez3;
    if (fromCopy) {
        const std::string_view material = GetField(Fld::MaterialRecord);
        const std::string_view head = Group(material, MatGroup::Identity);
        const std::string_view specs = Group(material, MatGroup::Specs);
        std::string id(Part(head, '|', 0));
        std::string name(Part(head, '|', 1));
        spez1 = Part(specs, '|', 0);
        spez2 = Part(specs, '|', 1);
        spez3 = Part(specs, '|', 2);
        std::string ctime;
        DeriveMaterialSpecifications(id, name, spez1, spez2, spez3, ctime);
    }
    std::string designation;
    if (fromLine) {
        const std::string_view line = GetField(Fld::MaterialLine);
        designation = std::string(Part(line, ';', MatLine::Designation)) + " "
            + std::string(Part(line, ';', MatLine::Addition1)) + " " + std::string(Part(line, ';', MatLine::Addition2));
        CStringTool::FindReplace(designation, "  ", " ", true);
        designation.erase(designation.find_last_not_of(' ') + 1);
    }

    // Field 18 is rewritten only when a part differs: on a fill of the list nearly every record
    // has them already.
    if (fromLine && FieldPartView(Fld::MaterialTexts, Marks::Designation) != PartValue(designation))
        SetFieldPart(Fld::MaterialTexts, Marks::Designation, designation);
    if (fromCopy && FieldPartView(Fld::MaterialTexts, Marks::Standard) != PartValue(spez2))
        SetFieldPart(Fld::MaterialTexts, Marks::Standard, spez2);

    // The basic data split once: the list reads eleven of its parts.
    const PartViews<kBasicParts> basic(GetField(Fld::Basic), '|');
    const std::string_view cached = GetField(Fld::ListTexts);
    std::array<std::string_view, ListCol::Count> material{};
    material[ListCol::TestKind] = spez3;
    material[ListCol::MaterialKind] = spez1;
    material[ListCol::Designation] = designation;
    material[ListCol::Standard] = spez2;
    std::array<std::string_view, ListCol::Count> columns{};
    std::array<bool, ListCol::Count> kept{};
    char shown[ListCol::Count][20];
    for (const ListColumn& c : kListColumns) {
        const auto k = static_cast<std::size_t>(c.column);
        const bool whole = c.source.part == Source::kWholeField;
        const std::string_view text = whole ? GetField(c.source.field) : basic[c.source.part];
        if (!Derives(SourceBit(c.source), text)) {
            kept[k] = true;
            columns[k] = Part(cached, '|', c.column);
        } else if (whole) {
            columns[k] = material[k];
        } else {
            columns[k] = c.date ? std::string_view(shown[k], DisplayDate(text, shown[k])) : text;
        }
    }
    // Sixteen parts; the status column stays empty. A kept part is as it was cached, and a
    // record that rebuilds none keeps its cached texts whole.
    if (std::count(kept.begin(), kept.end(), true) == static_cast<long>(std::size(kListColumns)))
        return;
    std::string texts;
    texts.reserve(256);
    for (int k = 0; k < ListCol::Count; ++k) {
        if (k > 0)
            texts += '|';
        const auto at = static_cast<std::size_t>(k);
        if (kept[at])
            texts.append(columns[at]);
        else
            AppendPart(texts, columns[at]);
    }
    SetFieldRaw(Fld::ListTexts, std::move(texts));
}

void CVersuch::UpgradeLoadedRecord()
{
    if (!DerivesFrom(kUpgradeSource))
        return;
    const std::string id = MaterialIdOfKey(GetMaterialKey());
    std::string ctime; // the derived creation time has no place in a record

    // The fields are read in place; each view is used only until its field is replaced.
    // The cached list texts.
    const std::string_view list = GetField(Fld::ListTexts);
    std::string spez3(Part(list, '|', ListCol::TestKind));
    std::string spez1(Part(list, '|', ListCol::MaterialKind));
    std::string name(Part(list, '|', ListCol::Designation));
    std::string spez2(Part(list, '|', ListCol::Standard));
    if (DeriveMaterialSpecifications(id, name, spez1, spez2, spez3, ctime)) {
        std::string texts =
            std::string(Part(list, '|', ListCol::TestNumber)) + "|" + std::string(Part(list, '|', ListCol::Status));
        for (const std::string& value : {spez3, spez1, name, spez2})
            texts += "|" + PartValue(value);
        for (int k = ListCol::Customer; k < ListCol::Count; ++k)
            texts += "|" + std::string(Part(list, '|', k));
        SetFieldRaw(Fld::ListTexts, std::move(texts));
    }

    // The material texts of field 18.
    const std::string_view marks = GetField(Fld::MaterialTexts);
    std::string designation(Part(marks, '|', Marks::Designation));
    std::string standard(Part(marks, '|', Marks::Standard));
    if (DeriveMaterialSpecifications(id, designation, spez1, standard, spez3, ctime)) {
        std::size_t rest = marks.find('|');
        rest = rest == npos ? npos : marks.find('|', rest + 1);
        std::string field = PartValue(designation) + "|" + PartValue(standard);
        if (rest != npos)
            field.append(marks, rest, npos);
        SetFieldRaw(Fld::MaterialTexts, std::move(field));
    }

    // The designation of the material line.
    const std::string_view line = GetField(Fld::MaterialLine);
    std::string lineName(Part(line, ';', MatLine::Designation));
    if (DeriveMaterialSpecifications(id, lineName, spez1, standard, spez3, ctime)) {
        std::string changed(line);
        SetPart(changed, ';', MatLine::Designation, lineName);
        SetFieldRaw(Fld::MaterialLine, std::move(changed));
    }

    // Records from before the sieving mode was stored carry "x".
    if (Part(GetField(Fld::SievingOptions), '|', Sieving::Dry) == "x") {
        const std::size_t dry =
            std::string(Part(GetField(Fld::MaterialLine), ';', MatLine::Designation)).find("Trockensiebung");
        SetDrySieving(dry != npos && dry >= 1);
    }
}
