#pragma once

#include "grano/SievingPageModel.h"

// The washed sieving: dry masses M1 before and M2 after washing and the masses retained on
// the sieves give the sieve loss (warned at 1 M.-% and more), the fines washed out, the
// percentages of M1 and the passings from the pan up. The old method derives M2 and the pan
// from M1.
class WetSievingModel : public SievingPageModel
{
public:
    WetSievingModel(GranoSession& session, SievingEvaluation& values);

    void Start() override;
    void ComputeSieving() override;
    void StoreIntoRecord() override;
    std::string BuildInputSnapshot() const override;
    bool IsMassEditable(int row) const override;
    bool IsM2Editable() const { return IsEntryAllowed() && !OldMethod; }

    std::array<std::string, kRows + 1> Pct2Column;
    std::string DryMassBefore; // M1
    std::string DryMassAfter;  // M2
    std::string LossPct;
    std::string LossGramsWet;
    std::string FinesPct;
    bool OldMethod = false;
    bool LossWarning = false;

private:
    // One pass; the old method settles its derived M2 and pan in the next one.
    void ComputeOnce();
};
