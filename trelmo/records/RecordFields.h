#pragma once

#include "common/kurve/TestRecordFields.h" // the 33 fields (namespace Fld)

// Named positions inside a test record (CVersuch). Stored files depend on every number here:
// a field or part moved by one corrupts the records of every installation, so callers name
// positions through these constants instead of writing the numbers.

// Field 0 holds the record ID as its only part.
namespace IdField {
inline constexpr int Id = 0;
} // namespace IdField

// "|" parts of the basic data (field 1).
namespace Basic {
inline constexpr int TestNumber = 0;
inline constexpr int InfoLines = 1; // "0" disables the two info lines; railway: "1" sampled in the track
inline constexpr int InspectionKind =
    1;                             // the same part as the report reads it: "2" takes the alternative requirement values
inline constexpr int Code = 2;     // "3" makes the older purity key apply
inline constexpr int Unused3 = 3;  // an empty text the railway report header hands on
inline constexpr int StatMark = 4; // "1": counts for the statistics
inline constexpr int Created = 5;
inline constexpr int LastAccess = 6;
inline constexpr int Info1 = 7;
inline constexpr int Info2 = 8;
inline constexpr int TestDate = 9;
inline constexpr int TestedBy = 10;
inline constexpr int SamplingDate = 11;
inline constexpr int SamplingPlace = 12;
inline constexpr int SampledBy = 13;
inline constexpr int PrintRemark = 14; // line breaks stored as "#CRLF#"
inline constexpr int PlantNumber = 15;
inline constexpr int OperatorNumber = 16;
inline constexpr int Plant = 17;
inline constexpr int Operator = 18;
inline constexpr int CustomerId = 19;
inline constexpr int CustomerName = 20;
inline constexpr int Remark = 21; // line breaks stored as "#CRLF#"
inline constexpr int SiteCaption = 23;
inline constexpr int ShiftCaption = 24;
inline constexpr int SignatureFile = 25;
} // namespace Basic

// "|" parts of the basic data (field 1) that only railway-ballast records use: the sampling
// particulars of the railway basic-data editor.
namespace BallastBasic {
inline constexpr int ReportNumber = 30;
inline constexpr int Year = 31;
inline constexpr int PlaceChoice = 32; // 0 plant, 1 rail loading, 2 lorry loading, 3 other, -1 none
inline constexpr int PlaceOther = 33;
inline constexpr int PlaceText = 34;
inline constexpr int CleaningChoice = 35; // 0 with, 1 without, -1 none
inline constexpr int CleaningText = 36;
inline constexpr int LoadingChoice = 37; // 0 wheel loader, 1 other, -1 none
inline constexpr int StockpileOther = 38;
inline constexpr int LoadingText = 39;
inline constexpr int StockpileChoice = 40; // 0 silo .. 4 other, -1 none
inline constexpr int LoadingOther = 41;
inline constexpr int StockpileText = 42;
inline constexpr int Weather = 43;
inline constexpr int BlastPile = 44;
inline constexpr int PrintOption = 45; // the defect-version print option
} // namespace BallastBasic

// "|" parts of the grading results (field 3), written by the sieve analysis.
namespace Grading {
inline constexpr int SetUp = 0;         // "1": the second sieving set-up
inline constexpr int Passings = 1;      // passing percentages, ";"-separated, in sieve order
inline constexpr int SieveLabels = 2;   // sieve sizes of the rows, largest first, then the pan's
inline constexpr int Masses = 8;        // retained masses in g, one per row
inline constexpr int Percentages = 9;   // retained percentages
inline constexpr int PassingTexts = 10; // passings as shown
inline constexpr int SampleMass = 11;   // the sum row
inline constexpr int PercentSum = 12;
inline constexpr int MassBefore = 13; // sample before sieving
inline constexpr int Loss = 14;       // sieving loss
inline constexpr int MassSum = 17;
inline constexpr int Characteristics = 32;    // the characteristic values to print
inline constexpr int CharacteristicNote = 33; // printed under the "U " row
} // namespace Grading

// ";" parts of the material line (field 5).
namespace MatLine {
inline constexpr int Designation = 2;
inline constexpr int Addition1 = 6;
inline constexpr int Addition2 = 7;
inline constexpr int Key = 8; // the material ID in square brackets
} // namespace MatLine

