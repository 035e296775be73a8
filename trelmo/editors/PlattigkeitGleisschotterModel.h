#pragma once

#include "trelmo/editors/BallastShareModel.h"

// Flakiness of railway ballast (VA_GS_PLATTIGKEIT, field 23, dialog 548).
class PlattigkeitGleisschotterModel : public BallastShareModel
{
public:
    PlattigkeitGleisschotterModel();
    std::string Caption() const override;
    std::string NoSievingText() const override;
};
