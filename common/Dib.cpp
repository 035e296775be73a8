/*
 * Loads a bitmap in two stages and can write it back or draw it. Both forms of Read empty the
 * object and hand the bytes to Parse, which checks the headers, stores a normalised header with
 * its masks and colours in m_info and plain pixel rows in m_bits, then has the palette built and
 * calls Decode. Decode turns those rows into the top-down picture in m_image, which is the only
 * part Draw uses. Write puts out m_info and m_bits instead, so the two must stay consistent with
 * each other. IsEmpty looks at m_image alone, which is filled last.
 */
#include "common/Dib.h"

#include "common/platform/ErrorText.h"

#include "common/platform/DeviceContext.h"
#include "common/platform/FileIo.h"

#include <algorithm>
#include <climits>
#include <system_error>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kMaskBytes = 12;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
// Limits that keep every size computation far from overflow and the decoded picture
// within a few hundred megabytes.
constexpr std::int64_t kMaxSide = 1 << 16;
// That is 67,108,864 pixels; at 32 bits each the rows take 268,435,456 bytes, which still fits the
// 32-bit size fields of the header.
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 26;
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(1) << 29;
// Run-length data expand: a picture may have at most this many pixels per byte of them (an
// encoder needs two bytes per run of at most 255 pixels), or this many in all when small.
// So a few hostile bytes cannot demand hundreds of megabytes.
constexpr std::int64_t kMaxRunLengthPixelsPerByte = 1024;
constexpr std::int64_t kMinRunLengthPixelLimit = std::int64_t(1) << 20;

// Offsets inside the 40-byte info header.
constexpr std::size_t kOffWidth = 4;
constexpr std::size_t kOffHeight = 8;
constexpr std::size_t kOffBitCount = 14;
constexpr std::size_t kOffCompression = 16;
constexpr std::size_t kOffSizeImage = 20;
constexpr std::size_t kOffClrUsed = 32;

// The readers assemble little-endian values byte by byte, so the data need no alignment. They
// check no bounds; the caller must have made sure that the bytes exist.
std::uint16_t U16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened before its shift, because a byte of 0x80 or more moved up by 24 would not
// fit a signed int.
std::uint32_t U32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
        | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int32_t S32(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(U32(p));
}

void PutU16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void SetU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 is 4
// words, so the 15 bytes are stored as 16. The 64-bit width keeps the product from overflowing.
std::int64_t RowStride(int bitCount, std::int64_t width)
{
    return ((bitCount * width + 31) / 32) * 4;
}

// One colour channel under a bit mask, scaled to 0..255.
class Channel
{
public:
    explicit Channel(std::uint32_t mask) : m_mask(mask)
    {
        // A channel without a mask keeps m_max at 0 and yields 0 for each pixel. Returning here
        // also matters because the loop below would never find a set bit.
        if (mask == 0)
            return;
        while (((mask >> m_shift) & 1u) == 0)
            ++m_shift;
        m_max = mask >> m_shift;
    }
    int Value(std::uint32_t pixel) const
    {
        if (m_max == 0)
            return 0;
        // Adding half of m_max rounds to nearest: under mask 0x7C00 the shift is 10 and m_max 31,
        // so a stored 16 becomes (4080 + 15) / 31 = 132 and 31 becomes 255. The 64-bit type is
        // needed for wide masks, where v * 255 exceeds 32 bits.
        const std::uint64_t v = (pixel & m_mask) >> m_shift;
        return static_cast<int>((v * 255 + m_max / 2) / m_max);
    }

private:
    std::uint32_t m_mask;
    int m_shift = 0;
    std::uint64_t m_max = 0;
};

