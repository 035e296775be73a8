#pragma once

#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

#include <string>

// A record with a test number and a material definition whose secondary tests are `tests`
// ("[VA_WASSERG|5_LE][...]").
inline CVersuch RecordWithMaterial(const std::string& tests, const std::string& testNumber = "12-3-25004")
{
    CVersuch record;
    record.SetFieldRaw(Fld::Basic, testNumber + "|-1|-1|-1|1|20250111091800|20250115");
    record.SetFieldRaw(Fld::MaterialRecord, "{0}{SDM-1|Sand 0/2|||}{1|0.063|2}{Sand|||}{2|100_EQ||}{" + tests + "}{}");
    record.SetFieldRaw(Fld::TestParts, "[VA_GRUND:1][VA_WASSERG:0][VA_ROHDI:0][VA_GS_WASSER:0]");
    return record;
}
