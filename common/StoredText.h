#pragma once

#include <cstddef>
#include <string>

// The texts the programs write into records and data files and show or print again: labels of
// stored result and characteristic lines, texts of choices stored beside their number, verdicts
// and the words of composed notes. Each is written from here (StoredText::Text) and recognised
// from here in German or in English by the pages (StoredProgramText), which print it in their
// own language. A record keeps them as they were saved; each id keeps its number for good.

// One such text: its id, its German default and, for a label, what follows the word (" [%]:";
// its "M.-%" is written in the language of the save).
struct StoredText
{
    int id;             // 0 for a label that is its suffix alone ("T/U/S [M.-%]:")
    const char* german; // the default of the id
    const char* suffix = "";

    // The word alone, in the current language.
    std::string Word() const;
    // In the current language: as a writer stores it and a window shows it.
    std::string Text() const;
    // In the page's language (German when reports print in German).
    std::string Printed() const;
};

// A stored word as a window shows it: one of `words` stored in German shows in the current
// language, anything else (a name typed by the user) as stored.
std::string ShownWord(const std::string& stored, const StoredText* const* words, std::size_t count);
// What to store for a shown word: the German of the program word it shows, else as typed.
std::string StoredWord(const std::string& shown, const StoredText* const* words, std::size_t count);
// What to keep of a word from a list the settings hold: StoredWord, and also a program word
// written in English (a list kept by an English window) is its German word.
std::string KeptWord(const std::string& text, const StoredText* const* words, std::size_t count);
template <std::size_t N>
std::string ShownWord(const std::string& stored, const StoredText* const (&words)[N])
{
    return ShownWord(stored, words, N);
}
template <std::size_t N>
std::string StoredWord(const std::string& shown, const StoredText* const (&words)[N])
{
    return StoredWord(shown, words, N);
}
template <std::size_t N>
std::string KeptWord(const std::string& text, const StoredText* const (&words)[N])
{
    return KeptWord(text, words, N);
}

// Labels of the report lines the editors store (a line's first item).
inline constexpr StoredText kTextWaterContentLabel{5180, "Wassergehalt", " [%]:"};
inline constexpr StoredText kTextShapeLabel{5204, "Kornform:"};
inline constexpr StoredText kTextShapeFractionLabel{5205, "Kornform für [mm]", ":"};
inline constexpr StoredText kTextShapeIndexLabel{5206, "Kornformkennzahl", ":"};
inline constexpr StoredText kTextFlakinessLabel{5207, "Plattigkeitskennzahl [%]:"};
inline constexpr StoredText kTextFlowReportLabel{5208, "Fließkoeffizient [s]:"};
inline constexpr StoredText kTextFlowDensityLabel{5209, "Rohdichte Fließk. [Mg/m³]:"};

// Labels of the characteristic values grano stores.
inline constexpr StoredText kTextGradingNumber{21457, "Körnungsziffer", " [M.-%]:"};
inline constexpr StoredText kTextSoilGroup{7244, "Bodengruppe", ":"};
inline constexpr StoredText kTextShareTUS{0, "", "T/U/S [M.-%]:"};
inline constexpr StoredText kTextShareGX{0, "", "G/X [M.-%]:"};

// grano's note under the U value: "Soll " + limit + " " + ["nicht "] + "erfüllt".
inline constexpr StoredText kTextNoteRequired{7246, "Soll "};
inline constexpr StoredText kTextNoteNot{7247, "nicht "};
inline constexpr StoredText kTextNoteMet{7248, "erfüllt"};

// The unit of shares by mass inside stored labels.
inline constexpr StoredText kTextMassPercentUnit{22103, "M.-%"};

// The railway basic data's sampling choices.
inline constexpr StoredText kTextPlaceWorks{5215, "im Werk"};
inline constexpr StoredText kTextPlaceRcPlant{5216, "an der RC-Anlage"};
inline constexpr StoredText kTextPlaceRailLoading{5217, "an der Bahnverladung"};
inline constexpr StoredText kTextPlaceLorryLoading{5218, "an der Lkw-Verladung"};
inline constexpr StoredText kTextWithCleaning{5219, "mit Nachreinigung"};
inline constexpr StoredText kTextWithoutCleaning{5220, "ohne Nachreinigung"};
inline constexpr StoredText kTextWheelLoader{5221, "mit Radlader"};
inline constexpr StoredText kTextFromSilo{5222, "aus Silo/-auslauf"};
inline constexpr StoredText kTextFromConveyor{5223, "vom Verladeband"};
inline constexpr StoredText kTextBeltDischarge{5224, "Bandabwurf"};
inline constexpr StoredText kTextOpenStockpile{5225, "Freilager (Halde)"};

