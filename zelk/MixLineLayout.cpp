/*
 * Converts a curve's line layout to and from its text in the mix file.
 */
#include "zelk/MixLineLayout.h"

#include <cstdio>

std::string MixLineLayout::ToText() const
{
    return std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue) + "," + std::to_string(width)
        + "," + std::to_string(style) + "," + std::to_string(sixth);
}

bool MixLineLayout::Parse(const std::string& text)
{
    int v[6] = {};
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6) {
        // Colour parts are cut to one byte, so 256 becomes 0; width and style are taken unchecked.
        red = v[0] & 0xff;
        green = v[1] & 0xff;
        blue = v[2] & 0xff;
        width = v[3];
        style = v[4];
        sixth = v[5];
        return true;
    }
    unsigned int colour = 0;
    // For example "ff8000" gives red 0, green 128 and blue 255.
    if (std::sscanf(text.c_str(), "%x", &colour) == 1) {
        // A colour value: red in the low byte.
        red = colour & 0xff;
        green = (colour >> 8) & 0xff;
        blue = (colour >> 16) & 0xff;
        return true;
    }
    return false;
}
