/*
 * Turns the record's stored compatibility string into list choices and two typed texts, and back
 * again. Load fills the members, Accept derives the status from the verdict list, and Store writes
 * string and status. Accept has to run before Store, which passes on whatever Status holds.
 */
#include "trelmo/editors/UmweltvertraeglichkeitModel.h"
#include "common/MendTextIds.h"

#include "common/Translate.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/FurtherEditorTextIds.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TestValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cstdlib>

UmweltvertraeglichkeitModel::UmweltvertraeglichkeitModel() : EditorModel("VA_GS_UMWELT") { }

void UmweltvertraeglichkeitModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    const std::string stored(record.GetField(Fld::Environment));
    // A record without a stored string starts with the empty entry in every list rather than with
    // no choice, so accepting it unchanged gives "8".
    if (stored.empty()) {
        for (int& choice : Choices)
            choice = 0;
        return;
    }
    const PartList parts(stored);
    for (int i = 0; i < kSentences; ++i) {
        // Only 0 and 1 name an entry; anything else leaves the list without a choice.
        const int value = std::atoi(parts.Get(EnvironmentPart::Colour + i).c_str());
        Choices[i] = value == 0 || value == 1 ? value : -1;
    }
    Ph = parts.Get(EnvironmentPart::Ph);
    Conductivity = parts.Get(EnvironmentPart::Conductivity);
}

void UmweltvertraeglichkeitModel::Accept()
{
    Status = Choices[kVerdict] != 0 ? "9" : "8";
}

// Builds eight parts: the choices in 0 to 3, two empty ones, then pH and conductivity. Choices 0,
// 1, 0, 1 with "7.2" and "350" give "0|1|0|1|||7.2|350".
std::string UmweltvertraeglichkeitModel::ValueString() const
{
    std::string text;
    // Any value but 0 is written as 1, so a list without a choice (-1) is stored as 1.
    for (int i = 0; i < kSentences; ++i)
        text += Choices[i] != 0 ? "1|" : "0|";
    // A typed "|" would shift the conductivity into another part.
    return text + "||" + SafePartText(Ph) + "|" + SafePartText(Conductivity);
}

void UmweltvertraeglichkeitModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::Environment, ValueString());
    record.SetTestResult(Key(), Status);
}

std::string UmweltvertraeglichkeitModel::Caption() const
{
    return TranslatedText(kTextEnvironmentCaption, "Umweltverträglichkeit    Prüf-Nr.: ") + TestNumber;
}

std::string UmweltvertraeglichkeitModel::Entry(int n)
{
    if (n == 0)
        return TranslatedText(kTextEnvironmentNone, "keine");
    if (n == 1)
        return TranslatedText(kTextEnvironmentNoSmell, "keinen");
    // Lists 2 and 3 share this word; a number outside 0 to 3 gives an empty text.
    return n < kSentences && n > 1 ? TranslatedText(kTextEnvironmentNot, "nicht") : std::string();
}
