#pragma once

// A statistic read from the lines of its file, as the statistics program reads it.
#include "brenlo/Statistik.h"

#include <string>
#include <vector>

inline CStatistik Parsed(const std::vector<std::string>& lines)
{
    CStatistik s;
    s.ReadStatisticLines(lines);
    s.ParseStatisticLines();
    return s;
}
