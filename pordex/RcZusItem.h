#pragma once

#include <array>
#include <string>

// The material composition of recycled aggregates: twelve constituent names and the largest
// share allowed for each ("VA_RCZUS|Beton@Ziegel@...@|10.0_LE@5.0_LE@...@").
struct RcZusItem
{
    static constexpr int Rows = 12;
    std::array<std::string, Rows> names;
    std::array<std::string, Rows> values; // the number, without its relation ("_LE")
    // Each row's stored relation. The window edits largest shares, but a catalogue may hold
    // a smallest one ("90_GE": at least 90 % concrete); saving must not turn it around.
    std::array<std::string, Rows> relations;

    static RcZusItem Parse(const std::string& item);
    std::string Format() const;
};
