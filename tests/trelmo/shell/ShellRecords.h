#pragma once

#include "trelmo/records/Versuch.h"

#include <string>

// Small test records with just the fields the shell looks at.
namespace shell_records {

// field 30 holds the list texts: test number, "", Prüfart, Materialart, designation, ...
inline CVersuch Make(const std::string& number, const std::string& material = "Kies 0/32",
                     const std::string& customer = "")
{
    CVersuch record;
    record.SetFieldRaw(Fld::Id, "1-2-2501010800" + number.substr(number.size() > 2 ? number.size() - 2 : 0));
    record.SetFieldPart(Fld::Basic, Basic::TestNumber, number);
    record.SetFieldRaw(Fld::ListTexts, number + "||Werkseigene Produktionskontrolle|Gesteinskörnung|" + material
                               + "|DIN EN 12620|" + customer + "||||||||");
    return record;
}

} // namespace shell_records
