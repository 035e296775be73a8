#pragma once

#include "common/ui/TextInputRule.h"

// The rules of pordex's free texts, each made from the writer that stores it, so that a text
// shows while it is typed what the catalogue (or the list file) will hold.
namespace CatalogueTextRule {

// A free text of a definition or a secondary test: what SafeFreeText stores.
TextInputRule FreeText(int maxLength = 0);
// A requirement's name or a line name: the row drops "|", the rest as a free text.
TextInputRule RequirementName(int maxLength = 0);
// A text a secondary test's cell shows and a record copies (a constituent's name, the
// crushed-faces fraction list): both break or split at "¿" (the fraction list's stored line
// break, the record's mark between name and share), so a typed "¿" is refused.
TextInputRule SecondaryTestText();

} // namespace CatalogueTextRule
