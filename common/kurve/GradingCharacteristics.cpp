/*
 * Reads grain sizes and passings off a curve held in device units and turns them into the
 * characteristic values and table rows. FormatGradingCharacteristics runs the path in its required
 * order: ReadFromCurve fills the d-values and passings, ComputeGradingCharacteristics rounds them
 * in place and derives the rest from the rounded numbers, AppendRows writes the texts. The members
 * carry the data between these steps. A negative number stands for "not determined" throughout,
 * while a passing of 0 is a real value.
 */
#include "common/kurve/GradingCharacteristics.h"

#include <cmath>
#include <limits>

#include "common/NumberText.h"
#include "common/Numbers.h"
#include "common/StoredText.h"
#include "common/kurve/Kurve.h"

namespace {

// Allows for rounding noise around zero: "> -kShareTolerance" accepts a passing of 0 but not the
// -1 marker, "> kShareTolerance" asks for a real share.
const double kShareTolerance = 0.0001;
const char* const kNone = "-";

// A device coordinate as the diagrams keep it: truncated toward zero. False for
// a value that no int holds.
bool TruncateToDevice(double value, int& device)
{
    // Converting a double outside the int range is undefined, so it is ruled out first. The limits
    // lie one unit beyond the int range because truncation still brings such fractions back inside
    // it.
    if (!std::isfinite(value) || value <= static_cast<double>(std::numeric_limits<int>::min()) - 1.0
        || value >= static_cast<double>(std::numeric_limits<int>::max()) + 1.0)
        return false;
    device = static_cast<int>(value);
    return true;
}

// The value at x where x is the curve's first or last support point.
bool EndValue(const CKurve& curve, double x, double& y)
{
    const CPunktArray& support = curve.SupportPoints();
    if (support.GetAnz() < 2)
        return false;
    for (const CPunkt& end : {support.GetAt(0), support.GetAt(support.GetUpperBound())}) {
        // Exact comparison: x is a whole device unit here, so this matches only where the end
        // point sits on precisely that unit.
        if (x == end.x) {
            y = end.y;
            return true;
        }
    }
    return false;
}

// One decimal, halves up (the values are positive).
double RoundToTenth(double value)
{
    // For example 2.25 becomes floor(23.0) / 10 = 2.3.
    return std::floor(value * 10.0 + 0.5) / 10.0;
}

// Coefficient of the estimate from d10 and U, by the band of U.
double PermeabilityCoefficient(double u)
{
    // U arrives rounded to tenths, so limits halfway between two tenths avoid comparing doubles
    // for equality: 5.0 falls in the 0.008 band, 4.9 in the 0.009 band.
    if (u >= 19.95)
        return 0.006;
    if (u > 9.95)
        return 0.007;
    if (u > 4.95)
        return 0.008;
    if (u > 2.95)
        return 0.009;
    if (u > 1.95)
        return 0.010;
    return 0.011;
}

} // namespace

GradingCharacteristics::GradingCharacteristics()
{
    Reset();
    // Reset leaves the d-value texts alone, so they get their first content here.
    m_d10Text = m_d15Text = m_d30Text = m_d50Text = m_d60Text = m_d85Text = kNone;
}

void GradingCharacteristics::Reset()
{
    m_d10 = m_d15 = m_d30 = m_d50 = m_d60 = m_d85 = -1;
    m_p1 = m_p2 = m_p3 = m_p4 = -1;
    m_U = m_Cc = -1;
    m_k1 = m_k2 = -1;
    m_T = m_Us = m_S = m_G = m_X = -1;
    m_k1Text = m_k2Text = m_UText = m_CcText = m_soilGroupText = kNone;
}

void GradingCharacteristics::RoundValue(double& value, std::string& text, int decimals)
{
    // Reading the text back makes later results agree with the printed figure. The marker -1
    // survives this and shows "-"; 0.0004 at three decimals becomes 0 and then counts as
    // undetermined in the "> 0" tests.
    text = qnum::FormatFixed(value, decimals);
    value = ParseDouble(text);
    if (value <= 0.001)
        text = kNone;
}

void GradingCharacteristics::RoundNumber(double& value, int decimals)
{
    value = ParseDouble(qnum::FormatFixed(value, decimals));
}

