/*
 * Evaluates a sheet of weighed stones: sorts them into mass bands, forms cumulative shares, judges
 * these and the share of long thin stones, and prints a fixed-width report. LoadText splits the
 * field's text into the input arrays and calls Recalculate, which rebuilds the results, the list
 * and the report from the inputs. SaveValueText recalculates, writes inputs and results back into
 * ValueText and sets the status. Store only copies ValueText and Status to the record, so
 * SaveValueText has to come before it.
 */
#include "trelmo/editors/WbsMassModel.h"
#include "common/MendTextIds.h"

#include "common/NumberText.h"
#include "common/StoredText.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/Utf8Text.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/editors/WbsRange.h"
#include "trelmo/editors/WbsTextIds.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {
constexpr int kStoredParts = 19; // parts 0 to 18 belong to this sheet
// Added to every stone's mass, empty ones too. All 220 together come to 0.000022 kg, well below
// the 0.001 kg under which the sheet counts as empty.
constexpr double kNudge = 0.0000001;

// The order fixes the index that ClassNameAt takes, and the exact spelling is what LoadText
// accepts from part 2 of the field.
const char* const kClasses[WbsMassModel::kClassCount] = {
    "LMA 5/40",     "LMA 10/60",     "LMA 40/200",    "LMA 60/300",     "LMA 15/300",
    "LMB 5/40",     "LMB 10/60",     "LMB 40/200",    "LMB 60/300",     "LMB 15/300",
    "HMA 300/1000", "HMA 1000/3000", "HMA 3000/6000", "HMA 6000/10000", "HMA 10000/15000",
    "HMB 300/1000", "HMB 1000/3000", "HMB 3000/6000", "HMB 6000/10000", "HMB 10000/15000"};

std::string Format(const char* format, ...)
{
    // Longer output is cut at 255 bytes. Widths such as %9s count bytes, hence PadLeft and
    // PadRight for translated words.
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// No stone or dust weighs a billion kg: such a text counts as 0, so that no sum overflows
// and no share becomes "nan".
double Number(const std::string& text)
{
    const double value = TextToDouble(text);
    return std::isfinite(value) && std::fabs(value) < 1e9 ? value : 0.0;
}

bool IsStorable(const std::string& text)
{
    // A text that SafePartText would change cannot go into the field as it stands.
    return SafePartText(text, true) == text;
}

std::string Yes()
{
    return kTextWbsYes.Text();
}
std::string No()
{
    return kTextWbsNo.Text();
}

// The sheet stores its verdicts and row names in German, whatever the window's language, as
// other installations read them; windows and pages show them in their own language.
std::string StoredVerdict(bool met)
{
    return met ? kTextWbsYes.german : kTextWbsNo.german;
}

// A row name in a blank-separated list: "_" for each blank.
std::string StoredRowName(const StoredText& row)
{
    std::string name = row.german;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// The text with blanks before (right aligned) or after it to a width in characters.
std::string PadLeft(const std::string& text, std::size_t width)
{
    const std::size_t length = Utf8Text::CountChars(text);
    return length < width ? std::string(width - length, ' ') + text : text;
}
std::string PadRight(const std::string& text, std::size_t width)
{
    const std::size_t length = Utf8Text::CountChars(text);
    return length < width ? text + std::string(width - length, ' ') : text;
}
} // namespace

WbsMassModel::WbsMassModel() : EditorModel("VA_WBS") { }

const char* WbsMassModel::ClassNameAt(int index)
{
    return index >= 0 && index < kClassCount ? kClasses[index] : "";
}

bool WbsMassModel::IsClassName(const std::string& name)
{
    for (const char* known : kClasses) {
        if (name == known)
            return true;
    }
    return false;
}

void WbsMassModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    LoadText(std::string(record.GetField(Fld::Armourstone)));
}

void WbsMassModel::LoadText(const std::string& valueText)
{
    // Both copies start equal, so Changed() reports false until SaveValueText produces a different
    // text.
    ValueText = valueText;
    OriginalText = valueText;
    const auto part = [&](int n) { return CStringTool::GetField(valueText, '|', n); };
    const std::string weight = part(3);
    // A missing part means 0, a number outside 0 to 2 means no choice: "7" becomes -1. Number
    // keeps the value below 1e9, so the cast fits an int.
    WeightClass = weight.empty() ? 0 : static_cast<int>(Number(weight));
    if (WeightClass < 0 || WeightClass > 2)
        WeightClass = -1;
    Dust = part(4);
    if (Dust.empty())
        Dust = "0.0";
    const std::string masses = part(1), lengths = part(5), thicknesses = part(6);
    for (int i = 0; i < kStones; ++i) {
        Mass[i] = CStringTool::GetField(masses, '@', i);
        Length[i] = CStringTool::GetField(lengths, '@', i);
        Thickness[i] = CStringTool::GetField(thicknesses, '@', i);
        BadMass[i].clear();
    }
    ClassName = part(2);
    // An unknown name is dropped; the sheet is then evaluated without verdicts, and the next save
    // stores an empty class.
    if (!IsClassName(ClassName))
        ClassName.clear();
    NormaliseDust();
    Recalculate();
}

