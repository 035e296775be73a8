#pragma once

#include "common/platform/DibImage.h"
#include "common/platform/DrawTypes.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class DeviceContext;

// One Windows bitmap (.bmp): its header, colour table and pixel rows as stored, plus the
// picture decoded once for drawing. Reads uncompressed pictures of 1, 4, 8, 16, 24 and
// 32 bits per pixel (16 and 32 also with bit masks), bottom-up or top-down, and run-length
// encoded ones (RLE8, RLE4), which are kept expanded; other compressions are refused.
class CDib
{
public:
    // Replaces the content with the picture in the file or buffer. Returns the bytes read;
    // 0 leaves the object empty, with the reason in *error. Every size and offset of the
    // header is checked against the data before it is used.
    std::size_t Read(const std::filesystem::path& file, std::string* error = nullptr);
    std::size_t Read(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
    // Writes the file header, the 40-byte info header, the colour table (or bit masks) and
    // the pixel rows, replacing the file atomically. Returns the bytes written, 0 on failure
    // or for an empty object.
    std::size_t Write(const std::filesystem::path& file, std::string* error = nullptr) const;
    void Free();

    bool IsEmpty() const { return m_image.IsEmpty(); }
    // Colours-used of the header when set, else 2, 16 or 256 for 1, 4 or 8 bits per pixel,
    // else 0.
    int NumColors() const;
    int PaletteSize() const { return NumColors() * 4; }
    // Builds the palette from the colour table; true also when there is none.
    bool CreatePalette();
    const std::vector<COLORREF>& Palette() const { return m_palette; }
    // Picture size in pixels (the height also of a top-down file is positive); 0 when empty.
    int GetWidth() const { return m_image.width; }
    int GetHeight() const { return m_image.height; }
    const DibImage& Image() const { return m_image; }

    // Draws the source part (picture pixels, row 0 at the top; the whole picture when null)
    // into dest. A dest of exactly the source's width and height (heights compared with
    // sign, so a y-up rectangle always stretches) is drawn at 1:1 from its top left corner,
    // any other stretched. Returns the scan lines drawn, 0 when empty.
    int Draw(DeviceContext& dc, const Rect& dest, const Rect* source = nullptr) const;

private:
    bool Parse(const std::uint8_t* data, std::size_t size, std::string* error);
    bool Decode(std::string* error);
    int BitCount() const;
    std::uint32_t Compression() const;

    std::vector<std::uint8_t> m_info; // 40-byte info header + colour table or bit masks
    std::vector<std::uint8_t> m_bits; // the pixel rows, each padded to 4 bytes, as stored
    std::vector<COLORREF> m_palette;
    DibImage m_image;
};
