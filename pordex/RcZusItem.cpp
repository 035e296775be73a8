#include "pordex/RcZusItem.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "pordex/DefinitionValues.h"
#include "pordex/PordexTextIds.h"

namespace {

constexpr const char* kLargest = "_LE";

// A constituent as stored: its name as the catalogue writes it, without outer blanks.
std::string Constituent(const std::string& name)
{
    return CStringTool::Trimmed(SafeFreeText(name));
}

bool IsSmallest(const std::string& relation)
{
    return relation == "_GE" || relation == "_GT";
}

} // namespace

RcZusItem RcZusItem::Parse(const std::string& item)
{
    RcZusItem r;
    const std::string names = CStringTool::GetField(item, '|', 1);
    const std::string values = CStringTool::GetField(item, '|', 2);
    for (std::size_t i = 0; i < Rows; ++i) {
        r.names[i] = CStringTool::GetField(names, '@', static_cast<int>(i));
        const std::string v = CStringTool::GetField(values, '@', static_cast<int>(i));
        const std::size_t mark = v.find('_');
        r.values[i] = v.substr(0, mark);
        r.m_storedNames[i] = r.names[i];
        r.held[i] = r.names[i];
        if (mark != std::string::npos)
            r.m_storedRelations[i] = v.substr(mark);
    }
    return r;
}

int RcZusItem::StoredCount(const std::string& constituent) const
{
    int count = 0;
    for (const std::string& stored : m_storedNames)
        count += Constituent(stored) == constituent ? 1 : 0;
    return count;
}

std::array<std::string, RcZusItem::Rows> RcZusItem::Relations() const
{
    std::array<std::string, Rows> relations;
    std::array<bool, Rows> taken{};
    std::array<bool, Rows> done{};
    // The first stored row of the constituent not yet taken: a name listed twice keeps each
    // of its relations in turn.
    const auto storedRelation = [&](const std::string& name) {
        for (std::size_t s = 0; s < Rows; ++s) {
            if (!taken[s] && Constituent(m_storedNames[s]) == name) {
                taken[s] = true;
                return m_storedRelations[s];
            }
        }
        return std::string();
    };
    // A constituent stored once keeps its relation in the row it is stored in, so that the
    // same name typed into another row takes nothing from it.
    for (std::size_t i = 0; i < Rows; ++i) {
        const std::string name = Constituent(names[i]);
        if (!name.empty() && Constituent(m_storedNames[i]) == name && StoredCount(name) == 1) {
            taken[i] = done[i] = true;
            relations[i] = m_storedRelations[i];
        }
    }
    // Then the rows that held their constituent before the typing: one moved there keeps its
    // relation when its name is typed into a row above.
    for (std::size_t i = 0; i < Rows; ++i) {
        const std::string name = Constituent(names[i]);
        if (!done[i] && !name.empty() && Constituent(held[i]) == name) {
            done[i] = true;
            relations[i] = storedRelation(name);
        }
    }
    for (std::size_t i = 0; i < Rows; ++i) {
        if (done[i])
            continue;
        const std::string name = Constituent(names[i]);
        if (!name.empty())
            relations[i] = storedRelation(name);
        else if (Constituent(m_storedNames[i]).empty())
            relations[i] = m_storedRelations[i]; // a row without a name is known only by its place
    }
    for (std::string& relation : relations) {
        if (relation.empty())
            relation = kLargest;
    }
    return relations;
}

int RcZusItem::RowHolding(int row) const
{
    const std::string name = Constituent(names[static_cast<std::size_t>(row)]);
    if (name.empty())
        return -1;
    // The row that held the constituent before the typing holds it; else the first that names it.
    int holder = -1;
    for (std::size_t k = 0; k < Rows; ++k) {
        if (Constituent(names[k]) != name)
            continue;
        if (Constituent(held[k]) == name) {
            holder = static_cast<int>(k);
            break;
        }
        if (holder < 0)
            holder = static_cast<int>(k);
    }
    return holder == row ? -1 : holder;
}

std::string RcZusItem::ListedTwice(int row, int holder) const
{
    std::string text = TranslatedText(kTextPordexConstituentTwice, "Der Bestandteil \"%1\" steht schon in Zeile %2.");
    CStringTool::FindReplace(text, "%1", Constituent(names[static_cast<std::size_t>(row)]), false);
    CStringTool::FindReplace(text, "%2", std::to_string(holder + 1), false);
    return text;
}

std::string RcZusItem::ShareLabel(int row) const
{
    return IsSmallest(Relations()[static_cast<std::size_t>(row)]) ? TranslatedText(kTextPordexSmallestShare, "min.")
                                                                  : TranslatedText(kTextPordexLargestShare, "max.");
}

std::string RcZusItem::Format() const
{
    const std::array<std::string, Rows> relations = Relations();
    std::string names;
    std::string values;
    for (std::size_t i = 0; i < Rows; ++i) {
        names += SafeFreeText(this->names[i]) + "@";
        std::string v = this->values[i];
        const std::size_t first = v.find_first_not_of(" \t");
        v = first == std::string::npos ? std::string() : SafeFreeText(v.substr(first));
        values += (v.empty() ? v : v + relations[i]) + "@";
    }
    return "VA_RCZUS|" + names + "|" + values;
}
