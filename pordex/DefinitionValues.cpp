/*
 * Moves a material definition between a catalogue record and the plain values that the editor
 * works on. ForNew or FromRecord fills the values; ApplyToNew or ApplyToExisting writes them back
 * through the same two helpers, so that new and edited definitions store these fields alike. The
 * one-line text of a record serves both as the test for a change and as the way MakeDuplicate
 * copies it. The stamp, date and text helpers keep no state between calls.
 */
#include "pordex/DefinitionValues.h"

#include "common/Numbers.h"
#include "common/NumberText.h"
#include "common/DefaultTextIds.h"
#include "common/Translate.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/SiebTurmTool.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::string FormatDate(const CalendarDay& d)
{
    // The year is not padded, so it takes a four-digit year to give the ten characters that
    // FromRecord accepts when it reads the date back.
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

void SetCommon(MaterialRecord& record, const DefinitionValues& v)
{
    record.SetValue("BEZEICHNUNG", v.designation);
    record.SetValue("SIEBTURM", v.tower);
    record.SetValue("SIEBANFORDERUNGEN", v.rows);
    record.SetValue("SIEBANFLINIEN", v.lineNames);
    record.SetValue("ANZ_SIEBUNGEN", "1");
    record.SetValue("WTS", v.wts);
    record.SetValue("SPEZ_1", v.spez[0]);
    record.SetValue("SPEZ_2", v.spez[1]);
    record.SetValue("SPEZ_3", v.spez[2]);
}

// Without a price there is no price date, for a new definition as for an edited one: a new
// definition opened again and confirmed unchanged must not count as changed.
void SetPrice(MaterialRecord& record, const DefinitionValues& v)
{
    // The editor's form returns "0.00" for an empty price; that counts as no price here and clears
    // both fields.
    const bool noPrice = TextToDouble(v.price) <= 0.0;
    record.SetValue("GRUNDPR", noPrice ? std::string() : v.price);
    record.SetValue("GRUNDPRDAT", noPrice ? std::string() : FormatDate(v.priceDate));
}

} // namespace

DefinitionValues DefinitionValues::ForNew(const CalendarDay& today)
{
    // The price stays empty, so today's date is offered in the editor but SetPrice stores it only
    // once a price above zero is entered.
    DefinitionValues v;
    v.designation = TranslatedText(kTextUnnamed, "unbenannt");
    v.priceDate = today;
    return v;
}

DefinitionValues DefinitionValues::FromRecord(const MaterialRecord& record, const CalendarDay& today)
{
    DefinitionValues v;
    v.designation = record.GetValue("BEZEICHNUNG");
    v.tower = ConvertTowerList(record.GetValue("SIEBTURM"), " ", " ");
    v.rows = record.GetValue("SIEBANFORDERUNGEN");
    v.lineNames = record.GetValue("SIEBANFLINIEN");
    v.wts = record.GetValue("WTS");
    v.spez[0] = record.GetValue("SPEZ_1");
    v.spez[1] = record.GetValue("SPEZ_2");
    v.spez[2] = record.GetValue("SPEZ_3");
    v.price = record.GetValue("GRUNDPR");
    // Built from the record as it stands now. Neither Apply method writes it back, so it does not
    // follow later edits of the values.
    v.requirementLine = FormatRequirementLine(record);
    v.secondary = record.GetValue("NEBENPRUEFUNGEN");
    const std::string& date = record.GetValue("GRUNDPRDAT");
    v.priceDate = today;
    // "2024-03-07" is cut at 0, 5 and 8 into 2024, 3 and 7. An empty field, as SetPrice leaves it
    // without a price, fails the length test and keeps today.
    if (date.size() == 10) {
        CalendarDay d{qnum::ToInt(date.substr(0, 4)), qnum::ToInt(date.substr(5, 2)), qnum::ToInt(date.substr(8, 2))};
        if (d.year > 0 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31)
            v.priceDate = d;
    }
    return v;
}

