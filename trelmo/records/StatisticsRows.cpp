#include "trelmo/records/StatisticsRows.h"

#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/kurve/RequirementToken.h"
#include "trelmo/records/StatisticsValues.h"

#include <algorithm>
#include <cmath>

namespace {

struct ColumnSums
{
    int count = 0;
    double sum = 0.0;
    double squares = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
};

// The columns of a value: grading fields, then secondary-test fields.
std::vector<std::string> Columns(const std::string& value)
{
    const std::vector<std::string> groups = CStatisticsValues::Groups(value);
    const std::string g1 = groups.size() > 1 ? groups[1] : std::string();
    const std::string g2 = groups.size() > 2 ? groups[2] : std::string();
    return CStringTool::Split(g1 + ";" + g2, ";");
}

// Whether a mean fails the particle-shape limit. An operator or a range is judged as a
// requirement; otherwise the limit's leading number is an upper limit, as the particle-shape
// editors read it. A limit without a number is none.
bool FailsShapeLimit(const std::string& limit, const std::string& mean)
{
    const int judged = EvaluateRequirement(limit, mean);
    if (judged != RequirementNone)
        return judged == RequirementNotMet;
    const qnum::ScanResult bound = qnum::ScanDouble(limit);
    const qnum::ScanResult value = qnum::ScanDouble(mean);
    return bound.used > 0 && value.used > 0 && value.value > bound.value;
}

std::string Fixed(double value)
{
    return qnum::FormatFixed(value, 1);
}

} // namespace

std::array<std::string, CStatisticsRows::RowCount> CStatisticsRows::Compute(const std::vector<std::string>& values,
                                                                            const std::string& shapeLimit)
{
    std::array<std::string, RowCount> rows;
    if (values.empty())
        return rows;
    const std::vector<std::string> groups = CStatisticsValues::Groups(values.front());
    const int boundary =
        static_cast<int>(CStringTool::Split(groups.size() > 1 ? groups[1] : std::string(), ";").size());
    // The group of secondary tests ends with ";": its empty last field and the last test are
    // not evaluated, as the statistics program expects.
    const int fieldCount = static_cast<int>(Columns(values.front()).size());
    const int n = std::min(fieldCount, 100) - 2;

    std::vector<ColumnSums> sums(static_cast<std::size_t>(std::max(n, 0)));
    std::vector<std::vector<double>> seen(sums.size());
    for (const std::string& value : values) {
        const std::vector<std::string> columns = Columns(value);
        for (int j = 0; j < n && j < static_cast<int>(columns.size()); ++j) {
            std::string text = columns[static_cast<std::size_t>(j)];
            for (std::size_t at = text.find("_*"); at != std::string::npos; at = text.find("_*"))
                text.erase(at, 2);
            // A text without a number ("-", "n.b.") is no result; read as 0 it would falsify
            // every figure of the column.
            const qnum::ScanResult number = qnum::ScanDouble(text);
            if (text.empty() || number.used == 0)
                continue;
            ColumnSums& column = sums[static_cast<std::size_t>(j)];
            if (column.count == 0) {
                column.minimum = number.value;
                column.maximum = number.value;
            }
            column.minimum = std::min(column.minimum, number.value);
            column.maximum = std::max(column.maximum, number.value);
            column.sum += number.value;
            ++column.count;
            seen[static_cast<std::size_t>(j)].push_back(number.value);
        }
    }

    for (int j = 0; j < n; ++j) {
        const ColumnSums& column = sums[static_cast<std::size_t>(j)];
        std::string cell[RowCount];
        if (column.count > 0) {
            const double mean = column.sum / column.count;
            cell[Mean] = Fixed(mean);
            if (j == boundary && !shapeLimit.empty() && FailsShapeLimit(shapeLimit, cell[Mean]))
                cell[Mean] += "_*";
            if (column.count >= 2) {
                double squares = 0.0;
                for (double x : seen[static_cast<std::size_t>(j)])
                    squares += (x - mean) * (x - mean);
                const double deviation = std::sqrt(squares / (column.count - 1));
                cell[Deviation] = Fixed(deviation);
                if (mean > 0.001)
                    cell[Variation] = Fixed(deviation * 100.0 / mean);
            }
            cell[Minimum] = Fixed(column.minimum);
            cell[Maximum] = Fixed(column.maximum);
            cell[Range] = Fixed(column.maximum - column.minimum);
        }
        for (int r = 0; r < RowCount; ++r) {
            rows[static_cast<std::size_t>(r)] += cell[r];
            if (j + 1 == boundary)
                rows[static_cast<std::size_t>(r)] += "}{";
            else if (j < n - 1)
                rows[static_cast<std::size_t>(r)] += ";";
        }
    }
    for (std::string& row : rows)
        row = "{" + row + "}";
    return rows;
}
