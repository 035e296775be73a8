#pragma once

// Ids of the report texts that have no inherited id, or whose inherited id already names
// another text (a language file holds one translation per id). Block 20900 (see
// common/OwnTextIds.h); each keeps its number for good.

// The plant statement of the railway-ballast page.
inline constexpr int kTextDeficiencies = 20900;      // "Mängel:"
inline constexpr int kTextCauses = 20901;            // "Ursachen:"
inline constexpr int kTextRemedy = 20902;            // "Abhilfe:"
inline constexpr int kTextDeficienciesFound = 20903; // "Mängel wurden festgestellt/abgestellt am:"
inline constexpr int kTextNoDeficiencies = 20904;    // "Mängel wurden nicht festgestellt."
inline constexpr int kTextPlantPlaceDate = 20905;    // "Ort / Datum" under the plant's statement
inline constexpr int kTextExaminerNote = 20906;      // "Vermerk des Prüfers der DB / des externen Prüfers"
inline constexpr int kTextExaminerPlaceDate = 20907; // "Ort / Datum" under the examiner's note
inline constexpr int kTextExaminerSignature = 20908; // "Name / Unterschrift" under the examiner's note

// 6281 is "Rückstand" of the ballast sieve table; the shape tables' "Soll" needs its own.
inline constexpr int kTextShapeRequired = 20909; // "Soll"
// 6217 is "Gesamt:" of the older crushed-faces table; its share row needs its own.
inline constexpr int kTextCrushedShare = 20910; // "Anteil:"

// Texts the pages drew in German whatever the language. Block 22100.
inline constexpr int kTextGradingTitle = 22100;   // "KORNSUMMENLINIE", the title of pages A to D
inline constexpr int kTextArmourTitle = 22101;    // "WASSERBAUSTEINE", the title of page E
inline constexpr int kTextRequiredLimits = 22102; // "Sollwertgrenzen", the legend of page E's chart
inline constexpr int kTextSumRow = 22104;         // "Summe:", the sum row of page A's and C's tables

// Page D's alkali table: its fixed cell texts in table order.
inline constexpr int kTextAlkaliGrading = 22105;         // "Korngrößenverteilung (Abschnitte A.4.2 und A.4.3)"
inline constexpr int kTextAlkaliTestClass = 22106;       // "Prüfkornklasse"
inline constexpr int kTextAlkaliSum = 22107;             // "Summe"
inline constexpr int kTextAlkaliMass = 22108;            // "Masse"
inline constexpr int kTextAlkaliShare = 22109;           // "Anteil"
inline constexpr int kTextAlkaliPetrography = 22111;     // "Petrografische Prüfung (Abschnitt A.5.3)"
inline constexpr int kTextAlkaliSampleMass = 22112;      // "Einwaage"
inline constexpr int kTextAlkaliInsensitive = 22113;     // "Alkaliunempfindliche Bestandteile"
inline constexpr int kTextAlkaliFlint = 22114;           // "Flint"
inline constexpr int kTextAlkaliOpalineDoubtful = 22115; // "Opalsandstein einschl. Kieselkreide und ..."
inline constexpr int kTextAlkaliSensitiveTest = 22116;   // "Prüfung des Anteils an alkaliempfindlichen ..."
inline constexpr int kTextAlkaliAfterNaOH = 22117;       // "Masse nach NaOH-Test (abzügl. G<t>NW<n>)"
inline constexpr int kTextAlkaliOpalineFlint = 22118;    // "Opalsandstein u. reaktionsfähiger Flint"
inline constexpr int kTextAlkaliOpaline = 22119;         // "Opalsandstein"
inline constexpr int kTextAlkaliSoftened = 22120;        // "Erweichte Körner"
inline constexpr int kTextAlkaliFlintDensity = 22121;    // "Flintrohdichte"
inline constexpr int kTextAlkaliReactiveFlint = 22122;   // "Reaktionsfähiger Flint"
inline constexpr int kTextAlkaliFiveOpaline = 22123;     // "5x Opalsandstein + reaktionsfähiger Flint"
inline constexpr int kTextAlkaliClassification = 22124;  // "Einstufung in der Alkaliempfindlichkeitsklassen ..."
inline constexpr int kTextAlkaliSizeClass = 22125;       // "Kornklasse"
inline constexpr int kTextAlkaliOpalineAndFlint = 22126; // "Opalsandstein und Flint"

// Further texts the pages drew in German whatever the language. Block 22350.
inline constexpr int kTextTargetsGeneral = 22350;      // "Sollwerte Allgem.", the chart legend's first pair
inline constexpr int kTextTargetsSdv = 22351;          // "Sollwerte SDV", the chart legend's second pair
inline constexpr int kTextSandEqTitle = 22352;         // "Sandäquivalent SE<t>F", page C
inline constexpr int kTextSandEqSingle = 22353;        // "Einzelwerte [%]"
inline constexpr int kTextSandEqMean = 22354;          // "Mittelwert [%]"
inline constexpr int kTextSandEqSuitability = 22355;   // "Eignungsprüfung [%]"
inline constexpr int kTextSandEqMet = 22356;           // "Anforderung erfüllt"
inline constexpr int kTextMethodAnnexA = 22357;        // "Die Korngrößenverteilung wurde gemäß DIN EN 933-1,"
inline constexpr int kTextMethodAnnexAEnd = 22358;     // "Anhang A, ermittelt"
inline constexpr int kTextMethodSievings = 22359;      // "Die Korngrößenverteilung wurde auf der Grundlage von"
inline constexpr int kTextMethodTwoSievings = 22360;   // "zwei Siebungen ermittelt"
inline constexpr int kTextMethodThreeSievings = 22361; // "drei Siebungen ermittelt"
inline constexpr int kTextShareUnitShort = 22362;      // "[M%]", the crushed-faces table's unit of shares
// 5015 is the test part's name "Wasseraufnahme"; page X's summary line "Bestimmung der ..."
// goes on in lower case.
inline constexpr int kTextSummaryWaterAbsorption = 22370; // "Wasseraufnahme"
