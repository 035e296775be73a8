#pragma once

#include <string>

class QHeaderView;

// Column widths of a list as the settings file stores them: "w0;w1;...;", 0 for a hidden
// column. Reading stops at the first empty entry, so a shorter text keeps the other widths.
class HeaderWidths
{
public:
    static std::string ToText(const QHeaderView* header);
    static void Apply(QHeaderView* header, const std::string& text);
};
