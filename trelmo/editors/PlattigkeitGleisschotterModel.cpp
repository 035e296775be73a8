/*
 * Supplies the base class with the key and record field for the flakiness of railway ballast, plus
 * a translated caption and no-sieving message; everything else is inherited from
 * BallastShareModel.
 */
#include "trelmo/editors/PlattigkeitGleisschotterModel.h"

#include "common/Translate.h"
#include "trelmo/editors/ShapeTextIds.h"
#include "trelmo/records/Versuch.h"

PlattigkeitGleisschotterModel::PlattigkeitGleisschotterModel() : BallastShareModel("VA_GS_PLATTIGKEIT", Fld::Flakiness)
{
}

std::string PlattigkeitGleisschotterModel::Caption() const
{
    return TranslatedText(kTextBallastFlakinessCaption, "Plattigkeitskennzahl  Prüf-Nr.: ") + TestNumber;
}

std::string PlattigkeitGleisschotterModel::NoSievingText() const
{
    return TranslatedText(kTextFlakinessNoSieving, "Es sind noch keine Siebungsdaten vorhanden!");
}
