#pragma once

// Small test records for the statistics and mix files: every position those files read is
// set through the record's own setters, the rest stays empty.
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace stats_records {

// 2 April 2025, 10:20:30 in the zone the tests run in (UTC).
inline std::time_t Now()
{
    setenv("TZ", "UTC", 1);
    tzset();
    return 1743589230;
}

struct Material
{
    std::string key;         // "[SDM-...]"
    std::string designation; // e.g. "Kies 2/16"
    std::string tower;       // the material's sieve tower
    std::string secondary;   // "[VA_KORNF|20_LE]..."
    std::string wts;
    std::string family = "SDM";
};

inline std::string MaterialCopy(const Material& m)
{
    return "{0}{" + m.key.substr(1, m.key.size() - 2) + "|" + m.designation + "|" + m.tower + "|" + m.wts
        + "|2025-01-01 12:00|}{1|0|0}{Gesteinskörnung|DIN EN 12620|Fremdüberwachung|12.50|2025-01-01}{}{" + m.secondary
        + "}{}";
}

// A record of plant 12-3 with its test number, sampling day, tower (largest first) and the
// passing values in that order.
inline CVersuch MakeRecord(const std::string& number, const std::string& day, const Material& m,
                           const std::string& tower, const std::string& passings, const std::string& tests)
{
    CVersuch r;
    r.SetFieldRaw(Fld::Id, number + "-id");
    r.SetFieldPart(Fld::Basic, Basic::TestNumber, number);
    r.SetFieldPart(Fld::Basic, Basic::Code, "1");
    r.SetFieldPart(Fld::Basic, Basic::Unused3, "0");
    r.SetFieldPart(Fld::Basic, Basic::StatMark, "1");
    r.SetFieldPart(Fld::Basic, Basic::SamplingDate, day.empty() ? day : day + "083000");
    r.SetFieldPart(Fld::Basic, Basic::PlantNumber, "3");
    r.SetFieldPart(Fld::Basic, Basic::OperatorNumber, "12");
    r.SetFieldPart(Fld::Basic, Basic::Plant, "Kieswerk Nord");
    r.SetFieldPart(Fld::Basic, Basic::Operator, "Mustermann Baustoffe");
    r.SetFieldRaw(Fld::Unused2, "0");
    r.SetFieldRaw(Fld::MaterialLine, m.family + ";;" + m.designation + ";;;;;;" + m.key);
    r.SetFieldRaw(Fld::SieveTower, tower + "|2");
    r.SetFieldPart(Fld::SievingOptions, Sieving::Dry, "1");
    r.SetFieldPart(Fld::StatValues, Stat::Grading0, passings);
    r.SetFieldRaw(Fld::TargetCurves, "0.063;0;3|");
    r.SetFieldRaw(Fld::MaterialTexts, m.designation + "|DIN EN 12620");
    r.SetFieldRaw(Fld::MaterialRecord, MaterialCopy(m));
    r.SetFieldRaw(Fld::TestParts, tests);
    r.SetFieldRaw(Fld::ListTexts, number + "||Fremd|Gesteinskörnung|" + m.designation);
    return r;
}

inline Material Kies()
{
    return {"[SDM-X-250101120000-1]", "Kies 2/16", "16;8;2", "[VA_KORNF|20_LE][VA_WASSERG|][VA_RCZUS|Beton@Ziegel@]",
            "1 2@3 4"};
}

inline Material Schotter()
{
    return {"[SDM-Y-250101120000-2]", "Schotter 2/32", "31.5;16;2", "[VA_PLATT|]", ""};
}

// A gravel record of 3 March 2025 with the grading's passing values, as the mix file takes them.
inline CVersuch Graded(const std::string& number, const std::string& designation, const std::string& tower,
                       const std::string& passings)
{
    Material m = Kies();
    m.designation = designation;
    CVersuch r = MakeRecord(number, "20250303", m, tower, passings, "");
    r.SetFieldPart(Fld::GradingResults, Grading::Passings, passings);
    return r;
}

} // namespace stats_records
