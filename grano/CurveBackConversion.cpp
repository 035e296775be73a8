#include "grano/CurveBackConversion.h"

#include "common/NumberText.h"
#include "common/StringTool.h"

#include <cstdint>

std::string CurveBackConversion::PassingFromMasses(const std::string& masses)
{
    std::vector<double> v;
    const int fields = CStringTool::GetFieldCount(masses, ';');
    for (int i = 0; i < fields && i < 100; ++i)
        v.push_back(ParseDouble(CStringTool::GetField(masses, ';', i)));
    while (!v.empty() && CStringTool::GetField(masses, ';', static_cast<int>(v.size()) - 1).empty())
        v.pop_back();
    double total = 0;
    for (double x : v)
        total += x;
    if (v.empty() || total <= 0)
        return std::string();
    for (int i = static_cast<int>(v.size()) - 2; i >= 0; --i)
        v[static_cast<std::size_t>(i)] += v[static_cast<std::size_t>(i) + 1];
    std::string text;
    for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i)
        text += ";" + FormatDouble(v[static_cast<std::size_t>(i)] * 100 / total, 5);
    return text;
}

std::vector<std::string> CurveBackConversion::MassesFromPoints(const std::string& pointText, const std::string& total)
{
    // Tenths of a per cent: 0 below the pan, then the passing of each sieve from the finest up.
    std::vector<std::int64_t> a{0};
    for (int i = 0;; ++i) {
        if (CStringTool::CountChar(pointText, '[') <= i)
            break;
        const std::string group = CStringTool::GetDelimitedField(pointText, "[", "]", i);
        const double y = ParseDouble(CStringTool::GetField(group, ';', 1));
        a.push_back(static_cast<std::int64_t>((y + 0.0001) * 10));
    }
    const std::size_t n = a.size();
    for (std::size_t k = 0; k + 1 < n; ++k)
        a[k] = a[k + 1] - a[k];
    const std::int64_t tenths = static_cast<std::int64_t>(ParseDouble(total) * 10 + 0.0001);
    std::int64_t others = 0;
    for (std::size_t k = 0; k < n; ++k) {
        a[k] = a[k] * tenths / 1000;
        if (k + 1 < n)
            others += a[k];
    }
    // The largest sieve takes what the other rows leave, so the masses add up to the total
    // and a tie between rows never moves the coarse share onto a finer sieve.
    a[n - 1] = tenths - others > 0 ? tenths - others : 0;
    std::vector<std::string> rows(n);
    for (std::size_t k = 0; k < n; ++k)
        rows[n - 1 - k] = FormatDouble(static_cast<double>(a[k]) / 10 + 0.00001, 1);
    return rows;
}
