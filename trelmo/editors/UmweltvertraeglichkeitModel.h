#pragma once

#include "trelmo/editors/EditorModel.h"

// Environmental compatibility of railway ballast (VA_GS_UMWELT, record field 22): four
// sentences completed by two-entry lists, and pH and conductivity as typed. The last sentence
// is the verdict and alone decides the status.
class UmweltvertraeglichkeitModel : public EditorModel
{
public:
    static constexpr int kSentences = 4;
    static constexpr int kVerdict = 3;

    UmweltvertraeglichkeitModel();

    // Chosen entry per list: 0 the empty entry, 1 "keine"/"keinen"/"nicht"/"nicht", -1 none.
    int Choices[kSentences] = {-1, -1, -1, -1};
    std::string Ph;
    std::string Conductivity; // [µS/cm]

    void Load(const CVersuch& record) override;
    void Recalculate() override { Evaluation = 0; }
    // "9" when the verdict list holds anything but its empty entry, else "8".
    void Accept() override;
    void Store(CVersuch& record) const override;
    std::string Caption() const override;

    std::string ValueString() const;
    // Second entry of list n (0..3).
    static std::string Entry(int n);
};
