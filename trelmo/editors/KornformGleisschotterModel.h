#pragma once

#include "trelmo/editors/BallastShareModel.h"

// Particle shape of railway ballast (VA_GS_KORNFORM, field 12, dialog 531).
class KornformGleisschotterModel : public BallastShareModel
{
public:
    KornformGleisschotterModel();
    std::string Caption() const override;
    std::string NoSievingText() const override;
    // "--" without a requirement.
    std::string RequirementShown() const override;
};
