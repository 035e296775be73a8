// One sieving computed: dry with its loss and rounding remainder, washed with its fines, and
// the inputs that must leave nothing to evaluate.
#include "grano/Siebung.h"

#include <gtest/gtest.h>

namespace {

// Checks the sieving calculation on literal inputs and compares texts rather than numbers, so
// rounding and the count of decimals are part of what is fixed. Each sieving gets its precision
// first, then its dry or washed input, and is then read through result lists, single cells and
// public texts. Lists run from the coarsest sieve down to the pan in the last row. Dry shares
// refer to the total including the loss, and the passing runs down from 100; washed shares refer
// to M1, and the passing builds up from the pan's value.
struct Lists
{
    std::string masses, pcts, passingValues, sum, pctTotal, total, massesWithLoss;
};

Lists Results(CSiebung& sieving)
{
    Lists l;
    // All seven results are strings, so a swapped pair would compile and show up as puzzling
    // mismatches; the order here has to follow that of GetResultLists.
    sieving.GetResultLists(l.masses, l.pcts, l.passingValues, l.sum, l.pctTotal, l.total, l.massesWithLoss);
    return l;
}

// The row count includes the pan: three sieves need 4 rows.
CSiebung Dry(int rows, const std::string& sieves, const std::string& masses, const std::string& sample,
             int passingDecimals = 0)
{
    CSiebung sieving;
    sieving.SetPrecision(rows, 1, 1, passingDecimals);
    sieving.SetDryInput(sieves, masses, sample);
    return sieving;
}

} // namespace

