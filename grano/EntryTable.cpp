/*
 * Keeps the entry fields in one array indexed by control id and the sieve rows in a separate list
 * of labels. A column's field for a row has the id of the column's first field plus the row
 * number, which is how MassList combines the two. SetRows changes the labels only; the values
 * stay.
 */
#include "grano/EntryTable.h"

#include "common/NumberText.h"
#include "common/StringTool.h"

namespace {
// Label and Value return references, so the empty answer for a bad row or id needs an object that
// outlives the call.
const std::string kEmpty;
}

void EntryTable::SetRows(const std::string& tower, bool withPan)
{
    m_labels.clear();
    // With a pan 19 sieves fit, which leaves the twentieth row for the pan.
    const int maxSieves = withPan ? kMaxRows - 1 : kMaxRows;
    for (int i = 0; i < maxSieves; ++i) {
        std::string size = CStringTool::GetField(tower, ';', i);
        if (size.empty())
            break;
        m_labels.push_back(size);
    }
    m_sieves = static_cast<int>(m_labels.size());
    if (withPan && m_sieves > 0)
        m_labels.push_back("< " + m_labels.back());
}

const std::string& EntryTable::Label(int row) const
{
    if (row < 0 || row >= RowCount())
        return kEmpty;
    return m_labels[static_cast<std::size_t>(row)];
}

std::vector<std::string> EntryTable::Sizes() const
{
    // The pan's label sits last in m_labels and is no sieve size, so the copy stops at m_sieves.
    return std::vector<std::string>(m_labels.begin(), m_labels.begin() + m_sieves);
}

const std::string& EntryTable::Value(int id) const
{
    if (id < kFirstId || id > kLastId)
        return kEmpty;
    return m_values[static_cast<std::size_t>(id - kFirstId)];
}

void EntryTable::SetValue(int id, const std::string& text)
{
    if (id < kFirstId || id > kLastId)
        return;
    m_values[static_cast<std::size_t>(id - kFirstId)] = text;
}

void EntryTable::RoundValue(int id)
{
    std::string text = Value(id);
    RoundNumberText(text, 1);
    SetValue(id, text);
}

double EntryTable::Number(int id) const
{
    return ParseDouble(Value(id));
}

std::string EntryTable::MassList(int firstId) const
{
    std::string list;
    // Two rows holding 12.0 and 3.5 give "12.0;3.5;ENDE"; empty fields keep their place as a bare
    // ";".
    for (int r = 0; r < RowCount(); ++r)
        list += Value(firstId + r) + ";";
    return list + "ENDE";
}

std::string EntryTable::JoinFields(int firstId, int lastId) const
{
    std::string raw;
    for (int id = firstId; id <= lastId; ++id)
        raw += Value(id) + ";";
    return raw;
}

void EntryTable::LoadFields(const std::string& raw, int rawFirst, int firstId, int lastId)
{
    // rawFirst is the position in the text that belongs to firstId, so one raw text can hold
    // several id ranges one after another.
    for (int id = firstId; id <= lastId; ++id)
        SetValue(id, CStringTool::GetField(raw, ';', rawFirst + (id - firstId)));
}
