#pragma once

#include <string>
#include <vector>

// One component of a mix: a grading (sizes with passings, as text) and its share.
class CMaterial
{
public:
    // "[name|sizes|passings][share|active|fixed][price|date]"
    std::string ToText() const;
    // group0 and group1 with their brackets, group2 without.
    void FromText(const std::string& group0, const std::string& group1, const std::string& group2);

    std::string GetTestNumber() const;
    std::string GetDesignation() const;

    std::vector<std::string> sizes;
    std::vector<std::string> passings;
    std::vector<double> towerPassings; // at each sieve of the target tower, coarse to fine
    std::string price;                 // "%.02f" or empty
    std::string date;                  // dd.mm.yyyy
    std::string name;                  // test number, blank, designation
    std::string sizesText;
    std::string passingsText;
    bool fixed = false;
    bool active = false;
    int share = 0; // per mille
};
