#pragma once

// Texts of the mix report's commands (block 21050-21099).
inline constexpr int kTextMenuPrint = 21050;      // "&Drucken..."
inline constexpr int kTextMenuPreview = 21051;    // "Sei&tenansicht"
inline constexpr int kTextMenuPrintSetup = 21052; // "Drucker&einrichtung..."
