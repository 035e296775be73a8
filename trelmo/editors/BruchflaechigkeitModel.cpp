/*
 * Turns the weighed masses of up to ten grain classes into percentage shares and judges five
 * results against the material's requirements. Load fills mode and rows from the record,
 * Recalculate derives row results, totals, shares and the verdict, Accept turns the verdict into a
 * status, and Store writes the outcome back, so it relies on both earlier calls. The mode decides
 * how many rows count, which mass is the base of a share and whether grading masses weight the
 * results. Load and FieldText must agree on part numbers and on the "@" lists inside the parts.
 */
#include "trelmo/editors/BruchflaechigkeitModel.h"
#include "common/MendTextIds.h"
#include "common/Translate.h"

#include "common/NumberText.h"
#include "common/StringTool.h"
#include "common/platform/Cp1252Marks.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/Versuch.h"

#include <cmath>
#include <cstdlib>

namespace {
// Requirement entry parts of the five blocks (> 50 %, Ctc, Cc, Co, Ctr).
constexpr int kRequirementPart[BruchflaechigkeitModel::kBlocks] = {1, 5, 6, 7, 2};
// The two numbers index different texts: part 4 belongs to the material's requirement entry, part
// 19 to the record field.
constexpr int kClassListPart = 4;
constexpr int kModePart = 19;

// A list shorter than the table reads as empty cells instead of running past its end; n must not
// be negative.
std::string Item(const std::vector<std::string>& items, int n)
{
    return n < static_cast<int>(items.size()) ? items[n] : std::string();
}

// Masses are rounded half up. An empty cell stays empty: it is a missing mass, not 0.
void NormaliseHalfUp(std::string& text, int decimals)
{
    if (!text.empty())
        RoundNumberTextBiased(text, decimals);
}

std::string TotalText(double total)
{
    std::string text;
    FormatDoubleOrEmpty(text, total, 1);
    return text;
}
} // namespace

BruchflaechigkeitModel::BruchflaechigkeitModel() : EditorModel("VA_BRUCH") { }

// Mode 1 uses one row whatever the class list holds. The other modes use one row per class, kept
// within 1 to 10, so a material without classes still gets a row to type in.
int BruchflaechigkeitModel::RowCount() const
{
    if (Mode == 1)
        return 1;
    const int classes = static_cast<int>(ClassList.size());
    return classes < 1 ? 1 : (classes > kRows ? kRows : classes);
}

void BruchflaechigkeitModel::SetRequirementEntry(const std::string& entry)
{
    const PartList parts(entry);
    for (int b = 0; b < kBlocks; ++b)
        Blocks[b].Requirement = parts.Get(kRequirementPart[b]);
    ClassList.clear();
    if (!parts.Get(kClassListPart).empty()) {
        // Empty items are dropped and the list stops at ten, because a class's position in the
        // list is also its row index.
        for (const std::string& item : CStringTool::Split(parts.Get(kClassListPart), Cp1252Marks::InvertedQuestion)) {
            if (!item.empty() && ClassList.size() < static_cast<std::size_t>(kRows))
                ClassList.push_back(item);
        }
    }
}

void BruchflaechigkeitModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    // The class list has to be in place, and the mode settled below, before RowCount is asked how
    // many rows to read.
    SetRequirementEntry(record.FindSecondaryTestEntry(Key()));
    const std::string field(record.GetField(Fld::Crushed));
    if (field.empty()) {
        Mode = DefaultMode;
    } else {
        // A stored field with an empty mode part gives 0 here and so opens with the old method.
        Mode = std::atoi(record.GetFieldPart(Fld::Crushed, kModePart).c_str());
    }
    if (Mode < 0 || Mode >= 3)
        Mode = 0;
    const PartList parts(field);
    const int count = RowCount();
    // The order of these members matches parts 12 to 17 and must stay the same as in FieldText.
    std::string Row::*columns[] = {&Row::Mtr, &Row::Mop, &Row::Mpc, &Row::Mtc, &Row::M1, &Row::Einwaage};
    for (int k = 0; k < 6; ++k) {
        const std::vector<std::string> items = CStringTool::Split(parts.Get(12 + k), "@");
        for (int r = 0; r < count; ++r)
            Rows[r].*columns[k] = Item(items, r);
    }
    // In mode 1 the part holds just the chosen class; in the other modes it holds the whole list,
    // and its first class is taken.
    ChosenClass = Item(CStringTool::Split(parts.Get(18), "@"), 0);
    if (ChosenClass.empty() && !ClassList.empty())
        ChosenClass = ClassList.front();
}