void WbsMassModel::NormaliseStone(int i)
{
    if (i < 0 || i >= kStones)
        return;
    RoundNumberText(Mass[i], 2);
    RoundNumberText(Length[i], 1);
    RoundNumberText(Thickness[i], 1);
}

void WbsMassModel::NormaliseDust()
{
    RoundNumberText(Dust, 2);
}

void WbsMassModel::Recalculate()
{
    // The grading comes first, as Classify, GetLimit and GetRange below depend on the class.
    m_grading.Load(ClassName);
    TotalMass = ShapeBadMass = ShapeMass = ShareByMass = ShareByCount = 0.0;
    ShapeBadCount = ShapeCount = 0;
    MassShareMet = CountShareMet = false;
    for (int k = 0; k < kBands; ++k)
        B[k] = A[k] = C[k] = D[k] = 0.0;
    for (bool& verdict : Verdict)
        verdict = false;
    // Several cells are filled only under a condition, so leftovers of the previous class or
    // weight choice have to go.
    for (auto& row : List) {
        for (std::string& cell : row)
            cell.clear();
    }
    // The cumulative masses as shown leave out the nudge of every stone, so that an empty
    // sheet shows 0 kg and not 220 nudges.
    double weighed[kBands] = {};
    // Each stone adds its mass to exactly one band, whose index is kept for the report and the
    // stored tokens. The nudged mass goes into B and the total, the plain one into weighed.
    for (int i = 0; i < kStones; ++i) {
        const double m = Number(Mass[i]) + kNudge;
        TotalMass += m;
        StoneMass[i] = m;
        Band[i] = m_grading.Classify(m);
        B[Band[i]] += m;
        weighed[Band[i]] += Number(Mass[i]);
    }
    for (int k = 0; k < kBands; ++k)
        A[k] = B[k];
    const double dust = Number(Dust);
    // Dust counts as part of the lowest band: it enters A and the total but not B.
    A[0] += dust;
    weighed[0] += dust;
    TotalMass += dust;
    double running = 0.0;
    double runningWeighed = 0.0;
    // C[k] is the mass in bands 0 to k. A of 20, 60, 100, 20, 0 gives C of 20, 80, 180, 200, 200,
    // and below D of 10, 40, 90, 100, 100 per cent.
    for (int k = 0; k < kBands; ++k) {
        running += A[k];
        C[k] = running;
        runningWeighed += weighed[k];
        CumulativeShown[k] = runningWeighed;
    }
    // Without a class there is nothing to judge the shares against.
    HasVerdicts = m_grading.IsLoaded();
    // A smaller total is no more than nudges or next to nothing; shares and verdicts then keep
    // their reset values 0 and false.
    if (TotalMass > 0.001) {
        for (int k = 0; k < kBands; ++k)
            D[k] = 100.0 / TotalMass * C[k];
        for (int k = 0; k < kLimits && HasVerdicts; ++k)
            Verdict[k] = IsInRangeStrict(D[k], m_grading.GetRange(k));
    }
    for (int i = 0; i < kStones; ++i) {
        BadMass[i].clear();
        // Only stones with all three texts and a positive thickness enter the shape test, so
        // ShapeCount can be smaller than the number of weighed stones.
        if (Mass[i].empty() || Length[i].empty() || Thickness[i].empty())
            continue;
        const double thickness = Number(Thickness[i]);
        if (!(thickness > 0.0))
            continue;
        const double mass = Number(Mass[i]);
        ++ShapeCount;
        ShapeMass += mass;
        // Length 31 to thickness 10 is 3.1 and badly shaped; 30 to 10 is exactly 3 and is not.
        if (Number(Length[i]) / thickness > 3.0) {
            BadMass[i] = Format("%.2f", mass);
            ++ShapeBadCount;
            ShapeBadMass += mass;
        }
    }
    // A bad stone is also in ShapeCount, so the divisor is not 0 here. 3 bad of 60 give 5.00 %,
    // which still meets "<= 5".
    if (ShapeBadCount != 0)
        ShareByCount = ShapeBadCount * 100.0 / ShapeCount;
    if (ShapeBadMass != 0.0 && ShapeMass > 0.0)
        ShareByMass = ShapeBadMass * 100.0 / ShapeMass;
    List[4][0] = kTextBadShapeByMass.Text();
    List[4][1] = Format("%.2f kg", ShapeBadMass);
    List[4][2] = Format("%.2f", ShareByMass);
    List[5][0] = kTextBadShapeByCount.Text();
    List[5][1] = Format("%d", ShapeBadCount);
    List[5][2] = Format("%.2f", ShareByCount);
    // The shares are judged as they are shown, so that 20.00 meets "<= 20".
    if (WeightClass == 1) {
        MassShareMet = RoundToDecimals(ShareByMass, 2) <= 20.0;
        List[4][3] = "<= 20";
        List[4][4] = MassShareMet ? Yes() : No();
    } else if (WeightClass == 2) {
        CountShareMet = RoundToDecimals(ShareByCount, 2) <= 5.0;
        List[5][3] = "<= 5";
        List[5][4] = CountShareMet ? Yes() : No();
    } else if (WeightClass == 0) {
        // With weight class 0 no shape limit applies and both count as met; with -1 both stay
        // false.
        MassShareMet = CountShareMet = true;
    }
    // Rows 0 to 3 show the limits, above the two shape rows 4 and 5. The mass shown has no nudges,
    // the share beside it does.
    for (int j = 0; j < kLimits; ++j) {
        List[j][0] = Format("%g - %g", 0.0, m_grading.GetLimit(j));
        List[j][1] = Format("%g kg", CumulativeShown[j]);
        List[j][2] = Format("%.1f", D[j]);
        List[j][3] = m_grading.GetRange(j);
        if (HasVerdicts)
            List[j][4] = Verdict[j] ? Yes() : No();
    }
    BuildReportText();
}

