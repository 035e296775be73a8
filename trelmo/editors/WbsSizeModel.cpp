/*
 * Turns the masses on a fixed row of sieves into percentages and passings and judges these against
 * a grading class. LoadText fills masses, class and shape and calls Recalculate, which rebuilds
 * the derived rows, labels and class table from Mass and ClassName. SaveValueText drops masses
 * that do not fit the class, recalculates, and puts the result into ValueText and Status. Store
 * only copies these two to the record, so SaveValueText has to run before it. The shape parts are
 * not written here but by Shape.Save.
 */
#include "trelmo/editors/WbsSizeModel.h"
#include "common/MendTextIds.h"

#include "common/NumberText.h"
#include "common/StoredText.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "trelmo/editors/WbsRange.h"
#include "trelmo/editors/WbsTextIds.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr int kPartKind = 0;
constexpr int kPartMasses = 1;
constexpr int kPartClass = 2;
constexpr int kPartFirstList = 9; // ranges, labels, masses, ri, passing
constexpr int kPartTotal = 14;
constexpr int kPartClassTable = 15; // sieves, passings, ranges, verdicts

const char* const kClasses[WbsSizeModel::kClassCount] = {"CP 45/125", "CP 63/180", "CP 90/250", "CP 45/180",
                                                         "CP 90/180"};
const char* const kSieves[WbsSizeModel::kRows] = {"", "360", "250", "180", "125", "90", "63", "45", "31.5", "22.4", ""};

// The stored masses list the sieves first, then the pan, then the row above the largest sieve.
int RowOfStoredMass(int item)
{
    // Items 0 to 9 go to rows 1 to 10 and item 10 to row 0. Loading and saving share this mapping,
    // so the stored order survives a round trip.
    return item < 10 ? item + 1 : WbsSizeModel::kAbove;
}

std::string SieveText(double size)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", size);
    std::string text = buffer;
    // Zeros go first, then the dot: 360.0 becomes "360." and then "360", as the loop stops at the
    // dot, while 31.5 stays. Recalculate compares this text with kSieves, so both must be written
    // alike.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

std::string OneDecimal(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}
} // namespace

WbsSizeModel::WbsSizeModel() : EditorModel("VA_WBS") { }

const char* WbsSizeModel::ClassNameAt(int index)
{
    return index >= 0 && index < kClassCount ? kClasses[index] : "";
}

const char* WbsSizeModel::SieveLabel(int row)
{
    return row >= 0 && row < kRows ? kSieves[row] : "";
}

int WbsSizeModel::ClassTableRows() const
{
    return ClassName == "CP 90/180" ? kClassRows - 1 : kClassRows;
}

void WbsSizeModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    LoadText(std::string(record.GetField(Fld::Armourstone)));
}

void WbsSizeModel::LoadText(const std::string& valueText)
{
    ValueText = valueText;
    // The untouched copy is what Changed compares ValueText with.
    OriginalText = valueText;
    const std::string masses = CStringTool::GetField(valueText, '|', kPartMasses);
    for (int item = 0; item < kRows; ++item)
        Mass[RowOfStoredMass(item)] = CStringTool::GetField(masses, '@', item);
    ClassName = CStringTool::GetField(valueText, '|', kPartClass);
    bool known = false;
    for (const char* name : kClasses)
        known = known || ClassName == name;
    // A class name that is not in the table falls back to the first class, so the grading is
    // loaded with a listed name.
    if (!known)
        ClassName = kClasses[0];
    Shape.Load(valueText);
    Recalculate();
}

