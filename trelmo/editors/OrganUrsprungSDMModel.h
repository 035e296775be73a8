#pragma once

#include "trelmo/editors/EditorModel.h"

// Substances of organic origin (VA_ORGAN, record field 19): the colour of the liquid over the
// sample and whether it is lighter or darker than the reference colour solution. No
// requirement and no verdict: a stored test is always done ("1"). The report sentence and the
// conclusion are stored in the language of the moment.
class OrganUrsprungSDMModel : public EditorModel
{
public:
    enum Comparison : int { Lighter = 0, Darker = 1 };

    OrganUrsprungSDMModel();

    std::string Colour; // as typed or chosen
    int Comparison = Lighter;

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    void Accept() override;
    void Store(CVersuch& record) const override;
    std::string Caption() const override { return std::string(); }

    // The conclusion that follows from the comparison.
    std::string Conclusion() const;
    // "colour|index|Farbe: colour; comparison|conclusion|1".
    std::string ValueString() const;
    // The colour list's two entries, translated.
    static std::string ColourEntry(int n);
};
