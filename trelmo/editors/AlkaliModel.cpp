/*
 * Works out an alkali test grain class by grain class: results are computed from the rounded input
 * texts, each column gets its classes, and the worst one counts for the sample. Load fills inputs
 * and requirements, Recalculate rebuilds what is derived, Accept turns the evaluation into a
 * status and Store writes map and status, so they have to run in that order. The cell texts are
 * the shared state, and an empty one means "not determined" and holds back the results that need
 * it.
 */
#include "trelmo/editors/AlkaliModel.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/EditorTextIds.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/AlkaliValues.h"
#include "trelmo/records/Versuch.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr double kTiny = 0.00001;

// The numbers are part of the stored keys (CellKey) and are repeated as plain digits in ListCell;
// renumbering a row would misread existing records.
enum Row {
    RowSample = 0,
    RowInsensitive = 1,
    RowInsensitivePct = 2,
    RowFlint = 3,
    RowFlintPct = 4,
    RowOpal = 5,
    RowOpalPct = 6,
    RowFlintDry = 7,
    RowFlintWet = 8,
    RowFlintUnder = 9,
    RowFlintVolume = 10,
    RowFlintDensity = 11,
    RowReactive = 12,
    RowNaohSample = 13,
    RowNaohAfter = 14,
    RowOpaline = 15,
    RowOpalinePct = 16,
    RowSoftened = 17,
    RowSoftenedPct = 18,
    RowReactiveCopy = 19,
    RowSum = 20,
};

bool Given(const std::string& text)
{
    return !text.empty();
}

// 2 decimals below 99.995, 1 from there on.
std::string Adaptive(double value)
{
    return FormatDouble(value, value < 99.995 ? 2 : 1);
}

// The 2-decimal rounding picks the format, but the 1-decimal text is rounded from the original, so
// nothing is rounded twice: 123.449 becomes 123.4, not 123.5 by way of 123.45.
void NormaliseAdaptive(std::string& text)
{
    if (text.empty())
        return;
    std::string two = text;
    RoundNumberText(two, 2);
    if (ParseDouble(two) >= 99.995)
        RoundNumberText(text, 1);
    else
        text = two;
}

// A missing part or a base not above kTiny gives an empty text rather than 0, so that later
// Given() checks stop there.
std::string Percent(const std::string& part, double base)
{
    if (!Given(part) || !(base > kTiny))
        return std::string();
    return FormatDouble(ParseDouble(part) * 100.0 / base, 1);
}

std::string CellKey(int column, int row)
{
    char key[8];
    std::snprintf(key, sizeof key, "M%d%02d", column, row);
    return key;
}

std::string MatrixKey(int column, int line)
{
    char key[8];
    std::snprintf(key, sizeof key, "B%d%d", column, line);
    return key;
}

int ClassFromCount(int count)
{
    if (count >= 100)
        return 1;
    if (count >= 10)
        return 2;
    return count >= 1 ? 3 : 0;
}

// Text without a number gives 0, no requirement; a number outside 0..3 counts as 3, the strictest.
int RequiredClass(const std::string& text)
{
    const int number = std::atoi(text.c_str());
    return (number > 3 || number < 0) ? 3 : number;
}
} // namespace

AlkaliModel::AlkaliModel() : EditorModel("VA_ALKALI") { }

// RecalculateColumn clears every row not listed here, so a new input row has to be added or its
// entries are lost.
bool AlkaliModel::IsInputRow(int row)
{
    switch (row) {
    case RowInsensitive:
    case RowFlint:
    case RowOpal:
    case RowFlintDry:
    case RowFlintWet:
    case RowFlintUnder:
    case RowNaohSample:
    case RowNaohAfter:
    case RowSoftened:
        return true;
    default:
        return false;
    }
}

bool AlkaliModel::IsShown(int column, int row)
{
    return column >= 2 || (row >= RowNaohSample && row <= RowOpalinePct);
}

// Two columns of 5 rows, then four of 11, make the 54 cells; n has to be in 0..53. For n = 12, 2
// is left after the first ten: column 2, row 3.
std::pair<int, int> AlkaliModel::ListCell(int n)
{
    static const int kSmall[] = {0, 10, 11, 13, 14};
    static const int kLarge[] = {0, 1, 3, 5, 7, 8, 9, 10, 11, 13, 14};
    if (n < 10)
        return {n / 5, kSmall[n % 5]};
    n -= 10;
    return {2 + n / 11, kLarge[n % 11]};
}

