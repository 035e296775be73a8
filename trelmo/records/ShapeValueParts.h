#pragma once

// The "|" parts of the value strings that the particle-shape, flakiness and petrography
// editors store, and of the report lines their openers write into field 4. Reports and
// statistics read these positions: stored records depend on every number here.

// Field 12 of an ordinary record, simple particle-shape form (part 0 "1").
namespace ShapeSimple {
inline constexpr int Form = 0;     // "1"
inline constexpr int Limit = 2;    // the plain-number limit, "--" when none
inline constexpr int Bad = 3;      // badly shaped mass [g]
inline constexpr int Good = 4;     // well shaped mass [g]
inline constexpr int BadShare = 5; // [%], one decimal
inline constexpr int Verdict = 6;  // "-1" none, "1" met, "0" not met
inline constexpr int Count = 7;
} // namespace ShapeSimple

// Field 12 of an ordinary record, full particle-shape form (part 0 "2"). Parts 4 to 8 hold
// one entry per fraction joined by "_", part 9 joined by "@".
namespace ShapeFull {
inline constexpr int Form = 0;      // "2"
inline constexpr int Limit = 2;     // the plain-number limit of the shape index
inline constexpr int Fractions = 4; // "lower-upper" per fraction
inline constexpr int Bad = 5;       // badly shaped masses [g]
inline constexpr int Good = 6;      // well shaped masses [g]
inline constexpr int Index = 7;     // SIi per fraction [%]
inline constexpr int Flags = 8;     // "-1", "1" or "0" per fraction
inline constexpr int Minimum = 9;   // minimum sample texts, "@"-joined
inline constexpr int BadSum = 11;
inline constexpr int GoodSum = 12;
inline constexpr int ShapeIndex = 13; // SI [%]
inline constexpr int Verdict = 14;    // "-1", "0" or "1"
inline constexpr int Count = 15;
inline constexpr int MaxFractions = 15;
} // namespace ShapeFull

// Field 12 (particle shape) or field 23 (flakiness) of a railway-ballast record: two grain
// classes 40-50 and 31.5-40 mm and the share of their sub-masses. The string ends with "|".
namespace BallastShare {
inline constexpr int Form = 0;       // "2"
inline constexpr int Share = 1;      // [%], one decimal
inline constexpr int Token = 2;      // the requirement token, "_D" stored as "_R"
inline constexpr int Display = 3;    // the requirement as shown, one decimal
inline constexpr int Mark = 4;       // "1" met, "2" not met, "0" otherwise
inline constexpr int Total4050 = 11; // total mass 40-50 [g]
inline constexpr int Total3140 = 12; // total mass 31.5-40 [g]
inline constexpr int Sub4050 = 13;   // mass > 3:1 or through the bar sieve, 40-50 [g]
inline constexpr int Sub3140 = 14;   // the same, 31.5-40 [g]
inline constexpr int TotalSum = 16;  // sum of the total masses
inline constexpr int SubSum = 17;    // sum of the sub-masses
inline constexpr int Count = 19;     // with the empty part after the last "|"
} // namespace BallastShare

// Field 12 of a railway grain-class record that is not ballast (part 0 "0"); no "|" at the end.
namespace ShapeRailwayGrain {
inline constexpr int Form = 0;     // "0"
inline constexpr int BadShare = 1; // [%], one decimal
inline constexpr int Token = 2;
inline constexpr int Display = 3;
inline constexpr int Bad = 11;  // badly shaped mass [g]
inline constexpr int Good = 12; // well shaped mass [g]
inline constexpr int Count = 13;
} // namespace ShapeRailwayGrain

// Field 23 of an ordinary record (VA_PLATT).
namespace Flakiness {
inline constexpr int SampleMass = 0; // M0 [g]
inline constexpr int Masses = 1;     // the 13 Ri, each followed by "@"
inline constexpr int Passing = 2;    // the 13 mi, each followed by "@"
inline constexpr int Indices = 3;    // the 13 FLi, each followed by "@"
inline constexpr int M1 = 4;
inline constexpr int M2 = 5;
inline constexpr int Index = 6;   // flakiness index [%], no decimals
inline constexpr int Loss = 7;    // mass loss [%], one decimal
inline constexpr int Token = 9;   // the requirement token
inline constexpr int Report = 10; // report line "label@@index@requirement@mark"
inline constexpr int Over80 = 11; // mass retained on the 80-mm sieve [g]
inline constexpr int Under4 = 12; // mass passing the 4-mm sieve [g]
inline constexpr int Fractions = 13;
} // namespace Flakiness

// Field 21 (VA_PETRO): 53 parts, the string ends with "|". Rows in the order harmless,
// flint, A1, A2, A3, sum A, B, C.
namespace Petro {
inline constexpr int FirstText = 11;    // descriptions of A1, A2, A3, B, C ("#CRLF#" breaks)
inline constexpr int FirstMass = 16;    // eight masses [g], one decimal
inline constexpr int MassSum = 24;      // [g]
inline constexpr int FirstShare = 25;   // eight shares [%], two decimals
inline constexpr int ShareSum = 33;     // "100.00" when balanced
inline constexpr int FirstDisplay = 34; // by column: A, B, C of each of the three uses
inline constexpr int FirstState = 43;   // by group: A, B, C against the three uses; "1", "2", "0"
inline constexpr int Count = 53;
inline constexpr int Rows = 8;
inline constexpr int Texts = 5;
} // namespace Petro

// Report lines of the particle-shape editors in field 4.
namespace ShapeReport {
inline constexpr int RailwayGrain = 2;  // CKornformDlg
inline constexpr int FirstFraction = 9; // full form, fractions 0..14 in parts 9..23
inline constexpr int Index = 24;        // full form index line, or the simple form's line
} // namespace ShapeReport
