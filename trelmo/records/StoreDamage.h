#pragma once

#include <string>
#include <vector>

// What a reading of a store left out or could not place where its lines stood, so that the
// user is told: each record concerned and the lines that belong to no record. Empty for a
// file read whole.
struct StoreDamage
{
    static constexpr int kWholeRecordLines = 33;

    struct Record
    {
        long long number = 0;   // its place in the store, from 1
        std::string testNumber; // empty when not known
        long long lines = 0;    // record lines ("NN~"), the first included
        long long unread = 0;   // lines inside it whose first "~" is not at position 2
        // Each line goes to the field its number names. Numbers met again (the first line
        // stays, a later one is not read), lines whose digits name no field (not read), and
        // the fields that no line named (left empty).
        std::vector<int> repeated;
        long long unnumbered = 0;
        std::vector<int> missing;
    };

    std::vector<Record> records;
    long long strayLines = 0; // lines before the first record or after the end

    bool Any() const { return !records.empty() || strayLines > 0; }

    // Line numbers as the store and the hand-over file write them: "05, 17".
    static std::string LineNumbers(const std::vector<int>& numbers);

    // The records concerned and the stray lines, one line each in the language chosen; at most
    // limit records, then how many more.
    std::string Text(std::size_t limit = 20) const;
};
