#pragma once

#include <array>

// Where the lists of a report page stand when they do not all fit on one sheet. A page goes on
// over following sheets of the same letter: each list (a flow) takes up on a sheet where the
// sheet before stopped, and nothing is left out. The flows of one column follow each other:
// when one is cut, those below it in its column start on the next sheet as well.
//
// Every section asks the same question before it draws an item: Place(flow, item, bottom).
class PageSpace
{
public:
    enum Flow {
        SieveRows,       // sieve table rows of page A, the sum row last
        SievingData,     // the sample-mass block (one item)
        Characteristics, // characteristic values
        Results,         // result rows, secondary rows, notes and the sieve-loss warning
        Stones,          // the stones of the armourstone mass tables
        kFlowCount
    };
    using Marks = std::array<int, kFlowCount>;

    // A new sheet whose items reach no lower than floorY; the flows start at the given items.
    void Begin(int floorY, const Marks& starts);
    int FloorY() const { return m_floorY; }

    // The first item of the flow on this sheet (the items before it stood on earlier sheets).
    int First(Flow flow) const { return m_starts[flow]; }
    // Whether the flow may still place items on this sheet: false once it, or a flow above it in
    // its column, was cut here.
    bool Open(Flow flow) const;
    // Whether the flow has items for this sheet: it is open and its first item is below count.
    bool HasItems(Flow flow, int count) const { return Open(flow) && First(flow) < count; }
    // Item `item` of the flow, reaching down to bottomY: true when it stands on this sheet. An
    // item that does not fit cuts the flow (and the flows below it in its column) on this sheet;
    // it is the first item of the next sheet. The first item on a sheet is always placed, so
    // that every sheet moves on.
    bool Place(Flow flow, int item, int bottomY);
    // Ends the flow on this sheet although room is left (a column of fixed length is full): its
    // next item goes on on the next sheet.
    void Cut(Flow flow) { m_cut[flow] = true; }
    // Whether room down to bottomY is left without taking an item (a heading above items).
    bool Fits(int bottomY) const { return bottomY >= m_floorY; }

    // Whether something was cut and goes on on a following sheet.
    bool Continues() const;
    // The first item of every flow for the next sheet.
    const Marks& Next() const { return m_next; }

private:
    static int ColumnOf(Flow flow);

    int m_floorY = 0;
    Marks m_starts{};
    Marks m_next{};
    std::array<bool, kFlowCount> m_cut{};
    bool m_placedAny = false;
};