void BruchflaechigkeitModel::Recalculate()
{
    const int count = RowCount();
    double tM1 = 0, tTc = 0, tPc = 0, tOp = 0, tTr = 0, tXX = 0, tEin = 0;
    double uTc = 0, uPc = 0, uOp = 0, uXX = 0; // rows used for the integer rule
    double wTc = 0, wPc = 0, wOp = 0, wTr = 0; // weighted by the grading mass
    DeviationWarning = false;
    // The loop covers all ten rows so that rows no longer in use lose their old results; their
    // inputs stay but do not enter the totals.
    for (int r = 0; r < kRows; ++r) {
        Row& row = Rows[r];
        row.PctTc.clear(), row.PctPc.clear(), row.PctOp.clear(), row.PctTr.clear();
        row.C10.clear(), row.C50.clear(), row.MXX.clear(), row.Dev.clear();
        row.DeviationOut = false;
        if (r >= count)
            continue;
        for (std::string* mass : {&row.M1, &row.Mtc, &row.Mpc, &row.Mop, &row.Mtr})
            NormaliseHalfUp(*mass, 1);
        NormaliseHalfUp(row.Einwaage, 0);
        tM1 += ParseDouble(row.M1);
        tTc += ParseDouble(row.Mtc);
        tPc += ParseDouble(row.Mpc);
        tOp += ParseDouble(row.Mop);
        tTr += ParseDouble(row.Mtr);
        tEin += ParseDouble(row.Einwaage);
        // Shares need all four masses, so a category without grains must be entered as 0 rather
        // than left blank.
        if (row.Mtc.empty() || row.Mpc.empty() || row.Mop.empty() || row.Mtr.empty())
            continue;
        const double mxx = ParseDouble(row.Mtc) + ParseDouble(row.Mpc) + ParseDouble(row.Mop) + ParseDouble(row.Mtr);
        row.MXX = FormatDouble(mxx, 1);
        tXX += ParseDouble(row.MXX);
        const double m1 = ParseDouble(row.M1);
        const double reference = Mode == 1 ? m1 : ParseDouble(row.Einwaage);
        if (reference != 0.0) {
            // Loss in percent of the reference mass: 985.0 g left of 1000 g gives 1.50 and is
            // flagged, 995.0 g gives 0.50 and is not. A gain is flagged too; the small negative
            // limit only absorbs floating-point noise.
            const double dev = (1.0 - ParseDouble(row.MXX) / reference) * 100.0;
            row.Dev = FormatDouble(dev, Mode == 1 ? 1 : 2);
            row.DeviationOut = dev < -0.001 || dev > 1.0;
            DeviationWarning = DeviationWarning || row.DeviationOut;
        }
        // Below 1 g the row keeps its sum and deviation but adds nothing to the pooled or weighted
        // shares.
        if (mxx < 1.0)
            continue;
        uTc += ParseDouble(row.Mtc);
        uPc += ParseDouble(row.Mpc);
        uOp += ParseDouble(row.Mop);
        uXX += mxx;
        // In mode 1 the shares refer to the grading mass, otherwise to the sum of the four weighed
        // masses.
        const double base = Mode == 1 ? m1 : mxx;
        if (!(base > 0.0))
            continue; // one grain class without its grading mass: no shares of it
        row.PctTc = FormatDouble(ParseDouble(row.Mtc) * 100.0 / base, 1);
        row.PctPc = FormatDouble(ParseDouble(row.Mpc) * 100.0 / base, 1);
        row.PctOp = FormatDouble(ParseDouble(row.Mop) * 100.0 / base, 1);
        row.PctTr = FormatDouble(ParseDouble(row.Mtr) * 100.0 / base, 1);
        row.C10 = FormatDouble(100.0 - ParseDouble(row.PctTr), 1);
        row.C50 = FormatDouble(ParseDouble(row.PctTc) + ParseDouble(row.PctPc), 1);
        // Scales the measured mass up to the whole class. With M1 300 and 50 of 100 g totally
        // crushed, a class adds 150; a second with M1 100 and 10 of 100 g adds 10. Together that
        // is 160 of 400, or 40 %, where plain pooling would give 30 %.
        wTc += ParseDouble(row.Mtc) * m1 / base;
        wPc += ParseDouble(row.Mpc) * m1 / base;
        wOp += ParseDouble(row.Mop) * m1 / base;
        wTr += ParseDouble(row.Mtr) * m1 / base;
    }
    TotM1 = TotalText(tM1);
    TotMtc = TotalText(tTc);
    TotMpc = TotalText(tPc);
    TotMop = TotalText(tOp);
    TotMtr = TotalText(tTr);
    TotMXX = TotalText(tXX);
    TotEinwaage = TotalText(tEin);

    Ctc.clear(), Cc.clear(), Co.clear(), Ctr.clear(), C10.clear(), C50.clear();
    if (uXX > 0.0) {
        // Integers of the pooled masses; the totally rounded share is the remainder to 100.
        const double f = 100.0 / uXX;
        const int tc = static_cast<int>(std::floor(uTc * f + 0.5));
        const int pc = static_cast<int>(std::floor(uPc * f + 0.5));
        const int op = static_cast<int>(std::floor(uOp * f + 0.5));
        Ctc = std::to_string(tc);
        Cc = std::to_string(pc);
        Co = std::to_string(op);
        // Taking the remainder makes the four integers add up to 100. Shares of 33.4, 33.3 and
        // 20.4 become 33, 33 and 20 and leave 14, although 12.9 alone would round to 13.
        Ctr = std::to_string(100 - tc - pc - op);
        C10 = std::to_string(tc + pc + op);
        C50 = std::to_string(tc + pc);
    }
    // With grading masses the weighted results replace the integers; without any, the
    // integers of the measured masses stay.
    const double m1Total = ParseDouble(TotM1);
    // Mode 0 keeps the pooled integers even when grading masses are present. Here each share, Ctr
    // included, is rounded by itself, so the four need not add up to 100.
    if (Mode != 0 && m1Total > 0.0) {
        Ctc.clear(), Cc.clear(), Co.clear(), Ctr.clear(), C10.clear(), C50.clear();
        if (uXX > 0.0) {
            FormatPositiveOrEmpty(wTc * 100.0 / m1Total, 0, Ctc);
            FormatPositiveOrEmpty(wPc * 100.0 / m1Total, 0, Cc);
            FormatPositiveOrEmpty(wOp * 100.0 / m1Total, 0, Co);
            FormatPositiveOrEmpty(wTr * 100.0 / m1Total, 0, Ctr);
            const double tc = ParseDouble(Ctc), pc = ParseDouble(Cc), op = ParseDouble(Co);
            C10 = FormatDouble(tc + pc + op, 0);
            C50 = FormatDouble(tc + pc, 0);
        }
    }

    // Same order as kRequirementPart, since block b pairs requirement b with result b.
    const std::string* results[kBlocks] = {&C50, &Ctc, &Cc, &Co, &Ctr};
    Overall = -1;
    for (int b = 0; b < kBlocks; ++b) {
        Block& block = Blocks[b];
        block.Result = *results[b];
        // An empty result is caught here because EvaluateResult would call it not met against a
        // requirement that states a limit.
        block.Evaluation = block.Result.empty() ? EvalNone : EvaluateResult(block.Requirement, block.Result);
        // One failed block decides the overall verdict, and a later block that is met cannot lift
        // it again.
        if (block.Evaluation == EvalNotMet)
            Overall = 2;
        else if (block.Evaluation == EvalMet && Overall != 2)
            Overall = 1;
    }
    Evaluation = Overall == 2 ? EvalNotMet : (Overall == 1 ? EvalMet : EvalNone);
}