void WbsMassModel::BuildReportText()
{
    const auto limit = [this](int k) { return m_grading.GetLimit(k); };
    std::string& out = ReportText;
    out.clear();
    const auto line = [&out](const std::string& text) { out += text + "\r\n"; };
    const char* separator = "    ---------+---------+---------+---------+---------+---------+";
    line(Format("    %-9.2f|%-9.2f|%-9.2f|%-9.2f|       >=|", 0.0, limit(0), limit(1), limit(2))
         + PadLeft(TranslatedText(kTextStoneBadly, "Schlecht"), 9) + "|");
    line(Format("    %9.2f|%9.2f|%9.2f|%9.2f|%9.2f|", limit(0), limit(1), limit(2), limit(3), limit(3))
         + PadLeft(TranslatedText(kTextStoneShaped, "geformt"), 9) + "|");
    line("         [kg]|     [kg]|     [kg]|     [kg]|     [kg]|     [kg]|");
    line(separator);
    for (int i = 0; i < kStones; ++i) {
        std::string column[6];
        // An empty stone weighs only its nudge and gets a blank row. Band picks one of columns 0
        // to 4; column 5 is for badly shaped stones.
        if (StoneMass[i] > 0.001)
            column[Band[i]] = Format("%.2f", StoneMass[i]);
        column[5] = BadMass[i];
        line(Format("%3d:%9s|%9s|%9s|%9s|%9s|%9s|", i + 1, column[0].c_str(), column[1].c_str(), column[2].c_str(),
                    column[3].c_str(), column[4].c_str(), column[5].c_str()));
    }
    line(separator);
    line(Format("    %9.2f|%9.2f|%9.2f|%9.2f|%9.2f|%9.2f|", B[0], B[1], B[2], B[3], B[4], ShapeBadMass));
    line(PadRight(TranslatedText(kTextWbsDust, "Staub") + ":", 6) + Format("%7.2f", Number(Dust)));
    line(Format("    %9.2f|%9.2f|%9.2f|%9.2f|%9.2f|         |", A[0], A[1], A[2], A[3], A[4]));
    line("");
    // The labels end with their units in one column: where the German ones end, or further right
    // for a longer translation.
    const std::string labels[3] = {TranslatedText(kTextWbsTotalMass, "Masse Gesamtprobe"), kTextBadShapeByMass.Text(),
                                   kTextBadShapeByCount.Text()};
    const std::string units[3] = {"[kg]", "[%]", "[%]"};
    std::size_t width = 27;
    // At least one blank stays between label and unit. "Masse Gesamtprobe" (17 characters) is
    // padded to 23, then "[kg]" ends at 27.
    for (int i = 0; i < 3; ++i)
        width = std::max(width, Utf8Text::CountChars(labels[i]) + 1 + units[i].size());
    const auto label = [&](int i) { return "    " + PadRight(labels[i], width - units[i].size()) + units[i] + ": "; };
    line(label(0) + Format("%9.2f", TotalMass));
    line(label(1) + Format("%9.2f (%.2f / %.2f kg)", ShareByMass, ShapeBadMass, ShapeMass));
    line(label(2) + Format("%9.2f (%d / %d)", ShareByCount, ShapeBadCount, ShapeCount));
}