void WbsSizeModel::Recalculate()
{
    // The grading must match ClassName before the ranges, the class table and the enabled rows are
    // read from it below.
    m_grading.Load(ClassName);
    Total.clear();
    double sum = 0.0;
    for (int r = 0; r < kRows; ++r) {
        Retained[r].clear();
        Cumulative[r].clear();
        Passing[r].clear();
        // Rounds the mass text in place as well, so the sum and the percentages use the masses as
        // shown.
        sum += RoundNumberText(Mass[r], 1);
        Range[r] = r == kAbove || r == kPan ? std::string() : m_grading.GetRangeForSieve(TextToDouble(kSieves[r]));
    }
    // A sum of 1.0 or less, or one that is not finite, leaves total, percentages and passings
    // empty, which later yields status "0".
    if (std::isfinite(sum) && sum > 1.0) {
        Total = FormatDouble(sum, 1);
        double running = 0.0;
        int largest = -1;
        double largestRi = 0.0;
        for (int r = 0; r < kRows; ++r) {
            if (Mass[r].empty())
                continue;
            // Masses of 50, 30 and 20 give running sums of 50.0, 80.0 and 100.0 and passings of
            // 50, 20 and 0. Rows without a mass are skipped and get no passing.
            const double ri = TextToDouble(Mass[r]) * 100.0 / sum;
            Retained[r] = FormatDouble(ri, 1);
            running += ri;
            Cumulative[r] = OneDecimal(running);
            // The absolute value keeps a tiny negative remainder of the floating-point sum from
            // showing a minus sign.
            Passing[r] = FormatDouble(std::fabs(100.0 - running), 0);
            // The strict comparison lets the first of several equally large rows take the
            // remainder.
            if (largest < 0 || ri > largestRi) {
                largest = r;
                largestRi = ri;
            }
        }
        // The shown percentages must add up to 100.0: the largest takes the remainder.
        if (largest >= 0) {
            // Counts in tenths of a percent: for three equal masses shown as 33.3, the others make
            // 666 and the first row becomes (1000 - 666) / 10 = 33.4. The added 0.00001 keeps the
            // cast from cutting off a tenth when a parsed value lies just below it.
            long others = 0;
            for (int r = 0; r < kRows; ++r) {
                if (r != largest && !Retained[r].empty())
                    others += static_cast<long>((TextToDouble(Retained[r]) + 0.00001) * 10.0);
            }
            Retained[largest] = FormatDouble((1000 - others) / 10.0, 1);
        }
    }
    for (auto& row : ClassCell) {
        for (std::string& cell : row)
            cell.clear();
    }
    for (int i = 0; i < ClassTableRows(); ++i) {
        std::string* cell = ClassCell[i];
        cell[0] = SieveText(m_grading.GetSieve(i));
        // The passing is found by comparing sieve texts; the pan and the row above the sieves are
        // left out because they have no size.
        for (int r = 1; r < kPan; ++r) {
            if (cell[0] == kSieves[r])
                cell[1] = Passing[r];
        }
        cell[2] = m_grading.GetRange(i);
        // A row without a passing gets no verdict, which SaveValueText then treats as incomplete.
        if (!cell[1].empty()) {
            cell[3] = IsInRangeInclusive(TextToDouble(cell[1]), cell[2]) ? kTextWbsYes.Text() : kTextWbsNo.Text();
        }
    }
    Label[kPan].clear();
    // Searches upwards from the finest sieve, so the pan is named after the finest one that holds
    // a mass, for example "< 31.5".
    for (int r = kPan - 1; r >= 2; --r) {
        if (!Mass[r].empty()) {
            Label[kPan] = std::string("< ") + kSieves[r];
            break;
        }
    }
    Label[kAbove].clear();
    for (int r = 1; r < kPan; ++r) {
        Label[r] = kSieves[r];
        // Sieves above the class's upper size are locked. The first open sieve with a mass, hence
        // the coarsest, names the top row.
        Enabled[r] = m_grading.GetUpperSize() >= TextToDouble(kSieves[r]);
        if (Label[kAbove].empty() && Enabled[r] && !Mass[r].empty())
            Label[kAbove] = std::string("> ") + kSieves[r];
    }
    Enabled[kAbove] = true;
    Enabled[kPan] = true;
}

void WbsSizeModel::SaveValueText()
{
    // Masses of sieves above the class are dropped before the results are computed.
    m_grading.Load(ClassName);
    for (int r = 1; r < kPan; ++r) {
        if (TextToDouble(kSieves[r]) > m_grading.GetUpperSize())
            Mass[r].clear();
    }
    // Has to follow the clearing above, since the total and the percentages change with the
    // dropped masses.
    Recalculate();
    std::string masses;
    for (int item = 0; item < kRows; ++item)
        masses += Mass[RowOfStoredMass(item)] + "@";
    CStringTool::SetField(ValueText, '|', kPartKind, "1");
    CStringTool::SetField(ValueText, '|', kPartMasses, masses);
    CStringTool::SetField(ValueText, '|', kPartClass, ClassName);
    CStringTool::SetField(ValueText, '|', 4, std::string());
    CStringTool::SetField(ValueText, '|', 8, std::string());
    const std::string* lists[5] = {Range, Label, Mass, Retained, Passing};
    for (int k = 0; k < 5; ++k) {
        std::string text;
        for (int r = 0; r < kRows; ++r)
            text += lists[k][r] + "@";
        if (k > 0)
            text.pop_back(); // all but the ranges are joined, without a last "@"
        CStringTool::SetField(ValueText, '|', kPartFirstList + k, text);
    }
    CStringTool::SetField(ValueText, '|', kPartTotal, Total);
    // Status "0" needs only one class table row without a passing and wins over a failed row; a
    // complete table gives "9" with a failure and "8" without.
    bool complete = !Total.empty();
    bool failed = false;
    for (int column = 0; column < 4; ++column) {
        std::string text;
        for (int i = 0; i < ClassTableRows(); ++i)
            text += ClassCell[i][column] + " ";
        CStringTool::SetField(ValueText, '|', kPartClassTable + column, text);
    }
    for (int i = 0; i < ClassTableRows(); ++i) {
        complete = complete && !ClassCell[i][1].empty();
        failed = failed || ClassCell[i][3] == kTextWbsNo.Text();
    }
    Status = !complete ? "0" : failed ? "9" : "8";
}

void WbsSizeModel::Store(CVersuch& record) const
{
    record.SetField(Fld::Armourstone, ValueText);
    record.SetTestResult(Key(), Status);
}

std::string WbsSizeModel::Caption() const
{
    return TranslatedText(kTextArmourSizeCaption, "Größenverteilung von Wasserbausteinen  Prüf-Nr.: ") + TestNumber;
}
