#pragma once

// The "|" parts of the value strings that the test-part editors of flow coefficient,
// crystallisation, grains over 100 mm, ballast purity, environmental compatibility and
// recycled composition store, for every reader (editors, report pages, statistics). Stored
// records depend on every number here.

// Flow coefficient, field 13 of ordinary records.
namespace FlowPart {
inline constexpr int FirstSingle = 0; // the five single flow times [s], parts 0 to 4
inline constexpr int SingleCount = 5;
inline constexpr int Coefficient = 5;    // Ecs [s], no decimals
inline constexpr int Requirement = 6;    // requirement token
inline constexpr int ReportLine = 8;     // "Fließkoeffizient [s]:@@Ecs@requirement@mark" or ""
inline constexpr int Density = 9;        // particle density [Mg/m³], two decimals
inline constexpr int DensityLine = 10;   // "Rohdichte Fließk. [Mg/m³]:@@density@@0" or ""
inline constexpr int ReferenceTime = 11; // flow time of the reference sample [s]
} // namespace FlowPart

// Crystallisation, field 13 of railway-ballast records. Part 0 is empty; each of the three
// blocks (40-50 mm, 31.5-40 mm, sum) holds mass before, mass after, loss [g], loss [%] and
// its flag ("1" at most 3.0 %, "0" above, "" without a share). Every part ends with "|".
namespace CrystalPart {
inline constexpr int SaltIndex = 1; // "-1" none
inline constexpr int SaltText = 2;
inline constexpr int Class40to50 = 3;
inline constexpr int Class31to40 = 8;
inline constexpr int Sum = 13;
// Offsets inside a block.
inline constexpr int Before = 0;
inline constexpr int After = 1;
inline constexpr int LossGrams = 2;
inline constexpr int LossPercent = 3;
inline constexpr int Flag = 4;
inline constexpr int OverallFlag = Sum + Flag; // 17
} // namespace CrystalPart

// Grains longer than 100 mm, field 16 (ordinary and railway-ballast records).
namespace Over100Part {
inline constexpr int Share = 0;       // [%], one decimal
inline constexpr int Requirement = 1; // token as evaluated ("_D" turned into "_R")
inline constexpr int Display = 2;     // requirement display, one decimal
inline constexpr int Evaluation = 3;  // "1" conforms, "2" does not, "0" no verdict
inline constexpr int Mass = 10;       // [g], one decimal
} // namespace Over100Part

// Ballast purity, field 14: 14 rows of name, mass [g] and share [%] from part 10 on; the
// string ends with "|".
namespace PurityPart {
inline constexpr int Verdict = 0; // "1" conforms, "0" does not, "" no verdict
inline constexpr int TotalMass = 1;
inline constexpr int TotalShare = 2;
inline constexpr int RowCount = 14;
inline constexpr int Name(int row)
{
    return 10 + 3 * row;
} // row 0 to 13
inline constexpr int Mass(int row)
{
    return 11 + 3 * row;
}
inline constexpr int Share(int row)
{
    return 12 + 3 * row;
}
} // namespace PurityPart

// Environmental compatibility, field 22: "1" where a sentence's list has its second entry.
namespace EnvironmentPart {
inline constexpr int Colour = 0;       // "keine" auffällige Farbe
inline constexpr int Smell = 1;        // "keinen" auffälligen Geruch
inline constexpr int Incrustation = 2; // "nicht" frei von Verkrustungen
inline constexpr int Verdict = 3;      // "nicht" bedingungsgemäß
inline constexpr int Ph = 6;           // as typed
inline constexpr int Conductivity = 7; // [µS/cm], as typed
} // namespace EnvironmentPart

// Recycled composition, field 15 of ordinary records: seven parts; each list holds the 12 rows,
// each followed by "@". Row 12 is the floating material: volume [cm³] and cm³/kg.
namespace RecycledPart {
inline constexpr int TotalMass = 0;
inline constexpr int TotalShare = 1;
inline constexpr int Names = 2;
inline constexpr int Tokens = 3;
inline constexpr int Masses = 4;
inline constexpr int Shares = 5;
inline constexpr int States = 6; // "0" none, "1" met, "2" not met
inline constexpr int RowCount = 12;
} // namespace RecycledPart

// Recycled composition of railway grain classes, field 15: totals, then 10 rows of name, mass
// and share; the string ends with "|".
namespace RecycledBallastPart {
inline constexpr int TotalMass = 0;
inline constexpr int TotalShare = 1;
inline constexpr int RowCount = 10;
inline constexpr int Name(int row)
{
    return 2 + 3 * row;
} // row 0 to 9
inline constexpr int Mass(int row)
{
    return 3 + 3 * row;
}
inline constexpr int Share(int row)
{
    return 4 + 3 * row;
}
} // namespace RecycledBallastPart
