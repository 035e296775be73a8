#pragma once

// The words of the built-in material definitions, which every program offers and records
// store: their captions, names (with and without the regulation's edition) and the properties
// each derives. They are the programs' own words, never a user's data.
#include "common/StoredText.h"
#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialRecord.h"
#include "tests/support/ShownWordCheck.h"

#include <string>

inline void AddBuiltInProgramWords(ShownWordCheck& check)
{
    // The names of the railway-ballast definitions' requirement rows.
    for (const StoredText* name : kRequirementNames)
        check.ProgramWord(name->german);
    for (const std::string& line : BuiltInMaterialLines(true)) {
        if (!line.empty() && line[0] == ' ') {
            std::string caption = line;
            for (std::size_t at = caption.find('='); at != std::string::npos; at = caption.find('='))
                caption.erase(at, 1);
            check.ProgramWord(caption);
            continue;
        }
        // "{0}{id|name|tower}..."
        const std::size_t id = line.find('{', 1) + 1;
        const std::size_t name = line.find('|', id) + 1;
        const std::size_t end = line.find('|', name);
        if (id == 0 || name == 0 || end == std::string::npos)
            continue;
        std::string shown = line.substr(name, end - name);
        std::string spez1, spez2, spez3, created;
        check.ProgramWord(shown);
        DeriveMaterialSpecifications(line.substr(id, name - 1 - id), shown, spez1, spez2, spez3, created);
        for (const std::string& word : {shown, spez1, spez3})
            check.ProgramWord(word);
    }
}
