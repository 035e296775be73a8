#include "common/TypedNumber.h"

#include "common/Numbers.h"

#include <utility>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TypedNumber::Reading TypedNumber::Read(const std::string& text, Field field)
{
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && IsBlank(text[first]))
        ++first;
    while (end > first && IsBlank(text[end - 1]))
        --end;
    if (first == end)
        return {field.empty == Empty::Allowed ? Verdict::Empty : Verdict::Missing, 0.0, std::string()};

    std::size_t i = first;
    if (text[i] == '+' || text[i] == '-') {
        if (field.sign == Sign::Refused)
            return {};
        ++i;
    }
    int digits = 0;
    int marks = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDigit(c))
            ++digits;
        else if ((c == '.' || c == ',') && marks == 0)
            ++marks;
        else
            return {};
    }
    if (digits == 0)
        return {};
    std::string number = text.substr(first, end - first);
    for (char& c : number) {
        if (c == ',')
            c = '.';
    }
    const double value = qnum::ToDouble(number, qnum::Mark::PointOnly);
    return {Verdict::Number, value, std::move(number)};
}

TypedNumber::Reading TypedNumber::Read(const std::string& text)
{
    return Read(text, Field());
}