void GradingCharacteristics::ComputeGradingCharacteristics(int decimals)
{
    // Only derived values are cleared. The d-values and passings are the input of this call, so a
    // full Reset would wipe them.
    m_U = m_Cc = -1;
    m_k1 = m_k2 = -1;
    m_T = m_Us = m_S = m_G = m_X = -1;
    m_k1Text = m_k2Text = m_UText = m_CcText = m_soilGroupText = kNone;

    RoundValue(m_d10, m_d10Text, 3);
    RoundValue(m_d15, m_d15Text, 3);
    RoundValue(m_d30, m_d30Text, 3);
    RoundValue(m_d50, m_d50Text, 3);
    RoundValue(m_d60, m_d60Text, 3);
    RoundValue(m_d85, m_d85Text, 3);
    RoundNumber(m_p1, 1);
    RoundNumber(m_p2, 1);
    // The group limits below see the rounded passings: a p2 of 4.96 is compared as 5.0 and so
    // lands in the mixed groups.
    RoundNumber(m_p3, decimals);
    RoundNumber(m_p4, decimals);

    if (m_d10 > 0 && m_d60 > 0) {
        // With d10 = 0.063, d30 = 0.5 and d60 = 2.0: U = 31.746, kept as 31.7; Cc = 0.25 / 0.126 =
        // 1.98, kept as 2.0; k1 = 0.006 * 0.063 * 0.063, about 2.38e-5.
        m_U = RoundToTenth(m_d60 / m_d10);
        m_UText = qnum::FormatFixed(m_U, 1);
        // Without d30 the square of the "undetermined" -1 would pose as a value.
        if (m_d30 > 0) {
            m_Cc = RoundToTenth(m_d30 * m_d30 / (m_d60 * m_d10));
            m_CcText = qnum::FormatFixed(m_Cc, 1);
        }
        // A rounded U below 1.0 means d60 lies under d10, and no k1 is given.
        if (m_U >= 0.95) {
            m_k1 = PermeabilityCoefficient(m_U) * m_d10 * m_d10;
            m_k1Text = qnum::FormatExponent(m_k1, 3);
        }
    }

    if (m_d10 > 0) {
        // The number is stored even where the text declares it not applicable. Without d60, U is
        // still -1 and the value is printed.
        m_k2 = 0.0116 * m_d10 * m_d10;
        m_k2Text = m_U >= 5 ? "- (U >= 5)" : qnum::FormatExponent(m_k2, 3);
    }

    if (m_U > 0 && m_Cc > 0 && m_p2 > -kShareTolerance && m_p3 > -kShareTolerance) {
        // More than 60 % passing 2 mm makes the letter S, otherwise G. With p3 = 70, p2 = 3, U =
        // 31.7 and Cc = 2.0 the result is "SW"; a p2 above 40 leaves "-".
        const bool sand = m_p3 > 60;
        if (m_p2 < 5) {
            const char* second = "I";
            if (m_U <= 6)
                second = "E";
            else if (m_Cc >= 1 && m_Cc <= 3)
                second = "W";
            m_soilGroupText = std::string(sand ? "S" : "G") + second;
        } else if (m_p2 <= 15) {
            m_soilGroupText = sand ? "SU, ST" : "GU, GT";
        } else if (m_p2 <= 40) {
            m_soilGroupText = sand ? "SU*, ST*" : "GU*, GT*";
        }
    }

    // Passings are cumulative, so each share is the difference of neighbours. Passings of 2, 12,
    // 60 and 100 give T = 2, Us = 10, S = 48, G = 40 and X = 0. A missing p4 counts as 100 for G
    // but leaves X undetermined.
    m_T = m_p1;
    if (m_p2 > kShareTolerance)
        m_Us = m_p1 > kShareTolerance ? m_p2 - m_p1 : m_p2;
    if (m_p3 > kShareTolerance) {
        m_S = m_p2 > kShareTolerance ? m_p3 - m_p2 : m_p3;
        m_G = (m_p4 > kShareTolerance ? m_p4 : 100.0) - m_p3;
    }
    if (m_p4 > kShareTolerance)
        m_X = 100.0 - m_p4;
}

std::string GradingCharacteristics::FormatTUS() const
{
    // The example shares 2, 10 and 48 read "2/10.0/48.0"; each undetermined one becomes "-" in its
    // place.
    std::string text = m_T < 0 ? kNone : qnum::FormatFixed(m_T, 0);
    text += m_Us < 0 ? "/-" : "/" + qnum::FormatFixed(m_Us, 1);
    text += m_S < 0 ? "/-" : "/" + qnum::FormatFixed(m_S, 1);
    return text;
}

std::string GradingCharacteristics::FormatGX() const
{
    std::string text = m_G < 0 ? kNone : qnum::FormatFixed(m_G, 0);
    text += m_X < 0 ? "/-" : "/" + qnum::FormatFixed(m_X, 0);
    return text;
}

