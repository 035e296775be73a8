#pragma once

#include "trelmo/editors/GrundBaseModel.h"

// The basic data of an ordinary record (dialog 524): besides the shared particulars the
// sampling place and two info lines with their captions ("Baustelle", "Schicht").
class GrunddatenModel : public GrundBaseModel
{
public:
    std::string InfoSwitch;    // part 1: "0" disables the info lines, "1" makes them mandatory
    std::string Info1;         // part 7
    std::string Info2;         // part 8
    std::string SamplingPlace; // part 12, at most 80 characters
    std::string Info1Caption;  // part 23
    std::string Info2Caption;  // part 24

    static constexpr int kSamplingPlaceLength = 80;

    void Load(const CVersuch& record) override;
    void Accept() override;
    bool InfoLinesEnabled() const { return InfoSwitch != "0"; }

protected:
    std::vector<std::string> TakeOverValues() const override;
    void PutTakeOverValues(const std::vector<std::string>& values) override;
    void StoreOwnParts(CVersuch& record) const override;
};
