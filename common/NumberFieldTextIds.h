#pragma once

// Texts of the refusal of a typed number (block 21700).
inline constexpr int kTextNotANumberIn = 21700;     // "Im Feld \"%1\" steht keine Zahl: \"%2\""
inline constexpr int kTextNumberRule = 21701;       // digits with at most one decimal mark
inline constexpr int kTextSignedNumberRule = 21702; // the same, with a sign in front allowed
inline constexpr int kTextFieldKeepsValue = 21703;  // "Das Feld behält seinen vorigen Wert: %1"
inline constexpr int kTextFieldStaysEmpty = 21704;  // "Das Feld bleibt leer."
inline constexpr int kTextNumberMissingIn = 21705;  // "Im Feld \"%1\" muss eine Zahl stehen."
