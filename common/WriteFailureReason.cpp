#include "common/WriteFailureReason.h"

#include "common/MendTextIds.h"
#include "common/MessageTextIds.h"
#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/platform/ErrorText.h"

#include <cerrno>

std::string WriteFailureReason(int err, const std::string& detail)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return TranslatedText(kTextBackupNoSpace, "Auf dem Datenträger ist nicht genug Platz frei.");
    case EACCES:
    case EPERM:
        return TranslatedText(kTextSaveNoPermission, "Keine Berechtigung zum Schreiben der Datei.");
    case EROFS:
        return TranslatedText(kTextSaveReadOnly, "Der Datenträger ist schreibgeschützt.");
    case ENOENT:
    case ENOTDIR:
        return TranslatedText(kTextSaveMissing,
                              "Der Daten-Ordner oder die Datei ist nicht vorhanden (ist das Netzlaufwerk getrennt?).");
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
    case ENOLCK:
        return TranslatedText(kTextSaveLocked, "Die Datei ist von einem anderen Programm gesperrt.");
    case EIO:
        return TranslatedText(kTextSaveDeviceError, "Schreibfehler des Datenträgers.");
    case EEXIST:
        return TranslatedText(kTextFileExists, "Eine Datei dieses Namens ist schon vorhanden.");
    default:
        return TranslatedText(kTextSaveOtherReason, "Unbekannte Ursache. Meldung des Systems:") + "\n"
            + (detail.empty() && err != 0 ? ErrnoText(err) : detail);
    }
}
