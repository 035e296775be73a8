#pragma once

#include "grano/SievingPageModel.h"

// The dry sieving: sample mass M and the mass retained on each sieve give the retained
// percentages (the sieve loss booked to the pan), the passings and the loss in grams.
class DrySievingModel : public SievingPageModel
{
public:
    DrySievingModel(GranoSession& session, SievingEvaluation& values);

    void Start() override;
    void ComputeSieving() override;
    void StoreIntoRecord() override;
    std::string BuildInputSnapshot() const override;

    std::string SampleMass;
    std::string MassAfterSieving;
    std::string LossGrams;
    std::string LossBesidePan; // "+  5.0" beside the pan's mass
};
