#pragma once

#include <string>

// Colour, width factor and pen style of one material's curve; the sixth value is kept as read.
struct MixLineLayout
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int width = 1;
    int style = 0;
    int sixth = 0;

    std::string ToText() const;
    // Six numbers set everything, one hex number the colour only; else nothing changes.
    bool Parse(const std::string& text);

    bool operator==(const MixLineLayout& other) const
    {
        return red == other.red && green == other.green && blue == other.blue && width == other.width
            && style == other.style && sixth == other.sixth;
    }
    bool operator!=(const MixLineLayout& other) const { return !(*this == other); }
};
