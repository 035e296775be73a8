#pragma once

// The "|" parts of the test-part value strings that the report sections print, as the
// test-part editors store them. Stored records depend on every number here.

// Field 12 (particle shape) or 23 (flakiness) of a railway-ballast record.
namespace BallastShapeParts {
inline constexpr int Index = 1;    // the index [M.-%]
inline constexpr int Required = 3; // the requirement as shown
inline constexpr int Verdict = 4;  // "1" conforms, "2" does not
inline constexpr int Total4050 = 11;
inline constexpr int Total3140 = 12;
inline constexpr int Sub4050 = 13; // grains > 3:1, or through the bar sieve
inline constexpr int Sub3140 = 14;
inline constexpr int TotalSum = 16; // A, or C
inline constexpr int SubSum = 17;   // B, or D
} // namespace BallastShapeParts

// Field 16: grains longer than 100 mm.
namespace LongGrainParts {
inline constexpr int Share = 0; // [M.-%]
inline constexpr int Required = 2;
inline constexpr int Verdict = 3; // "1" conforms, "2" does not
inline constexpr int Mass = 10;   // [g]
} // namespace LongGrainParts

// Field 14: purity and rock condition of railway ballast.
namespace PurityParts {
inline constexpr int Verdict = 0; // "1" conforms, "0" does not
inline constexpr int MassSum = 1;
inline constexpr int ShareSum = 2;
inline constexpr int FirstComponent = 10; // name, mass, share for each component
inline constexpr int Components = 14;
} // namespace PurityParts

// Field 13: crystallisation of railway ballast. Each row holds four values and its flag.
namespace CrystalParts {
inline constexpr int Salt = 2;
inline constexpr int FirstRow = 3; // 40-50, then 31,5-40 and the overall result
inline constexpr int RowStep = 5;
inline constexpr int Verdict = 17; // "1" conforms, "0" does not, empty: not printed
} // namespace CrystalParts

// Field 17: water absorption of railway ballast; a stone is "@"-joined cells.
namespace WaterParts {
inline constexpr int Required = 2;
inline constexpr int Failed = 3; // "1" when the test does not conform
inline constexpr int Mean = 4;
inline constexpr int MeanFulfilled = 5; // "1" yes, "2" no
inline constexpr int FirstStone = 10;
inline constexpr int Stones = 15;
} // namespace WaterParts

namespace StoneCell {
inline constexpr int Number = 0;
inline constexpr int Dry = 1;
inline constexpr int Wet = 2;
inline constexpr int WaterGrams = 3;
inline constexpr int WaterPercent = 4;
inline constexpr int Fulfilled = 5; // "1" yes, "2" no
inline constexpr int Remark = 6;
} // namespace StoneCell

// Field 22: environmental compatibility of recycled railway ballast.
namespace EnvironmentParts {
inline constexpr int NoColour = 0; // "1": no conspicuous colour
inline constexpr int NoSmell = 1;  // "1": no conspicuous smell
inline constexpr int NotFree = 2;  // "1": not free of incrustations
inline constexpr int Verdict = 3;  // "1" does not conform, "0" conforms
inline constexpr int Ph = 6;
inline constexpr int Conductivity = 7; // µS/cm
} // namespace EnvironmentParts

// Field 15: composition of recycled aggregate. The full form holds five "@" lists of twelve
// entries; the short form of railway grain classes holds (name, mass, share) triples.
namespace RecycledParts {
inline constexpr int TotalMass = 0; // empty: no composition printed
inline constexpr int TotalShare = 1;
inline constexpr int Names = 2;
inline constexpr int Tokens = 3;
inline constexpr int Masses = 4;
inline constexpr int Shares = 5;
inline constexpr int States = 6; // "1" met, "2" not met
inline constexpr int FirstTriple = 2;
inline constexpr int LastTriple = 59;
} // namespace RecycledParts

// Field 31: sand equivalent.
namespace SandEqParts {
inline constexpr int First = 2;
inline constexpr int Second = 6;
inline constexpr int Mean = 8;
inline constexpr int Required = 9;
inline constexpr int Suitability = 10;
inline constexpr int Met = 11;
} // namespace SandEqParts
