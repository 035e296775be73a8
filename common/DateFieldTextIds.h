#pragma once

// Texts of the refusal of a typed date (block 23600).
inline constexpr int kTextNotADateIn = 23600;     // "Im Feld \"%1\" steht kein Datum: \"%2\""
inline constexpr int kTextDateRule = 23601;       // day, month and year, as the field shows them
inline constexpr int kTextDateOutOfRange = 23602; // "Im Feld \"%1\" ist nur ein Datum von %2 bis %3 möglich."
