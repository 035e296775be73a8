#pragma once

#include <string>
#include <vector>

// The plant-typical grading as a table: one row per size of the tower with the passing the
// plant typically reaches there. Stored as "size passing" points joined by "@".
class WtsTable
{
public:
    struct Row
    {
        std::string sieve;
        std::string passing;
    };

    // Rows from the blank-separated tower; a point takes the row of the same size, matched by
    // value so that "16" finds "16.0" (the tower's size text is written).
    void Open(const std::string& tower, const std::string& wts);
    // A typed passing: trimmed, "," made "."; "" removes the row's point. False (and the row
    // as it was) for a text that is no number.
    bool SetPassing(int row, const std::string& passing);
    // The grading: every row with a passing, in tower order.
    std::string Result() const;

    std::vector<Row> rows;
};
