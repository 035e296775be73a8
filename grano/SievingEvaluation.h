#pragma once

#include <string>
#include <vector>

class CPunktArray;

// What a sieving page asks of the values page: reset it, hand it the measured curve to
// evaluate against the material's requirements, and read back the status, the print choice
// and the sieves that failed.
class SievingEvaluation
{
public:
    virtual ~SievingEvaluation() = default;

    // Status "0" and the default characteristic rows; the record is not touched.
    virtual void ResetValues() = 0;
    // Status "1", the curve built from the points (axis units of the values page) and every
    // requirement evaluated into the status and the record.
    virtual void EvaluateCurve(const CPunktArray& points, bool smooth) = 0;

    virtual std::string StatusText() const = 0;
    virtual void SetStatusText(const std::string& status) = 0;
    virtual std::string PrintKeys() const = 0;
    virtual std::vector<std::string> FailingSieves() const = 0;
};
