#pragma once

// The default captions of the basic data's two info lines, shown and printed in the user's
// language until the user keeps one (then the kept text is stored). Block 22100 (see
// common/OwnTextIds.h).
inline constexpr int kTextSiteCaption = 22130;  // "Baustelle"
inline constexpr int kTextShiftCaption = 22131; // "Schicht"
