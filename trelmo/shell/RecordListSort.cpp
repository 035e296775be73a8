#include "trelmo/shell/RecordListSort.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/platform/Cp1252.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/RecordListLayout.h"

#include <cstdio>

namespace {

// Case-insensitive comparison as the stored cp1252 texts compare: fold the case, then
// compare the code-page bytes.
std::string Folded(const std::string& text)
{
    std::string lower = text;
    return Cp1252::FromUtf8(CStringTool::MakeLower(lower));
}

int CompareText(const std::string& a, const std::string& b)
{
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool Descending(const SortKey& key)
{
    if (key.IsStatusSort())
        return key.parameter == 0 || key.parameter == 2 || key.parameter == 3;
    return key.parameter >= 100;
}

int ColumnOf(const SortKey& key)
{
    return key.parameter >= 100 ? key.parameter - 100 : key.parameter;
}

} // namespace

void CRecordListSort::SetSortKey(const SortKey& key)
{
    if (key.parameter % 100 != Primary.parameter % 100)
        Secondary = Primary;
    Primary = key;
}

std::string CRecordListSort::Format() const
{
    char text[64];
    std::snprintf(text, sizeof text, "%d;%d;%d;%d", Primary.kind, Primary.parameter, Secondary.kind,
                  Secondary.parameter);
    return text;
}

CRecordListSort CRecordListSort::Parse(const std::string& text)
{
    CRecordListSort sort;
    sort.Primary.kind = qnum::ToInt(CStringTool::GetField(text, ';', 0));
    sort.Primary.parameter = qnum::ToInt(CStringTool::GetField(text, ';', 1));
    sort.Secondary.kind = qnum::ToInt(CStringTool::GetField(text, ';', 2));
    sort.Secondary.parameter = qnum::ToInt(CStringTool::GetField(text, ';', 3));
    return sort;
}

CRecordListSort::Value CRecordListSort::SortValue(const CVersuch& record, const SortKey& key)
{
    Value value;
    if (key.IsStatusSort()) {
        switch (key.parameter) {
        case 0:
            value.text = Folded(std::string(record.GetField(Fld::TestParts)));
            break;
        case 1:
            value.text = Folded(record.GetFieldPart(Fld::Basic, Basic::StatMark));
            break;
        case 2:
            value.text = Folded(record.GetFieldPart(Fld::MaterialTexts, Marks::ColourMark));
            break;
        case 3:
            value.text = record.GetFieldPart(Fld::Basic, Basic::Remark).empty() ? "a" : "z";
            break;
        default:
            break; // every record compares equal
        }
        return value;
    }
    const int column = ColumnOf(key);
    if (column == CRecordListLayout::kSievingColumn)
        value.number = record.GetSievingMode();
    else
        value.text = Folded(record.GetFieldPart(Fld::ListTexts, column));
    return value;
}

int CRecordListSort::Compare(const Value& a, const Value& b, const SortKey& key)
{
    const bool sieving = !key.IsStatusSort() && ColumnOf(key) == CRecordListLayout::kSievingColumn;
    const int c = sieving ? (a.number < b.number ? -1 : (a.number > b.number ? 1 : 0)) : CompareText(a.text, b.text);
    return Descending(key) ? -c : c;
}

int CompareByColumn(const CVersuch& a, const CVersuch& b, int parameter)
{
    const SortKey key{SortKey::kColumnKind, parameter};
    return CRecordListSort::Compare(CRecordListSort::SortValue(a, key), CRecordListSort::SortValue(b, key), key);
}

int CompareByStatus(const CVersuch& a, const CVersuch& b, int choice)
{
    const SortKey key{SortKey::kStatusKind, choice};
    return CRecordListSort::Compare(CRecordListSort::SortValue(a, key), CRecordListSort::SortValue(b, key), key);
}