std::string WbsMassModel::ValueParts() const
{
    std::string masses, lengths, thicknesses, bad, tokens;
    // Each list gets an item for all 220 stones, empty or not, so that position i stays stone i. A
    // 12.5 kg stone in band 2 gives the token "12.50_2", an empty one "_".
    for (int i = 0; i < kStones; ++i) {
        masses += Mass[i] + "@";
        lengths += Length[i] + "@";
        thicknesses += Thickness[i] + "@";
        bad += BadMass[i] + "@";
        tokens += StoneMass[i] > 0.001 ? Format("%.2f_%d ", StoneMass[i], Band[i]) : std::string("_ ");
    }
    std::string limits, cumulative, shares, ranges, verdicts;
    for (int k = 0; k < kLimits; ++k) {
        limits += Format("%.2f ", m_grading.GetLimit(k));
        cumulative += Format("%.2f ", C[k]);
        shares += Format("%.1f ", D[k]);
        // An item without content is "." so that the blank-separated lists keep their places.
        const std::string range = m_grading.GetRange(k);
        ranges += (range.empty() ? std::string(".") : range) + " ";
        verdicts += HasVerdicts ? StoredVerdict(Verdict[k]) + " " : ". ";
    }
    // The two shape columns follow the four limits. Blanks divide the items, hence the "_" in the
    // row names and before "kg".
    limits += StoredRowName(kTextBadShapeByMass) + " " + StoredRowName(kTextBadShapeByCount) + " ";
    cumulative += Format("%.2f_kg %d ", ShapeBadMass, ShapeBadCount);
    shares += Format("%.2f %.2f ", ShareByMass, ShareByCount);
    if (WeightClass == 1) {
        ranges += "<=20 . ";
        verdicts += StoredVerdict(MassShareMet) + " . ";
    } else if (WeightClass == 2) {
        ranges += ". <=5 ";
        verdicts += ". " + StoredVerdict(CountShareMet) + " ";
    } else {
        ranges += ". . ";
        verdicts += ". . ";
    }
    // The index in this table is the part number that LoadText reads: 1 masses, 2 class, 3 weight
    // class, 4 dust, 5 lengths, 6 thicknesses. The other parts are not read back here.
    const std::string parts[kStoredParts] = {
        "2",
        masses,
        ClassName,
        Format("%d", WeightClass),
        Dust,
        lengths,
        thicknesses,
        bad,
        "",
        "",
        tokens,
        Format("%.2f %.2f %.2f %.2f %.2f", B[0], B[1], B[2], B[3], B[4]),
        Format("%.2f %.2f %.2f %.2f %.2f", A[0], A[1], A[2], A[3], A[4]),
        Format("%.2f", TotalMass),
        limits,
        cumulative,
        shares,
        ranges,
        verdicts,
    };
    std::string text;
    for (const std::string& part : parts)
        text += part + "|";
    return text;
}

void WbsMassModel::SaveValueText()
{
    // The stones' texts are normalised where their row is left, not here: a save keeps what
    // was loaded. Only a text that would split the field (typed and never left) is stored as
    // its number.
    NormaliseDust();
    for (int i = 0; i < kStones; ++i) {
        if (!IsStorable(Mass[i]))
            RoundNumberText(Mass[i], 2);
        if (!IsStorable(Length[i]))
            RoundNumberText(Length[i], 1);
        if (!IsStorable(Thickness[i]))
            RoundNumberText(Thickness[i], 1);
    }
    // ValueParts copies results as well as inputs, so they have to match the texts just rewritten.
    Recalculate();
    // The parts behind this sheet's (the particle density shares the field) are kept.
    std::string rest = CStringTool::GetFieldRange(ValueText, '|', kStoredParts, -1);
    // ValueParts already ends with "|", so the leading separator of the rest goes; otherwise an
    // empty part would slip in between.
    if (!rest.empty())
        rest.erase(0, 1);
    ValueText = ValueParts() + rest;
    // Dust alone is enough to leave "0". The four share verdicts decide between "8" and "9"; the
    // shape shares do not enter the status.
    if (TotalMass < 0.001)
        Status = "0";
    else if (!HasVerdicts)
        Status = "1";
    else
        Status = Verdict[0] && Verdict[1] && Verdict[2] && Verdict[3] ? "8" : "9";
}

void WbsMassModel::Store(CVersuch& record) const
{
    record.SetField(Fld::Armourstone, ValueText);
    record.SetTestResult(Key(), Status);
}

std::string WbsMassModel::Caption() const
{
    return TranslatedText(kTextArmourMassCaption, "Massenverteilung von Wasserbausteinen       Prüf-Nr.: ")
        + TestNumber;
}
