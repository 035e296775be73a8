#pragma once

#include <string>

// The light and heavy mass gradings of armourstone: four mass limits in kg
// (extreme lower, nominal lower, nominal upper, extreme upper) and for each the
// admissible share in mass-% of lighter stones ("0-5"), of the class last loaded.
class WBSMassGrading
{
public:
    static constexpr int kLimits = 4;

    WBSMassGrading();

    // Loads a built-in class by its exact name ("HMB 300/1000"). An unknown
    // name leaves limits of 0 and empty ranges and returns false.
    bool Load(const std::string& name);
    bool IsLoaded() const { return m_loaded; }

    // Limit and range i (0..3); 0 and "" outside.
    double GetLimit(int i) const;
    std::string GetRange(int i) const;

    // Band 0..4 of a stone's mass between the limits.
    int Classify(double mass) const;

private:
    double m_limits[kLimits];
    std::string m_ranges[kLimits];
    bool m_loaded = false;
};
