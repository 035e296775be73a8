#pragma once

// Texts added by small mends of messages and labels (block 21400..21449).

// An archiving or dearchiving that a crash interrupted was finished at the start.
inline constexpr int kTextArchivingFinished = 21400;
inline constexpr int kTextDearchivingFinished = 21401;

// Why the record store could not be saved (disk full shares the backup's text).
inline constexpr int kTextSaveNoPermission = 21402; // "Keine Berechtigung zum Schreiben der Datei."
inline constexpr int kTextSaveReadOnly = 21403;     // "Der Datenträger ist schreibgeschützt."
inline constexpr int kTextSaveMissing = 21404;      // the data folder or the file is not there
inline constexpr int kTextSaveLocked = 21405;       // "Die Datei ist von einem anderen Programm gesperrt."
inline constexpr int kTextSaveDeviceError = 21406;  // "Schreibfehler des Datenträgers."
inline constexpr int kTextSaveOtherReason = 21407;  // "Unbekannte Ursache. Meldung des Systems:"

// The statistics dialog's customer list: the entry for all customers.
inline constexpr int kTextNoCustomerLimit = 21408; // "(keine Einschränkung auf einen Kunden)"

// An entry of the calendar-week choice: week number, Monday and Sunday.
inline constexpr int kTextWeekEntry = 21409; // "%1. KW (%2 - %3)"

// Column heads of the armourstone tables (stone shape and mass distribution).
inline constexpr int kTextStoneLength = 21410;     // "Länge"
inline constexpr int kTextStoneThickness = 21411;  // "Dicke"
inline constexpr int kTextStoneLengthPer = 21412;  // "Länge /" (over "Dicke")
inline constexpr int kTextStoneBadly = 21413;      // "Schlecht" (over "geformt")
inline constexpr int kTextStoneShaped = 21414;     // "geformt"
inline constexpr int kTextStoneShapeCm = 21415;    // "Steinform [cm]"
inline constexpr int kTextStoneBadlyLower = 21416; // "schlecht" (over "gef. [kg]")
inline constexpr int kTextStoneShapedKg = 21417;   // "gef. [kg]"

// Texts of windows that were shown German in every language.
inline constexpr int kTextCloseButton = 21418;         // "Schließen"
inline constexpr int kTextApplyButton = 21419;         // "Ü&bernehmen"
inline constexpr int kTextCancelButton = 21420;        // "Abbrechen", a Cancel outside a dialog's own pass
inline constexpr int kTextMixesDearchive = 21421;      // "Zelkungsverwaltung Dearchivieren"
inline constexpr int kTextHelpTip = 21422;             // "Hilfe", the tool bar's help button
inline constexpr int kTextMaterialDefinitions = 21424; // "&Materialdefinitionen ..."
inline constexpr int kTextPlantColumn = 21425;         // "Werk (Nr.)"
inline constexpr int kTextOperatorColumn = 21426;      // "Betreiber (Nr.)"
inline constexpr int kTextLastOpenedColumn = 21427;    // "letzter Aufruf"
inline constexpr int kTextDataFolderColumn = 21428;    // "Datenpfad"
inline constexpr int kTextOpenPlant = 21429;           // "Gewähltes Werk öffnen"
inline constexpr int kTextEditRecentList = 21430;      // "Auswahlliste bearbeiten"
inline constexpr int kTextCrushedOldCaption = 21431;   // "Alte Berechnungsmethode der Bruchflächigkeit"
inline constexpr int kTextCrushedOneCaption = 21432;   // "Berechnen der Bruchflächigkeit für eine Kornklasse"
inline constexpr int kTextCrushedManyCaption = 21433;  // "Berechnen der Bruchflächigkeit mit mehreren Kornklassen"
inline constexpr int kTextArmourSizeCaption = 21434;   // "Größenverteilung von Wasserbausteinen  Prüf-Nr.: "
inline constexpr int kTextArmourMassCaption = 21435;   // "Massenverteilung von Wasserbausteinen       Prüf-Nr.: "
inline constexpr int kTextRecycledCaption = 21436;     // "stoffliche Zusammensetzung   Prüf-Nr.: "
inline constexpr int kTextRecycledRailCaption = 21437; // "RC-Zusammensetzung   Prüf-Nr.: "
inline constexpr int kTextSheetData = 21438;           // "Daten", the armourstone sheets' first tab
inline constexpr int kTextSheetShape = 21439;          // "Steinform", the stone-shape tab
inline constexpr int kTextClassActual = 21441;         // "Ist [%]"
inline constexpr int kTextClassRequired = 21442;       // "Soll [%]"
inline constexpr int kTextClassMet = 21443;            // "erfüllt"
inline constexpr int kTextClassSieve = 21444;          // "Sieb [mm]"
inline constexpr int kTextClassActualKg = 21445;       // "Ist [kg]"
inline constexpr int kTextEnvironmentNone = 21446;     // "keine" (auffällige Farbe)
inline constexpr int kTextEnvironmentNoSmell = 21447;  // "keinen" (auffälligen Geruch)
inline constexpr int kTextEnvironmentNot = 21448;      // "nicht" (frei von Verkrustungen, bedingungsgemäß)
inline constexpr int kTextCurveEditorEnd = 21449;      // "Ende ...", the curve editor's only way out
inline constexpr int kTextToolSave = 21450;            // "Speichern", a tool bar button's tip
inline constexpr int kTextToolPrint = 21451;           // "Drucken"
inline constexpr int kTextToolPreview = 21452;         // "Seitenansicht"
inline constexpr int kTextToolSettings = 21453;        // "Einstellungen"
inline constexpr int kTextSum = 21454;                 // "Summe:", the sum row of a sieving page
inline constexpr int kTextSumM2 = 21455;               // "Summe M2:", the same after washing
inline constexpr int kTextValueColumn = 21456;         // "Wert"

// The main window's tool bar, named in the menu that lists the bars (block 22100).
inline constexpr int kTextToolBarTitle = 22371; // "Symbolleiste"
