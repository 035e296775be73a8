/*
 * Computes the grading of a mix of materials and judges it against sieve requirements. Compute
 * turns the materials into curves over the logarithm of the sieve size, weights their passings at
 * the tower sieves by the shares, and keeps the points, the printed texts and the mixture's own
 * curve. Evaluate and Characteristics read those results, so Compute comes first; it leaves the
 * evaluation rows standing, so a new Compute needs a new Evaluate. Passings are in percent, shares
 * in permille.
 */
#include "zelk/Mixture.h"

#include "common/NumberText.h"
#include "common/kurve/RequirementSet.h"
#include "common/kurve/RequirementToken.h"
#include "zelk/Material.h"

#include <algorithm>
#include <cmath>

namespace {

// A factor of ten in size is 10000 in x, and one percent is 100 in y. Size 8 lies at log10(8) *
// 10000 = 9031 when rounded, a passing of 62.5 at 6250.
constexpr double kXScale = 10000.0;
constexpr double kYScale = 100.0;

// Reads a curve at x with both end points counted as inside.
bool ReadInside(const CKurve& curve, double x, double& y)
{
    if (!curve.IsBuilt())
        return false;
    const CPunktArray& support = curve.SupportPoints();
    const CPunkt first = support.GetAt(0);
    const CPunkt last = support.GetAt(support.GetUpperBound());
    const double tolerance = 1e-6;
    if (std::fabs(x - first.x) < tolerance) {
        y = first.y;
        return true;
    }
    if (std::fabs(x - last.x) < tolerance) {
        y = last.y;
        return true;
    }
    return curve.Interpolate(x, y);
}

// The mixture curve's x of a size: whole units, as the characteristic values read it, so
// that its end sieves lie exactly on its end points. Its passings are whole units as well.
int CurveX(double size)
{
    return static_cast<int>(std::lround(CMixture::ToX(size)));
}

double Number(const std::string& text)
{
    // The dash marks the row below the finest sieve, where nothing passes any more.
    return text == "-" ? 0.0 : ParseDouble(text);
}

} // namespace

double CMixture::ToX(double size)
{
    // Needs a size above 0; SortedTower, MaterialCurve and ReadCurve turn others away beforehand.
    return std::log10(size) * kXScale;
}

double CMixture::ToY(double passing)
{
    return passing * kYScale;
}

GradingCharacteristics::Axes CMixture::Axes()
{
    GradingCharacteristics::Axes axes;
    axes.xToDevice = [](double size) { return CurveX(size); };
    // Not an exact inverse, as x was rounded: 9031 reads back as about 8.0002.
    axes.deviceToX = [](int x) { return std::pow(10.0, x / kXScale); };
    axes.yToDevice = [](double passing) { return static_cast<int>(std::lround(ToY(passing))); };
    axes.deviceToY = [](int y) { return y / kYScale; };
    axes.endsInside = true;
    return axes;
}

std::vector<double> CMixture::SortedTower(const std::string& tower)
{
    std::vector<double> sizes;
    const std::string sorted = SortNumberListDescending(tower);
    std::size_t start = 0;
    while (start <= sorted.size()) {
        const std::size_t end = sorted.find(';', start);
        const std::string part = sorted.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty())
            break;
        const double size = ParseDouble(part);
        // A size of 0 or less has no place on a logarithmic axis.
        if (size > 0.0)
            sizes.push_back(size);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return sizes;
}

namespace {

CPolygonMonoton MaterialCurve(const CMaterial& material)
{
    CPunktArray points;
    // Lists of different length are read up to the end of the shorter one.
    for (std::size_t i = 0; i < material.sizes.size() && i < material.passings.size(); ++i) {
        const double size = ParseDouble(material.sizes[i]);
        if (size > 0.0)
            points.Add(CMixture::ToX(size), CMixture::ToY(ParseDouble(material.passings[i])));
    }
    CPolygonMonoton curve;
    curve.CreateAndSet(20, points);
    return curve;
}

} // namespace

