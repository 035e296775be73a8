#pragma once

#include "trelmo/editors/EditorModel.h"

// Crystallisation test of railway ballast (VA_GS_KRISTALL, record field 13): the masses of the
// classes 40-50 mm and 31.5-40 mm before and after the test; the loss counts as the share
// below 22.4 mm and may be at most 3.0 %.
class KristallisationModel : public EditorModel
{
public:
    static constexpr double kLimit = 3.0;
    enum Block { Upper = 0, Lower = 1, Sum = 2 }; // 40-50, 31.5-40, both

    KristallisationModel();

    int SaltIndex = -1; // 0 sodium, 1 magnesium sulphate, 2 the empty entry, -1 none
    std::string SaltText;
    // Per block: masses before and after [g], loss [g] and [%], all one decimal, and the flag
    // "1" (at most 3.0 %), "0" (above) or "" (no share). The sum block is computed.
    std::string Before[3];
    std::string After[3];
    std::string LossGrams[3];
    std::string LossPercent[3];
    std::string Flag[3];

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // "0", "8" when the overall flag is "1", "9" when it is "0".
    void Accept() override;
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return LossPercent[Sum]; }
    std::string Caption() const override;
    // The fixed requirement as the dialog shows it.
    std::string LimitText() const;

    // Takes the masses before from the sieve analysis; false (nothing changed) unless both
    // classes were sieved.
    bool TakeOver(const CVersuch& record);
    std::string ValueString() const;
    static const char* SaltEntry(int n);
};
