/*
 * Holds the definition editor's working state from opening to OK. Open splits the joined rows and
 * secondary tests into lists, an item map and check flags; the row and item methods change these,
 * and Result joins them again into definition values. An item stays in the map when its flag is
 * cleared, so a test switched off and on again keeps its parameters. Tests with an unknown key are
 * held apart, in the order read.
 */
#include "pordex/MaterialDefinitionForm.h"

#include "common/NumberText.h"
#include "common/StringTool.h"
#include "pordex/SieveRequirementRow.h"

#include <algorithm>

namespace {

// The position is the test's number: the check flags, HasParameters, KornformTest and WbsTest all
// depend on it, so a reordering has to change them too.
const std::array<const char*, MaterialDefinitionForm::TestCount> kKeys = {
    "VA_KORNF", "VA_ORGAN",   "VA_BRUCH",  "VA_PETRO", "VA_RCZUS", "VA_UWERT", "VA_WASSERG",
    "VA_PLATT", "VA_FLIESSK", "VA_ALKALI", "VA_WBS",   "VA_100MM", "VA_ROHDI", "VA_SANDEQ"};

int KeyIndex(const std::string& key)
{
    for (int i = 0; i < MaterialDefinitionForm::TestCount; ++i) {
        if (key == kKeys[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

} // namespace

const std::array<const char*, MaterialDefinitionForm::TestCount>& MaterialDefinitionForm::TestKeys()
{
    return kKeys;
}

bool MaterialDefinitionForm::HasParameters(int test)
{
    // By the key table these are VA_ORGAN, VA_PETRO, VA_WBS and VA_ROHDI.
    return test != 1 && test != 3 && test != 10 && test != 12;
}

void MaterialDefinitionForm::Open(const DefinitionValues& v)
{
    values = v;
    rows.clear();
    m_items.clear();
    m_unknown.clear();
    checked.fill(false);
    // The first empty field ends the rows, so an empty row in the middle would hide the ones
    // behind it.
    for (int i = 0;; ++i) {
        const std::string row = CStringTool::GetField(v.rows, '@', i);
        if (row.empty())
            break;
        rows.push_back(row);
    }
    for (int i = 0;; ++i) {
        const std::string item = CStringTool::GetDelimitedField(v.secondary, "[", "]", i);
        if (item.empty())
            break;
        const std::string key = CStringTool::GetField(item, '|', 0);
        const int index = KeyIndex(key);
        if (index < 0) {
            m_unknown.push_back(item);
            continue;
        }
        // The item is kept whole, key included, so that Result can write it back unchanged. If a
        // key occurs twice, the later item wins.
        m_items[key] = item;
        checked[static_cast<std::size_t>(index)] = true;
    }
    // From here the map, the flags and the unknown items hold the tests; Result builds the text
    // anew from them.
    values.secondary.clear();
}

std::string MaterialDefinitionForm::Item(const std::string& key) const
{
    const auto it = m_items.find(key);
    return it == m_items.end() ? std::string() : it->second;
}

void MaterialDefinitionForm::SetItem(const std::string& key, const std::string& item)
{
    // Leaves the check flag alone: an item set for an unchecked test is kept but not written by
    // Result.
    m_items[key] = item;
}

int MaterialDefinitionForm::InsertRow(int index, const std::string& row)
{
    if (index < 0 || index > static_cast<int>(rows.size()))
        index = static_cast<int>(rows.size());
    rows.insert(rows.begin() + index, row);
    return index;
}

void MaterialDefinitionForm::ReplaceRow(int index, const std::string& row)
{
    if (index >= 0 && index < static_cast<int>(rows.size()))
        rows[static_cast<std::size_t>(index)] = row;
}

int MaterialDefinitionForm::RemoveRow(int index)
{
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return -1;
    rows.erase(rows.begin() + index);
    if (rows.empty())
        return -1;
    // The next row has moved up to this index. Removing the last of three rows (index 2) selects
    // index 1.
    return std::min(index, static_cast<int>(rows.size()) - 1);
}

int MaterialDefinitionForm::MoveRow(int index, bool up)
{
    const int other = up ? index - 1 : index + 1;
    // Testing the target as well stops the first row from moving up and the last from moving down.
    if (index < 0 || other < 0 || index >= static_cast<int>(rows.size()) || other >= static_cast<int>(rows.size()))
        return index;
    std::swap(rows[static_cast<std::size_t>(index)], rows[static_cast<std::size_t>(other)]);
    return other;
}

bool MaterialDefinitionForm::HasResidueRow() const
{
    return std::any_of(rows.begin(), rows.end(),
                       [](const std::string& row) { return CStringTool::GetField(row, '|', 4) == "1"; });
}

std::string MaterialDefinitionForm::WtsDisplay(const std::string& wts)
{
    std::string text;
    for (int i = 0;; ++i) {
        std::string point = CStringTool::GetField(wts, '@', i);
        if (point.empty())
            break;
        CStringTool::FindReplace(point, " ", "/", false);
        text += point + " ";
    }
    return text;
}

bool MaterialDefinitionForm::NeedsArmourstoneQuestion() const
{
    return checked[WbsTest] && !values.tower.empty();
}

bool MaterialDefinitionForm::MissingKornformItem() const
{
    // Asks whether an entry exists, not what it holds, so even an empty item set by SetItem counts
    // as present.
    return checked[KornformTest] && m_items.count("VA_KORNF") == 0;
}

DefinitionValues MaterialDefinitionForm::Result() const
{
    // Works on a copy, so the form's rows, items and flags stay as they are and the editor can go
    // on from them.
    DefinitionValues v = values;
    v.designation = SafeFreeText(v.designation);
    v.rows.clear();
    v.secondary.clear();
    // Armourstone excludes everything else: rows, tower and grading end up empty, and the other
    // tests, unknown ones included, are not written.
    if (checked[WbsTest]) {
        v.secondary = "[VA_WBS|]";
        v.tower.clear();
        v.wts.clear();
    } else {
        for (std::size_t i = 0; i < rows.size(); ++i)
            v.rows += (i ? "@" : "") + rows[i];
        // Known tests come out in table order, whatever order they were read in. A checked test
        // without an item is written with its key alone, as "[VA_ORGAN|]".
        for (int i = 0; i < TestCount; ++i) {
            if (!checked[static_cast<std::size_t>(i)])
                continue;
            const std::string key = kKeys[static_cast<std::size_t>(i)];
            const auto it = m_items.find(key);
            v.secondary += "[" + (it == m_items.end() ? key + "|" : it->second) + "]";
        }
        // Tests another program version asked for are not this editor's to drop.
        for (const std::string& item : m_unknown)
            v.secondary += "[" + item + "]";
    }
    // An empty price becomes "0.00", which SetPrice later treats as no price.
    v.price = PriceText(v.price);
    return v;
}

std::string MaterialDefinitionForm::PriceText(const std::string& price)
{
    return FormatDouble(TextToDouble(price), 2);
}