// Expands RLE8 or RLE4 data into bottom-up rows of `stride` bytes. Pixels the data skip keep
// index 0. A run or a move past the picture's edge is cut at the edge and a stream that ends
// early leaves the rest at index 0, so damaged data never write outside the rows.
std::vector<std::uint8_t> ExpandRunLength(const std::uint8_t* in, std::size_t size, int bitCount, int width, int rows,
                                          std::size_t stride)
{
    std::vector<std::uint8_t> out(stride * static_cast<std::size_t>(rows), 0);
    int x = 0;
    int y = 0;
    // Stores one index at the current position and steps right. At the right edge x stays at
    // width, so surplus pixels of a run are dropped rather than wrapped into the next row; only an
    // end-of-line code or a move changes y.
    const auto put = [&](unsigned index) {
        if (x < width && y < rows) {
            std::uint8_t& byte =
                out[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(bitCount == 8 ? x : x / 2)];
            // RLE4 shares a byte between two pixels, the even x in the high nibble, so the other
            // half must be preserved.
            if (bitCount == 8)
                byte = static_cast<std::uint8_t>(index);
            else if (x % 2 == 0)
                byte = static_cast<std::uint8_t>((byte & 0x0F) | ((index & 0x0F) << 4));
            else
                byte = static_cast<std::uint8_t>((byte & 0xF0) | (index & 0x0F));
        }
        if (x < width)
            ++x;
    };
    // Pixel k of a run or of literal bytes: RLE4 packs two, the high nibble first.
    const auto pixel = [bitCount](std::uint8_t byte, unsigned k) {
        return bitCount == 8 ? unsigned(byte) : (k % 2 == 0 ? unsigned(byte >> 4) : unsigned(byte & 0x0F));
    };
    std::size_t i = 0;
    // Each step needs a full pair of bytes. A count above 0 repeats the second byte; a count of 0
    // makes that byte a code.
    while (i + 1 < size && y < rows) {
        const unsigned count = in[i];
        const unsigned code = in[i + 1];
        i += 2;
        if (count > 0) {
            // In RLE4 a run alternates between the two nibbles: count 3 with byte 0x12 gives the
            // indices 1, 2, 1.
            for (unsigned k = 0; k < count; ++k)
                put(pixel(static_cast<std::uint8_t>(code), k));
            continue;
        }
        if (code == 0) { // end of line
            x = 0;
            ++y;
        } else if (code == 1) { // end of picture
            break;
        } else if (code == 2) { // move right and up
            if (i + 1 >= size)
                break;
            // The move is relative to the current position. Clamping to width and rows keeps later
            // arithmetic in range, and y reaching rows ends the loop.
            x = std::min(width, x + in[i]);
            y = std::min(rows, y + in[i + 1]);
            i += 2;
        } else { // `code` literal pixels, padded to a whole 16-bit word
            const std::size_t bytes = bitCount == 8 ? code : (code + 1) / 2;
            for (unsigned k = 0; k < code; ++k) {
                const std::size_t at = i + (bitCount == 8 ? k : k / 2);
                if (at >= size)
                    return out;
                put(pixel(in[at], k));
            }
            // Skips the padding as well: 5 literal pixels of RLE4 fill 3 bytes, so i advances by
            // 4. Without this the following codes would be read one byte off.
            i += bytes + (bytes & 1);
        }
    }
    return out;
}

} // namespace

void CDib::Free()
{
    m_info.clear();
    m_bits.clear();
    m_palette.clear();
    m_image = DibImage{};
}

int CDib::BitCount() const
{
    return m_info.size() >= kInfoHeaderSize ? U16(&m_info[kOffBitCount]) : 0;
}

std::uint32_t CDib::Compression() const
{
    return m_info.size() >= kInfoHeaderSize ? U32(&m_info[kOffCompression]) : kBiRgb;
}

