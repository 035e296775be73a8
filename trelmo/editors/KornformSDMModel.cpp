/*
 * Turns the badly and well shaped masses of each fraction into a shape index, weights the indices
 * with the fractions' shares of the retained mass and judges the weighted mean against the limit.
 * Load takes limit and fractions from the material's entry, retained masses from the record's
 * grading and the weighed pairs from the stored value string. Recalculate derives indices, sums
 * and verdict, Accept makes status and value string from them, and Store writes what Accept left.
 * The calls have to come in that order, since neither Accept nor Store computes the results again.
 */
#include "trelmo/editors/KornformSDMModel.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/editors/ShapeTextIds.h"
#include "trelmo/records/ShapeValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

namespace {

constexpr int kGradingPairs = 19;

int EvaluationOfVerdict(int verdict)
{
    return verdict == 1 ? EvalMet : verdict == 0 ? EvalNotMet : EvalNone;
}

std::string FlagText(int flag)
{
    return flag == 1 ? "1" : flag == 0 ? "0" : "-1";
}

// "x_y_z" for the rows that have a fraction.
template <class Get>
std::string RowList(const std::array<KornformSDMModel::Row, KornformSDMModel::kRows>& rows, char separator, Get get)
{
    std::string list;
    // A flag of its own, not list.empty(), decides on the separator: a first row without a value
    // and a second with 8.0 must give "_8.0", or Load would read 8.0 into the first row.
    bool first = true;
    for (const KornformSDMModel::Row& row : rows) {
        if (row.Fraction.empty())
            continue;
        if (!first)
            list += separator;
        list += get(row);
        first = false;
    }
    return list;
}

} // namespace

KornformSDMModel::KornformSDMModel() : EditorModel("VA_KORNF") { }

void KornformSDMModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    const PartList entry(record.FindSecondaryTestEntry(Key()));
    Limit = entry.Get(1);
    const PartList sizes(record.GetFieldPart(Fld::GradingResults, Grading::SieveLabels), ';');
    const PartList masses(record.GetFieldPart(Fld::GradingResults, Grading::Masses), ';');
    const PartList fractions(entry.Get(3), '_');
    const PartList stored(std::string(record.GetField(Fld::ParticleShape)));
    const PartList bad(stored.Get(ShapeFull::Bad), '_');
    const PartList good(stored.Get(ShapeFull::Good), '_');
    const PartList minimum(stored.Get(ShapeFull::Minimum), '@');
    double total = 0.0;
    for (int i = 0; i < kRows; ++i) {
        Row& row = Rows[static_cast<size_t>(i)];
        row = Row();
        row.Fraction = fractions.Get(i);
        if (row.Fraction.empty())
            continue;
        const size_t dash = row.Fraction.find('-');
        const double lower = Value(row.Fraction.substr(0, dash));
        const double upper = dash == std::string::npos ? 0.0 : Value(row.Fraction.substr(dash + 1));
        double retained = 0.0;
        // The range is half open, so a sieve on the border of two fractions counts once, in the
        // upper one: with sieves 4;5.6;8 and masses 100;50;30, fraction "4-8" gets 150.0 and the
        // 30 goes to "8-16". Without a dash the upper bound is 0.0 and no size from 0 up matches.
        for (int s = 0; s < kGradingPairs && s < sizes.Count(); ++s) {
            const double size = Value(sizes.Get(s));
            if (lower <= size && size < upper)
                retained += Value(masses.Get(s));
        }
        // An empty text makes Enabled() false; the fraction can still get an index in Recalculate,
        // but no weight.
        if (retained != 0.0 && std::isfinite(retained))
            row.Retained = FormatDouble(retained, 1);
        total += retained;
        row.Bad = bad.Get(i);
        row.Good = good.Get(i);
        row.Minimum = minimum.Get(i);
    }
    RetainedSum = total > 0.0 ? FormatDouble(total, 1) : std::string();
}

int KornformSDMModel::FractionCount() const
{
    int count = 0;
    for (const Row& row : Rows)
        count += row.Fraction.empty() ? 0 : 1;
    return count;
}

