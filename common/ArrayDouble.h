#pragma once

#include <string>
#include <vector>

// An array of doubles that can be filled from a separated number list.
class CArrayDouble : public std::vector<double>
{
public:
    // Replaces the contents with the values of the list's non-empty fields, in
    // order; "," and "." both count as the decimal mark.
    void SetFromList(const std::string& list, char separator);

    // Ascending; a nan (never produced by the parser) sorts last.
    void Sort();
};
