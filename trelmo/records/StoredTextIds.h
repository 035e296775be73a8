#pragma once

// Text ids of the texts the editors write into a record: the labels of the report lines they
// store and the texts of choices stored beside their number. The pages recognise them in
// either language (StoredProgramText), so the editors and the pages share these ids. Each id
// keeps its number for good.
inline constexpr int kTextWaterContentLabel = 5180;  // "Wassergehalt" (report line, + " [%]:")
inline constexpr int kTextShapeLabel = 5204;         // "Kornform:" (report line)
inline constexpr int kTextShapeFractionLabel = 5205; // "Kornform für [mm]" (+ ":")
inline constexpr int kTextShapeIndexLabel = 5206;    // "Kornformkennzahl" (+ ":")
inline constexpr int kTextFlakinessLabel = 5207;     // "Plattigkeitskennzahl [%]:"
inline constexpr int kTextFlowReportLabel = 5208;    // "Fließkoeffizient [s]:"
inline constexpr int kTextFlowDensityLabel = 5209;   // "Rohdichte Fließk. [Mg/m³]:"
inline constexpr int kTextPlaceWorks = 5215;         // "im Werk"
inline constexpr int kTextPlaceRcPlant = 5216;       // "an der RC-Anlage"
inline constexpr int kTextPlaceRailLoading = 5217;   // "an der Bahnverladung"
inline constexpr int kTextPlaceLorryLoading = 5218;  // "an der Lkw-Verladung"
inline constexpr int kTextWithCleaning = 5219;       // "mit Nachreinigung"
inline constexpr int kTextWithoutCleaning = 5220;    // "ohne Nachreinigung"
inline constexpr int kTextWheelLoader = 5221;        // "mit Radlader"
inline constexpr int kTextFromSilo = 5222;           // "aus Silo/-auslauf"
inline constexpr int kTextFromConveyor = 5223;       // "vom Verladeband"
inline constexpr int kTextBeltDischarge = 5224;      // "Bandabwurf"
inline constexpr int kTextOpenStockpile = 5225;      // "Freilager (Halde)"
inline constexpr int kTextOrganicLighter = 5290;     // "heller als Farbbezugslösung"
inline constexpr int kTextOrganicDarker = 5291;      // "dunkler als Farbbezugslösung"
inline constexpr int kTextOrganicColour = 5292;      // "Farbe" (report sentence)
inline constexpr int kTextOrganicHarmless = 5293;    // conclusion for "lighter"
inline constexpr int kTextOrganicFurtherTest = 5294; // conclusion for "darker"
inline constexpr int kTextColourlessToYellow = 5420; // colour list entry "farblos bis gelb"
inline constexpr int kTextReddishToBlack = 5421;     // colour list entry "rötlich bis schwarz"
inline constexpr int kTextSaltSodium = 21458;        // crystallisation salt "Natriumsulfat (Na)"
inline constexpr int kTextSaltMagnesium = 21459;     // "Magnesiumsulfat (Mg)"

// Texts the main program writes into a statistics file for brenlo to show.
inline constexpr int kTextSelfMonitoring = 5182; // test kind "Eigenüberwachung"
inline constexpr int kTextSiteDelivered = 5183;  // "Baustellenüberwachung / Lieferzustand"
inline constexpr int kTextSiteBuiltIn = 5184;    // "Baustellenüberwachung / eingebauter Zustand"
inline constexpr int kTextSievingWet = 5401;     // sieving column "Nass"
inline constexpr int kTextSievingDry = 5402;     // sieving column "Trocken"