TEST(SiebungTest, DrySievingBooksTheLossToThePanAndTheRemainderToTheLargestShare)
{
    struct Case
    {
        const char* name;
        int rows;
        const char* sieves;
        const char* masses;
        const char* sample;
        int passingDecimals;
        const char* sum;
        const char* loss;
        const char* total;
        const char* pcts;
        // Two-decimal shares stay as rounded: three equal masses give 33.33 each, 99.99 in all,
        // while pcts books the missing 0.1 to the first and shows 33.4;33.3;33.3.
        const char* pct2;
        const char* passings;
        // Unlike the shown passings, these keep one decimal whatever passingDecimals says, and an
        // empty row repeats the value above it: 90.0;90.0;60.0;0.0 where the shown list has a gap.
        const char* passingValues;
        const char* massesWithLoss;
    };
    // In the first row 1005 - 1000 = 5 g are lost, so the pan counts 405 g. The shares round to
    // 10.0, 19.9, 29.9 and 40.3, together 100.1, so the largest gives up 0.1 and becomes 40.2. The
    // passing runs down on these corrected shares: 90.0, 70.1, 40.2, 0.0. In the fourth row the
    // sample of 400 g is less than the 500.5 g sieved, so the sum serves as the total.
    const Case cases[] = {
        {"loss of 5 g to the pan, remainder to the pan", 4, "8;4;2", "100;200;300;400", "1005", 0, "1000.0", "5.0",
         "1005.0", "10.0;19.9;29.9;40.2", "9.95;19.90;29.85;40.30", "90;70;40;0.0", "90.0;70.1;40.2;0.0",
         "100.0;200.0;300.0;405.0"},
        {"the same with one passing decimal", 4, "8;4;2", "100;200;300;400", "1005", 1, "1000.0", "5.0", "1005.0",
         "10.0;19.9;29.9;40.2", "9.95;19.90;29.85;40.30", "90.0;70.1;40.2;0.0", "90.0;70.1;40.2;0.0",
         "100.0;200.0;300.0;405.0"},
        {"tie: the first of the largest takes the remainder", 3, "4;2", "100;100;100", "300", 1, "300.0", "0.0",
         "300.0", "33.4;33.3;33.3", "33.33;33.33;33.33", "66.6;33.3;0.0", "66.6;33.3;0.0", "100.0;100.0;100.0"},
        {"sample smaller than the sum: no loss, shares of the sum", 3, "4;2", "100,5;300;100", "400", 1, "500.5", "0.0",
         "500.5", "20.1;59.9;20.0", "20.08;59.94;19.98", "79.9;20.0;0.0", "79.9;20.0;0.0", "100.5;300.0;100.0"},
        {"fines below 0.09 mm show one decimal", 3, "2;0.063", "500;400;100", "", 0, "1000.0", "0.0", "1000.0",
         "50.0;40.0;10.0", "50.00;40.00;10.00", "50;10.0;0.0", "50.0;10.0;0.0", "500.0;400.0;100.0"},
        {"an empty row gets no shares but the passing runs on", 4, "8;4;2", "100;;300;600", "1000", 1, "1000.0", "0.0",
         "1000.0", "10.0;;30.0;60.0", "10.00;;30.00;60.00", "90.0;;60.0;0.0", "90.0;90.0;60.0;0.0",
         "100.0;;300.0;600.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSiebung sieving = Dry(c.rows, c.sieves, c.masses, c.sample, c.passingDecimals);
        const Lists l = Results(sieving);
        EXPECT_EQ(l.sum, c.sum);
        EXPECT_EQ(sieving.LossText, c.loss);
        EXPECT_EQ(l.total, c.total);
        EXPECT_EQ(l.pcts, c.pcts);
        EXPECT_EQ(sieving.Pct2List, c.pct2);
        EXPECT_EQ(sieving.PassingList, c.passings);
        EXPECT_EQ(l.passingValues, c.passingValues);
        EXPECT_EQ(l.massesWithLoss, c.massesWithLoss);
        EXPECT_EQ(l.pctTotal, "100.0");
        // Cases with three filled rows get their shares and passings all the same; whether the
        // rows are enough is a separate question.
        EXPECT_TRUE(sieving.HasEnoughRows() == (sieving.FilledRows > 3));
    }
}

TEST(SiebungTest, DrySievingWithoutAUsableSumLeavesTheResultsEmpty)
{
    struct Case
    {
        const char* name;
        const char* masses;
        const char* sample;
        const char* sum;
        const char* loss;
        bool results;
    };
    // The sieved sum decides, not the total: 0.8 g with 0.2 g of loss make 1.0 g and still give no
    // results. In the negative pan row the loss of 5 g would lift the pan from -5 to 0, so a check
    // made after booking the loss would miss the bad entry.
    const Case cases[] = {
        {"all zero", "0.0;0.0;0.0;0.0;0.0", "0", "0.0", "0.0", false},
        {"below one gram", "0.2;0.2;0.2;0.2;0.0", "1", "0.8", "0.2", false},
        {"negative pan", "100;200;300;400;-5", "1000", "995.0", "5.0", false},
        // A negative retained mass is a typing error; shares computed from it would be wrong.
        {"negative sieve mass", "100;-200;300;400;5", "1000", "605.0", "395.0", false},
        // Text reads as 0; the rest is a sieving like any other.
        {"text in a mass", "100;abc;300;400;5", "900", "805.0", "95.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSiebung sieving = Dry(5, "16;8;4;2", c.masses, c.sample);
        const Lists l = Results(sieving);
        EXPECT_EQ(l.sum, c.sum);
        EXPECT_EQ(sieving.LossText, c.loss);
        EXPECT_EQ(sieving.HasResults(), c.results);
        if (c.results) {
            // Text turns into a written 0.0, whereas an empty mass stays an empty cell.
            EXPECT_EQ(l.masses, "100.0;0.0;300.0;400.0;5.0");
            EXPECT_EQ(l.pctTotal, "100.0");
        } else {
            // Without results the lists keep one entry for each of the five rows: empty for the
            // shares and the shown passings, but 0.0 for the passing values, so these stay
            // numeric.
            EXPECT_EQ(l.pcts, ";;;;");
            EXPECT_EQ(sieving.PassingList, ";;;;");
            EXPECT_EQ(l.passingValues, "0.0;0.0;0.0;0.0;0.0");
        }
    }
}

TEST(SiebungTest, NineteenSievesAndThePanFitAndLongerListsAreCut)
{
    std::string sieves, masses;
    for (int i = 0; i < 19; ++i)
        sieves += (i ? ";" : "") + std::to_string(100 - i);
    for (int i = 0; i < 20; ++i)
        masses += (i ? ";" : "") + std::string("10");
    CSiebung sieving = Dry(20, sieves, masses, "200");
    EXPECT_EQ(sieving.FilledRows, 20);
    EXPECT_EQ(sieving.SumText, "200.0");
    // Twenty shares of 5 %: the finest sieve passes 5 %, the pan nothing.
    EXPECT_EQ(sieving.GetCell(CSiebung::PassingColumn, 18), "5");
    EXPECT_EQ(sieving.GetCell(CSiebung::PassingColumn, 19), "0.0");
    EXPECT_EQ(sieving.GetCell(CSiebung::PctColumn, 19), "5.0");

    // Twenty-two sieves go in. The twentieth, 81, is kept at index 19; 80 and 79 are dropped, and
    // asking for index 20 gives an empty text.
    CSiebung cut = Dry(20, sieves + ";81;80;79", masses, "200");
    EXPECT_EQ(cut.GetSieve(19), "81");
    EXPECT_EQ(cut.GetSieve(20), "");
    CSiebung tooMany;
    // Too many rows are no error: the call returns true and the count is limited to MaxRows.
    EXPECT_TRUE(tooMany.SetPrecision(25, 1, 1, 0));
    EXPECT_EQ(tooMany.RowCount, CSiebung::MaxRows);
}

TEST(SiebungTest, WashedSievingTakesSharesOfTheDryMassAndTheFinesForThePan)
{
    struct Case
    {
        const char* name;
        const char* masses;
        const char* m1;
        const char* fines;
        const char* pcts;
        const char* passings;
        const char* wetSum;
        const char* pctTotal;
    };
    // In the first row the pan's own share would be 5 / 1000 = 0.5, but the fines of 4.2 take its
    // place. The passing adds up from there: 4.2, then 27.8 shown as 28, then 67.8 shown as 68. In
    // the last row 40 + 70 = 110 is capped at 100, while the total of the shares stays at 120.0.
    const Case cases[] = {
        {"fines replace the pan's share", "300;400;236;5", "1000", "4.2", "30.0;40.0;23.6;4.2", "68;28;4.2;0.0",
         "941.0", "97.8"},
        {"without fines the pan's own mass", "300;400;236;5", "1000", "", "30.0;40.0;23.6;0.5", "64;24;0.5;0.0",
         "941.0", "94.1"},
        {"passing above 100 is capped", "100;700;400;0", "1000", "", "10.0;70.0;40.0;0.0", "100;40;0.0;0.0", "1200.0",
         "120.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSiebung sieving;
        sieving.SetPrecision(4, 1, 1, 0);
        sieving.SetWetInput("8;4;0.063", c.masses, c.m1, "0.5", c.fines);
        const Lists l = Results(sieving);
        EXPECT_EQ(l.pcts, c.pcts);
        EXPECT_EQ(sieving.PassingList, c.passings);
        EXPECT_EQ(sieving.WetMassSum, c.wetSum);
        EXPECT_EQ(l.pctTotal, c.pctTotal);
        // For a washed sieving this is M1 as it was typed, with no decimal added; the sum of the
        // weighed masses is in WetMassSum.
        EXPECT_EQ(l.sum, "1000");
        EXPECT_TRUE(sieving.HasEnoughRows());
    }

    CSiebung noM1;
    noM1.SetPrecision(4, 1, 1, 0);
    noM1.SetWetInput("8;4;0.063", "300;400;240;5", "0,5", "", "");
    EXPECT_FALSE(noM1.HasResults());
    EXPECT_EQ(noM1.GetCell(CSiebung::PctColumn, 0), "");
    // This text is filled even without results: M1 of 0.5 g less the 5 g in the pan.
    EXPECT_EQ(noM1.SieveMassText, "-4.5");
}

TEST(SiebungTest, EnoughRowsMeansMoreThanThreeRowsHoldAMassWhateverTheyHold)
{
    struct Case
    {
        const char* name;
        bool dry;
        const char* masses;
        const char* mass; // sample mass or M1
        bool enough;
        bool results;
    };
    // Entries are counted, not their values: 0.0 and -5 count as filled, an empty cell does not.
    // "100;200;;;300" holds three and has no results although its 600 g are plausible; a fourth
    // mass of 50 changes both answers. Results also depend on the rules for small and negative
    // masses, so enough rows alone do not bring them.
    const Case cases[] = {
        {"dry, all zero", true, "0.0;0.0;0.0;0.0;0.0", "0", true, false},
        {"dry, below one gram", true, "0.2;0.2;0.2;0.2;0.0", "1", true, false},
        {"dry, negative pan", true, "100;200;300;400;-5", "1000", true, false},
        {"dry, three rows", true, "100;200;;;300", "600", false, false},
        {"dry, four rows", true, "100;200;;50;300", "650", true, true},
        {"washed, M1 below one gram", false, "300;400;240;5;0", "0.5", true, false},
        {"washed, three rows", false, "300;;240;;5", "1000", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSiebung sieving;
        sieving.SetPrecision(5, 1, 1, 0);
        if (c.dry)
            sieving.SetDryInput("16;8;4;2", c.masses, c.mass);
        else
            sieving.SetWetInput("16;8;4;2", c.masses, c.mass, "", "");
        EXPECT_EQ(sieving.HasEnoughRows(), c.enough);
        EXPECT_EQ(sieving.HasResults(), c.results);
    }
}

TEST(SiebungTest, AWashedSievingWithLessThanAGramWeighedHasNoResults)
{
    struct Case
    {
        const char* name;
        const char* masses;
        bool results;
    };
    // An M1 of 2000 g does not make up for missing masses: 0.4 + 0.3 + 0.2 = 0.9 g give no
    // results, and 1.0 g is just enough.
    const Case cases[] = {
        {"nothing weighed", "0.0;0.0;0.0;0.0;0.0", false},
        {"0.9 g", "0.4;0.3;0.2;0.0;0.0", false},
        {"1 g", "0.5;0.3;0.2;0.0;0.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSiebung sieving;
        sieving.SetPrecision(5, 1, 1, 0);
        sieving.SetWetInput("16;8;4;2", c.masses, "2000.0", "--", "--");
        EXPECT_EQ(sieving.HasResults(), c.results);
        // In the 1 g row the first share is 0.5 / 2000 = 0.025 %, which one decimal shows as 0.0.
        // The cell must hold that text, since an empty cell stands for no results and not for a
        // small share.
        EXPECT_EQ(sieving.GetCell(CSiebung::PctColumn, 0).empty(), !c.results);
        EXPECT_EQ(sieving.GetCell(CSiebung::PassingColumn, 0).empty(), !c.results);
    }
}

TEST(SiebungTest, WashedPassingsCountTheWashingLossAsPassingEverySieve)
{
    // M1 1000 g; 940 g on the sieves and 5 g in the pan. The page's fines f = (M1 - M2 + p) / M1
    // stand as the pan's share; what M2 holds beyond S + p passed the sieves as well.
    struct Case
    {
        const char* name;
        const char* masses;
        const char* m2;
        const char* fines;
        const char* passings;
        const char* passingValues;
        const char* pctTotal;
    };
    // In the first row M2 exceeds the 945 g weighed by 7 g, or 0.7 %, so the finest sieve passes
    // 5.3 + 0.7 = 6.0, and adding 24, 40 and 30 gives 30, 70 and 100. The second row has the same
    // sieve masses and so the same passings, though nothing is lost. In the third, 945 g against
    // an M2 of 940 would be a loss of -5 g; it counts as none, and the run starts at 6.5.
    const Case cases[] = {
        {"loss of 7 g: the empty top sieve passes 100", "0;300;400;240;5", "952.0", "5.3", "100.0;70.0;30.0;6.0;0.0",
         "100.0;70.0;30.0;6.0;0.0", "99.3"},
        {"no loss", "0;300;400;240;5", "945.0", "6.0", "100.0;70.0;30.0;6.0;0.0", "100.0;70.0;30.0;6.0;0.0", "100.0"},
        {"more weighed than M2: no gain is booked", "50;250;400;240;5", "940.0", "6.5", "95.5;70.5;30.5;6.5;0.0",
         "95.5;70.5;30.5;6.5;0.0", "100.5"},
        {"without M2 (old method) nothing is added", "0;300;400;240;5", "", "", "94.5;64.5;24.5;0.5;0.0",
         "94.5;64.5;24.5;0.5;0.0", "94.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSiebung sieving;
        sieving.SetPrecision(5, 1, 1, 1);
        sieving.SetWetInput("16;8;4;0.063", c.masses, "1000.0", "0.7", c.fines, c.m2);
        const Lists l = Results(sieving);
        EXPECT_EQ(sieving.PassingList, c.passings);
        EXPECT_EQ(l.passingValues, c.passingValues);
        // The shown shares, the pan's fines and their total are those of M1 as weighed.
        EXPECT_EQ(l.pctTotal, c.pctTotal);
        EXPECT_EQ(sieving.GetCell(CSiebung::PctColumn, 4), *c.fines ? c.fines : "0.5");
        // Given fines are shown as handed in, 5.3 and not 5.30, even in the two-decimal column.
        // Without them the pan's 5 g are formatted for each column, 0.5 and 0.50.
        EXPECT_EQ(sieving.GetCell(CSiebung::Pct2Column, 4), *c.fines ? c.fines : "0.50");
    }
}

TEST(SiebungTest, WashedPassingsStartFromTheUnroundedSharesAtAFinesRoundingEdge)
{
    // M1 1000 g. The pan's running value is 100 less the unrounded shares above it; the rounded
    // fines plus the loss would move the finest sieve across a rounding edge.
    struct Case
    {
        const char* name;
        const char* masses;
        const char* m2;
        const char* fines; // as the page rounds (M1 - M2 + p) / M1
        const char* passings;
        const char* pctTotal;
    };
    // In the first row the sieves retain 96.96, leaving 3.04, shown as 3.0; rounded fines of 3.0
    // plus 0.08 of loss would give 3.08 and show 3.1. The second row errs the other way: 3.17
    // shows 3.2, but 3.1 + 0.03 would show 3.1. In the last row the run starts at the given 3.1,
    // so the 0.25 sieve passes 3.1 + 5 + 11.96 = 20.06, shown as 20.1, and the top sieve's 100.06
    // is capped.
    const Case cases[] = {
        {"loss of 0.8 g, fines 2.96: 96.96 retained pass 3.04", "0;100;200;300;200;119.6;50;0.8", "971.2", "3.0",
         "100.0;90.0;70.0;40.0;20.0;8.0;3.0;0.0", "100.0"},
        {"loss of 0.3 g, fines 3.14: 96.83 retained pass 3.17", "0;100;200;300;200;118.3;50;1.4", "970.0", "3.1",
         "100.0;90.0;70.0;40.0;20.0;8.2;3.2;0.0", "99.9"},
        {"no loss, fines 3.04", "0;100;200;300;200;119.6;50;0.8", "970.4", "3.0",
         "100.0;90.0;70.0;40.0;20.0;8.0;3.0;0.0", "100.0"},
        {"more weighed than M2: the fines stand", "0;100;200;300;200;119.6;50;0.8", "970.0", "3.1",
         "100.0;90.1;70.1;40.1;20.1;8.1;3.1;0.0", "100.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSiebung sieving;
        sieving.SetPrecision(8, 1, 1, 1);
        sieving.SetWetInput("4;2;1;0.5;0.25;0.125;0.063", c.masses, "1000.0", "0.1", c.fines, c.m2);
        const Lists l = Results(sieving);
        EXPECT_EQ(sieving.PassingList, c.passings);
        EXPECT_EQ(l.passingValues, c.passings);
        // The correction acts on the passings and leaves the pan's shown share alone: the second
        // row keeps 3.1 here beside a passing of 3.2 on the finest sieve.
        EXPECT_EQ(sieving.GetCell(CSiebung::PctColumn, 7), c.fines);
        EXPECT_EQ(sieving.GetCell(CSiebung::Pct2Column, 7), c.fines);
        EXPECT_EQ(l.pctTotal, c.pctTotal);
    }
}
