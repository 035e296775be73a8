#pragma once

// Texts of the sieve-analysis program's core that were added to the inherited ones
// (block 20000-20099; the main program's side of a run uses 20100-20199).
inline constexpr int kTextGranoNoSieveTower = 20000;     // the record's material has no sieve tower
inline constexpr int kTextGranoDamagedLines = 20010;     // the transfer file's damaged lines, their numbers follow
inline constexpr int kTextGranoDamagedLinesKept = 20011; // they go back as read until the grading is changed
inline constexpr int kTextGranoReadAsUtf8 = 20012;       // the transfer file was saved in UTF-8 by another program
