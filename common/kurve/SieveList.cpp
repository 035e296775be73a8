/*
 * Splits texts of sieve sizes, sorts them by value and joins them again with another separator.
 * SplitSortDescending does the only sorting; ascending order comes from reversing its result. The
 * sizes stay texts throughout and are turned into numbers just for comparing, so their spelling
 * survives.
 */
#include "common/kurve/SieveList.h"

#include "common/Numbers.h"

#include <utility>

bool SplitSortDescending(const std::string& text, char separator, std::vector<std::string>& list)
{
    list.clear();
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find(separator, begin);
        if (end == std::string::npos)
            end = text.size();
        // A separator at the start therefore gives an empty list, while one at the end does no
        // harm, as the loop is over by then.
        if (end == begin)
            break;
        list.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    // A stable bubble sort: equal sizes keep their order.
    for (size_t pass = 0; pass + 1 < list.size(); ++pass) {
        // After each pass the smallest remaining size is at the end, so the last "pass" entries
        // are final and are left out.
        for (size_t i = 0; i + 1 < list.size() - pass; ++i) {
            if (qnum::ToDouble(list[i], qnum::Mark::PointOnly) < qnum::ToDouble(list[i + 1], qnum::Mark::PointOnly))
                std::swap(list[i], list[i + 1]);
        }
    }
    return !list.empty();
}

std::string JoinList(const std::vector<std::string>& list, const std::string& separator)
{
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += separator;
        text += list[i];
    }
    return text;
}

std::string JoinListReversed(const std::vector<std::string>& list, const std::string& separator)
{
    std::vector<std::string> reversed;
    CopyListReversed(list, reversed);
    return JoinList(reversed, separator);
}

std::string JoinSortedDescending(const std::string& text, char inSeparator, const std::string& outSeparator)
{
    std::vector<std::string> list;
    // The result can be ignored: an empty list joins to an empty text.
    SplitSortDescending(text, inSeparator, list);
    return JoinList(list, outSeparator);
}

std::string JoinSortedAscending(const std::string& text, char inSeparator, const std::string& outSeparator)
{
    std::vector<std::string> list;
    SplitSortDescending(text, inSeparator, list);
    return JoinListReversed(list, outSeparator);
}

void CopyList(const std::vector<std::string>& list, std::vector<std::string>& target)
{
    target.assign(list.begin(), list.end());
}

// The target must be a different vector, because assign may not be given iterators into the vector
// it fills.
void CopyListReversed(const std::vector<std::string>& list, std::vector<std::string>& target)
{
    target.assign(list.rbegin(), list.rend());
}

std::string NormaliseSieveSize(const std::string& typed)
{
    std::string size;
    bool point = false;
    for (const char c : typed) {
        if (c >= '0' && c <= '9') {
            size += c;
        } else if ((c == ',' || c == '.') && !point) {
            size += '.';
            point = true;
        }
    }
    // Input without a digit or point stays empty instead of becoming ".0".
    if (!size.empty() && !point)
        size += ".0";
    return size;
}
