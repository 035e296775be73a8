#pragma once

#include "common/StoredText.h"

#include <string>

// The properties a built-in definition derives (DeriveMaterialSpecifications), stored in German.
inline constexpr StoredText kTextKindBallast{24120, "Gleisschotter"};
inline constexpr StoredText kTextKindCrushed{24121, "Brechkorn"};
inline constexpr StoredText kTextKindRounded{24122, "Rundkorn"};
inline constexpr StoredText kTextKindRecycled{24123, "Recycling"};
inline constexpr StoredText kTextFactoryControl{24124, "Werkseigene Produktionskontrolle"};

// The texts of the built-in definitions as windows and pages show them: their captions
// (" ==== Gleisschotter, neu ===="), their names ("31,5/63 Gleisschotter (neu) - Nasssiebung",
// with or without the regulation's edition) and the properties above. They are stored in
// German, as other installations read them, and shown in the window's language (printing: the
// page's), sizes with its decimal mark. Any other text (a definition or property the user
// named) is returned as stored.
std::string ShownBuiltInMaterialText(const std::string& stored, bool printing = false);
// What a list of the settings keeps of an entry: a derived property above in either language is
// its German word (KeptWord), anything else as typed.
std::string KeptBuiltInMaterialWord(const std::string& text);

// A material's entry as the main program hands it to the mix and statistics files
// ("12-3-25052   31,5/63 Gleisschotter (neu) - Nasssiebung (Gleisschotter)"): a built-in name
// and material kind in it shown as ShownBuiltInMaterialText shows them, the rest as stored.
std::string ShownMaterialEntryText(const std::string& stored, bool printing = false);
