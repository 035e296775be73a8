#pragma once

// Texts the mix-design program adds to its inherited ones (block 21000-21199).
inline constexpr int kTextMixNotAMix = 21000;       // the file holds no mix entry at all
inline constexpr int kTextMixLinesDropped = 21001;  // lines of the file that are not taken over
inline constexpr int kTextMixSavedAsNew = 21002;    // so the first save writes a new file