std::vector<double> CMixture::TowerPassings(const CMaterial& material, const std::vector<double>& tower)
{
    const CPolygonMonoton curve = MaterialCurve(material);
    std::vector<double> passings;
    // Tells on which side of the curve an unreadable sieve lies, as the tower runs from coarse to
    // fine. A material from 2 to 8 on the tower 16;8;4;1 gets 100 at 16, read values at 8 and 4,
    // and 0 at 1. Without a built curve the flag stays false and the whole tower gets 100.
    bool wasInside = false;
    for (double size : tower) {
        double y = 0.0;
        if (ReadInside(curve, ToX(size), y)) {
            passings.push_back(y / kYScale);
            wasInside = true;
        } else {
            passings.push_back(wasInside ? 0.0 : 100.0);
        }
    }
    return passings;
}

double CMixture::MaterialPassingAt(const CKurve& curve, double size)
{
    const double x = ToX(size);
    double y = 0.0;
    if (ReadInside(curve, x, y))
        return y / kYScale;
    // A material without a grading passes everything, as at the tower sieves.
    if (!curve.IsBuilt())
        return 100.0;
    const CPunktArray& support = curve.SupportPoints();
    // The larger x of the two ends is taken, so the result does not depend on the direction of the
    // support points.
    const double coarsest = std::max(support.GetAt(0).x, support.GetAt(support.GetUpperBound()).x);
    return x > coarsest ? 100.0 : 0.0;
}

void CMixture::Compute(const std::vector<CMaterial>& materials, const std::vector<int>& shares,
                       const std::string& tower)
{
    const std::vector<double> sizes = SortedTower(tower);
    m_points.clear();
    m_materialCurves.clear();
    for (const CMaterial& material : materials)
        m_materialCurves.push_back(MaterialCurve(material));
    // Kept with the material curves for PassingAt, which later reads sizes between the tower
    // sieves.
    m_shares = shares;
    // Without materials there are no points, even if the tower has sieves; the texts then hold
    // just the dash and 100.0.
    if (!materials.empty()) {
        std::vector<std::vector<double>> towerPassings;
        for (const CMaterial& material : materials)
            towerPassings.push_back(TowerPassings(material, sizes));
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            double sum = 0.0;
            for (std::size_t j = 0; j < materials.size(); ++j) {
                // A material without a share counts as 0. Shares of 600 and 400 with passings of
                // 50 and 80 give (30000 + 32000) / 1000 = 62.
                const int share = j < shares.size() ? shares[j] : 0;
                sum += share * towerPassings[j][k];
            }
            m_points.push_back({sizes[k], sum / 1000.0, 0.0});
        }
    }

    // The curve is built whatever the view shows: fraction rows and characteristic values
    // read it.
    CPunktArray curvePoints;
    for (const CSiebPunkt& point : m_points)
        curvePoints.Add(CurveX(point.size), std::lround(ToY(RoundToDecimals(point.passing, 1))));
    m_curve = CPolygonMonoton();
    m_curve.CreateAndSet(20, curvePoints);

    const std::size_t n = m_points.size();
    m_passingTexts.clear();
    for (const CSiebPunkt& point : m_points)
        m_passingTexts.push_back(FormatDouble(point.passing, 1));
    m_passingTexts.push_back("-");
    m_retainedTexts.clear();
    // Taken from the rounded texts, so the printed column adds up to 100: passings of 100.0, 62.5
    // and 40.1 leave 0.0, 37.5, 22.4 and, below the finest sieve, 40.1. That is one entry more
    // than there are points.
    for (std::size_t k = 0; k <= n; ++k) {
        const double retained =
            k == 0 ? 100.0 - Number(m_passingTexts[0]) : Number(m_passingTexts[k - 1]) - Number(m_passingTexts[k]);
        m_retainedTexts.push_back(FormatDouble(retained, 1));
        if (k < n)
            m_points[k].retained = ParseDouble(m_retainedTexts.back());
    }
    m_readPoints.clear();
}

