/*
 * Joins the translated headline, the file's path and, after a blank line, the reason that
 * WriteFailureReason makes of err and detail.
 */
#include "common/SettingsNotSaved.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"

std::string SettingsNotSavedText(const std::filesystem::path& settingsFile, int err, const std::string& detail)
{
    return TranslatedText(kTextSettingsNotSaved, "Die Einstellungen konnten nicht gespeichert werden:") + "\n"
        + settingsFile.string() + "\n\n" + WriteFailureReason(err, detail);
}
