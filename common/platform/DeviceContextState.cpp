/*
 * Compares two sets of drawing settings and words their differences as one line of text.
 * DescribeStateChanges hands each pair of members to one Differences object, which skips equal
 * pairs and prints the others through the Text overload for their type. The entries come out in
 * the order of the Compare calls. A member added to the struct needs its own line in both
 * operator== and DescribeStateChanges, and a Text overload if its type is new.
 */
#include "common/platform/DeviceContextState.h"

#include <sstream>

bool operator==(const DeviceContextState& a, const DeviceContextState& b)
{
    return a.mapMode == b.mapMode && a.windowOrg == b.windowOrg && a.pen == b.pen && a.brush == b.brush
        && a.font == b.font && a.textColor == b.textColor && a.bkColor == b.bkColor && a.bkMode == b.bkMode
        && a.textAlign == b.textAlign && a.currentPosition == b.currentPosition;
}

namespace {

std::string Text(const Point& p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

std::string Text(const Pen& p)
{
    return "style " + std::to_string(static_cast<int>(p.style)) + " width " + std::to_string(p.width) + " colour "
        + std::to_string(p.color);
}

std::string Text(const Brush& b)
{
    // Hollow brushes compare equal whatever their colour, so the colour is left out here too.
    return b.style == BrushStyle::Hollow ? std::string("hollow") : "solid " + std::to_string(b.color);
}

std::string Text(const Font& f)
{
    return f.faceName + " " + std::to_string(f.height) + " weight " + std::to_string(f.weight) + " esc "
        + std::to_string(f.escapement) + (f.italic ? " italic" : "") + (f.underline ? " underline" : "");
}

// Serves the alignment flags and the colours alike, since a COLORREF is a plain unsigned number:
// white prints as 16777215.
std::string Text(unsigned v)
{
    return std::to_string(v);
}
std::string Text(MapMode m)
{
    return std::to_string(static_cast<int>(m));
}
std::string Text(BkMode m)
{
    return std::to_string(static_cast<int>(m));
}

class Differences
{
public:
    template <typename T>
    void Compare(const char* name, const T& before, const T& after)
    {
        if (before == after)
            return;
        if (!m_out.str().empty())
            m_out << "; ";
        // A pen widened from 0 to 3 gives "pen (style 0 width 0 colour 0 -> style 0 width 3 colour
        // 0)".
        m_out << name << " (" << Text(before) << " -> " << Text(after) << ")";
    }
    std::string Result() const { return m_out.str(); }

private:
    std::ostringstream m_out;
};

} // namespace

std::string DescribeStateChanges(const DeviceContextState& before, const DeviceContextState& after,
                                 bool includeCurrentPosition)
{
    Differences d;
    d.Compare("mapMode", before.mapMode, after.mapMode);
    d.Compare("windowOrg", before.windowOrg, after.windowOrg);
    d.Compare("pen", before.pen, after.pen);
    d.Compare("brush", before.brush, after.brush);
    d.Compare("font", before.font, after.font);
    d.Compare("textColor", before.textColor, after.textColor);
    d.Compare("bkColor", before.bkColor, after.bkColor);
    d.Compare("bkMode", before.bkMode, after.bkMode);
    d.Compare("textAlign", before.textAlign, after.textAlign);
    if (includeCurrentPosition)
        d.Compare("currentPosition", before.currentPosition, after.currentPosition);
    return d.Result();
}
