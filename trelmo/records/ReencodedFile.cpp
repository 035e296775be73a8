/*
 * Copies the file first and words the rest of the message by the outcome, so that the single box
 * the user sees tells whether the copy exists. The result repeats that outcome for the caller,
 * which alone acts on it: nothing here ends the program or writes to the file.
 */
#include "trelmo/records/ReencodedFile.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/records/DamagedStoreCopy.h"
#include "trelmo/records/StoreSaveFailure.h"
#include "trelmo/records/StoreTextIds.h"

#include <string>

bool CReencodedFile::Tell(const std::filesystem::path& file, IfNotKept ifNotKept, std::time_t now)
{
    std::string text = TranslatedText(kTextFileReencoded,
                                      "Diese Datei wurde von einem anderen Programm im Zeichensatz UTF-8 gespeichert "
                                      "und wurde so eingelesen:")
        + "\n" + file.string() + "\n\n";
    std::string why;
    int err = 0;
    // An empty path is the sign of failure; why and err then hold the reason and the system's
    // error number, which StoreSaveFailure puts into words together with the file's name.
    const std::filesystem::path kept = CDamagedStoreCopy::Keep(file, now, &why, &err);
    if (kept.empty()) {
        // EndProgram only announces the end. The caller must carry it out on false, or the message
        // would be untrue.
        text += TranslatedText(kTextStoreDamagedNotKept, "Eine Kopie der Datei kann nicht angelegt werden:") + "\n"
            + StoreSaveFailure{file, err}.Text(why) + "\n\n"
            + (ifNotKept == IfNotKept::EndProgram
                   ? TranslatedText(kTextStoreDamagedEnd,
                                    "Das Programm wird beendet, damit die Datei nicht "
                                    "überschrieben wird. Keine Datei wurde verändert.")
                   : TranslatedText(kTextFileReencodedLeft, "Die Datei bleibt unverändert."));
        ShowMessage(text, "qalo", MsgOk | MsgIconError);
        return false;
    }
    text += TranslatedText(kTextStoreDamagedKept, "Die Datei bleibt unverändert erhalten als:") + "\n" + kept.string()
        + "\n\n"
        + TranslatedText(kTextFileReencodedSave,
                         "Beim nächsten Speichern wird sie wieder im Zeichensatz Windows-1252 geschrieben. Zeichen, "
                         "die er nicht kennt, werden dabei zu \"?\".");
    ShowMessage(text, "qalo", MsgOk | MsgIconWarning);
    return true;
}
