#include "common/TypedDate.h"

#include <cctype>
#include <vector>

namespace {

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int month, int year)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The text cut at its separators into runs of digits; false when anything else is in it, a
// separator stands first, or two stand together.
bool SplitDigits(const std::string& text, const std::string& separators, std::vector<std::string>& parts)
{
    std::string part;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            part += c;
        } else if (separators.find(c) != std::string::npos) {
            if (part.empty())
                return false;
            parts.push_back(part);
            part.clear();
        } else {
            return false;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return !parts.empty();
}

// Digits without separators: "ddmmyyyy", "ddmmyy", or a day alone.
bool SplitRun(const std::string& digits, std::vector<std::string>& parts)
{
    if (digits.size() == 8 || digits.size() == 6) {
        parts = {digits.substr(0, 2), digits.substr(2, 2), digits.substr(4)};
        return true;
    }
    return digits.size() <= 2;
}

int Year(const std::string& digits, int thisYear)
{
    const int value = std::stoi(digits);
    if (digits.size() == 4)
        return value;
    // Two digits: the year of that ending nearest before today's, up to twenty years ahead.
    int year = thisYear - thisYear % 100 + value;
    if (year > thisYear + 20)
        year -= 100;
    else if (year <= thisYear - 80)
        year += 100;
    return year;
}

} // namespace

std::string TypedDate::Separators(bool german)
{
    return german ? "." : "./";
}

TypedDate::Reading TypedDate::Read(const std::string& text, bool german, const Date& shown, const Date& today)
{
    const std::string trimmed = Trimmed(text);
    std::vector<std::string> parts;
    if (!SplitDigits(trimmed, Separators(german), parts))
        return {};
    if (parts.size() == 1 && !SplitRun(parts[0], parts))
        return {};
    if (parts.size() > 3)
        return {};
    // A separator after the year ends nothing that people write ("10.11.2025.").
    if (parts.size() == 3 && Separators(german).find(trimmed.back()) != std::string::npos)
        return {};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t size = parts[i].size();
        const bool fits = i < 2 ? size <= 2 : (size == 2 || size == 4);
        if (!fits)
            return {};
    }
    Reading reading;
    reading.date.day = std::stoi(parts[0]);
    reading.date.month = parts.size() > 1 ? std::stoi(parts[1]) : shown.month;
    reading.date.year = parts.size() > 2 ? Year(parts[2], today.year) : shown.year;
    const Date& d = reading.date;
    reading.valid = d.year >= 1 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysIn(d.month, d.year);
    return reading;
}
