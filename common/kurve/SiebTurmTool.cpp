/*
 * Splits a separated text into sizes, holds them largest first and joins them again in either
 * order. Load replaces the whole list, and both joins work on what the last Load left.
 */
#include "common/kurve/SiebTurmTool.h"

#include "common/NumberText.h"

#include <algorithm>

bool CSiebTurmTool::Load(const std::string& text, const std::string& separator)
{
    m_sizes.clear();
    // With an empty separator start would not move on and the loop below would never end.
    if (separator.empty())
        return false;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            m_sizes.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    std::stable_sort(m_sizes.begin(), m_sizes.end(),
                     [](const std::string& a, const std::string& b) { return ParseDouble(a) > ParseDouble(b); });
    return !m_sizes.empty();
}

std::string CSiebTurmTool::Join(const std::string& separator) const
{
    std::string out;
    for (std::size_t i = 0; i < m_sizes.size(); ++i)
        out += (i ? separator : std::string()) + m_sizes[i];
    return out;
}

std::string CSiebTurmTool::JoinAscending(const std::string& separator) const
{
    // Reverse of the descending order, but equal values keep the order they had.
    std::vector<std::string> sizes = m_sizes;
    // "2.0 2 8" is held as 8, 2.0, 2 and comes back as 2.0, 2, 8; plain reversing would put 2
    // before 2.0.
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const std::string& a, const std::string& b) { return ParseDouble(a) < ParseDouble(b); });
    std::string out;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        out += (i ? separator : std::string()) + sizes[i];
    return out;
}

std::string ConvertTowerList(const std::string& text, const std::string& separatorIn, const std::string& separatorOut)
{
    CSiebTurmTool tool;
    // The answer can be ignored: a failed Load leaves no sizes, and the joined text is empty.
    tool.Load(text, separatorIn);
    return tool.JoinAscending(separatorOut);
}
