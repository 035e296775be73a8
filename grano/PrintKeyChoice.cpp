/*
 * Keeps the choice of printed values as one text: BuildKeys writes the list from the ticked rows,
 * and IsChosen searches it by the same row keys.
 */
#include "grano/PrintKeyChoice.h"
#include "common/StoredText.h"

const std::vector<PrintKeyChoice::Row>& PrintKeyChoice::Rows()
{
    // The blank at the end of a key belongs to it: IsChosen compares no closing "@", so the blank
    // marks where such a key ends.
    static const std::vector<Row> rows = {
        {"U ", "U "},
        {"C ", "Cc "},
        {"T/U/S ", "T/U/S "},
        {"G/X ", "G/X "},
        {"K (d10/U) ", "K (d10/U) "},
        {"K (Hazen) ", "K (Hazen) "},
        {"d10 ", "d10 "},
        {"d15 ", "d15 "},
        {"d30 ", "d30 "},
        {"d50 ", "d50 "},
        {"d60 ", "d60 "},
        {"d85 ", "d85 "},
        {"Bodengruppe", kTextSoilGroup.german},
        {"Kziffer", kTextGradingNumber.german},
    };
    return rows;
}

const char* PrintKeyChoice::DefaultKeys()
{
    return "@U @C @T/U/S @G/X @d10 @d15 @d30 @d50 @d60 @d85 @Bodengruppe@Kziffer@";
}

bool PrintKeyChoice::IsChosen(const std::string& keys, const std::string& key)
{
    return keys.find("@" + key) != std::string::npos;
}

std::string PrintKeyChoice::BuildKeys(const std::vector<bool>& ticked, bool hasURequirement, bool& uAdded)
{
    std::string keys = "@";
    const auto& rows = Rows();
    for (std::size_t i = 0; i < rows.size() && i < ticked.size(); ++i) {
        if (ticked[i])
            keys += std::string(rows[i].key) + "@";
    }
    uAdded = false;
    // With just "d10 " ticked and a U requirement, "@d10 @" becomes "@U @d10 @".
    if (hasURequirement && keys.find("@U ") == std::string::npos) {
        keys = "@U " + keys;
        uAdded = true;
    }
    return keys;
}
