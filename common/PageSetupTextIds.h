#pragma once

// Texts of the page set-up (block 24000).
inline constexpr int kTextMarginOutOfRange = 24000; // "Im Feld \"%1\" ist nur ein Rand von 0 bis %2 mm möglich."
