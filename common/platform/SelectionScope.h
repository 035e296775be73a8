#pragma once

#include "common/platform/DeviceContext.h"

// Selects a pen, brush or font into a device context for the lifetime of the scope and puts
// back the one it replaced.
template <typename Object>
class SelectionScope
{
public:
    SelectionScope(DeviceContext& dc, const Object& object) : m_dc(dc), m_previous(Select(dc, object)) { }
    ~SelectionScope() { Select(m_dc, m_previous); }
    SelectionScope(const SelectionScope&) = delete;
    SelectionScope& operator=(const SelectionScope&) = delete;

private:
    static Pen Select(DeviceContext& dc, const Pen& pen) { return dc.SelectPen(pen); }
    static Brush Select(DeviceContext& dc, const Brush& brush) { return dc.SelectBrush(brush); }
    static Font Select(DeviceContext& dc, const Font& font) { return dc.SelectFont(font); }

    DeviceContext& m_dc;
    Object m_previous;
};

using PenScope = SelectionScope<Pen>;
using BrushScope = SelectionScope<Brush>;
using FontScope = SelectionScope<Font>;