std::string AlkaliModel::ClassText(int number, bool withFlint)
{
    static const char* const kNames[] = {"", "E III", "E II", "E I"};
    if (number < 1 || number > 3)
        return std::string();
    return std::string(kNames[number]) + (withFlint ? "-OF" : "-O");
}

void AlkaliModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    SetRequirementEntry(record.FindSecondaryTestEntry(Key()));
    SetMapText(std::string(record.GetField(Fld::Alkali)));
    SetGrainClassMasses(record.GetFieldPart(Fld::SievingResults, 0));
}

void AlkaliModel::SetRequirementEntry(const std::string& entry)
{
    const PartList parts(entry);
    RequiredO = RequiredClass(parts.Get(1));
    RequiredOF = RequiredClass(parts.Get(2));
}

// Missing trailing parts clear their classes: "5;7" sets classes 1 and 2 and empties 3 to 7. The
// start check also keeps substr from throwing once the list is used up.
void AlkaliModel::SetGrainClassMasses(const std::string& list)
{
    std::size_t start = 0;
    for (int i = 1; i < kClasses; ++i) {
        if (start > list.size()) {
            Classes[i].clear();
            continue;
        }
        std::size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        Classes[i] = list.substr(start, end - start);
        start = end + 1;
    }
}

// Derived rows are read as well, but last only until the next Recalculate, which also has to
// supply the shares, matrix and classes that are not read here.
void AlkaliModel::SetMapText(const std::string& text)
{
    const AlkaliValueMap map = ReadAlkaliValues(text, AlkaliReading::Whole);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            Cells[c][r] = LookupOrEmpty(map, CellKey(c, r));
    GroupLow = LookupOrEmpty(map, "KG1");
    GroupHigh = LookupOrEmpty(map, "KG2");
}

std::string AlkaliModel::MapText() const
{
    AlkaliValueMap map;
    for (int i = 0; i < kClasses; ++i) {
        map["A" + std::to_string(i)] = Classes[i];
        map["AP" + std::to_string(i)] = Shares[i];
    }
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r)
            map[CellKey(c, r)] = Cells[c][r];
        for (int l = 0; l < kLines; ++l)
            map[MatrixKey(c, l)] = Matrix[c][l];
    }
    map["E_O"] = ClassO;
    map["E_OF"] = ClassOF;
    map["KG1"] = GroupLow;
    map["KG2"] = GroupHigh;
    return WriteAlkaliValues(map);
}

// Classify comes last because it reads the share of the finest class and the percentages of every
// column.
void AlkaliModel::Recalculate()
{
    RecalculateClasses();
    for (int c = 0; c < kColumns; ++c)
        RecalculateColumn(c);
    Classify();
}

void AlkaliModel::RecalculateClasses()
{
    double total = 0.0;
    bool any = false;
    bool negative = false;
    for (int i = 1; i < kClasses; ++i) {
        Shares[i].clear();
        if (Classes[i].empty())
            continue;
        const double mass = RoundNumberText(Classes[i], 1);
        // Adds the rounded texts, so the total agrees with the masses as shown.
        total += ParseDouble(Classes[i]);
        any = true;
        negative = negative || mass < 0.0;
    }
    Classes[0] = any ? FormatDouble(total, 1) : std::string();
    Shares[0].clear();
    const double shownTotal = ParseDouble(Classes[0]);
    // A negative mass makes every share meaningless: no shares rather than ones above 100.
    if (!(shownTotal > 0.0) || negative)
        return;
    Shares[0] = FormatDouble(100.0, 1);
    double shownSum = 0.0;
    double largest = -1.0;
    int largestAt = 0;
    for (int i = 1; i < kClasses; ++i) {
        if (Classes[i].empty())
            continue;
        const double share = ParseDouble(Classes[i]) * 100.0 / shownTotal;
        Shares[i] = FormatDouble(share, 1);
        shownSum += ParseDouble(Shares[i]);
        // With equal shares the first one stays the largest. Three masses of 10.0 give 33.3 each,
        // 99.9 together, and the first becomes 33.4.
        if (share > largest) {
            largest = share;
            largestAt = i;
        }
    }
    // The rounding remainder goes to the largest class, so that the shown shares add up to 100.0.
    const double difference = 100.0 - shownSum;
    if (largestAt > 0 && std::fabs(difference) > 0.00001)
        Shares[largestAt] = FormatDouble(ParseDouble(Shares[largestAt]) + difference, 1);
}

