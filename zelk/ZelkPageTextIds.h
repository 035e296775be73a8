#pragma once

// Texts of the mix's share and further-settings pages (block 21120-21149).
inline constexpr int kTextColourColumn = 21120; // "Farbe"
inline constexpr int kTextStyleColumn = 21121;  // "Stil"
inline constexpr int kTextTotalPrice = 21122;   // "Grundpreis gesamt [€ / Tonne]"
inline constexpr int kTextChangeTower = 21123;  // "Ä&ndern"
