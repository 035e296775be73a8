#pragma once

// Texts added by small mends of messages and labels (block 21400..21449).

// An archiving or dearchiving that a crash interrupted was finished at the start.
inline constexpr int kTextArchivingFinished = 21400;
inline constexpr int kTextDearchivingFinished = 21401;