// Rounds the inputs, clears the derived rows and computes them again from the rounded texts, in an
// order where each result finds its operands ready.
void AlkaliModel::RecalculateColumn(int column)
{
    auto& m = Cells[column];
    auto value = [&m](int row) { return ParseDouble(m[row]); };
    for (int row : {RowInsensitive, RowFlint, RowOpal, RowSoftened})
        RoundNumberText(m[row], 1);
    // Proposes the separated flint mass as the dry mass. Once filled in, the cell counts as input
    // and no longer follows RowFlint; the same goes for RowNaohSample and RowOpal.
    if (m[RowFlintDry].empty())
        m[RowFlintDry] = m[RowFlint];
    if (m[RowNaohSample].empty())
        m[RowNaohSample] = m[RowOpal];
    for (int row : {RowFlintDry, RowFlintWet, RowFlintUnder, RowNaohSample, RowNaohAfter})
        NormaliseAdaptive(m[row]);
    for (int row = 0; row < kRows; ++row) {
        if (!IsInputRow(row))
            m[row].clear();
    }

    if (Given(m[RowInsensitive]) && Given(m[RowFlint]) && Given(m[RowOpal]))
        m[RowSample] = Adaptive(value(RowInsensitive) + value(RowFlint) + value(RowOpal));
    const double sample = value(RowSample);
    m[RowInsensitivePct] = Percent(m[RowInsensitive], sample);
    m[RowFlintPct] = Percent(m[RowFlint], sample);
    m[RowOpalPct] = Percent(m[RowOpal], sample);

    if (Given(m[RowFlintWet]) && Given(m[RowFlintUnder])) {
        // The difference gets 1 decimal only if both weighings have just 1: 250.3 - 150.1 gives
        // 100.2, but 120.5 - 72.25 gives 48.25.
        const bool large = value(RowFlintWet) >= 99.995 && value(RowFlintUnder) >= 99.995;
        m[RowFlintVolume] = FormatDouble(value(RowFlintWet) - value(RowFlintUnder), large ? 1 : 2);
    }
    const double volume = value(RowFlintVolume);
    if (Given(m[RowFlintDry]) && Given(m[RowFlintVolume]) && volume > kTiny)
        m[RowFlintDensity] = FormatDouble(value(RowFlintDry) / volume * 1000.0, 0);
    const double density = value(RowFlintDensity);
    bool reactiveNegative = false;
    if (Given(m[RowFlintPct]) && Given(m[RowFlintDensity]) && density > kTiny) {
        // At density 2500 the factor is 3.468 - 3.33 = 0.138, so 40.0 % flint gives 5.5. It turns
        // negative above a density of about 2603.6; the result then stays empty and the dry mass
        // is marked.
        const double reactive = value(RowFlintPct) * (8670.0 / density - 3.33);
        if (reactive >= 0.0)
            m[RowReactive] = FormatDouble(reactive, 1);
        else
            reactiveNegative = true;
    }

    if (Given(m[RowNaohSample]) && Given(m[RowNaohAfter]))
        m[RowOpaline] = Adaptive(value(RowNaohSample) - value(RowNaohAfter));
    // A mass after the test above the mass before it gives no share: it would read as E I.
    if (value(RowOpaline) >= 0.0) {
        // The two finest columns have no separated sample, so the loss relates to the tested mass
        // itself: 1.00 lost from 50.00 is 2.0 %, while in a coarser column with a sample of 200 g
        // it is 0.5 %.
        const double base = column < 2 ? value(RowNaohSample) : sample;
        m[RowOpalinePct] = Percent(m[RowOpaline], base);
    }
    m[RowSoftenedPct] = Percent(m[RowSoftened], sample);
    m[RowReactiveCopy] = m[RowReactive];
    if (Given(m[RowOpalinePct]) && Given(m[RowReactiveCopy]))
        m[RowSum] = FormatDouble(5.0 * value(RowOpalinePct) + value(RowReactiveCopy), 1);

    auto& mark = Missing[column];
    mark.fill(false);
    if (column >= 2) {
        if (!(sample > kTiny)) {
            for (int row : {RowInsensitive, RowFlint, RowOpal})
                mark[row] = m[row].empty();
        }
        if (!(volume > kTiny)) {
            mark[RowFlintWet] = m[RowFlintWet].empty();
            mark[RowFlintUnder] = m[RowFlintUnder].empty();
        }
        // Without a density all three weighings are marked, even those filled in, since a wrong
        // value can be the cause as well as a missing one.
        if (!(density > kTiny))
            mark[RowFlintDry] = mark[RowFlintWet] = mark[RowFlintUnder] = true;
        else if (reactiveNegative)
            mark[RowFlintDry] = true;
    }
    // In the first two columns this mass is also the divisor, so a zero is marked like a missing
    // entry.
    mark[RowNaohSample] = m[RowNaohSample].empty() || (column < 2 && !(value(RowNaohSample) > kTiny));
    mark[RowNaohAfter] = m[RowNaohAfter].empty();
}

