#pragma once

#include <array>
#include <string>

// One sieve analysis as text: the sieve sizes and the retained mass of each row (coarsest
// sieve first, the pan last) and what follows from them: retained percentages, passings,
// sums, and for a dry sieving the sieve loss. Numbers travel as text and are read with the
// plain decimal-point parse (a comma ends a number), so callers normalise their entries.
class CSiebung
{
public:
    static constexpr int MaxRows = 20;
    enum Column { MassColumn = 0, PctColumn = 1, PassingColumn = 2, Pct2Column = 3 };

    // Rows (at most 20) and the decimals of masses, percentages and passings; empties the
    // masses, the sum and the mass, percentage and passing cells.
    bool SetPrecision(int rows, int massDecimals, int pctDecimals, int passingDecimals);
    // New passing decimals for the next computation; nothing is recomputed.
    void SetPassingDecimals(int decimals);

    // Dry sieving: sizes and masses ";"-joined, the sample mass M; computes.
    void SetDryInput(const std::string& sieves, const std::string& masses, const std::string& initialMass);
    // Washed sieving: sizes, masses, the dry mass M1 before washing, the page's loss text, the
    // fines percentage (replaces the pan's percentage when not empty) and the dry mass M2 after
    // washing (empty with the old method); computes.
    void SetWetInput(const std::string& sieves, const std::string& masses, const std::string& m1,
                     const std::string& lossText, const std::string& finesText, const std::string& m2 = "");
    void ComputeDry();
    void ComputeWet();

    // The rows as ";"-joined lists (no trailing ";") and the sums.
    void GetResultLists(std::string& masses, std::string& pcts, std::string& passingValues, std::string& sum,
                        std::string& pctTotal, std::string& total, std::string& massesWithLoss);

    const std::string& GetCell(int column, int row) const;
    double GetPassing(int row) const;
    const std::string& GetSieve(int row) const;

    // More than three rows hold a mass, whatever they hold.
    bool HasEnoughRows() const { return FilledRows > 3; }
    // Enough rows and the computation ran through: a sum below 1 g or a mass marked "-" leaves
    // nothing to show or evaluate, however many rows were filled.
    bool HasResults() const { return HasEnoughRows() && m_computed; }

    int RowCount = 0;
    int FilledRows = 0;
    std::string SumText;
    std::string LossText;
    std::string TotalText;
    std::string InitialMassText;
    std::string PanMassText;
    std::string SieveMassText;
    std::string PctTotalText;
    std::string WetMassSum;
    std::string FinesText;
    std::string DryMassAfterText; // washed: M2
    std::string MassList;
    std::string SieveList;
    std::string PctList;
    std::string Pct2List;
    std::string PassingList;
    std::string PassingValueList;

private:
    void SplitSieves();
    void SplitMasses();
    // The masses as entered and as shown (each rounded to the mass decimals first): the dry
    // sieving adds up what it shows, the washed one what was weighed.
    struct MassSums
    {
        double entered = 0.0;
        double shown = 0.0;
    };
    // The start both sievings share: the masses into their cells, rounded, the filled rows
    // counted and the percentage total emptied.
    MassSums TakeMasses();
    std::string FormatPassing(double value, int row) const;

    int m_massDecimals = 0;
    int m_pctDecimals = 0;
    int m_passingDecimals = 0;
    bool m_computed = false;
    std::array<std::array<std::string, MaxRows>, 4> m_cells;
    std::array<double, MaxRows> m_passing{};
    std::array<std::string, MaxRows> m_sieves;
};