void DefinitionValues::ApplyToNew(MaterialRecord& record, const std::string& idStamp) const
{
    record.SetValue("ID", "SDM-" + idStamp);
    SetCommon(record, *this);
    record.SetValue("NEBENPRUEFUNGEN", secondary);
    SetPrice(record, *this);
    record.SetValue("X_VON", "0.02");
    record.SetValue("X_BIS", "100.0");
}

bool DefinitionValues::ApplyToExisting(MaterialRecord& record, const std::string& now) const
{
    // Taken before the first SetValue, as the state to compare with. MTIME is set after the
    // comparison, so that the new time cannot itself count as a change.
    const std::string before = FormatMaterialRecord(record);
    SetCommon(record, *this);
    SetPrice(record, *this);
    record.SetValue("NEBENPRUEFUNGEN", secondary);
    record.SetValue("X_VON", "0.02");
    record.SetValue("X_BIS", "100.0");
    if (FormatMaterialRecord(record) == before)
        return false;
    record.SetValue("MTIME", now);
    return true;
}

void MakeDuplicate(MaterialRecord& copy, const MaterialRecord& original, const std::string& idStamp)
{
    // Copying through the one-line text carries over what that form holds; name, ID and CTIME must
    // be set afterwards or the original's values would replace them.
    ParseMaterialRecord(copy, FormatMaterialRecord(original));
    std::string name = "(dub) " + original.GetValue("BEZEICHNUNG");
    // Cut on a character boundary: the name is UTF-8 inside, 30 characters on disk.
    std::size_t bytes = 0;
    // Each pass takes one lead byte and the continuation bytes (10xxxxxx) after it, so "ü" with
    // its two bytes counts as one character. The prefix uses six of the 30, which leaves 24 for
    // the original name.
    for (int chars = 0; bytes < name.size() && chars < 30; ++chars) {
        ++bytes;
        while (bytes < name.size() && (static_cast<unsigned char>(name[bytes]) & 0xC0) == 0x80)
            ++bytes;
    }
    copy.SetValue("BEZEICHNUNG", name.substr(0, bytes));
    copy.SetValue("ID", "SDM-" + idStamp);
    // Reads the ID back from the copy, so the new ID has to be set first.
    copy.SetValue("CTIME", FormatStampAsDateTime(copy.GetValue("ID")));
}

std::string MakeIdStamp(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d%02d%02d%02d%02d%02d%03d", year, month, day, hour, minute, second, millisecond);
    // Drops the century: 2024-03-07 14:05:09.042 becomes "240307140509042".
    return std::string(text).substr(2);
}

std::string MakeIdStamp()
{
    // Seconds and milliseconds come from this one clock reading; two readings could pair the
    // milliseconds with the wrong second.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const int ms =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return MakeIdStamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                       ms);
}

CalendarDay Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string FormatRequirementLine(const MaterialRecord& record)
{
    // Fields are found by position, counted from 0, so the number of semicolons must stay. The
    // designation goes in as stored, and a ";" in it would shift the fields behind it;
    // MaterialDefinitionForm::Result turns such a character into "," beforehand.
    return "SDM;;" + record.GetValue("BEZEICHNUNG") + ";;;;;;[" + record.GetValue("ID")
        + "];;;;;;;;;;;;;;;;;;;#;;#;#;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;;#;#;;#;;#;#;;#;#;#;#;"
          "#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#";
}

std::string SafeFreeText(const std::string& text)
{
    // Works byte by byte, which suits UTF-8: the replaced characters are ASCII and cannot occur
    // inside a multi-byte character. The length does not change, as one byte replaces one byte.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '|':
            out += '/';
            break;
        case '{':
        case '[':
            out += '(';
            break;
        case '}':
        case ']':
            out += ')';
            break;
        case '@':
            out += ' ';
            break;
        case '~':
        case '$':
            out += '-';
            break;
        case ';':
            out += ',';
            break;
        default:
            out += c;
        }
    }
    return out;
}
