#pragma once

#include "common/platform/DrawTypes.h"

#include <string>

class DeviceContext;
class StatZeichner;

// Draws one line of the statistics listing by its kind ("SPKO1:".."SPKO3:" heads, "TEXT:",
// "INFO:", "HORIZ_LINIE:", "STATISTIK:", or a test line), or with no device only appends its
// exported text.
class StatLineDrawer
{
public:
    explicit StatLineDrawer(const StatZeichner& zeichner) : m_zeichner(zeichner) { }

    void DrawLine(DeviceContext* dc, const Rect& row, const std::string& line, std::string* out) const;

private:
    const StatZeichner& m_zeichner;
};