// Works on the rounded texts, so the results can be recomputed from the figures shown. Retained
// 150.0 and 350.0 give shares 30.0 and 70.0; indices 20.0 and 10.0 give products 6.0 and 7.0, and
// SI is 13.0 / 100.0 * 100 = 13.0. Under a limit of 15 the first fraction is not met while the
// test as a whole is.
void KornformSDMModel::Recalculate()
{
    const double total = Value(RetainedSum);
    double sum = 0.0, shares = 0.0, products = 0.0, bad = 0.0, good = 0.0;
    bool anyShare = false;
    bool anyPair = false;
    for (Row& row : Rows) {
        Normalise(row.Bad, 1);
        Normalise(row.Good, 1);
        row.Sum.clear();
        row.Index.clear();
        row.Share.clear();
        row.Product.clear();
        row.Flag = -1;
        // Half a pair counts as no pair: its one mass stays out of the sums as well.
        if (row.Bad.empty() || row.Good.empty())
            continue;
        anyPair = true;
        const double b = Value(row.Bad);
        const double g = Value(row.Good);
        row.Sum = FormatDouble(b + g, 1);
        sum += b + g;
        bad += b;
        good += g;
        // The sum has one decimal, so the bound lets 0.1 through and stops 0.0, which would divide
        // by zero.
        if (b >= 0.0 && g >= 0.0 && Value(row.Sum) > 0.01)
            row.Index = FormatDouble(b * 100.0 / (b + g), 1);
        // A fraction weighs in only with an index of its own and a retained mass: a share
        // without an index would lower the mean of the others.
        if (total > 0.0 && !row.Index.empty() && Value(row.Retained) > 0.0) {
            row.Share = FormatDouble(Value(row.Retained) * 100.0 / total, 1);
            row.Product = FormatDouble(Value(row.Share) * Value(row.Index) / 100.0, 1);
            shares += Value(row.Share);
            products += Value(row.Product);
            anyShare = true;
        }
        if (!row.Index.empty() && !Limit.empty())
            row.Flag = Value(Limit) >= Value(row.Index) ? 1 : 0;
    }
    BadSum = anyPair ? FormatDouble(bad, 1) : std::string();
    GoodSum = anyPair ? FormatDouble(good, 1) : std::string();
    SumSum = anyPair ? FormatDouble(sum, 1) : std::string();
    ShareSum = anyShare ? FormatDouble(shares, 1) : std::string();
    ProductSum = anyShare ? FormatDouble(products, 1) : std::string();
    ShapeIndex.clear();
    // Divides by the share actually weighed, not by 100: if just one of two fractions has an
    // index, with share 30.0 and product 6.0, SI is 20.0 and not 6.0.
    if (anyShare && Value(ShareSum) > 0.0)
        ShapeIndex = FormatDouble(Value(ProductSum) / Value(ShareSum) * 100.0, 1);
    Verdict = -1;
    if (!Limit.empty() && !ShapeIndex.empty())
        Verdict = Value(Limit) >= Value(ShapeIndex) ? 1 : 0;
    Evaluation = EvaluationOfVerdict(Verdict);
}

void KornformSDMModel::Accept()
{
    bool anyIndex = false;
    for (const Row& row : Rows)
        anyIndex = anyIndex || !row.Index.empty();
    Status = StatusFromEvaluation(EvaluationOfVerdict(Verdict), Verdict != -1 || anyIndex);
    PartList parts;
    parts.Set(ShapeFull::Form, "2");
    parts.Set(ShapeFull::Limit, Limit);
    parts.Set(ShapeFull::Fractions, RowList(Rows, '_', [](const Row& r) { return r.Fraction; }));
    parts.Set(ShapeFull::Bad, RowList(Rows, '_', [](const Row& r) { return r.Bad; }));
    parts.Set(ShapeFull::Good, RowList(Rows, '_', [](const Row& r) { return r.Good; }));
    parts.Set(ShapeFull::Index, RowList(Rows, '_', [](const Row& r) { return r.Index; }));
    parts.Set(ShapeFull::Flags, RowList(Rows, '_', [](const Row& r) { return FlagText(r.Flag); }));
    // The minimum is free text in a list joined with "@", so a typed "@" has to be replaced or the
    // later rows would shift on loading.
    parts.Set(ShapeFull::Minimum, RowList(Rows, '@', [](const Row& r) { return SafePartText(r.Minimum, true); }));
    parts.Set(ShapeFull::BadSum, BadSum);
    parts.Set(ShapeFull::GoodSum, GoodSum);
    parts.Set(ShapeFull::ShapeIndex, ShapeIndex);
    parts.Set(ShapeFull::Verdict, FlagText(Verdict));
    m_valueString = parts.Format();
}

// The last item codes the verdict as "2" met and "1" not met, unlike Flag: index 20.0 against
// limit 15 ends in "@20.0@15@1". A row without a verdict gives an empty line.
std::string KornformSDMModel::FractionLine(int i) const
{
    const Row& row = Rows[static_cast<size_t>(i)];
    if (row.Fraction.empty() || row.Flag == -1)
        return std::string();
    return kTextShapeFractionLabel.Text() + "@" + row.Fraction + "@" + row.Index + "@" + Limit + "@"
        + (row.Flag == 1 ? "2" : "1");
}

std::string KornformSDMModel::IndexLine() const
{
    if (Verdict == -1)
        return std::string();
    // The doubled "@" leaves the fraction item empty, so index, limit and mark keep the places
    // they have in FractionLine.
    return kTextShapeIndexLabel.Text() + "@@" + ShapeIndex + "@" + Limit + "@" + (Verdict == 1 ? "2" : "1");
}

void KornformSDMModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::ParticleShape, m_valueString);
    record.SetTestResult(Key(), Status);
    if (Status == "8" || Status == "9") {
        for (int i = 0; i < kRows; ++i)
            record.SetFieldPart(Fld::ShapeSettings, ShapeReport::FirstFraction + i, FractionLine(i));
        record.SetFieldPart(Fld::ShapeSettings, ShapeReport::Index, IndexLine());
    }
    record.SetStatValue(Stat::ParticleShape, ShapeIndex);
}
