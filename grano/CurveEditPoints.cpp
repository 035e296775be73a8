/*
 * Parses the "[x;y;flag]" groups into points, moves single passings and builds the text again.
 * Parse replaces all earlier points, and MoveTo relies on their order, since each point is limited
 * by its neighbours in the list.
 */
#include "grano/CurveEditPoints.h"

#include "common/NumberText.h"
#include "common/StringTool.h"

#include <algorithm>

void CurveEditPoints::Parse(const std::string& pointText)
{
    m_points.clear();
    std::string text = pointText;
    CStringTool::FindReplace(text, ",", ".", true);
    for (int i = 0; i < kMaxPoints; ++i) {
        const std::string group = CStringTool::GetDelimitedField(text, "[", "]", i);
        if (group.empty() && text.find('[') == std::string::npos)
            break;
        // An empty group "[]" still counts as a point, so the number of brackets decides where the
        // list ends, not the group's content.
        if (CStringTool::CountChar(text, '[') <= i)
            break;
        Point p;
        p.xText = CStringTool::GetField(group, ';', 0);
        p.x = ParseDouble(p.xText);
        p.y = ParseDouble(CStringTool::GetField(group, ';', 1));
        p.flag = CStringTool::GetField(group, ';', 2);
        p.movable = p.flag == "1";
        m_points.push_back(p);
    }
}

// Between neighbours at 20 and 45 a wish of 50 gives 45. The movable flag isn't consulted here,
// and an invalid index changes nothing and returns 0.
double CurveEditPoints::MoveTo(int index, double y)
{
    if (index < 0 || index >= Count())
        return 0.0;
    const std::size_t i = static_cast<std::size_t>(index);
    if (index == 0)
        y = std::max(y, 0.0);
    else
        y = std::max(y, m_points[i - 1].y);
    if (index + 1 < Count())
        y = std::min(y, m_points[i + 1].y);
    else
        y = std::min(y, 100.0);
    m_points[i].y = y;
    return y;
}

std::string CurveEditPoints::BuildPointText() const
{
    std::string text;
    for (const Point& p : m_points)
        text += "[" + p.xText + ";" + FormatDouble(p.y, 1) + ";" + p.flag + "]";
    return text;
}
