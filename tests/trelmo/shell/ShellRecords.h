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
    record.SetFieldRaw(Fld::ListTexts,
                       number + "||Werkseigene Produktionskontrolle|Gesteinskörnung|" + material + "|DIN EN 12620|"
                           + customer + "||||||||");
    return record;
}

// A record as a new test gets it: basic data, material line and material copy, and the list
// texts built from them.
inline CVersuch MakeFull(const std::string& number, const std::string& designation = "Kies 0/32",
                         const std::string& customerId = "", const std::string& customerName = "",
                         const std::string& standard = "DIN EN 12620")
{
    CVersuch record;
    record.SetFieldRaw(Fld::Id, "1-2-2501010800" + number.substr(number.size() > 2 ? number.size() - 2 : 0));
    record.SetFieldPart(Fld::Basic, Basic::TestNumber, number);
    record.SetFieldPart(Fld::Basic, Basic::CustomerId, customerId);
    record.SetFieldPart(Fld::Basic, Basic::CustomerName, customerName);
    record.SetFieldRaw(Fld::MaterialLine, "SDM;;" + designation + ";;;;;;[SDM-240315103012345]");
    record.SetMaterialRecord("{0}{SDM-240315103012345|" + designation + "|0.063 2 8 16|||}{1|0.02|90}{Gesteinskörnung|"
                             + standard + "|Werkseigene Produktionskontrolle||}{}{}{}");
    record.UpdateListTexts();
    return record;
}

} // namespace shell_records
