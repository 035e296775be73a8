#include "common/ArrayDouble.h"

#include <algorithm>
#include <cmath>

#include "common/Numbers.h"
#include "common/StringTool.h"

void CArrayDouble::SetFromList(const std::string& list, char separator)
{
    clear();
    const int count = CStringTool::GetFieldCount(list, separator);
    for (int i = 0; i < count; ++i) {
        const std::string field = CStringTool::GetField(list, separator, i);
        if (!field.empty())
            push_back(qnum::ToDouble(field));
    }
}

void CArrayDouble::Sort()
{
    // A nan compares neither less nor greater; giving it a place keeps the
    // ordering strict, which std::sort needs.
    std::stable_sort(begin(), end(), [](double a, double b) {
        if (std::isnan(a))
            return false;
        if (std::isnan(b))
            return true;
        return a < b;
    });
}