int CDib::NumColors() const
{
    if (m_info.size() < kInfoHeaderSize)
        return 0;
    // A stated count wins over the depth, also above 8 bits per pixel, where a colour table is
    // optional. Parse has already checked that this many entries fit before the pixel data.
    const std::uint32_t used = U32(&m_info[kOffClrUsed]);
    if (used != 0)
        return static_cast<int>(used);
    switch (BitCount()) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

bool CDib::CreatePalette()
{
    m_palette.clear();
    // Relies on the layout Parse gives m_info: 40 header bytes, then 12 mask bytes only for bit
    // fields, then the colours. Entries are stored as blue, green, red and a fourth byte that is
    // ignored.
    const std::size_t table = kInfoHeaderSize + (Compression() == kBiBitfields ? kMaskBytes : 0);
    const int n = NumColors();
    for (int i = 0; i < n && table + 4 * (i + 1) <= m_info.size(); ++i) {
        const std::uint8_t* q = &m_info[table + 4 * i];
        m_palette.push_back(MakeColorref(q[2], q[1], q[0]));
    }
    return true;
}

std::size_t CDib::Read(const std::filesystem::path& file, std::string* error)
{
    Free();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The size is tested before reading so that a huge file is never loaded. If the size cannot be
    // determined, ReadAll is left to report the reason.
    if (!ec && size > kMaxFileBytes) {
        Fail(error, "file too large for a picture");
        return 0;
    }
    std::string bytes;
    if (!FileIo::ReadAll(file, bytes, error))
        return 0;
    if (!Parse(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), error))
        return 0;
    return bytes.size();
}

std::size_t CDib::Read(const std::vector<std::uint8_t>& bytes, std::string* error)
{
    Free();
    if (!Parse(bytes.data(), bytes.size(), error))
        return 0;
    return bytes.size();
}

