#pragma once

#include "trelmo/editors/EditorModel.h"

// Purity and rock condition of railway ballast (VA_GS_REINHEIT, record field 14): up to 14
// unwanted constituents with their masses, as shares of the sample mass that the sieve
// analysis stored; the total share is judged against the material's upper limit.
class ReinheitGSModel : public EditorModel
{
public:
    static constexpr int kRows = 14;

    ReinheitGSModel();

    std::string SampleMass; // [g], from the sieve analysis (field 18 part 2)
    std::string Names[kRows];
    std::string Masses[kRows]; // [g], one decimal
    std::string Shares[kRows]; // [%], one decimal
    std::string TotalMass;
    std::string TotalShare;
    bool Complete = true;  // every named row has a mass
    bool AnyShare = false; // a share was computed (masses and a sample mass)

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // "0" when incomplete or without shares, "1" without a requirement, else "8"/"9".
    void Accept() override;
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return TotalShare; }
    std::string Caption() const override;

    std::string ValueString() const;
    // The names a new test starts with (rows 1 to 7), in the window's language; they are
    // stored in German.
    static std::string PresetName(int row);
    // A stored result whose sample mass is gone, with the rows as loaded: it is shown and kept
    // as stored, since nothing can be computed again.
    bool KeepsStoredResult() const;

private:
    bool HasSampleMass() const;
    // The rows as typed, normalised as a recalculation leaves them.
    std::string RowsText() const;

    std::string m_loadedRows;
    std::string m_stored; // field 14 as loaded
};
