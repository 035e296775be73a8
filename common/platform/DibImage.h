#pragma once

// A decoded picture as the device context draws it: rows from the top of the picture down,
// one 32-bit pixel 0xFFRRGGBB each (the layout of an opaque RGB32 image, not a COLORREF).

#include "common/platform/DrawTypes.h"

#include <cstdint>
#include <vector>

struct DibImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // width * height, top row first

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

constexpr std::uint32_t PixelFromRgb(int red, int green, int blue)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(red & 0xFF) << 16)
        | (static_cast<std::uint32_t>(green & 0xFF) << 8) | static_cast<std::uint32_t>(blue & 0xFF);
}
constexpr std::uint32_t PixelFromColorref(COLORREF c)
{
    return PixelFromRgb(ColorRed(c), ColorGreen(c), ColorBlue(c));
}
constexpr COLORREF ColorrefFromPixel(std::uint32_t p)
{
    return MakeColorref(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                        static_cast<int>(p & 0xFF));
}
