#pragma once

// Texts of the sieve towers and the tower list (block 21100-21119).
inline constexpr int kTextTowerListDamaged = 21100; // "ist beschädigt. Die Liste zeigt, was sich daraus lesen ließ."
inline constexpr int kTextTowerListBackup = 21101;  // "Beim Speichern der Liste bleibt die alte Datei erhalten als:"
