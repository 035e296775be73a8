#pragma once

// The secondary tests a statistics listing has columns for, by flag: railway ballast's seven and
// the other materials' nine. Each has its test key, the field of a test line's secondary group it
// reads, and the field of its requirement that holds its limit. The listing's columns, their
// drawing and the limits over them all read this table.
class StatSecondaryColumns
{
public:
    // The most flags of either kind.
    static constexpr int kMaxCount = 9;

    static int Count(bool railway);
    // The fields of a test line's secondary group (a non-railway line holds more than it lists).
    static int FieldCount(bool railway);
    // The test key behind the flag; nullptr past the flags.
    static const char* Key(int flag, bool railway);
    // The field of the secondary group the flag reads; -1 past the flags.
    static int Field(int flag, bool railway);
    // The field of the flag's requirement that holds its limit.
    static int LimitField(int flag, bool railway);
};
