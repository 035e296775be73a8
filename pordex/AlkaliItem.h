#pragma once

#include <string>

// The plant's classification for alkali-sensitive constituents: one class 0..3 for opal
// sandstone and one for opal sandstone and flint ("VA_ALKALI|1|0").
struct AlkaliItem
{
    int opal = 0;
    int opalFlint = 0;

    static AlkaliItem Parse(const std::string& item);
    std::string Format(const std::string& key) const;
};