void AlkaliModel::Classify()
{
    int countO = 0;
    int countOF = 0;
    static const int kWeight[] = {1, 10, 100};
    for (int c = 0; c < kColumns; ++c) {
        auto& line = Matrix[c];
        for (auto& cell : line)
            cell.clear();
        const std::string& oText = Cells[c][RowOpalinePct];
        const std::string& fText = Cells[c][RowReactiveCopy];
        if (oText.empty())
            continue;
        const double o = ParseDouble(oText);
        // 0 is E I, 1 is E II, 2 is E III, the reverse of the class numbers in ClassText. The
        // small margins keep a share of exactly 0.5 or 2.0 in the better class.
        const int classO = o <= 0.500001 ? 0 : (o <= 2.000001 ? 1 : 2);
        line[classO] = "X";
        countO += kWeight[classO];
        int classOF = -1;
        // Without flint values in these columns, the -OF class equals the -O class. Coarser
        // columns lacking the reactive share get no -OF class at all.
        if (c < 2) {
            classOF = classO;
        } else if (!fText.empty()) {
            const double f = ParseDouble(fText);
            const double s = 5.0 * o + f;
            // All three limits have to hold: o = 0.4 and f = 2.5 pass singly, but the sum 4.5
            // exceeds 4, so the column is E II.
            if (o <= 0.500001 && f <= 3.00001 && s <= 4.00001)
                classOF = 0;
            else if (o <= 2.00001 && f <= 10.00001 && s <= 15.00001)
                classOF = 1;
            else
                classOF = 2;
        }
        if (classOF >= 0) {
            line[3 + classOF] = "X";
            countOF += kWeight[classOF];
        }
    }
    // Almost all of the sample below 1 mm: nothing to test, the material counts as E I.
    if (countO == 0 && countOF == 0 && ParseDouble(Shares[1]) > 90.00001) {
        Matrix[0][0] = Matrix[0][3] = "X";
        countO = countOF = 1;
    }
    OverallO = ClassFromCount(countO);
    OverallOF = ClassFromCount(countOF);
    ClassO = ClassText(OverallO, false);
    ClassOF = ClassText(OverallOF, true);
    Evaluation = EvalNone;
    // A higher number is the better class. An undetermined class is 0 and fails any requirement
    // except 0.
    if (RequiredO != 0 || RequiredOF != 0)
        Evaluation = (OverallO >= RequiredO && OverallOF >= RequiredOF) ? EvalMet : EvalNotMet;
}

// Uses the Evaluation of the last Recalculate. Groups of only blanks or tabs become empty and so
// count as not given.
void AlkaliModel::Accept()
{
    auto trim = [](std::string& text) {
        const std::size_t first = text.find_first_not_of(" \t");
        text =
            first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    };
    trim(GroupLow);
    trim(GroupHigh);
    Status = StatusFromEvaluation(Evaluation,
                                  !GroupLow.empty() && !GroupHigh.empty() && !ClassO.empty() && !ClassOF.empty());
}

void AlkaliModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::Alkali, MapText());
    record.SetTestResult(Key(), Status);
}

std::string AlkaliModel::Caption() const
{
    return TranslatedText(kTextAlkaliCaption, "Alkaliempfindliche Bestandteile         Prüf-Nr.: ") + TestNumber;
}

std::string AlkaliModel::CopyText() const
{
    std::string text;
    for (int n = 0; n < kListCells; ++n) {
        const auto [c, r] = ListCell(n);
        text += Cells[c][r] + "\t";
    }
    return text;
}

void AlkaliModel::Paste(const std::string& text)
{
    std::size_t start = 0;
    // A shorter text leaves the remaining cells as they are. Pasted values in derived rows are
    // replaced at the next Recalculate, which the caller has to start.
    for (int n = 0; n < kListCells && start <= text.size(); ++n) {
        std::size_t end = text.find('\t', start);
        if (end == std::string::npos)
            end = text.size();
        const auto [c, r] = ListCell(n);
        std::string cell = text.substr(start, end - start);
        while (!cell.empty() && (cell.back() == '\r' || cell.back() == '\n'))
            cell.pop_back();
        Cells[c][r] = cell;
        start = end + 1;
    }
}