bool CDib::Parse(const std::uint8_t* data, std::size_t size, std::string* error)
{
    // The 4 extra bytes cover the info header's own size field, which is read before the rest of
    // that header is known to exist.
    if (size < kFileHeaderSize + 4)
        return Fail(error, "file shorter than a bitmap header");
    if (data[0] != 'B' || data[1] != 'M')
        return Fail(error, "not a bitmap file");
    const std::uint64_t offBits = U32(data + 10);
    const std::uint64_t infoSize = U32(data + kFileHeaderSize);
    if (infoSize < kInfoHeaderSize)
        return Fail(error, "bitmap header form not supported");
    if (infoSize > size - kFileHeaderSize)
        return Fail(error, "bitmap header runs past the end of the file");
    // With this, the pixel data begin behind the headers and size - offBits cannot wrap below
    // zero. The checks further down depend on that.
    if (offBits < kFileHeaderSize + infoSize || offBits > size)
        return Fail(error, "pixel data offset outside the file");

    const std::uint8_t* info = data + kFileHeaderSize;
    // Held in 64 bits so that negating the smallest 32-bit height and multiplying width by rows
    // cannot overflow before the limits are applied.
    const std::int64_t width = S32(info + kOffWidth);
    const std::int64_t height = S32(info + kOffHeight);
    const int bitCount = U16(info + kOffBitCount);
    const std::uint32_t compression = U32(info + kOffCompression);
    const std::uint64_t clrUsed = U32(info + kOffClrUsed);
    if (width <= 0 || height == 0)
        return Fail(error, "bitmap has no pixels");
    const std::int64_t rows = height < 0 ? -height : height;
    if (width > kMaxSide || rows > kMaxSide || width * rows > kMaxPixels)
        return Fail(error, "bitmap too large");
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return Fail(error, "bits per pixel not supported");
    const bool runLength = compression == kBiRle8 || compression == kBiRle4;
    if (runLength && bitCount != (compression == kBiRle8 ? 8 : 4))
        return Fail(error, "run-length encoding does not fit the bits per pixel");
    // ExpandRunLength fills rows from the bottom up, so a negative height would contradict the
    // rows it produces.
    if (runLength && height < 0)
        return Fail(error, "run-length encoded bitmap stored top-down");
    const bool bitfields = compression == kBiBitfields;
    if (compression != kBiRgb && !runLength && !(bitfields && (bitCount == 16 || bitCount == 32)))
        return Fail(error, "bitmap compression not supported");

    // Bit masks sit inside the larger headers, or right after the 40-byte one.
    std::uint64_t tableStart = kFileHeaderSize + infoSize;
    const std::uint8_t* masks = nullptr;
    if (bitfields) {
        if (infoSize >= kInfoHeaderSize + kMaskBytes) {
            masks = info + kInfoHeaderSize;
        } else if (infoSize == kInfoHeaderSize) {
            // Only the pointer is set here. Moving tableStart past the masks lets the colour table
            // check below also prove that all 12 mask bytes lie before the pixel data, even with
            // no colours.
            masks = data + tableStart;
            tableStart += kMaskBytes;
        } else {
            return Fail(error, "bitmap header form not supported");
        }
    }
    const std::uint64_t colors = clrUsed != 0 ? clrUsed : (bitCount <= 8 ? (1u << bitCount) : 0);
    if (tableStart + colors * 4 > offBits)
        return Fail(error, "colour table overlaps the pixel data");
    const std::int64_t stride = RowStride(bitCount, width);
    const std::uint64_t bitsSize = static_cast<std::uint64_t>(stride * rows);
    // Run-length data are exempt because their packed length says nothing exact about the picture;
    // they get their own limit below.
    if (!runLength && bitsSize > size - offBits)
        return Fail(error, "pixel data shorter than the picture");

    // Longer headers are cut to their first 40 bytes and the size field is changed to match.
    // Otherwise Write would put out a header whose stated length disagrees with the bytes that
    // follow.
    m_info.assign(info, info + kInfoHeaderSize);
    SetU32(m_info, 0, kInfoHeaderSize);
    if (runLength) {
        // Kept expanded: drawing and writing then see plain rows.
        const std::uint64_t stated = U32(info + kOffSizeImage);
        // The stated size is used only when it is non-zero and fits in the file; otherwise the
        // data are taken to run to the file's end.
        const std::uint64_t packed = stated != 0 && stated <= size - offBits ? stated : size - offBits;
        // Up to 1024 packed bytes the fixed minimum of 1,048,576 pixels applies; 2000 bytes allow
        // 2,048,000. The test comes before the expansion because that is where the memory is
        // allocated.
        const std::int64_t limit =
            std::max(kMinRunLengthPixelLimit, static_cast<std::int64_t>(packed) * kMaxRunLengthPixelsPerByte);
        if (width * rows > limit) {
            Free();
            return Fail(error, "run-length data too short for the picture's size");
        }
        m_bits = ExpandRunLength(data + offBits, static_cast<std::size_t>(packed), bitCount, static_cast<int>(width),
                                 static_cast<int>(rows), static_cast<std::size_t>(stride));
        // The rows are plain now, so the header must say so; a file written from this object would
        // otherwise be read as run-length data.
        SetU32(m_info, kOffCompression, kBiRgb);
    } else {
        m_bits.assign(data + offBits, data + offBits + bitsSize);
    }
    SetU32(m_info, kOffSizeImage, static_cast<std::uint32_t>(bitsSize));
    if (masks)
        m_info.insert(m_info.end(), masks, masks + kMaskBytes);
    m_info.insert(m_info.end(), data + tableStart, data + tableStart + colors * 4);
    // The palette has to exist before Decode, which looks up pixel indices in it.
    CreatePalette();
    return Decode(error);
}