// "|" parts of field 6.
namespace Tower {
inline constexpr int Sizes = 0; // the sieve sizes joined by ";"
inline constexpr int Kind = 1;  // "2" when the record is created
} // namespace Tower

// "|" parts of the sieving options (field 7).
namespace Sieving {
inline constexpr int Masses = 0; // retained masses entered, ";"-separated
inline constexpr int SampleMass = 1;
inline constexpr int Dry = 2; // "1" dry, "0" wet, "x" not yet known
inline constexpr int CurveKind = 3;
inline constexpr int RunningTotals = 4;
inline constexpr int InMixes = 6;
inline constexpr int WashedBefore = 7; // washed sieving: dry mass M1 before washing, g
inline constexpr int WashedAfter = 8;  // dry mass M2 after washing, g
inline constexpr int LossPercent = 9;  // sieve loss in M.-%
inline constexpr int Fines = 10;       // fines f, M.-%
} // namespace Sieving

// "|" parts of the further sieving data (field 8): the options of the second set-up.
namespace SievingData {
inline constexpr int Dry = 2; // "0": washed
inline constexpr int CurveKind = 3;
} // namespace SievingData

// "|" parts of the material texts and marks (field 18).
namespace Marks {
inline constexpr int Designation = 0;
inline constexpr int Standard = 1;
inline constexpr int SieveMass = 2;
inline constexpr int Highlight = 3;        // "1": highlighted in the list
inline constexpr int MaterialDigit = 4;    // a digit the list sets
inline constexpr int ColourMark = 7;       // "1", "2" or "0"
inline constexpr int NoHeader = 8;         // "1": the report leaves its header block empty
inline constexpr int BallastTolerance = 9; // "1": the railway-ballast sieve tolerance was applied
inline constexpr int Undersize = 10;       // "1": the undersize share is at least 0,5 M.-%
} // namespace Marks

// "|" parts of the statistics values (field 10).
namespace Stat {
inline constexpr int Grading0 = 0;
inline constexpr int Grading1 = 1;
inline constexpr int ParticleShape = 10;
inline constexpr int Flakiness = 11;
inline constexpr int FlowCoefficient = 12;
inline constexpr int Crushed = 13;
inline constexpr int WaterContent = 14;
inline constexpr int Organic = 15;
inline constexpr int Petro = 20;
inline constexpr int RecycledMix = 25;
} // namespace Stat

// Field 29 holds the test-part list as its part 0.
namespace TestList {
inline constexpr int Entries = 0;
} // namespace TestList

// Groups of the material-definition copy (field 25).
namespace MatGroup {
inline constexpr int Head = 0;
inline constexpr int Identity = 1;
inline constexpr int Sievings = 2;
inline constexpr int Specs = 3;
inline constexpr int SieveRequirements = 4;
inline constexpr int SecondaryTests = 5;
inline constexpr int RequirementLines = 6;
} // namespace MatGroup

// Parts of the sieving results (field 27).
namespace SieveRes {
inline constexpr int Mass31to40 = 1; // railway ballast: sample mass of the class 31.5-40 mm [g]
inline constexpr int Mass40to50 = 2; // railway ballast: sample mass of the class 40-50 mm [g]
inline constexpr int Method = 4;
} // namespace SieveRes

// Parts of field 26 that hold the particle density.
namespace Armour {
inline constexpr int DensityFirst = 20;
inline constexpr int Density = 21; // the particle density value
inline constexpr int DensityLast = 27;
} // namespace Armour

// The columns of the cached list texts (field 30), in column order.
namespace ListCol {
inline constexpr int TestNumber = 0;
inline constexpr int Status = 1; // drawn, never cached
inline constexpr int TestKind = 2;
inline constexpr int MaterialKind = 3;
inline constexpr int Designation = 4;
inline constexpr int Standard = 5;
inline constexpr int Customer = 6;
inline constexpr int Info1 = 7;
inline constexpr int Info2 = 8;
inline constexpr int TestDate = 9;
inline constexpr int SamplingDate = 10;
inline constexpr int SamplingPlace = 11;
inline constexpr int Plant = 12;
inline constexpr int Operator = 13;
inline constexpr int Created = 14;
inline constexpr int LastAccess = 15;
inline constexpr int Count = 16;
} // namespace ListCol
