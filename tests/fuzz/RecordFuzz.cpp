// Material lines and record fields come from data files written by older versions and by
// other programs; every parser of them must take any text. The input is a material line
// followed by up to 33 record fields, one per line.
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/MaterialText.h"
#include "common/kurve/PunktArray.h"
#include "common/kurve/TestPartTable.h"
#include "tests/fuzz/FuzzTarget.h"
#include "trelmo/records/Versuch.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Ends the process on a broken property in builds with NDEBUG too, where an assert would vanish.
// The fuzzer then reports the input as a crash.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Splits at '\n' alone, so a '\r' stays in its line. The result holds at least one line even for
// empty text, which is why the callers may read lines[0] unchecked; "a\n" gives "a" and "".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
        ++n;
    return n;
}

// What a part holds after SetFieldPart.
std::string StoredPart(const std::string& value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '~' || c == '|' || c == '$') {
            out += '#';
        } else if (c == '\r' || c == '\n') {
            // A "\r\n" pair counts as one break, a lone '\r' or '\n' as one too: "a|b\r\nc"
            // becomes "a#b#CRLF#c".
            out += "#CRLF#";
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

void FuzzMaterial(const std::string& line)
{
    MaterialRecord record;
    ParseMaterialRecord(record, line);
    const std::string formatted = FormatMaterialRecord(record);
    // The search from position 0 backwards matches at the start only, so this demands the prefix
    // for whatever line was parsed. The results further down are dropped; those calls need only
    // return.
    Require(formatted.rfind("{0}{", 0) == 0);
    record.FindSecondaryTestEntry("VA_");
    FormatMaterialDatasheet(record);
    FormatMaterialHtml(record, "{ID}{BEZEICHNUNG}{SIEBANFORDERUNGEN}{WTS}{VA_KORNF}{VA_BRUCH}{VA_RCZUS}{X}");
    FormatSecondaryTestHtml(line);
    FormatSieveRowHtml(line);
    RequirementRelationText(line);
    RelationTextToOperator(line);
}

void FuzzRecord(const std::vector<std::string>& lines, const std::uint8_t* data, std::size_t size)
{
    CVersuch record;
    for (std::size_t i = 1; i < lines.size() && i <= CVersuch::FieldCount; ++i)
        record.SetField(static_cast<int>(i - 1), lines[i]);

    record.UpgradeLoadedRecord();
    record.UpdateListTexts();
    // A '\r' inside a line does reach SetField, so this check is not met by the splitting alone.
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        Require(record.GetField(i).find_first_of("\r\n") == std::string::npos);

    record.GetSollkurven(true);
    CPunktArray points;
    record.FillPointArray(points);
    record.GetSievingMode();
    record.CountReportPages();
    std::string classText;
    int number = 0;
    record.ParseRailwayMaterialId(classText, number);
    CVersuch::FormatDisplayDate(std::string(record.GetField(Fld::Id)));
    record.GetPartMarkedByStatus(Fld::ParticleShape, 1, record.GetTestList(), "VA_KORNF");

    // A part setter changes its part and no other.
    const int field = size > 0 ? data[0] % CVersuch::FieldCount : 0;
    // The leading input bytes serve both as text and as choices, which keeps a run repeatable: a
    // second byte of 85 picks part 5.
    const int part = size > 1 ? data[1] % 40 : 0;
    const std::string value = lines[0].substr(0, 40);
    // 45 parts are remembered though only 0 to 39 can be set, so parts behind the highest choice
    // are watched as well.
    std::vector<std::string> before;
    for (int k = 0; k < 45; ++k)
        before.push_back(record.GetFieldPart(field, k));
    Require(record.SetFieldPart(field, part, value));
    // Separators and line breaks in the value must come back replaced, or one value would spill
    // into neighbouring parts.
    Require(record.GetFieldPart(field, part) == StoredPart(value));
    for (int k = 0; k < 45; ++k) {
        if (k != part)
            Require(record.GetFieldPart(field, k) == before[static_cast<std::size_t>(k)]);
    }

    // A status leaves exactly one entry of its key.
    const std::string key = TestParts()[size > 2 ? data[2] % kTestPartCount : 0].key;
    const std::string status(1, size > 3 ? static_cast<char>('0' + data[3] % 10) : '1');
    record.SetTestStatus(key, status);
    const std::string list = record.GetTestList();
    // The loaded list may hold the key several times or not at all; either way one entry must
    // remain.
    Require(Count(list, "[" + key + ":") == 1);
    Require(list.find("[" + key + ":" + status + "]") != std::string::npos);

    record.InitTestList();
    Require(record.GetTestList().rfind("[VA_GRUND:0]", 0) == 0);

    const CVersuch copy = record;
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        Require(copy.GetField(i) == record.GetField(i));
}

} // namespace

QALO_FUZZ_TARGET(record)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = Lines(text);
    FuzzMaterial(lines[0]);
    std::string id, name = lines[0], spez1, spez2, spez3, ctime;
    // The second line does double duty: it is the ID here and field 0 in FuzzRecord. With a single
    // line the ID stays empty.
    if (lines.size() > 1)
        id = lines[1];
    DeriveMaterialSpecifications(id, name, spez1, spez2, spez3, ctime);
    FormatStampAsDateTime(id);
    FuzzRecord(lines, data, size);
    return 0;
}
