/*
 * Tracks which list items stand on one sheet and where each list resumes on the next. Begin resets
 * the state, Place then advances or cuts a flow item by item, and Continues and Next are read once
 * the sheet is drawn.
 */
#include "trelmo/report/PageSpace.h"

int PageSpace::ColumnOf(Flow flow)
{
    switch (flow) {
    case SieveRows:
        return 0;
    case SievingData:
    case Characteristics:
    case Results:
        return 1;
    default:
        return 2;
    }
}

void PageSpace::Begin(int floorY, const Marks& starts)
{
    m_floorY = floorY;
    m_starts = starts;
    // A flow that places nothing on this sheet thus resumes at its own start.
    m_next = starts;
    m_cut.fill(false);
    m_placedAny = false;
}

bool PageSpace::Open(Flow flow) const
{
    const int column = ColumnOf(flow);
    // Relies on the enum order: within a column, a flow further up has the smaller number.
    for (int f = 0; f <= flow; ++f) {
        if (m_cut[static_cast<std::size_t>(f)] && ColumnOf(static_cast<Flow>(f)) == column)
            return false;
    }
    return true;
}

bool PageSpace::Place(Flow flow, int item, int bottomY)
{
    if (!Open(flow))
        return false;
    // A sheet that has placed nothing yet takes the item whatever its size: the page would
    // otherwise go on without end.
    if (bottomY < m_floorY && m_placedAny) {
        m_cut[static_cast<std::size_t>(flow)] = true;
        return false;
    }
    m_placedAny = true;
    m_next[flow] = item + 1;
    return true;
}

bool PageSpace::Continues() const
{
    for (bool cut : m_cut) {
        if (cut)
            return true;
    }
    return false;
}
