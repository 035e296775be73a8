#pragma once

// Texts of the sieve-analysis program's core that were added to the inherited ones
// (block 20000-20099; the main program's side of a run uses 20100-20199).
inline constexpr int kTextGranoNoSieveTower = 20000; // the record's material has no sieve tower