// The base version would give "0" every time, because this class does not override MainResult; the
// bool overload is used instead.
void BruchflaechigkeitModel::Accept()
{
    // Results without any requirement are a finished test ("1"), not one that is not done.
    Status = StatusFromEvaluation(Evaluation, Overall == 1 || Overall == 2 || !C50.empty());
}

std::string BruchflaechigkeitModel::FieldText(const std::string& old) const
{
    PartList parts(old);
    // The highest part written below is 43. Parts 0, 8 and 30 are not set and keep their old text.
    parts.EnsureCount(44);
    const std::string eval[kBlocks] = {StateText(Blocks[0].Evaluation), StateText(Blocks[1].Evaluation),
                                       StateText(Blocks[2].Evaluation), StateText(Blocks[3].Evaluation),
                                       StateText(Blocks[4].Evaluation)};
    parts.Set(1, "");
    parts.Set(2, "");
    parts.Set(3, eval[4]);
    parts.Set(4, eval[3]);
    parts.Set(5, eval[2]);
    parts.Set(6, eval[1]);
    parts.Set(7, eval[0]);
    // Ctc, Cc and Co are stored a second time, here in the reverse order of parts 4 to 6.
    parts.Set(9, eval[1]);
    parts.Set(10, eval[2]);
    parts.Set(11, eval[3]);
    const struct
    {
        std::string Row::*column;
        const std::string* total;
    } lists[] = {
        {&Row::Mtr, &TotMtr}, {&Row::Mop, &TotMop}, {&Row::Mpc, &TotMpc}, {&Row::Mtc, &TotMtc}, {&Row::M1, &TotM1}};
    for (int k = 0; k < 5; ++k) {
        std::string text;
        for (const Row& row : Rows)
            text += row.*lists[k].column + "@";
        // The total follows the ten row values as an eleventh item; Load reads at most ten, so it
        // is not taken for a row. Part 17 carries no total.
        parts.Set(12 + k, text + *lists[k].total + "@");
    }
    std::string einwaage;
    for (const Row& row : Rows)
        einwaage += row.Einwaage + "@";
    parts.Set(17, einwaage);
    std::string classes;
    if (Mode == 1) {
        classes = ChosenClass;
    } else {
        for (int r = 0; r < kRows; ++r)
            classes += Item(ClassList, r) + "@";
    }
    parts.Set(18, classes);
    parts.Set(kModePart, std::to_string(Mode));
    for (int r = 0; r < kRows; ++r) {
        const Row& w = Rows[r];
        std::string text;
        for (const std::string* item : {&w.MXX, &w.Mtr, &w.PctTr, &w.Mop, &w.PctOp, &w.Mpc, &w.PctPc, &w.Mtc, &w.PctTc,
                                        &w.C10, &w.C50, &w.Einwaage, &w.Dev, &w.M1})
            text += *item + "@";
        parts.Set(20 + r, text);
    }
    const std::string* tail[] = {&Ctr,    &Cc,     &Ctc,    &C50,    &Co,    &C10,        &TotMXX,
                                 &TotMtc, &TotMpc, &TotMop, &TotMtr, &TotM1, &TotEinwaage};
    for (int k = 0; k < 13; ++k)
        parts.Set(31 + k, *tail[k]);
    return parts.Format();
}