// Answers within the tower: at a sieve from its stored point, between two sieves from the
// materials. Outside it returns false and leaves passing as it was. The neighbour test relies on
// the points running from coarse to fine.
bool CMixture::PassingAt(double size, double& passing)
{
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        if (size == m_points[i].size) {
            passing = m_points[i].passing;
            return true;
        }
        if (i > 0 && m_points[i].size < size && size < m_points[i - 1].size) {
            // Read the materials themselves at the size: interpolating the mixture between two
            // tower sieves far apart misses what the materials pass there.
            double sum = 0.0;
            for (std::size_t j = 0; j < m_materialCurves.size(); ++j) {
                const int share = j < m_shares.size() ? m_shares[j] : 0;
                sum += share * MaterialPassingAt(m_materialCurves[j], size);
            }
            passing = sum / 1000.0;
            m_readPoints.push_back({size, passing, 0.0});
            return true;
        }
    }
    return false;
}

bool CMixture::ReadCurve(double size, double& passing) const
{
    if (size <= 0.0)
        return false;
    double y = 0.0;
    if (!ReadInside(m_curve, CurveX(size), y))
        return false;
    passing = y / kYScale;
    return true;
}

void CMixture::Evaluate(const RequirementSet& requirements)
{
    m_rows.clear();
    m_readPoints.clear();
    m_met = 0;
    m_notMet = 0;
    for (int i = 0; i < requirements.GetSieveRowCount(); ++i) {
        std::string sieve1, sieve2, token, name, text;
        bool residue = false;
        bool evaluate = false;
        int lineNumber = 0;
        if (!requirements.GetSieveRow(i, sieve1, sieve2, token, name, residue, evaluate, text, lineNumber) || !evaluate)
            continue;
        MixEvaluationRow row;
        row.limit = FormatLimitToken(token);
        const double s1 = ParseDouble(sieve1);
        bool evaluable = true;
        double value = 0.0;
        if (sieve2.empty()) {
            double passing = 0.0;
            if (PassingAt(s1, passing))
                value = residue ? 100.0 - passing : passing;
            else if (s1 > 2.0)
                value = residue ? 0.0 : 100.0; // the whole mix passes a sieve above the tower
            else
                evaluable = false;
        } else {
            auto read = [&](double size) {
                double passing = 0.0;
                if (ReadCurve(size, passing))
                    return passing;
                // Where the curve gives no reading the size alone decides: 100 from 2.0 up, 0
                // below.
                return size >= 2.0 ? 100.0 : 0.0;
            };
            // The fraction between two sieves: passings of 30 at sieve1 = 2 and 62 at sieve2 = 8
            // give 32.
            value = read(ParseDouble(sieve2)) - read(s1);
        }
        if (evaluable) {
            // The rounded text is judged, not the value itself, so verdict and print agree: 45.04
            // counts as 45.0.
            row.value = FormatDouble(value, 1);
            row.state = IsRequirementMet(token, row.value) ? 2 : 1;
        } else {
            // Without a reading the value stays empty and the row counts as not met.
            row.state = 1;
        }
        if (row.state == 2)
            ++m_met;
        else
            ++m_notMet;
        row.label = name.empty() ? std::string() : name + ": ";
        row.sieve = sieve2.empty() ? sieve1 : sieve1 + "-" + sieve2;
        // Inserting at the front reverses the order: the last requirement row evaluated is printed
        // first.
        m_rows.insert(m_rows.begin(), row);
    }
}

std::vector<std::string> CMixture::Characteristics(int passingDecimals) const
{
    std::vector<std::string> rows;
    GradingCharacteristics values;
    // An unbuilt curve goes in as a null pointer, which tells the formatter that there is nothing
    // to read.
    const CKurve* curve = m_curve.IsBuilt() ? &m_curve : nullptr;
    values.FormatGradingCharacteristics(rows, passingDecimals, curve, Axes(),
                                        "@U@C@T/U/S@G/X@K (d10/U)@K (Hazen)@d10@d15@d30@d50@d60@d85@Bodengruppe");
    return rows;
}
