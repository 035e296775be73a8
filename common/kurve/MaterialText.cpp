/*
 * Turns a material record into text for people, either a plain-text data sheet or a filled HTML
 * page. Both go the same way: a template with named placeholders, a map from these names to
 * display texts, and one call of FillTemplate to join them. Stored lists are taken apart on the
 * way, sieve rows at '@' and their fields at '|'. In secondary-test cells, line breaks and colour
 * travel as brace markers until the text is escaped, and become tags afterwards. Two further
 * functions translate between relation signs and the operator codes in requirement tokens.
 */
#include "common/kurve/MaterialText.h"

#include "common/kurve/DatasheetTextIds.h"

#include "common/NumberText.h"
#include "common/ProductVersion.h"
#include "common/SizeText.h"
#include "common/StoredText.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/RequirementToken.h"
#include "common/kurve/TestPartTable.h"
#include "common/platform/Cp1252Marks.h"

#include <map>
#include <vector>

namespace {

// Line breaks inside a secondary-test cell are first marked with this character (U+00BF);
// texts that already hold it (fraction lists) break there too.
const char* const kBreakMark = Cp1252Marks::InvertedQuestion;

// The data sheet ends its lines with CR LF whatever the platform.
const char* const kCrLf = "\r\n";

// The data sheet's rules are this many characters wide; its values start after the labels.
constexpr std::size_t kSheetWidth = 58;
// The column in which values start. Labelled pads to one less and adds a blank, so a label of 21
// characters or fewer puts its value exactly here.
constexpr std::size_t kLabelWidth = 22;

// A secondary test of material definitions that is no test part of a record.
const char* const kUValueKey = "VA_UWERT";

// Only an empty text gives no parts. Empty parts inside a text are kept, so "a@@b" gives three
// parts and "a@" gives two.
std::vector<std::string> SplitNonEmpty(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

// Number of characters of a UTF-8 text.
std::size_t CharCount(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so "ü" counts as
        // one although it takes two bytes.
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::string PadRight(const std::string& text, std::size_t width)
{
    // Padding by characters rather than bytes keeps the columns straight when a text holds
    // umlauts. A text that is too long is returned uncut and pushes the rest of its line to the
    // right.
    const std::size_t count = CharCount(text);
    return count >= width ? text : text + std::string(width - count, ' ');
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    CStringTool::FindReplace(text, from, to, true);
    return text;
}

// A value typed by a user, made safe to stand in an HTML cell.
std::string EscapeHtml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

// Replaces every open+name+close of the template by its value in one pass, so that a value
// holding a placeholder is never expanded again.
std::string FillTemplate(const std::string& text, char open, char close,
                         const std::map<std::string, std::string>& values)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find(open, pos);
        if (start == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        out.append(text, pos, start - pos);
        const std::size_t end = text.find(close, start + 1);
        if (end != std::string::npos) {
            const auto it = values.find(text.substr(start + 1, end - start - 1));
            if (it != values.end()) {
                out += it->second;
                pos = end + 1;
                continue;
            }
        }
        // The name is unknown or the closing sign is missing, so just the opening sign is copied
        // and the search goes on right behind it. In "5 % of %ID%" the first sign is paired with
        // the second, " of " is no known name, and the second sign can still open "%ID%". Braces
        // of style rules in an HTML template survive in the same way.
        out += open;
        pos = start + 1;
    }
    return out;
}

std::string Display(const std::string& token)
{
    return FormatRequirementValue(token, 1);
}

// One row of the sheet's requirement table, its head too.
std::string RowText(const std::string& sieve1, const std::string& sieve2, const std::string& limit,
                    const std::string& name)
{
    // The columns start at 0, 10, 20 and 34. The name comes last because its length is open.
    return PadRight(sieve1, 9) + " " + PadRight(sieve2, 9) + " " + PadRight(limit, 13) + " " + name;
}

// A long fractions text gets one break near its middle.
std::string BreakWhenLong(std::string text)
{
    if (text.size() < 31)
        return text;
    // The search starts ten bytes before the middle, so that the next blank is likely to lie near
    // it. A text of 40 bytes is searched from index 10. Without a blank from there on, the text
    // stays in one piece.
    const long start = static_cast<long>(text.size()) / 2 - 10;
    if (start < 1)
        return text;
    const std::size_t blank = text.find(' ', static_cast<std::size_t>(start));
    if (blank != std::string::npos)
        text.replace(blank, 1, kBreakMark);
    return text;
}

std::string MarksToBreaks(const std::string& text)
{
    // This marker holds none of the characters escaped later, so it passes through the escaping
    // whole and can then become a tag.
    return ReplaceAll(text, kBreakMark, "{BR}");
}

std::string FractionsText()
{
    return TranslatedText(5020, "Fraktionen: ");
}

std::string KornformCell(const std::string& element)
{
    std::string cell;
    const std::string limit = CStringTool::GetField(element, '|', 1);
    if (!limit.empty())
        cell += "<= " + limit + kBreakMark;
    // The fraction list counts only when its flag is "1". It is stored with '-' inside a fraction
    // and '_' between fractions: "4-8_8-16" is shown as "4/8 8/16". With neither a limit nor this
    // flag the cell stays empty, and the caller keeps its default text.
    if (CStringTool::GetField(element, '|', 2) == "1") {
        std::string fractions = CStringTool::GetField(element, '|', 3);
        for (char& c : fractions) {
            if (c == '-')
                c = '/';
            else if (c == '_')
                c = ' ';
        }
        cell += FractionsText() + BreakWhenLong(fractions) + kBreakMark;
    }
    return cell;
}

std::string BruchCell(const std::string& element)
{
    std::string lines = CStringTool::GetField(element, '|', 4);
    // Brings the different stored line breaks to one character. "\r\n" has to come before "\r", or
    // a pair would leave two breaks and so an empty part.
    for (const char* lineBreak : {"#CRLF#", "\r\n", "\r", kBreakMark})
        CStringTool::FindReplace(lines, lineBreak, "\n", true);
    std::string fractions;
    const std::vector<std::string> parts = SplitNonEmpty(lines, '\n');
    // Joined with blanks, since BreakWhenLong can put its break only where a blank stands.
    for (std::size_t i = 0; i < parts.size(); ++i)
        fractions += (i == 0 ? "" : " ") + StoredSizeText(parts[i]);
    return ">50%: {BLUEFONT_ON}" + Display(CStringTool::GetField(element, '|', 1))
        + "%{BLUEFONT_OFF}; <10%: {BLUEFONT_ON}" + Display(CStringTool::GetField(element, '|', 2))
        + "%{BLUEFONT_OFF}{BR}" + FractionsText() + BreakWhenLong(fractions);
}

std::string RczusCell(const std::string& element)
{
    const std::string names = CStringTool::GetField(element, '|', 1);
    const std::string values = CStringTool::GetField(element, '|', 2);
    std::string cell;
    // Names and values are two parallel '@' lists, paired by position, of which the first ten
    // places are read. An empty name skips its place without ending the list, so later pairs still
    // match.
    for (int i = 0; i < 10; ++i) {
        const std::string name = CStringTool::GetField(names, '@', i);
        if (!name.empty())
            cell += name + " {BLUEFONT_ON}" + Display(CStringTool::GetField(values, '@', i)) + "%{BLUEFONT_OFF}"
                + kBreakMark;
    }
    return cell + kBreakMark;
}

// A rule of the sheet's width with a title after its first three marks ("=== TITLE ====").
std::string Rule(char mark, const std::string& title)
{
    // "DATENBLATT" with its three marks and two blanks makes 15 characters, so 43 marks follow to
    // reach the width of 58. A title too long for that gets no closing marks.
    std::string line = std::string(3, mark) + " " + title + " ";
    const std::size_t count = CharCount(line);
    return count < kSheetWidth ? line + std::string(kSheetWidth - count, mark) : line;
}

// A label in front of its value: the values stand in one column, and a longer label keeps a
// blank before its value.
std::string Labelled(int id, const char* german, const char* placeholder)
{
    return PadRight(TranslatedText(id, german), kLabelWidth - 1) + " " + placeholder + " ";
}

// The lines of the sheet with its placeholders, in the user's language.
std::vector<std::string> DatasheetTemplate()
{
    // The lines hold placeholders, not values, and their names must match the keys
    // FormatMaterialDatasheet puts into its map. A name without an entry there would be printed as
    // it stands, percent signs included.
    return {
        "",
        Rule('=', TranslatedText(kTextSheetTitle, "DATENBLATT")),
        " ",
        Labelled(kTextSheetName, "Bezeichnung:", "%BEZEICHNUNG%"),
        " ",
        PadRight("ID:", kLabelWidth) + "%ID% ",
        Labelled(kTextSheetCreated, "Angelegt:", "%CTIME%"),
        Labelled(kTextSheetChanged, "zuletzt geändert:", "%MTIME%"),
        " ",
        Labelled(kTextSheetTower, "Siebturm:", "%SIEBTURM%"),
        Labelled(kTextSheetPlantGrading, "Werkstyp. Sieblinie:", "%WTS%"),
        " ",
        Labelled(kTextSheetMaterialKind, "Materialart:", "%SPEZ_1%"),
        Labelled(kTextSheetRegulation, "Vorschrift:", "%SPEZ_2%"),
        Labelled(kTextSheetTestKind, "Prüfart:", "%SPEZ_3%"),
        " ",
        Rule('-', TranslatedText(kTextSheetSieveRows, "Siebanforderungen")),
        " ",
        RowText(TranslatedText(kTextSheetFirstSieve, "1. Sieb"), TranslatedText(kTextSheetSecondSieve, "2. Sieb"),
                TranslatedText(kTextSheetRequirement, "Anforderung"), TranslatedText(kTextSheetRowName, "Bezeichnung"))
            + " ",
        "%SIEBANFORDERUNGEN% ",
        " ",
        Rule('-', TranslatedText(kTextSheetSecondary, "Nebenprüfungen")),
        "%NEBENPRUEFUNGEN% ",
        "  " + TranslatedText(kTextSheetNoteFirst, "(Anm: Eine detailierte Darstellung der Nebenprüfungen"),
        "  " + TranslatedText(kTextSheetNoteSecond, "erfolgt in einer späteren Version)") + " ",
        " ",
        std::string(kSheetWidth, '='),
        TranslatedText(kTextSheetGenerated, "Datenblatt generiert:") + " %DATUM% ",
    };
}

} // namespace

std::string FormatMaterialDatasheet(const MaterialRecord& record)
{
    std::string text;
    for (const std::string& line : DatasheetTemplate()) {
        text += line;
        text += kCrLf;
    }
    text += std::string("qalo pordex ") + kProductVersion + " - "
        + TranslatedText(kTextSheetProgram, "Materialdefinitionen") + kCrLf;

    std::map<std::string, std::string> values;
    for (const char* key :
         {"ID", "BEZEICHNUNG", "SIEBTURM", "CTIME", "MTIME", "SPEZ_1", "SPEZ_2", "SPEZ_3", "GRUNDPR", "GRUNDPRDAT"})
        values[key] = ShownBuiltInMaterialText(record.GetValue(key));

    std::string wts = record.GetValue("WTS");
    // Both characters are exchanged in one pass. Done one after the other, starting with '@', the
    // blanks just made would turn into slashes as well. "A@1 B" becomes "A 1/B".
    for (char& c : wts) {
        if (c == ' ')
            c = '/';
        else if (c == '@')
            c = ' ';
    }
    values["WTS"] = wts;

    std::string rows;
    for (const std::string& row : SplitNonEmpty(record.GetValue("SIEBANFORDERUNGEN"), '@')) {
        // The break goes in front of the row, so the first row starts below the placeholder's line
        // and no break is left after the last one. An empty requirement list leaves just that
        // line.
        rows += kCrLf;
        rows += RowText(CStringTool::GetField(row, '|', 0), CStringTool::GetField(row, '|', 7),
                        Display(CStringTool::GetField(row, '|', 1)),
                        ShownWord(CStringTool::GetField(row, '|', 2), kRequirementNames));
    }
    values["SIEBANFORDERUNGEN"] = rows;

    std::string tests;
    // Only the kind of test is listed here; limits and other details of an entry appear in the
    // HTML form.
    for (const std::string& entry : SecondaryTestEntries(record.GetValue("NEBENPRUEFUNGEN")))
        tests += kCrLf + TestKindDisplayName(CStringTool::GetField(entry, '|', 0));
    values["NEBENPRUEFUNGEN"] = tests;
    values["DATUM"] = FormatNowTimestamp();

    return FillTemplate(text, '%', '%', values);
}

std::string FormatMaterialHtml(const MaterialRecord& record, const std::string& htmlTemplate)
{
    std::map<std::string, std::string> values;
    // The field texts come back escaped and with "{{BR}}" for their line breaks. The tag is put in
    // here, after the escaping, so that it stays markup.
    for (const char* key : {"ID", "BEZEICHNUNG", "SIEBTURM", "CTIME", "MTIME", "SPEZ_1", "SPEZ_2", "SPEZ_3", "WTS",
                            "SIEBANFORDERUNGEN", "GRUNDPR", "GRUNDPRDAT"})
        values[key] = ReplaceAll(FormatMaterialHtmlField(key, ShownBuiltInMaterialText(record.GetValue(key))), "{{BR}}",
                                 "<br />");

    // The first entry of a key fills its placeholder.
    for (const std::string& entry : SecondaryTestEntries(record.GetValue("NEBENPRUEFUNGEN")))
        values.emplace(CStringTool::GetField(entry, '|', 0), FormatSecondaryTestHtml(entry));

    // Tests the material does not require get an empty text. Without an entry in the map their
    // placeholders would stay visible in the page. emplace leaves a key alone that an entry has
    // filled already.
    for (const TestPartInfo* part : TestPartsShown(false)) {
        if (IsSecondaryTest(*part))
            values.emplace(part->key, std::string());
    }
    // This key is no test part, so the loop above does not cover it and it needs its own empty
    // default.
    values.emplace(kUValueKey, std::string());

    return FillTemplate(htmlTemplate, '{', '}', values);
}

std::string FormatMaterialHtmlField(const std::string& key, const std::string& value)
{
    if (key == "SIEBANFORDERUNGEN") {
        std::string text;
        int index = 0;
        for (const std::string& row : SplitNonEmpty(value, '@')) {
            // The row comes back with its parts already escaped and with tags of its own, so it
            // must not pass through EscapeHtml again.
            const std::string cell = FormatSieveRowHtml(row);
            // The rows at index 1, 3, 5 and so on are coloured, so that neighbouring rows can be
            // told apart.
            text += (index++ % 2 == 1) ? "<span class=\"bluefont\">" + cell + "</span>" : cell;
            text += '\n';
        }
        // Takes off the line end behind the last row, which would otherwise become an extra break.
        // A text of nothing but white space becomes empty.
        const std::size_t last = text.find_last_not_of(" \t\r\n");
        text.erase(last == std::string::npos ? 0 : last + 1);
        return ReplaceAll(text, "\n", "{{BR}}");
    }
    // Escaping first does no harm to the exchange below, because the entities hold neither a blank
    // nor an '@'.
    std::string text = EscapeHtml(value);
    if (key == "WTS") {
        for (char& c : text) {
            if (c == ' ')
                c = '/';
            else if (c == '@')
                c = ' ';
        }
    }
    return text;
}

std::string FormatSieveRowHtml(const std::string& row)
{
    const std::string name = CStringTool::GetField(row, '|', 2);
    const std::string sieve2 = CStringTool::GetField(row, '|', 7);
    const std::string text = CStringTool::GetField(row, '|', 6);

    std::string cell;
    // Name and second sieve are optional. With the sieves 8 and 16 and a name, the cell reads:
    // name, break, "8-16mm / ", limit, "%". With one sieve the "-16" falls away.
    if (!name.empty())
        cell += EscapeHtml(ShownWord(name, kRequirementNames)) + "{{BR}}";
    cell += EscapeHtml(CStringTool::GetField(row, '|', 0));
    if (!sieve2.empty())
        cell += "-" + EscapeHtml(sieve2);
    cell += "mm / " + ReplaceAll(Display(CStringTool::GetField(row, '|', 1)), "<", "&lt;") + "%";

    if (!text.empty()) {
        // Style marks: "<k>" a decimal comma, "<t>" ... "<n>" a lowered (index) part.
        cell += " / ";
        bool lowered = false;
        // The index is moved inside the loop, by 3 for a style mark and by 1 for an ordinary byte.
        // "D<t>60<n>" becomes "D<sub>60</sub>" and "0<k>5" becomes "0,5". Copying single bytes
        // keeps UTF-8 characters whole, since EscapeHtml changes only ASCII signs.
        for (std::size_t i = 0; i < text.size();) {
            if (text.compare(i, 3, "<k>") == 0) {
                cell += ',';
            } else if (text.compare(i, 3, "<t>") == 0) {
                cell += "<sub>";
                lowered = true;
            } else if (text.compare(i, 3, "<n>") == 0) {
                cell += "</sub>";
                lowered = false;
            } else {
                cell += EscapeHtml(text.substr(i, 1));
                ++i;
                continue;
            }
            i += 3;
        }
        // Closes a lowered part whose end mark is missing, so that it does not run on into the
        // rest of the page.
        if (lowered)
            cell += "</sub>";
    }
    return cell;
}

std::string FormatSecondaryTestHtml(const std::string& element)
{
    const std::string key = CStringTool::GetField(element, '|', 0);
    // The default for a test that is required but has no detail to show, which includes keys not
    // handled below and entries with an empty limit.
    std::string cell = TranslatedText(6000, "ja");
    if (key == "VA_KORNF") {
        const std::string text = MarksToBreaks(KornformCell(element));
        if (!text.empty())
            cell = text;
    } else if (key == "VA_BRUCH") {
        cell = MarksToBreaks(BruchCell(element));
    } else if (key == "VA_RCZUS") {
        cell = MarksToBreaks(RczusCell(element));
    } else if (key == "VA_UWERT" || key == "VA_WASSERG" || key == "VA_PLATT" || key == "VA_100MM"
               || key == "VA_FLIESSK") {
        const std::string limit = CStringTool::GetField(element, '|', 1);
        if (!limit.empty())
            cell = Display(limit);
    }

    // Texts from the definition may hold '&' and '<'; the cell's own markup is added after.
    cell = ReplaceAll(cell, "&", "&amp;");
    // Must follow the replacement of '&', which would otherwise turn "&lt;" into "&amp;lt;". "<=
    // 20{BR}" leaves these steps as "&lt;= 20<br />".
    cell = ReplaceAll(cell, "<", "&lt;");
    cell = ReplaceAll(cell, "{BR}", "<br />");
    cell = ReplaceAll(cell, "{BLUEFONT_ON}", "<span class=\"bluefont\">");
    return ReplaceAll(cell, "{BLUEFONT_OFF}", "</span>");
}

std::string TestKindDisplayName(const std::string& key)
{
    if (key == kUValueKey)
        return TranslatedText(7245, "U-Wert");
    // Only the names of the ordinary test parts; a railway-ballast key is shown as it stands.
    const TestPartInfo* part = FindTestPart(key);
    // A key that is not in the table is also returned unchanged, so an unknown test still shows up
    // in the list.
    return part && part->normalRow >= 0 ? TestPartName(*part) : key;
}

std::string RequirementRelationText(const std::string& token)
{
    static const std::pair<const char*, const char*> kRelations[] = {
        {"_LE", "<="}, {"_LT", "<"}, {"_GE", ">="}, {"_GT", ">"}};
    // The first code found in table order decides, wherever it stands in the token. A token
    // without one gives an empty text.
    for (const auto& [op, sign] : kRelations) {
        if (token.find(op) != std::string::npos)
            return sign;
    }
    return std::string();
}

std::string RelationTextToOperator(const std::string& text)
{
    // The two-character signs must stand before their one-character beginnings, because "<=" also
    // contains "<". "<= 5" gives "_LE" and "> 5" gives "_GT"; a text without a sign, such as "5",
    // gives an empty operator.
    static const std::pair<const char*, const char*> kRelations[] = {
        {"<=", "_LE"}, {"<", "_LT"}, {">=", "_GE"}, {">", "_GT"}};
    for (const auto& [sign, op] : kRelations) {
        if (text.find(sign) != std::string::npos)
            return op;
    }
    return std::string();
}
