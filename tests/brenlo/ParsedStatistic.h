#pragma once

// A statistic read from the lines of a whole file (its end mark added), as the statistics
// program reads it.
#include "brenlo/Statistik.h"

#include <string>
#include <vector>

inline CStatistik Parsed(const std::vector<std::string>& lines)
{
    CStatistik s;
    std::vector<std::string> whole = lines;
    whole.push_back("DATA_STOP");
    s.ReadStatisticLines(whole);
    s.ParseStatisticLines();
    return s;
}
