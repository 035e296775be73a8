#pragma once

#include <array>
#include <string>

// The material composition of recycled aggregates: twelve constituent names and a share for
// each ("VA_RCZUS|Beton@Ziegel@...@|90_GE@5.0_LE@...@"). A share is mostly the largest one
// allowed, but a catalogue may hold a smallest one ("90_GE": at least 90 % concrete). The
// relation belongs to the constituent, not to its row: when the rows are edited each
// constituent keeps the relation it was stored with, wherever it now stands, and a
// constituent that had none gets a largest share.
class RcZusItem
{
public:
    static constexpr int Rows = 12;
    std::array<std::string, Rows> names;
    std::array<std::string, Rows> values; // the number, without its relation ("_LE")
    // Each row's name before the typing now looked at: as stored, until an edited name is
    // taken. A row that held a constituent goes on holding it, with its relation.
    std::array<std::string, Rows> held;

    static RcZusItem Parse(const std::string& item);
    std::string Format() const;

    // The relation each row's value is written with ("_LE", "_GE", ...), by its constituent.
    std::array<std::string, Rows> Relations() const;
    // What the window shows beside the row's value: "min." or "max.".
    std::string ShareLabel(int row) const;

    // A definition holds each constituent once: the row that holds the constituent `row` names
    // too (the row that held it before the typing, else the first to name it), or -1 when
    // that is `row`.
    int RowHolding(int row) const;
    // The refusal of `row`, naming the row that holds its constituent.
    std::string ListedTwice(int row, int holder) const;

private:
    int StoredCount(const std::string& constituent) const;

    // The rows as they were stored.
    std::array<std::string, Rows> m_storedNames;
    std::array<std::string, Rows> m_storedRelations;
};
