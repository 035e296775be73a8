#pragma once

// The 33 fields of a test record (trelmo's CVersuch). Stored files depend on every number here:
// a field moved by one corrupts the records of every installation. They sit below the record
// because the test-part table and the companion programs that exchange records name them too;
// the parts inside the fields are named in trelmo/records/RecordFields.h.

namespace Fld {
inline constexpr int Id = 0;             // record ID, unique in the data folder
inline constexpr int Basic = 1;          // basic data, "|" parts (namespace Basic)
inline constexpr int Unused2 = 2;        // kept as loaded; the statistics read part 0
inline constexpr int GradingResults = 3; // grading results of the sieve analysis
inline constexpr int ShapeSettings = 4;  // particle-shape settings
inline constexpr int MaterialLine = 5;   // ";"-separated material line (namespace MatLine)
inline constexpr int SieveTower = 6;     // part 0 the sieve sizes joined by ";"
inline constexpr int SievingOptions = 7; // namespace Sieving
inline constexpr int SievingData = 8;    // further sieving data of the sieve analysis
inline constexpr int Unused9 = 9;
inline constexpr int StatValues = 10; // key results for the statistics (namespace Stat)
inline constexpr int TargetCurves = 11;
inline constexpr int ParticleShape = 12;  // VA_KORNF or VA_GS_KORNFORM
inline constexpr int FlowOrCrystal = 13;  // VA_FLIESSK or VA_GS_KRISTALL
inline constexpr int BallastPurity = 14;  // VA_GS_REINHEIT
inline constexpr int RecycledMix = 15;    // VA_RCZUS
inline constexpr int Over100mm = 16;      // VA_100MM or VA_GS_LAENGER100
inline constexpr int Water = 17;          // VA_WASSERG or VA_GS_WASSER
inline constexpr int MaterialTexts = 18;  // material texts and marks (namespace Marks)
inline constexpr int Organic = 19;        // VA_ORGAN
inline constexpr int Crushed = 20;        // VA_BRUCH
inline constexpr int Petro = 21;          // VA_PETRO
inline constexpr int Environment = 22;    // VA_GS_UMWELT
inline constexpr int Flakiness = 23;      // VA_PLATT or VA_GS_PLATTIGKEIT
inline constexpr int Alkali = 24;         // VA_ALKALI, key:value entries
inline constexpr int MaterialRecord = 25; // copy of the material definition (namespace MatGroup)
inline constexpr int Armourstone = 26;    // VA_WBS; parts 20 to 27 VA_ROHDI
inline constexpr int SievingResults = 27; // results of the sieve analysis
inline constexpr int Unused28 = 28;
inline constexpr int TestParts = 29;      // part 0 the test-part list
inline constexpr int ListTexts = 30;      // cached texts of the list columns (namespace ListCol)
inline constexpr int SandEquivalent = 31; // VA_SANDEQ
inline constexpr int Unused32 = 32;
} // namespace Fld