// The organic-contamination sentence and its conclusions.
inline constexpr StoredText kTextOrganicLighter{5290, "heller als Farbbezugslösung"};
inline constexpr StoredText kTextOrganicDarker{5291, "dunkler als Farbbezugslösung"};
inline constexpr StoredText kTextOrganicColour{5292, "Farbe"};
inline constexpr StoredText kTextOrganicHarmless{5293, "Frei von organischen Stoffen/nur unbedenkliche Mengen."};
inline constexpr StoredText kTextOrganicFurtherTest{5294, "Weitere Beurteilung über Mörtelverfahren nötig."};
inline constexpr StoredText kTextColourlessToYellow{5420, "farblos bis gelb"};
inline constexpr StoredText kTextReddishToBlack{5421, "rötlich bis schwarz"};

// The crystallisation's salts (stored in German).
inline constexpr StoredText kTextSaltSodium{21458, "Natriumsulfat (Na)"};
inline constexpr StoredText kTextSaltMagnesium{21459, "Magnesiumsulfat (Mg)"};

// Armourstone: the verdicts of the class tables and of each stone (the size distribution
// stores them in the language of the save, the mass distribution in German), the rows of the
// badly shaped stones (stored in German, "_" for each blank) and the shape category whose
// requirement is declared (stored in German beside its number).
inline constexpr StoredText kTextWbsYes{6000, "ja"};
inline constexpr StoredText kTextWbsNo{6001, "nein"};
inline constexpr StoredText kTextBadShapeByMass{20806, "Schlecht geformt in kg"};
inline constexpr StoredText kTextBadShapeByCount{20807, "Schlecht geformt Anzahl"};
inline constexpr StoredText kTextShapeDeclared{21440, "LT angegeben"};

// The constituents a railway ballast's purity test starts with (stored in German).
inline constexpr StoredText kTextPurityOrganic{23200, "organische Verunreinigung"};
inline constexpr StoredText kTextPurityMarly{23201, "mergelige Bestandteile"};
inline constexpr StoredText kTextPurityClayey{23202, "tonige Bestandteile"};
inline constexpr StoredText kTextPurityFerrous{23203, "eisenhaltiges Gestein"};
inline constexpr StoredText kTextPuritySunburn{23204, "'Sonnenbrand (SB)'-Gestein"};
inline constexpr StoredText kTextPurityWeakEdge{23205, "minderfestes Rand- und Kontaktgestein"};
inline constexpr StoredText kTextPurityWeatheredEdge{23206, "verwittertes Rand- und Kontaktgestein"};
inline constexpr const StoredText* kPurityPresets[] = {
    &kTextPurityOrganic, &kTextPurityMarly,    &kTextPurityClayey,        &kTextPurityFerrous,
    &kTextPuritySunburn, &kTextPurityWeakEdge, &kTextPurityWeatheredEdge,
};

// The constituents a recycled railway grain mixture's composition starts with (stored in German).
inline constexpr StoredText kTextRecycledOldBallast{24130, "Altschotter"};
inline constexpr StoredText kTextRecycledNewBallast{24131, "Neuschotter"};
inline constexpr const StoredText* kRecycledPresets[] = {&kTextRecycledOldBallast, &kTextRecycledNewBallast};