void GradingCharacteristics::ReadFromCurve(const CKurve* curve, const Axes& axes)
{
    Reset();
    const bool usable = curve != nullptr && axes.xToDevice && axes.deviceToX && axes.yToDevice && axes.deviceToY;

    if (usable) {
        // Sizes at device resolution: the curve is linear in the diagram's
        // (logarithmic) coordinates between its support points.
        const struct
        {
            double percent;
            double* size;
        } sizes[] = {{10, &m_d10}, {15, &m_d15}, {30, &m_d30}, {50, &m_d50}, {60, &m_d60}, {85, &m_d85}};
        for (const auto& s : sizes) {
            double xDevice = 0.0;
            int device = 0;
            // A passing the curve does not reach, or a position no int holds, leaves the size at
            // -1 from Reset.
            if (curve->GetX(axes.yToDevice(s.percent), xDevice) && TruncateToDevice(xDevice, device)) {
                const double value = axes.deviceToX(device);
                if (std::isfinite(value))
                    *s.size = value;
            }
        }
    }

    // Zero instead of -1, even without a usable curve: sizes finer than the curve then read as
    // nothing passing.
    m_p1 = m_p2 = m_p3 = m_p4 = 0;
    if (!usable)
        return;
    const struct
    {
        double size;
        double* passing;
    } passings[] = {{0.002, &m_p1}, {0.063, &m_p2}, {2.0, &m_p3}, {63.0, &m_p4}};
    // Relies on the table running from small to large sizes. A curve from 0.1 to 31.5 mm leaves
    // the first two at 0, reads the one at 2 mm, and sets the one at 63 mm to 100.
    bool found = false;
    for (const auto& p : passings) {
        double yDevice = 0.0;
        int device = 0;
        double value = 0.0;
        const int x = axes.xToDevice(p.size);
        // The end points are consulted only after interpolation fails and only where the axes
        // allow it.
        const bool read = curve->Interpolate(x, yDevice) || (axes.endsInside && EndValue(*curve, x, yDevice));
        if (read && TruncateToDevice(yDevice, device) && std::isfinite(value = axes.deviceToY(device))) {
            *p.passing = value;
            found = true;
        } else if (found) {
            // Beyond the coarse end of the curve everything passes.
            *p.passing = 100.0;
        }
    }
}

void GradingCharacteristics::FormatGradingCharacteristics(std::vector<std::string>& rows, int decimals,
                                                          const CKurve* curve, const Axes& axes,
                                                          const std::string& rowFilter)
{
    ReadFromCurve(curve, axes);
    ComputeGradingCharacteristics(decimals);
    AppendRows(rows, rowFilter);
}

void GradingCharacteristics::AppendRows(std::vector<std::string>& rows, const std::string& rowFilter) const
{
    // Every row is appended in this fixed order; the filter only decides which ones carry the "|0"
    // mark.
    AddRow(rows, "U [-]:|" + m_UText, "@U", rowFilter);
    AddRow(rows, "Cc [-]:|" + m_CcText, "@C", rowFilter);
    AddRow(rows, kTextShareTUS.Text() + "|" + FormatTUS(), "@T/U/S", rowFilter);
    AddRow(rows, kTextShareGX.Text() + "|" + FormatGX(), "@G/X", rowFilter);
    AddRow(rows, "K (d10/U) [m/s]:|" + m_k1Text, "@K (d10/U)", rowFilter);
    AddRow(rows, "K (Hazen) [m/s]:|" + m_k2Text, "@K (Hazen)", rowFilter);
    AddRow(rows, "d10 [mm]:|" + m_d10Text, "@d10", rowFilter);
    AddRow(rows, "d15 [mm]:|" + m_d15Text, "@d15", rowFilter);
    AddRow(rows, "d30 [mm]:|" + m_d30Text, "@d30", rowFilter);
    AddRow(rows, "d50 [mm]:|" + m_d50Text, "@d50", rowFilter);
    AddRow(rows, "d60 [mm]:|" + m_d60Text, "@d60", rowFilter);
    AddRow(rows, "d85 [mm]:|" + m_d85Text, "@d85", rowFilter);
    AddRow(rows, kTextSoilGroup.Text() + "|" + m_soilGroupText, "@Bodengruppe", rowFilter);
}

void GradingCharacteristics::AddRow(std::vector<std::string>& rows, const std::string& text, const std::string& key,
                                    const std::string& rowFilter)
{
    // The key is searched as plain text. Its leading "@" keeps "@U" from being found inside
    // "@T/U/S".
    rows.push_back(rowFilter.find(key) == std::string::npos ? text + "|0" : text);
}