std::string BruchflaechigkeitModel::StatValue() const
{
    std::string text;
    // Block 0 has to come first, as the separator test relies on it. With Ctc not met, the text
    // may read "95@2@60_*@35@3" for C50, Ctr, Ctc, Cc and Co.
    for (int b : {0, 4, 1, 2, 3}) {
        if (b != 0)
            text += "@";
        text += Blocks[b].Result + (Blocks[b].Evaluation == EvalNotMet ? "_*" : "");
    }
    return text;
}

void BruchflaechigkeitModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::Crushed, FieldText(std::string(record.GetField(Fld::Crushed))));
    record.SetStatValue(Stat::Crushed, StatValue());
    record.SetTestResult(Key(), Status);
}

std::string BruchflaechigkeitModel::Caption() const
{
    if (Mode == 1)
        return TranslatedText(kTextCrushedOneCaption, "Berechnen der Bruchflächigkeit für eine Kornklasse");
    if (Mode == 2)
        return TranslatedText(kTextCrushedManyCaption, "Berechnen der Bruchflächigkeit mit mehreren Kornklassen");
    return TranslatedText(kTextCrushedOldCaption, "Alte Berechnungsmethode der Bruchflächigkeit");
}

bool BruchflaechigkeitModel::HasInputsBeyondFirstRow() const
{
    for (int r = 1; r < kRows; ++r) {
        const Row& w = Rows[r];
        if (!w.M1.empty() || !w.Mtc.empty() || !w.Mpc.empty() || !w.Mop.empty() || !w.Mtr.empty())
            return true;
    }
    return false;
}

// FieldText writes all ten rows in every mode, so inputs left in the later rows would still be
// stored with a one-class test.
void BruchflaechigkeitModel::ClearForOneClass()
{
    for (int r = 1; r < kRows; ++r)
        Rows[r] = Row();
}
