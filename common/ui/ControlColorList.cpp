/*
 * Colours the background of a window's controls through their palettes and gives them their former
 * look back on request. Setting a colour looks the control up in the window, then finds or adds
 * the entry for its id, which remembers the look from before. Clearing works from that entry
 * alone.
 */
#include "common/ui/ControlColorList.h"

#include "common/ui/ControlIds.h"

#include <QWidget>

QColor ToQColor(COLORREF colour)
{
    // With red in the lowest byte, 0x000080FF gives red 255, green 128, blue 0.
    return QColor(ColorRed(colour), ColorGreen(colour), ColorBlue(colour));
}

ControlColorList::Entry* ControlColorList::Find(int id)
{
    for (Entry& e : m_entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

const ControlColorList::Entry* ControlColorList::Find(int id) const
{
    for (const Entry& e : m_entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

void ControlColorList::SetControlColor(int id, COLORREF colour)
{
    QWidget* control = ControlIds::Find(m_window, id);
    if (!control)
        return;
    Entry* entry = Find(id);
    if (!entry) {
        m_entries.push_back(Entry());
        entry = &m_entries.back();
        entry->id = id;
    }
    // The look is saved only when the entry meets this widget for the first time; saving it on a
    // second colour would record the first colour as the original. A control recreated under the
    // same id is another widget, so its look is saved anew.
    if (entry->control != control) {
        entry->control = control;
        entry->originalPalette = control->palette();
        entry->originalAutoFill = control->autoFillBackground();
    }
    entry->colour = colour;
    entry->enabled = true;

    // Edits paint Base, labels and buttons Window or Button: colour them all.
    QPalette pal = entry->originalPalette;
    const QColor c = ToQColor(colour);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, c);
        pal.setColor(group, QPalette::Base, c);
        pal.setColor(group, QPalette::Button, c);
    }
    control->setPalette(pal);
    control->setAutoFillBackground(true);
    control->update();
}

void ControlColorList::ClearControlColor(int id)
{
    Entry* entry = Find(id);
    if (!entry)
        return;
    entry->enabled = false;
    if (entry->control) {
        entry->control->setPalette(entry->originalPalette);
        entry->control->setAutoFillBackground(entry->originalAutoFill);
        entry->control->update();
    }
}

bool ControlColorList::ActiveColor(int id, COLORREF& colour) const
{
    const Entry* entry = Find(id);
    if (!entry || !entry->enabled)
        return false;
    colour = entry->colour;
    return true;
}
