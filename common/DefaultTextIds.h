#pragma once

// Default texts a program puts into a new file (a material definition, the mix handed to
// zelk), written in the user's language. Block 22100 (see OwnTextIds.h).
inline constexpr int kTextUnnamed = 22140;           // "unbenannt", the name of a new definition or mix
inline constexpr int kTextMixRecommendation = 22141; // "Zelkungsempfehlung", the heading of a handed-over mix