// Names of sieve requirements the programs write: the built-in railway-ballast definitions
// rows and pordex's default names. A graded record stores them with ": " before its values.
inline constexpr StoredText kTextBallastUndersize{23210, "Unterkorn (GS)", ": "};
inline constexpr StoredText kTextBallastSplitSieve{23211, "Kornscheide (GS)", ": "};
inline constexpr StoredText kTextBallastOversize{23212, "Überkorn (GS)", ": "};
inline constexpr StoredText kTextBallastIntermediate0{23213, "0. Zwischensieb (GS)", ": "};
inline constexpr StoredText kTextBallastIntermediate1{23214, "1. Zwischensieb (GS)", ": "};
inline constexpr StoredText kTextBallastIntermediate2{23215, "2. Zwischensieb (GS)", ": "};
inline constexpr StoredText kTextBallastIntermediate3{23216, "3. Zwischensieb (GS)", ": "};
inline constexpr StoredText kTextBallastIntermediate4{23217, "4. Zwischensieb (GS)", ": "};
inline constexpr StoredText kTextOversize{23218, "Überkorn", ": "};
inline constexpr StoredText kTextUndersize{23219, "Unterkorn", ": "};
inline constexpr const StoredText* kRequirementNames[] = {
    &kTextBallastUndersize,
    &kTextBallastSplitSieve,
    &kTextBallastOversize,
    &kTextBallastIntermediate0,
    &kTextBallastIntermediate1,
    &kTextBallastIntermediate2,
    &kTextBallastIntermediate3,
    &kTextBallastIntermediate4,
    &kTextOversize,
    &kTextUndersize,
};

// Texts the main program writes into a statistics file for brenlo to show.
inline constexpr StoredText kTextSelfMonitoring{5182, "Eigenüberwachung"};
inline constexpr StoredText kTextSiteDelivered{5183, "Baustellenüberwachung / Lieferzustand"};
inline constexpr StoredText kTextSiteBuiltIn{5184, "Baustellenüberwachung / eingebauter Zustand"};
inline constexpr StoredText kTextSievingWet{5401, "Nass"};
inline constexpr StoredText kTextSievingDry{5402, "Trocken"};
// The statistics browser's short test kinds.
inline constexpr StoredText kTextShortSelfMonitoring{5185, "EÜ"};
inline constexpr StoredText kTextShortSiteDelivered{5186, "BÜ/Lieferzust."};
inline constexpr StoredText kTextShortSiteBuiltIn{5187, "BÜ/eigeb. Zust."};

// The name and heading the main program writes into a mix it hands to zelk.
inline constexpr StoredText kTextUnnamedMix{22140, "unbenannt"};
inline constexpr StoredText kTextMixHeading{22141, "Zelkungsempfehlung"};

// The labels a stored result or characteristic line may carry, in the order they are matched
// (then the requirement names above).
inline constexpr const StoredText* kStoredLabels[] = {
    &kTextWaterContentLabel, &kTextShapeLabel,     &kTextShapeFractionLabel,
    &kTextShapeIndexLabel,   &kTextFlakinessLabel, &kTextFlowReportLabel,
    &kTextFlowDensityLabel,  &kTextGradingNumber,  &kTextSoilGroup,
    &kTextShareTUS,          &kTextShareGX,
};

// Every other stored text: choices, verdicts, the words of composed notes and the unit (and
// the purity presets above).
inline constexpr const StoredText* kStoredWords[] = {
    &kTextNoteRequired,
    &kTextNoteNot,
    &kTextNoteMet,
    &kTextMassPercentUnit,
    &kTextPlaceWorks,
    &kTextPlaceRcPlant,
    &kTextPlaceRailLoading,
    &kTextPlaceLorryLoading,
    &kTextWithCleaning,
    &kTextWithoutCleaning,
    &kTextWheelLoader,
    &kTextFromSilo,
    &kTextFromConveyor,
    &kTextBeltDischarge,
    &kTextOpenStockpile,
    &kTextOrganicLighter,
    &kTextOrganicDarker,
    &kTextOrganicColour,
    &kTextOrganicHarmless,
    &kTextOrganicFurtherTest,
    &kTextColourlessToYellow,
    &kTextReddishToBlack,
    &kTextSaltSodium,
    &kTextSaltMagnesium,
    &kTextWbsYes,
    &kTextWbsNo,
    &kTextBadShapeByMass,
    &kTextBadShapeByCount,
    &kTextShapeDeclared,
    &kTextSelfMonitoring,
    &kTextSiteDelivered,
    &kTextSiteBuiltIn,
    &kTextSievingWet,
    &kTextSievingDry,
    &kTextShortSelfMonitoring,
    &kTextShortSiteDelivered,
    &kTextShortSiteBuiltIn,
    &kTextUnnamedMix,
    &kTextMixHeading,
};
