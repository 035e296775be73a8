/*
 * Sets up the shared ballast editor for particle shape: the constructor hands the base class the
 * test key and the record field, and the overrides supply the caption, the message for missing
 * sieving data and the requirement shown.
 */
#include "trelmo/editors/KornformGleisschotterModel.h"

#include "common/Translate.h"
#include "trelmo/editors/ShapeTextIds.h"
#include "trelmo/records/Versuch.h"

KornformGleisschotterModel::KornformGleisschotterModel() : BallastShareModel("VA_GS_KORNFORM", Fld::ParticleShape) { }

std::string KornformGleisschotterModel::Caption() const
{
    return TranslatedText(kTextBallastShapeCaption, "Kornformkennzahl  Prüf-Nr.: ") + TestNumber;
}

std::string KornformGleisschotterModel::NoSievingText() const
{
    return TranslatedText(kTextShapeNoSieving, "Es sind noch keine Siebungsdaten vorhanden!");
}

std::string KornformGleisschotterModel::RequirementShown() const
{
    const std::string display = RequirementDisplay();
    return display.empty() ? "--" : display;
}