bool CDib::Decode(std::string* error)
{
    const int width = S32(&m_info[kOffWidth]);
    const std::int32_t height = S32(&m_info[kOffHeight]);
    const int rows = height < 0 ? -height : height;
    const int bitCount = BitCount();
    const std::size_t stride = static_cast<std::size_t>(RowStride(bitCount, width));
    if (m_bits.size() < stride * static_cast<std::size_t>(rows)) {
        Free();
        return Fail(error, "pixel data shorter than the picture");
    }

    // Without masks, 16-bit pixels hold 5 bits per channel with the top bit unused, and 32-bit
    // pixels hold 8 bits per channel with the top byte unused. Depths of 24 bits and less do not
    // use these channels.
    Channel red(0x7C00), green(0x03E0), blue(0x001F);
    if (Compression() == kBiBitfields) {
        red = Channel(U32(&m_info[kInfoHeaderSize]));
        green = Channel(U32(&m_info[kInfoHeaderSize + 4]));
        blue = Channel(U32(&m_info[kInfoHeaderSize + 8]));
    } else if (bitCount == 32) {
        red = Channel(0x00FF0000);
        green = Channel(0x0000FF00);
        blue = Channel(0x000000FF);
    }

    DibImage img;
    img.width = width;
    img.height = rows;
    img.pixels.resize(static_cast<std::size_t>(width) * rows);
    const std::uint32_t black = PixelFromRgb(0, 0, 0);
    for (int y = 0; y < rows; ++y) {
        // Stored rows run from the bottom of the picture up, unless the height is negative.
        const int stored = height > 0 ? rows - 1 - y : y;
        const std::uint8_t* row = &m_bits[static_cast<std::size_t>(stored) * stride];
        std::uint32_t* out = &img.pixels[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
            switch (bitCount) {
            case 1:
            case 4:
            case 8: {
                const int perByte = 8 / bitCount;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 is in byte 1 with
                // shift 8 - 4 * 2 = 0, the low nibble; at 1 bit, x = 0 has shift 7.
                const int shift = 8 - bitCount * (1 + x % perByte);
                const unsigned index = (row[x / perByte] >> shift) & ((1u << bitCount) - 1);
                // An index past the colour table shows black instead of reading beyond it.
                out[x] = index < m_palette.size() ? PixelFromColorref(m_palette[index]) : black;
                break;
            }
            case 16: {
                const std::uint32_t v = U16(row + 2 * x);
                out[x] = PixelFromRgb(red.Value(v), green.Value(v), blue.Value(v));
                break;
            }
            case 24:
                out[x] = PixelFromRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                break;
            default: {
                const std::uint32_t v = U32(row + 4 * x);
                out[x] = PixelFromRgb(red.Value(v), green.Value(v), blue.Value(v));
                break;
            }
            }
        }
    }
    m_image = std::move(img);
    return true;
}

std::size_t CDib::Write(const std::filesystem::path& file, std::string* error) const
{
    if (IsEmpty()) {
        Fail(error, "no picture to write");
        return 0;
    }
    // m_info already contains the masks and colours, so the pixels follow it directly: 256 colours
    // give 14 + 40 + 1024 = 1078. The height keeps its sign, so a top-down picture is written
    // top-down again.
    const std::uint64_t offBits = kFileHeaderSize + m_info.size();
    const std::uint64_t total = offBits + m_bits.size();
    std::string out;
    out.reserve(static_cast<std::size_t>(total));
    out += "BM";
    PutU32(out, static_cast<std::uint32_t>(total));
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>(offBits));
    out.append(reinterpret_cast<const char*>(m_info.data()), m_info.size());
    out.append(reinterpret_cast<const char*>(m_bits.data()), m_bits.size());
    if (!FileIo::WriteAll(file, out, error))
        return 0;
    return out.size();
}

int CDib::Draw(DeviceContext& dc, const Rect& dest, const Rect* source) const
{
    if (IsEmpty())
        return 0;
    const Rect src = source ? *source : Rect{0, 0, m_image.width, m_image.height};
    // Equal sizes take the unscaled path, for which only the top left corner of dest matters.
    if (dest.Width() == src.Width() && dest.Height() == src.Height())
        return dc.SetDIBitsToDevice(m_image, Point{dest.left, dest.top}, src);
    return dc.StretchDIBits(m_image, dest, src);
}
