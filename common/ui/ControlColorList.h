#pragma once

#include "common/platform/DrawTypes.h"

#include <QPalette>
#include <QPointer>
#include <vector>

class QWidget;

// Background colours of single controls of a window, addressed by control id. A cleared
// entry stays in the list (disabled) so that setting the colour again reuses it; the
// control gets its own palette back while its entry is disabled.
class ControlColorList
{
public:
    explicit ControlColorList(QWidget* window) : m_window(window) { }

    // Nothing when the window has no control with that id.
    void SetControlColor(int id, COLORREF colour);
    // Nothing when the control was never coloured.
    void ClearControlColor(int id);

    // The colour the control shows now, if any.
    bool ActiveColor(int id, COLORREF& colour) const;
    int EntryCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        int id = 0;
        bool enabled = false;
        COLORREF colour = 0;
        QPointer<QWidget> control;
        QPalette originalPalette;
        bool originalAutoFill = false;
    };
    Entry* Find(int id);
    const Entry* Find(int id) const;

    QWidget* m_window;
    std::vector<Entry> m_entries;
};

// 0x00BBGGRR -> QColor
QColor ToQColor(COLORREF colour);
