#pragma once

#include <functional>
#include <string>
#include <vector>

class CKurve;

// The characteristic values of a grading curve: grain sizes at given passings,
// coefficients of uniformity and curvature, two permeability estimates, the
// clay/silt/sand/gravel/stone shares and the soil group. -1 = not determined.
class GradingCharacteristics
{
public:
    // The mappings of a diagram's axes between values (mm, %) and device units,
    // as the curve was built in device units.
    struct Axes
    {
        std::function<int(double)> xToDevice;
        std::function<double(int)> deviceToX;
        std::function<int(double)> yToDevice;
        std::function<double(int)> deviceToY;
        // The curve runs exactly through its end sieves (no overhang beyond them), so a size
        // at its first or last point is read there instead of counting as outside.
        bool endsInside = false;
    };

    GradingCharacteristics();

    // All numbers to -1; the texts of k1, k2, U, Cc and the soil group to "-".
    // The d-value texts stay as they are.
    void Reset();

    // text = value with the decimals; value = the text read back; a value of
    // 0.001 or less shows "-".
    static void RoundValue(double& value, std::string& text, int decimals);
    static void RoundNumber(double& value, int decimals);

    // U, Cc, k1, k2, soil group and shares from the stored d-values and
    // passings (what an earlier call derived is replaced); decimals rounds p3
    // and p4.
    void ComputeGradingCharacteristics(int decimals);

    // "T/Us/S" and "G/X" share texts.
    std::string FormatTUS() const;
    std::string FormatGX() const;

    // Reset, then the d-values and passings read off a curve in device units
    // (none: everything stays undetermined).
    void ReadFromCurve(const CKurve* curve, const Axes& axes);

    // ReadFromCurve, compute, and append the table rows ("label:|value", with
    // "|0" where the row's key is not in rowFilter).
    void FormatGradingCharacteristics(std::vector<std::string>& rows, int decimals, const CKurve* curve,
                                      const Axes& axes, const std::string& rowFilter);
    void AppendRows(std::vector<std::string>& rows, const std::string& rowFilter) const;
    static void AddRow(std::vector<std::string>& rows, const std::string& text, const std::string& key,
                       const std::string& rowFilter);

    double m_d10 = -1, m_d15 = -1, m_d30 = -1, m_d50 = -1, m_d60 = -1, m_d85 = -1;
    // Passing in % at 0.002, 0.063, 2 and 63 mm.
    double m_p1 = -1, m_p2 = -1, m_p3 = -1, m_p4 = -1;
    double m_U = -1, m_Cc = -1;
    // Permeability estimates in m/s: from d10 and U, and after Hazen.
    double m_k1 = -1, m_k2 = -1;
    // Shares in mass-% of clay, silt, sand, gravel, stones.
    double m_T = -1, m_Us = -1, m_S = -1, m_G = -1, m_X = -1;

    std::string m_k1Text, m_k2Text, m_UText, m_CcText;
    std::string m_d10Text, m_d15Text, m_d30Text, m_d50Text, m_d60Text, m_d85Text;
    std::string m_soilGroupText;
};
