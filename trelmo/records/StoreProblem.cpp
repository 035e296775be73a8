/*
 * Puts the reason why a store file could not be read into words in the chosen language. Text picks
 * the wording by kind and fills in the numbers, whose meaning depends on that kind; for a file
 * that could not be opened, first is an errno value and OpenFailure words it.
 */
#include "trelmo/records/StoreProblem.h"

#include "common/OwnTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"

#include <cerrno>

namespace {

// A text without "%2" simply leaves second unused, so callers with one number omit it.
std::string Filled(int id, const char* german, long long first, long long second = 0)
{
    std::string text = TranslatedText(id, german);
    CStringTool::FindReplace(text, "%1", std::to_string(first), true);
    CStringTool::FindReplace(text, "%2", std::to_string(second), true);
    return text;
}

std::string OpenFailure(long long err)
{
    switch (err) {
    case ENOENT:
        return TranslatedText(kTextStoreMissing, "die Datei ist nicht vorhanden");
    case EACCES:
    case EPERM:
        return TranslatedText(kTextStoreNoPermission, "keine Berechtigung zum Lesen der Datei");
    case EISDIR:
        return TranslatedText(kTextStoreNotAFile, "das ist keine Datei");
    case EIO:
        return TranslatedText(kTextStoreDeviceError, "Lesefehler des Datenträgers");
    default:
        // Other error numbers are shown as they are: 24 gives "Systemfehler 24".
        return Filled(kTextStoreSystemError, "Systemfehler %1", err);
    }
}

} // namespace

std::string StoreProblem::Text() const
{
    switch (kind) {
    case Kind::None:
        return std::string();
    case Kind::CannotOpen:
        return OpenFailure(first);
    case Kind::NotAFile:
        return TranslatedText(kTextStoreNotAFile, "das ist keine Datei");
    case Kind::NoDataStart:
        return TranslatedText(kTextStoreNoStart, "die Zeile \"DATA_START\" fehlt");
    case Kind::ShortRecord:
        return Filled(kTextStoreShortRecord, "Datensatz %1 hat nur %2 Zeilen", first, second);
    // The reader notices this per piece of the file, so first counts the records before that piece
    // and is 0 in the first one.
    case Kind::RecordTooLarge:
        return Filled(kTextStoreRecordTooLarge, "ein Datensatz nach Datensatz %1 ist zu groß", first);
    case Kind::NoDataStop:
        return TranslatedText(kTextStoreNoStop, "die Zeile \"DATA_STOP\" fehlt (die Datei ist abgeschnitten)");
    case Kind::CountMismatch:
        return Filled(kTextStoreCountMismatch, "die Datei nennt %1 Datensätze, enthält aber %2", first, second);
    case Kind::NoRecords:
        return TranslatedText(kTextStoreNoRecords, "die Datei enthält Zeilen, aber keinen Datensatz");
    }
    // Reached only by a value outside the enum, as each Kind returns above.
    return std::string();
}
