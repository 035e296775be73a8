#pragma once

#include "trelmo/editors/EditorModel.h"

// Share of grains longer than 100 mm (record field 16), for the test part VA_100MM and for
// railway ballast VA_GS_LAENGER100: the mass of the long grains in per cent of the sample mass
// that the sieve analysis stored, judged against the material's requirement.
class Laenger100Model : public EditorModel
{
public:
    explicit Laenger100Model(std::string key = "VA_100MM");

    std::string SampleMass; // [g], from the sieve analysis (field 18 part 2)
    std::string Mass;       // [g], one decimal
    std::string Share;      // [%], one decimal; "" without a usable sample mass

    void Load(const CVersuch& record) override;
    // Decides the status too: "0" without a share, "1" without a requirement, else "8"/"9".
    void Recalculate() override;
    void Accept() override { }
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return Share; }
    std::string Caption() const override;

    std::string ValueString() const;
    // A stored share whose sample mass is gone, with the mass as loaded: it is shown and kept
    // as stored, since nothing can be computed again.
    bool KeepsStoredResult() const;

private:
    std::string m_loadedMass;
    std::string m_stored; // field 16 as loaded
};
