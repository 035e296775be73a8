/*
 * Turns one record into the text value of a statistics file: six brace groups with particulars,
 * grading, secondary tests, petrography, recycled composition and WTS. The sieve towers of the
 * records are merged first, and that merged tower goes into the formatting of each record, so that
 * equal sizes stand in equal columns. Groups takes such a value apart again, and CStatisticsRows
 * uses it to compute figures by column position. Blank results therefore keep their separators,
 * and a failed result carries its mark within its own column.
 */
#include "trelmo/records/StatisticsValues.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/StoredText.h"
#include "common/platform/Cp1252Marks.h"
#include "trelmo/records/AlkaliValues.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

#include <map>
#include <set>

namespace {

// Items before the first empty one.
std::vector<std::string> SizesUpToEmpty(const std::string& tower)
{
    std::vector<std::string> sizes;
    for (const std::string& size : CStringTool::Split(tower, ";")) {
        if (size.empty())
            break;
        sizes.push_back(size);
    }
    return sizes;
}

std::string Item(const std::vector<std::string>& items, std::size_t i)
{
    // A stored list may be shorter than expected; a missing item then counts as blank.
    return i < items.size() ? items[i] : std::string();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement is not itself replaced again.
    // The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A free text inside group 0: its separators would shift the reader's columns.
std::string CleanItem(std::string text)
{
    for (char& c : text) {
        if (c == ';')
            c = ',';
        else if (c == '{')
            c = '(';
        else if (c == '}')
            c = ')';
    }
    return text;
}

// "0" when a test part other than the particle shape has failed (status 9), else "1".
std::string ConformityFlag(const std::string& field)
{
    // "[VA_PLATT:9][VA_KORNF:1]" gives "0", while "[VA_KORNF:9]" alone gives "1". A last entry
    // without its "]" is still judged, up to the end of the text.
    std::size_t open = field.find('[');
    while (open != std::string::npos) {
        const std::size_t close = field.find(']', open + 1);
        const std::string entry =
            field.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        if (entry.rfind("VA_KORNF", 0) != 0 && entry.find(":9") != std::string::npos)
            return "0";
        if (close == std::string::npos)
            break;
        open = field.find('[', close + 1);
    }
    return "1";
}

// Where one secondary test finds its text: field and part address the value in the record, and key
// names the entry of the test list whose status marks it.
struct Column
{
    int field;
    int part;
    const char* key;
    int item; // "@"-item of the value, -1 for the whole value
};

// The order is the column order of group 2. The particle shape must stay first, because the "_#"
// mark and the shape limit of CStatisticsRows go by that position.
const std::vector<Column>& RailwayColumns()
{
    static const std::vector<Column> columns = {
        {Fld::ParticleShape, 1, "VA_GS_KORNFORM", -1}, {Fld::Flakiness, 1, "VA_GS_PLATTIGKEIT", -1},
        {Fld::Water, 4, "VA_GS_WASSER", -1},           {Fld::FlowOrCrystal, 16, "VA_GS_KRISTALL", -1},
        {Fld::Over100mm, 0, "VA_GS_LAENGER100", -1},   {Fld::BallastPurity, 2, "VA_GS_REINHEIT", -1},
        {Fld::Environment, 3, "VA_GS_UMWELT", -1},
    };
    return columns;
}

// The same order rules hold as for the railway columns. CStatisticsRows leaves the last test
// without figures, so an entry added at the end changes which test that is. VA_BRUCH stands twice
// because its value holds two results.
const std::vector<Column>& OtherColumns()
{
    static const std::vector<Column> columns = {
        {Fld::StatValues, Stat::ParticleShape, "VA_KORNF", -1},
        {Fld::Flakiness, 6, "VA_PLATT", -1},
        {Fld::FlowOrCrystal, 5, "VA_FLIESSK", -1},
        {Fld::StatValues, Stat::Crushed, "VA_BRUCH", 0},
        {Fld::StatValues, Stat::Crushed, "VA_BRUCH", 1},
        {Fld::Water, 0, "VA_WASSERG", -1},
        {Fld::Organic, 1, "VA_ORGAN", -1},
        {Fld::RecycledMix, 1, "VA_RCZUS", -1},
        {Fld::Over100mm, 0, "VA_100MM", -1},
        {Fld::Petro, 1, "VA_PETRO", -1},
        {Fld::Alkali, 1, "VA_ALKALI", -1},
        {Fld::Armourstone, Armour::Density, "VA_ROHDI", -1},
        {Fld::Armourstone, 14, "VA_WBS", -1},
    };
    return columns;
}

} // namespace

// Text outside braces is passed over and a group without its "}" is dropped: "{a;b}{}{c" gives
// "a;b" and "". The empty group is kept, so later groups hold their positions.
std::vector<std::string> CStatisticsValues::Groups(const std::string& value)
{
    std::vector<std::string> groups;
    std::size_t open = value.find('{');
    while (open != std::string::npos) {
        const std::size_t close = value.find('}', open + 1);
        if (close == std::string::npos)
            break;
        groups.push_back(value.substr(open + 1, close - open - 1));
        open = value.find('{', close + 1);
    }
    return groups;
}

std::string CStatisticsValues::MergeSieveTowers(const std::vector<std::string>& towers)
{
    std::set<std::string> distinct;
    for (const std::string& tower : towers) {
        for (const std::string& size : SizesUpToEmpty(tower))
            distinct.insert(size);
    }
    // The set yields text order, which is not the order of size: "16", "31.5", "8" becomes 8, 16,
    // 31.5 after two passes of exchanges. Only equal texts were merged, so "8" and "8.0" both
    // remain.
    std::vector<std::string> sizes(distinct.begin(), distinct.end());
    // Neighbours are exchanged only while the left one is larger: equal values keep their order.
    for (std::size_t pass = 0; pass < sizes.size(); ++pass) {
        bool swapped = false;
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
            if (qnum::ToDouble(sizes[i]) > qnum::ToDouble(sizes[i + 1])) {
                std::swap(sizes[i], sizes[i + 1]);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
    std::string merged;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        merged += (i ? ";" : "") + sizes[i];
    return merged;
}

// Gives one column for each merged size, blank where the record's own tower lacks it. Merged
// "2;8;16" with tower "2;16", passings "10;90" and marked "16" gives "10;;90_*".
std::string CStatisticsValues::FormatSieveLineValues(const std::string& mergedTower, const std::string& tower,
                                                     const std::string& passings, const std::string& markedSizes)
{
    // With a ";" on both sides a search for ";8;" cannot hit "18" or "0.8". A trailing ".0" is
    // removed here and from each size below, so "8.0" and "8" match.
    std::string marked = ";" + markedSizes + ";";
    ReplaceAll(marked, ".0;", ";");
    const std::vector<std::string> own = SizesUpToEmpty(tower);
    const std::vector<std::string> values = CStringTool::Split(passings, ";");
    std::string line;
    if (mergedTower.empty())
        return line;
    for (const std::string& size : CStringTool::Split(mergedTower, ";")) {
        for (std::size_t k = 0; k < own.size(); ++k) {
            if (own[k] != size)
                continue;
            line += Item(values, k);
            std::string plain = size;
            if (plain.size() > 2 && plain.compare(plain.size() - 2, 2, ".0") == 0)
                plain.resize(plain.size() - 2);
            if (marked.find(";" + plain + ";") != std::string::npos)
                line += "_*";
            // A size that stands twice in the tower must not add a second value to the column.
            break;
        }
        line += ";";
    }
    line.pop_back();
    return line;
}

// Works out the failed sizes from the shape settings: a group counts when its item 4 is "1", and
// item 1 names a size or a pair. With "2-8" and a tower "2;4;8" the result is "2;8;"; sizes the
// tower lacks are left out.
std::string CStatisticsValues::CollectMarkedSieveSizes(const CVersuch& record)
{
    const std::string tower = record.GetFieldPart(Fld::SieveTower, Tower::Sizes);
    const std::string passings = record.GetFieldPart(Fld::StatValues, Stat::Grading0);
    if (tower.empty() || passings.empty())
        return std::string();
    std::map<std::string, std::string> passingAt;
    const std::vector<std::string> sizes = CStringTool::Split(tower, ";");
    const std::vector<std::string> values = CStringTool::Split(passings, ";");
    for (std::size_t k = 0; k < sizes.size(); ++k)
        passingAt[sizes[k]] = Item(values, k);

    std::string result;
    for (const std::string& group : Groups(record.GetFieldPart(Fld::ShapeSettings, 0))) {
        const std::vector<std::string> items = CStringTool::Split(group, "@");
        if (Item(items, 4) != "1")
            continue;
        std::string size = Item(items, 1);
        // Without a size in item 1 the text of item 0 has to tell it. It is written there with a
        // decimal comma, whereas the tower uses a point.
        if (size.empty()) {
            const std::string first = Item(items, 0);
            if (first.find("0,02") != std::string::npos)
                size = "0.02";
            else if (first.find("0,063") != std::string::npos)
                size = "0.063";
            else
                continue;
        }
        std::vector<std::string> yielded;
        const std::size_t dash = size.find('-');
        // A "-" at the very start does not separate two sizes, so such a text stays whole.
        if (dash != std::string::npos && dash > 0) {
            yielded.push_back(size.substr(0, dash));
            yielded.push_back(size.substr(dash + 1));
        } else {
            yielded.push_back(size);
        }
        for (const std::string& one : yielded) {
            if (passingAt.count(one))
                result += one + ";";
        }
    }
    return result;
}

// "YYYYMMDD" becomes "DD.MM.YYYY". A shorter text is returned as it is, and characters after the
// eighth are ignored.
std::string CStatisticsValues::FormatDotDate(const std::string& date)
{
    if (date.size() < 8)
        return date;
    return date.substr(6, 2) + "." + date.substr(4, 2) + "." + date.substr(0, 4);
}

std::string CStatisticsValues::FormatStatisticsTestValues(const CVersuch& record, const std::string& mergedTower)
{
    const std::string testList = record.GetFieldPart(Fld::TestParts, TestList::Entries);

    // Group 0: the test's particulars.
    std::string sieving;
    switch (record.GetSievingMode()) {
    case 1:
        sieving = kTextSievingWet.german;
        break;
    case 2:
        sieving = kTextSievingDry.german;
        break;
    default:
        break;
    }
    const AlkaliValueMap alkali = ReadAlkaliValues(record.GetAlkaliData(), AlkaliReading::Whole);
    // A missing class gives an empty text; the blank between the two classes is written all the
    // same.
    const auto alkaliClass = [&alkali](const char* key) {
        const auto found = alkali.find(key);
        return found == alkali.end() ? std::string() : CleanItem(found->second);
    };
    std::string value = "{" + CleanItem(record.GetFieldPart(Fld::Basic, Basic::TestNumber)) + ";"
        + FormatDotDate(record.GetFieldPart(Fld::Basic, Basic::SamplingDate)) + ";" + sieving + ";"
        + CleanItem(record.GetFieldPart(Fld::MaterialTexts, Marks::Standard)) + ";"
        + CleanItem(record.GetFieldPart(Fld::MaterialTexts, Marks::Designation)) + ";"
        + ConformityFlag(std::string(record.GetField(Fld::TestParts))) + ";" + alkaliClass("E_O") + " "
        + alkaliClass("E_OF") + "}";

    // Group 1: the grading over the merged tower.
    std::string marked = record.GetFieldPart(Fld::StatValues, Stat::Grading1);
    // Marks stored with the record take precedence. They are worked out only when there are none,
    // the number in Unused2 is below 2 and the grading has status 9.
    if (marked.empty() && qnum::ToInt(record.GetFieldPart(Fld::Unused2, 0)) < 2
        && testList.find("[VA_SIEBL:9]") != std::string::npos)
        marked = CollectMarkedSieveSizes(record);
    value += "{"
        + FormatSieveLineValues(mergedTower, record.GetFieldPart(Fld::SieveTower, Tower::Sizes),
                                record.GetFieldPart(Fld::StatValues, Stat::Grading0), marked)
        + "}";

    // Group 2: the secondary tests; the particle shape marks a failure with "_#".
    value += "{";
    const std::vector<Column>& columns = record.IsRailwayMaterial() ? RailwayColumns() : OtherColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Column& column = columns[c];
        // For a two-result value such as "12_*@5", item 0 gives "12_*" and item 1 gives "5". A
        // blank text stays blank, without a look at the items.
        std::string text = record.GetPartMarkedByStatus(column.field, column.part, testList, column.key);
        // A test of several results stores the mark with each result that failed; the part's
        // status tells only that one of them did.
        if (column.item >= 0 && !text.empty())
            text = Item(CStringTool::Split(record.GetFieldPart(column.field, column.part), "@"),
                        static_cast<std::size_t>(column.item));
        if (c == 0)
            ReplaceAll(text, "_*", "_#");
        // The closing ";" after the last test leaves an empty field at the end, which
        // CStatisticsRows counts on when it cuts two columns.
        value += text + ";";
    }
    value += "}";

    // Group 3: petrography; group 4: the recycled composition; group 5: the material's WTS.
    value += "{" + record.GetFieldPart(Fld::StatValues, Stat::Petro) + ";}";
    value += "{";
    const std::vector<std::string> shares =
        CStringTool::Split(record.GetFieldPart(Fld::StatValues, Stat::RecycledMix), "@");
    const std::vector<std::string> states = CStringTool::Split(record.GetFieldPart(Fld::RecycledMix, 6), "@");
    // States are looked up by the original position, so a skipped empty share does not shift them.
    // Shares of 80, blank and 5 with states "1@1@2" give "80@5_*@".
    for (std::size_t i = 0; i < shares.size(); ++i) {
        if (shares[i].empty())
            continue;
        value += Item(CStringTool::Split(shares[i], Cp1252Marks::InvertedQuestion), 1);
        if (Item(states, i) == "2")
            value += "_*";
        value += "@";
    }
    value += "}";
    value += "{" + record.GetFieldGroupPart(Fld::MaterialRecord, MatGroup::Identity, 3) + "}";
    return value;
}
