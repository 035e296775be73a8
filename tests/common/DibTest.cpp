/*
 * Builds small bitmap files in memory, feeds them to CDib::Read and compares the decoded pixels,
 * palette and sizes with known pictures. A BmpSpec names the header fields and rows, MakeBmp turns
 * it into bytes, and helpers such as Corners24, Palette8 and Rle wrap the common shapes. Tests
 * that need a broken file patch those bytes afterwards at fixed offsets. Decoded pictures are also
 * drawn into a RecordingDeviceContext, which shows the kind of drawing call and the resulting
 * pixels, and written to disk and read again. Pixels are checked through Image(), where row 0 is
 * the top row whatever the stored order.
 */
#include "common/Dib.h"

#include "common/platform/RecordingDeviceContext.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits of v, low byte first as BMP files store numbers; higher bits are dropped.
// The bytes at and at + 1 must already exist, because nothing here grows the vector.
void Put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}

// Stores the low half first, so the value 40 becomes 28 00 00 00 in hex. Negative sizes are cast
// to unsigned by the callers and keep their two's complement bits.
void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// A .bmp built field by field. Rows are given in stored order without padding.
struct BmpSpec
{
    int width = 2;
    // A negative height marks rows stored from the top down; MakeBmp writes the value as it
    // stands.
    int height = 2;
    int bitCount = 24;
    // The tests use 0 for plain rows, 1 for RLE8, 2 for RLE4 and 3 for bit masks.
    std::uint32_t compression = 0;
    // Independent of colors.size(): MakeBmp doesn't derive one from the other, so a case can state
    // a count that differs from the entries present. Zero stands for the full table of the bit
    // depth.
    std::uint32_t clrUsed = 0;
    // Must be at least 36, since MakeBmp writes fields up to file offset 49 and the buffer starts
    // with 14 + infoSize bytes.
    std::uint32_t infoSize = 40;
    Bytes afterHeader;            // bit masks after a 40-byte header
    std::vector<COLORREF> colors; // colour table entries
    std::vector<Bytes> rows;
};

// Field offsets in the file.
constexpr std::size_t kOffBits = 10;
// The info header follows the 14-byte file header, so the offsets from here on are 14 plus the
// position inside the info header.
constexpr std::size_t kInfoSize = 14;
constexpr std::size_t kWidth = 18;
constexpr std::size_t kHeight = 22;
constexpr std::size_t kBitCount = 28;
constexpr std::size_t kCompression = 30;
constexpr std::size_t kClrUsed = 46;

// Appends the parts in file order: headers, masks, colour table, rows. The two fields that depend
// on lengths, pixel offset and file size, are filled in once the parts before them are in place.
Bytes MakeBmp(const BmpSpec& s)
{
    Bytes b(14 + s.infoSize, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, kInfoSize, s.infoSize);
    Put32(b, kWidth, static_cast<std::uint32_t>(s.width));
    Put32(b, kHeight, static_cast<std::uint32_t>(s.height));
    // The plane count, which the BMP format fixes at 1.
    Put16(b, 26, 1);
    Put16(b, kBitCount, static_cast<std::uint32_t>(s.bitCount));
    Put32(b, kCompression, s.compression);
    Put32(b, kClrUsed, s.clrUsed);
    b.insert(b.end(), s.afterHeader.begin(), s.afterHeader.end());
    for (COLORREF c : s.colors) {
        // Table entries are stored blue, green, red and a reserved zero, the reverse of the
        // argument order of MakeColorref.
        b.push_back(static_cast<std::uint8_t>(ColorBlue(c)));
        b.push_back(static_cast<std::uint8_t>(ColorGreen(c)));
        b.push_back(static_cast<std::uint8_t>(ColorRed(c)));
        b.push_back(0);
    }
    // Nothing of the rows has been added yet, so the current size is where the pixels begin: 14 +
    // 40 + 1024 = 1078 for an 8-bit file with 256 colours.
    Put32(b, kOffBits, static_cast<std::uint32_t>(b.size()));
    // Rows are padded to a multiple of 4 bytes. Two 24-bit pixels are 48 bits: (48 + 31) / 32 = 2
    // words, so 8 bytes for 6 bytes of colour.
    const std::size_t stride = ((s.bitCount * s.width + 31) / 32) * 4;
    // Takes each row by value, because the padding changes it while the spec is const.
    for (Bytes row : s.rows) {
        row.resize(stride, 0);
        b.insert(b.end(), row.begin(), row.end());
    }
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

const COLORREF kRed = MakeColorref(255, 0, 0);
const COLORREF kGreen = MakeColorref(0, 255, 0);
const COLORREF kBlue = MakeColorref(0, 0, 255);
const COLORREF kWhite = MakeColorref(255, 255, 255);
const COLORREF kBlack = MakeColorref(0, 0, 0);

// The corner picture: top left blue, top right white, bottom left red, bottom right green.
// Stored bottom-up, so the first stored row is red, green.
Bytes Corners24(bool topDown = false)
{
    BmpSpec s;
    // Each pixel is blue, green, red, so 0, 0, 255 is red.
    s.rows = {{0, 0, 255, 0, 255, 0}, {255, 0, 0, 255, 255, 255}};
    // Swapping the rows and negating the height cancel out: the file differs but the picture is
    // the same, so both variants share one expected result.
    if (topDown) {
        std::swap(s.rows[0], s.rows[1]);
        s.height = -2;
    }
    return MakeBmp(s);
}

// Fills the table to 256 entries because clrUsed stays 0, which an 8-bit file reads as 256
// colours. With fewer entries the pixel offset would lie inside the table. Rows are given bottom
// row first.
Bytes Palette8(int width, const std::vector<COLORREF>& first, const std::vector<Bytes>& rows)
{
    BmpSpec s;
    s.width = width;
    s.height = static_cast<int>(rows.size());
    s.bitCount = 8;
    s.colors = first;
    s.colors.resize(256, kBlack);
    s.rows = rows;
    return MakeBmp(s);
}

Bytes Corners8()
{
    return Palette8(2, {kRed, kGreen, kBlue, kWhite}, {{0, 1}, {2, 3}});
}

// Three 4-byte masks in the order red, green, blue, 12 bytes in all, ready to follow a 40-byte
// header or to be copied into a larger one.
Bytes Masks(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    Bytes m(12);
    Put32(m, 0, r);
    Put32(m, 4, g);
    Put32(m, 8, b);
    return m;
}

// Converts a colour to the pixel layout DibImage uses, so that expected colours can be compared
// with Pixel() directly.
std::uint32_t Px(COLORREF c)
{
    return PixelFromColorref(c);
}

struct Corners
{
    std::uint32_t tl, tr, bl, br;
};

// The image must not be empty, since the last column and row are found by subtracting 1 from its
// size.
Corners CornersOf(const DibImage& img)
{
    return {img.Pixel(0, 0), img.Pixel(img.width - 1, 0), img.Pixel(0, img.height - 1),
            img.Pixel(img.width - 1, img.height - 1)};
}

const Corners kCornerPicture{Px(kBlue), Px(kWhite), Px(kRed), Px(kGreen)};

} // namespace

// All files here encode the same corner picture, so a swapped channel, a flipped row order or a
// wrong stride shows up as a wrong corner.
TEST(CDib, DecodesEverySupportedPixelFormatTheRightWayUp)
{
    struct Case
    {
        const char* name;
        Bytes file;
        int numColors;
    };
    std::vector<Case> cases;
    cases.push_back({"24 bit, no colour table", Corners24(), 0});
    cases.push_back({"24 bit top-down", Corners24(true), 0});
    cases.push_back({"8 bit, colours-used 0 gives 256", Corners8(), 256});
    {
        BmpSpec s;
        s.bitCount = 4;
        s.colors = {kRed, kGreen, kBlue, kWhite};
        // States 4 colours, so the table has 4 entries instead of the 16 that 4 bits could
        // address. In the rows the high nibble is the left pixel: 0x01 is red, then green.
        s.clrUsed = 4;
        s.rows = {{0x01}, {0x23}};
        cases.push_back({"4 bit, 4 colours used", MakeBmp(s), 4});
    }
    {
        BmpSpec s;
        s.bitCount = 16;
        // Low byte first, these are 0x7C00 red, 0x03E0 green, 0x001F blue and 0x7FFF white. A full
        // 5-bit channel of 31 has to come out as 255 to match the expected colours.
        s.rows = {{0x00, 0x7C, 0xE0, 0x03}, {0x1F, 0x00, 0xFF, 0x7F}};
        cases.push_back({"16 bit 5-5-5", MakeBmp(s), 0});
    }
    {
        BmpSpec s;
        s.bitCount = 32;
        // The fourth byte of each pixel is 0 and must not affect the comparison with the
        // opaque-looking expected colours.
        s.rows = {{0, 0, 255, 0, 0, 255, 0, 0}, {255, 0, 0, 0, 255, 255, 255, 0}};
        cases.push_back({"32 bit", MakeBmp(s), 0});
    }
    {
        BmpSpec s;
        s.bitCount = 32;
        s.compression = 3;
        s.afterHeader = Masks(0x00FF0000, 0x0000FF00, 0x000000FF);
        s.rows = {{0, 0, 255, 0, 0, 255, 0, 0}, {255, 0, 0, 0, 255, 255, 255, 0}};
        cases.push_back({"32 bit, masks after a 40-byte header", MakeBmp(s), 0});
    }
    {
        // A large header carries its masks; these ones store red in the lowest byte.
        BmpSpec s;
        s.bitCount = 32;
        s.compression = 3;
        s.infoSize = 124;
        s.rows = {{255, 0, 0, 0, 0, 255, 0, 0}, {0, 0, 255, 0, 255, 255, 255, 0}};
        Bytes file = MakeBmp(s);
        const Bytes m = Masks(0x000000FF, 0x0000FF00, 0x00FF0000);
        // MakeBmp leaves this part of the large header zero. The masks belong 40 bytes into the
        // info header, which is file offset 54, the same place where they follow a 40-byte header.
        std::copy(m.begin(), m.end(), file.begin() + 14 + 40);
        cases.push_back({"32 bit, masks inside a 124-byte header", file, 0});
    }
    {
        BmpSpec s;
        s.bitCount = 16;
        s.compression = 3;
        // Green has 6 bits here and the others 5, so the channels need different scaling to reach
        // 255.
        s.afterHeader = Masks(0xF800, 0x07E0, 0x001F);
        s.rows = {{0x00, 0xF8, 0xE0, 0x07}, {0x1F, 0x00, 0xFF, 0xFF}};
        cases.push_back({"16 bit 5-6-5 masks", MakeBmp(s), 0});
    }

    for (const Case& c : cases) {
        CDib dib;
        std::string error;
        // Read returns the number of bytes it used, here the whole file, and 0 on failure.
        EXPECT_EQ(dib.Read(c.file, &error), c.file.size()) << c.name << ": " << error;
        EXPECT_EQ(dib.GetWidth(), 2) << c.name;
        EXPECT_EQ(dib.GetHeight(), 2) << c.name;
        EXPECT_EQ(dib.NumColors(), c.numColors) << c.name;
        // Four bytes per table entry, so 1024 for 256 colours and 0 where pixels hold their colour
        // directly; masks don't count as a palette.
        EXPECT_EQ(dib.PaletteSize(), 4 * c.numColors) << c.name;
        EXPECT_EQ(dib.Palette().size(), static_cast<std::size_t>(c.numColors)) << c.name;
        // Stops the test before CornersOf would index an empty image.
        ASSERT_FALSE(dib.IsEmpty()) << c.name;
        const Corners got = CornersOf(dib.Image());
        EXPECT_EQ(got.tl, kCornerPicture.tl) << c.name;
        EXPECT_EQ(got.tr, kCornerPicture.tr) << c.name;
        EXPECT_EQ(got.bl, kCornerPicture.bl) << c.name;
        EXPECT_EQ(got.br, kCornerPicture.br) << c.name;
    }
}

TEST(CDib, OneBitPictureHasTwoColours)
{
    BmpSpec s;
    s.bitCount = 1;
    s.width = 10;
    s.colors = {kBlack, kWhite};
    // The highest bit is the leftmost pixel: 0x80 sets pixel 0, and 0x40 in the second byte sets
    // pixel 8 + 1 = 9. Width 10 therefore needs a second byte, which a reader stopping after 8
    // pixels would miss.
    s.rows = {{0x80, 0x40}, {0x00, 0x00}}; // bottom row: pixel 0 and pixel 9 white
    CDib dib;
    ASSERT_GT(dib.Read(MakeBmp(s)), 0u);
    EXPECT_EQ(dib.NumColors(), 2);
    EXPECT_EQ(dib.Palette(), (std::vector<COLORREF>{kBlack, kWhite}));
    EXPECT_EQ(dib.Image().Pixel(0, 1), Px(kWhite));
    EXPECT_EQ(dib.Image().Pixel(1, 1), Px(kBlack));
    EXPECT_EQ(dib.Image().Pixel(9, 1), Px(kWhite));
    EXPECT_EQ(dib.Image().Pixel(0, 0), Px(kBlack));
}

// A bad index does not make the file unreadable: Read succeeds and only that pixel falls back to
// black, while its neighbour keeps its table colour.
TEST(CDib, IndexPastTheColourTableShowsBlack)
{
    // Two colours used, but a pixel names entry 7.
    BmpSpec s;
    s.bitCount = 8;
    s.width = 2;
    s.height = 1;
    s.clrUsed = 2;
    s.colors = {kRed, kGreen};
    s.rows = {{1, 7}};
    CDib dib;
    ASSERT_GT(dib.Read(MakeBmp(s)), 0u);
    EXPECT_EQ(dib.Image().Pixel(0, 0), Px(kGreen));
    EXPECT_EQ(dib.Image().Pixel(1, 0), Px(kBlack));
}

// Each case takes a good file and spoils one aspect of it, so a refusal can be traced to that
// aspect.
TEST(CDib, HostileHeadersLeaveAnEmptyObject)
{
    const Bytes base8 = Corners8();
    const Bytes base24 = Corners24();
    struct Case
    {
        const char* name;
        // Refers to base8 or base24 above, which outlive the array; the loop copies the bytes
        // before spoiling them.
        const Bytes& base;
        std::function<void(Bytes&)> spoil;
    };
    // Several values sit on a border. Four colours need 16 bytes, but the 24-bit pixels start
    // right after the headers. A count of 0x40000001 times 4 wraps to 4 in 32 bits. Height 3 needs
    // 12 bytes of rows where the 8-bit file has 8, and 0x80000000 has no positive counterpart as a
    // signed 32-bit int.
    const Case cases[] = {
        {"empty file", base24, [](Bytes& b) { b.clear(); }},
        {"shorter than the file header", base24, [](Bytes& b) { b.resize(10); }},
        {"header cut inside the info block", base24, [](Bytes& b) { b.resize(30); }},
        {"not BM", base24, [](Bytes& b) { b[0] = 'X'; }},
        {"pixel offset below the headers", base24, [](Bytes& b) { Put32(b, kOffBits, 10); }},
        {"pixel offset inside the info header", base24, [](Bytes& b) { Put32(b, kOffBits, 40); }},
        {"pixel offset past the end", base24,
         [](Bytes& b) { Put32(b, kOffBits, static_cast<std::uint32_t>(b.size() + 1)); }},
        {"pixel offset far past the end", base24, [](Bytes& b) { Put32(b, kOffBits, 0xFFFFFFF0u); }},
        {"12-byte core header", base24, [](Bytes& b) { Put32(b, kInfoSize, 12); }},
        {"huge info header", base24, [](Bytes& b) { Put32(b, kInfoSize, 0xFFFFFFF0u); }},
        {"7 bits per pixel", base24, [](Bytes& b) { Put16(b, kBitCount, 7); }},
        {"0 bits per pixel", base24, [](Bytes& b) { Put16(b, kBitCount, 0); }},
        {"width 0", base24, [](Bytes& b) { Put32(b, kWidth, 0); }},
        {"negative width", base24, [](Bytes& b) { Put32(b, kWidth, static_cast<std::uint32_t>(-2)); }},
        {"height 0", base24, [](Bytes& b) { Put32(b, kHeight, 0); }},
        {"most negative height", base24, [](Bytes& b) { Put32(b, kHeight, 0x80000000u); }},
        {"huge width x height", base24,
         [](Bytes& b) {
             // At 24 bits a row takes 180000 bytes, so 60000 rows come to about 10.8 GB, more than
             // 32 bits can count and far more than the file holds.
             Put32(b, kWidth, 60000);
             Put32(b, kHeight, 60000);
         }},
        {"width that overflows a row", base24, [](Bytes& b) { Put32(b, kWidth, 0x7FFFFFFF); }},
        {"colour count beyond the table space", base8, [](Bytes& b) { Put32(b, kClrUsed, 300); }},
        {"colour table runs into the pixels", base24, [](Bytes& b) { Put32(b, kClrUsed, 4); }},
        {"colour count near 2^32", base24, [](Bytes& b) { Put32(b, kClrUsed, 0x40000001u); }},
        {"truncated pixel rows", base24, [](Bytes& b) { b.pop_back(); }},
        {"taller than its rows", base8, [](Bytes& b) { Put32(b, kHeight, 3); }},
        {"run-length encoding on 24 bits", base24, [](Bytes& b) { Put32(b, kCompression, 1); }},
        {"unknown compression", base24, [](Bytes& b) { Put32(b, kCompression, 4); }},
        {"bit masks on 24 bits", base24, [](Bytes& b) { Put32(b, kCompression, 3); }},
    };
    for (const Case& c : cases) {
        Bytes file = c.base;
        c.spoil(file);
        CDib dib;
        // Loads a good picture first, so the checks below prove that a failed Read clears the old
        // contents and does not merely leave a new object empty.
        ASSERT_GT(dib.Read(Corners8()), 0u);
        std::string error;
        EXPECT_EQ(dib.Read(file, &error), 0u) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_TRUE(dib.IsEmpty()) << c.name;
        EXPECT_EQ(dib.GetWidth(), 0) << c.name;
        EXPECT_EQ(dib.GetHeight(), 0) << c.name;
        EXPECT_EQ(dib.NumColors(), 0) << c.name;
        EXPECT_TRUE(dib.Palette().empty()) << c.name;
        // Drawing an empty object returns 0 and issues no drawing call.
        RecordingDeviceContext dc;
        EXPECT_EQ(dib.Draw(dc, Rect{0, 0, 100, -100}), 0) << c.name;
        EXPECT_TRUE(dc.Records().empty()) << c.name;
    }
}

TEST(CDib, RandomDamageNeverReadsOutside)
{
    // Under the sanitizers any over-read fails the run; the results themselves may vary.
    std::mt19937 rng(1234);
    // One source without and one with a colour table, so damage reaches both ways of decoding.
    const Bytes sources[] = {Corners24(), Corners8()};
    for (int round = 0; round < 2000; ++round) {
        Bytes file = sources[round % 2];
        // One to four bytes change, all within the first 60, which covers the 54 header bytes and
        // a little of what follows. The fixed seed makes a failing round repeatable.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e)
            file[rng() % std::min<std::size_t>(file.size(), 60)] = static_cast<std::uint8_t>(rng());
        // About one file in three is also cut, possibly to nothing. Cutting comes after the edits,
        // as they take a remainder by the file size, which must not be 0.
        if (rng() % 3 == 0)
            file.resize(rng() % file.size());
        CDib dib;
        const std::size_t n = dib.Read(file);
        // Whatever the damage, a result of 0 and an empty object go together, and an accepted
        // picture has exactly width times height pixels.
        EXPECT_EQ(n == 0, dib.IsEmpty());
        if (n != 0) {
            EXPECT_EQ(dib.Image().pixels.size(), static_cast<std::size_t>(dib.GetWidth()) * dib.GetHeight());
        }
    }
}

TEST(CDib, PictureStaysUprightAtOneToOneAndStretchedOnAPage)
{
    CDib dib;
    ASSERT_GT(dib.Read(Corners24()), 0u);

    RecordingDeviceContext screen(DeviceCapsTable::Screen(4, 4), MapMode::Text);
    screen.EnablePixelSurface(4, 4);
    // The target is 2 by 2 pixels, the picture's own size, so it is copied without scaling. The
    // page below is 4 pixels high and also returns 2, so the result follows the picture, not the
    // target.
    EXPECT_EQ(dib.Draw(screen, Rect{1, 1, 3, 3}), 2);
    ASSERT_EQ(screen.Records().size(), 1u);
    EXPECT_EQ(screen.Records()[0].kind, DcRecordKind::Bitmap1to1);
    const DibImage& s = screen.Surface();
    EXPECT_EQ(s.Pixel(1, 1), kCornerPicture.tl);
    EXPECT_EQ(s.Pixel(2, 1), kCornerPicture.tr);
    EXPECT_EQ(s.Pixel(1, 2), kCornerPicture.bl); // the file's first row lands at the bottom
    EXPECT_EQ(s.Pixel(2, 2), kCornerPicture.br);

    // 254 dpi: one device pixel is 10 units of 0.01 mm; the page's y axis points up.
    RecordingDeviceContext page(DeviceCapsTable::Screen(4, 4, 254), MapMode::HiMetric);
    page.EnablePixelSurface(4, 4);
    // 40 units are 4 device pixels, and the bottom edge is -40 because y grows upwards. Each
    // picture pixel covers a 2 by 2 block, so the surface corners show the picture's corners.
    EXPECT_EQ(dib.Draw(page, Rect{0, 0, 40, -40}), 2);
    ASSERT_EQ(page.Records().size(), 1u);
    EXPECT_EQ(page.Records()[0].kind, DcRecordKind::BitmapStretched);
    const DibImage& p = page.Surface();
    EXPECT_EQ(p.Pixel(0, 0), kCornerPicture.tl);
    EXPECT_EQ(p.Pixel(3, 0), kCornerPicture.tr);
    EXPECT_EQ(p.Pixel(0, 3), kCornerPicture.bl);
    EXPECT_EQ(p.Pixel(3, 3), kCornerPicture.br);
}

TEST(CDib, SameSizeDrawsOneToOneAndAnythingElseStretches)
{
    CDib dib;
    ASSERT_GT(dib.Read(Corners24()), 0u);
    RecordingDeviceContext screen(DeviceCapsTable::Screen(100, 100), MapMode::Text);
    // Matches the picture's 2 by 2 size; the next two calls are one pixel too wide and one too
    // high, which is enough to stretch.
    dib.Draw(screen, Rect{5, 5, 7, 7});
    dib.Draw(screen, Rect{5, 5, 8, 7});
    dib.Draw(screen, Rect{5, 5, 7, 8});
    // The right half of the picture, 1 by 2, goes to a 1 by 2 target. It counts as one to one
    // because the target is compared with the source part, not with the whole picture.
    const Rect right{1, 0, 2, 2};
    dib.Draw(screen, Rect{0, 0, 1, 2}, &right);
    ASSERT_EQ(screen.Records().size(), 4u);
    EXPECT_EQ(screen.Records()[0].kind, DcRecordKind::Bitmap1to1);
    EXPECT_EQ(screen.Records()[1].kind, DcRecordKind::BitmapStretched);
    EXPECT_EQ(screen.Records()[2].kind, DcRecordKind::BitmapStretched);
    EXPECT_EQ(screen.Records()[3].kind, DcRecordKind::Bitmap1to1);
    EXPECT_EQ(screen.Records()[3].source, right);

    // On a y-up page a rectangle of the picture's size in units still stretches
    // (a fine device, so that two units are whole pixels).
    RecordingDeviceContext page(DeviceCapsTable::Screen(100, 100, 25400), MapMode::HiMetric);
    // At 25400 dpi a unit of 0.01 mm is 10 pixels, so the target is 20 by 20 pixels although its
    // numbers equal the picture's size.
    dib.Draw(page, Rect{0, 0, 2, -2});
    EXPECT_EQ(page.Records()[0].kind, DcRecordKind::BitmapStretched);
}

TEST(CDib, SecondReadReplacesTheFirst)
{
    CDib dib;
    ASSERT_GT(dib.Read(Corners24()), 0u);
    // Differs from the first picture in width, height and bit depth, so anything left over would
    // show. Index 1 is blue and 0 green, giving blue, green, blue.
    ASSERT_GT(dib.Read(Palette8(3, {kGreen, kBlue}, {{1, 0, 1}})), 0u);
    EXPECT_EQ(dib.GetWidth(), 3);
    EXPECT_EQ(dib.GetHeight(), 1);
    EXPECT_EQ(dib.NumColors(), 256);
    EXPECT_EQ(dib.Image().Pixel(0, 0), Px(kBlue));
    EXPECT_EQ(dib.Image().Pixel(1, 0), Px(kGreen));

    dib.Free();
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_EQ(dib.NumColors(), 0);
}

// Write produces a 40-byte header whatever the source had, so a large header shrinks and its masks
// move behind it. The pixels, not the bytes of the file, are what must survive.
TEST(CDib, WriteThenReadGivesThePictureBack)
{
    const TestFolder dir("dib");

    BmpSpec masked;
    masked.bitCount = 32;
    masked.compression = 3;
    masked.infoSize = 124;
    masked.rows = {{0, 0, 255, 0, 0, 255, 0, 0}, {255, 0, 0, 0, 255, 255, 255, 0}};
    Bytes v5 = MakeBmp(masked);
    const Bytes m = Masks(0x00FF0000, 0x0000FF00, 0x000000FF);
    std::copy(m.begin(), m.end(), v5.begin() + 14 + 40);

    struct Case
    {
        const char* name;
        Bytes file;
        // Bytes between the headers and the pixels: 256 entries of 4 bytes, or three masks of 4
        // bytes.
        std::size_t tableBytes;
        // Both rows with padding: 2 bytes pad to 4, giving 8; 6 bytes pad to 8, giving 16; 32-bit
        // rows are 8 bytes already.
        std::size_t rowBytes;
    };
    const Case cases[] = {
        {"8 bit with 256 colours", Corners8(), 1024, 8},
        {"24 bit top-down", Corners24(true), 0, 16},
        {"32 bit with masks in a large header", v5, 12, 16},
    };
    for (const Case& c : cases) {
        CDib dib;
        ASSERT_GT(dib.Read(c.file), 0u) << c.name;
        const auto path = dir / "pic.bmp";
        std::string error;
        const std::size_t written = dib.Write(path, &error);
        EXPECT_EQ(written, 14 + 40 + c.tableBytes + c.rowBytes) << c.name << ": " << error;
        EXPECT_EQ(std::filesystem::file_size(path), written) << c.name;

        std::ifstream in(path, std::ios::binary);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        const Bytes stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GE(stored.size(), 54u);
        // Two bytes are enough for the offset, which is at most 54 + 1024 = 1078 here.
        EXPECT_EQ(stored[kOffBits] | (stored[kOffBits + 1] << 8), static_cast<int>(54 + c.tableBytes)) << c.name;
        EXPECT_EQ(stored[kInfoSize], 40) << c.name;

        CDib back;
        EXPECT_EQ(back.Read(path, &error), written) << c.name << ": " << error;
        EXPECT_EQ(back.NumColors(), dib.NumColors()) << c.name;
        EXPECT_EQ(back.Image().pixels, dib.Image().pixels) << c.name;
    }

    // An empty object has nothing to write, and no file may be created for it.
    CDib empty;
    std::string error;
    EXPECT_EQ(empty.Write(dir / "none.bmp", &error), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.bmp"));
    CDib dib;
    ASSERT_GT(dib.Read(Corners24()), 0u);
    EXPECT_EQ(dib.Write(dir / "missing" / "pic.bmp", &error), 0u);
    EXPECT_FALSE(error.empty());
    // Reading a path that doesn't exist also clears the picture the object held.
    EXPECT_EQ(dib.Read(dir / "missing.bmp"), 0u);
    EXPECT_TRUE(dib.IsEmpty());
}

namespace {

// A run-length encoded picture with a 16-colour table: red, green, blue, white, then black.
Bytes Rle(int bitCount, int width, int height, const Bytes& data)
{
    BmpSpec s;
    s.width = width;
    s.height = height;
    s.bitCount = bitCount;
    // Compression 1 goes with 8 bits per pixel and 2 with 4 bits; Read refuses the other pairings.
    s.compression = bitCount == 8 ? 1 : 2;
    s.colors = {kRed, kGreen, kBlue, kWhite};
    s.colors.resize(bitCount == 8 ? 256 : 16, kBlack);
    Bytes b = MakeBmp(s);
    // The spec has no rows, so the pixel offset from MakeBmp already points here. The file size
    // doesn't cover the added data and has to be written again.
    b.insert(b.end(), data.begin(), data.end());
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

// Rows of colour-table indices (0 red, 1 green, 2 blue, 3 white, 4 black), top row first.
std::vector<std::vector<std::uint32_t>> Rows(std::vector<std::vector<int>> indices)
{
    // Holds five colours, so an expected index must be 0 to 4; 4 stands for any black filler entry
    // of the real table.
    const std::uint32_t colors[] = {Px(kRed), Px(kGreen), Px(kBlue), Px(kWhite), Px(kBlack)};
    std::vector<std::vector<std::uint32_t>> rows;
    for (const std::vector<int>& row : indices) {
        rows.emplace_back();
        for (int index : row)
            rows.back().push_back(colors[index]);
    }
    return rows;
}

// Lists the pixels top row first, the same shape Rows() returns, so the two can be compared whole.
std::vector<std::vector<std::uint32_t>> PixelsOf(const CDib& dib)
{
    std::vector<std::vector<std::uint32_t>> rows;
    for (int y = 0; y < dib.GetHeight(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < dib.GetWidth(); ++x)
            rows.back().push_back(dib.Image().Pixel(x, y));
    }
    return rows;
}

} // namespace

// Damaged streams are not errors here: Read must succeed, keep what was decoded up to that point
// and leave the untouched pixels at index 0, which is red in this table.
TEST(CDib, ReadsRunLengthEncodedPictures)
{
    struct Case
    {
        const char* name;
        Bytes file;
        // In the move case, 1 2 puts index 2 at column 0 of the bottom row. Then 0 2 2 1 goes two
        // right and one up, from column 1 to column 3, where 1 3 puts index 3: the last pixel of
        // the top row.
        std::vector<std::vector<int>> expected; // top row first
    };
    // Stored from the bottom row up; "0 0" ends a line, "0 1" the picture, "0 2 dx dy" moves,
    // "0 n ..." gives n literal pixels padded to 16 bits.
    const Case cases[] = {
        {"RLE8 runs and a literal run",
         Rle(8, 4, 2, {3, 1, 1, 2, 0, 0, 0, 4, 2, 3, 0, 1, 0, 1}),
         {{2, 3, 0, 1}, {1, 1, 1, 2}}},
        {"RLE8 literal run of odd length is padded",
         Rle(8, 4, 2, {0, 3, 3, 2, 1, 0, 1, 0, 0, 0, 4, 1, 0, 1}),
         {{1, 1, 1, 1}, {3, 2, 1, 0}}},
        {"RLE8 move leaves the skipped pixels at index 0",
         Rle(8, 4, 2, {1, 2, 0, 2, 2, 1, 1, 3, 0, 1}),
         {{0, 0, 0, 3}, {2, 0, 0, 0}}},
        {"RLE4 runs alternate the two nibbles", Rle(4, 5, 1, {5, 0x12, 0, 1}), {{1, 2, 1, 2, 1}}},
        {"RLE4 literal pixels",
         Rle(4, 4, 2, {0, 3, 0x30, 0x20, 1, 0x11, 0, 0, 4, 0x23, 0, 1}),
         {{2, 3, 2, 3}, {3, 0, 2, 1}}},
        {"a run past the right edge is cut there", Rle(8, 2, 2, {200, 3, 0, 0, 2, 1, 0, 1}), {{1, 1}, {3, 3}}},
        {"a move far past the edges ends the picture",
         Rle(8, 2, 2, {1, 2, 0, 2, 255, 255, 9, 3, 0, 1}),
         {{0, 0}, {2, 0}}},
        {"more lines than the picture has", Rle(8, 1, 1, {1, 1, 0, 0, 1, 2, 0, 0, 1, 3, 0, 1}), {{1}}},
        {"data that end inside a literal run", Rle(8, 4, 1, {0, 4, 1, 2}), {{1, 2, 0, 0}}},
        {"data that end inside a move", Rle(8, 2, 1, {1, 3, 0, 2, 1}), {{3, 0}}},
        {"no end mark", Rle(4, 3, 1, {2, 0x33}), {{3, 3, 0}}},
        {"an index into the unused rest of the table", Rle(8, 2, 1, {2, 77}), {{4, 4}}},
    };
    for (const Case& c : cases) {
        CDib dib;
        std::string error;
        ASSERT_GT(dib.Read(c.file, &error), 0u) << c.name << ": " << error;
        EXPECT_EQ(PixelsOf(dib), Rows(c.expected)) << c.name;
    }

    // A stated compressed size inside the file bounds the data read.
    Bytes cut = Rle(8, 4, 1, {2, 2, 2, 1, 0, 1});
    // Offset 34 holds the compressed size, which the other files leave at 0. With 2 stated, just
    // the pair 2 2 is decoded, and the following 2 1 is ignored although it is in the file.
    Put32(cut, 34, 2);
    CDib dib;
    ASSERT_GT(dib.Read(cut), 0u);
    EXPECT_EQ(PixelsOf(dib), Rows({{2, 2, 0, 0}}));

    // Written back, the picture is plain rows that read the same.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qalo-rle-" + std::to_string(getpid()) + ".bmp");
    ASSERT_GT(dib.Write(file), 0u);
    CDib again;
    ASSERT_GT(again.Read(file), 0u);
    // The picture is in memory by now, so the file can go before the comparison.
    std::filesystem::remove(file);
    EXPECT_EQ(PixelsOf(again), PixelsOf(dib));
}

// These files contradict themselves in the header, so unlike damaged run data they are refused
// outright and leave no partial picture.
TEST(CDib, RunLengthEncodingThatDoesNotFitIsRefused)
{
    struct Case
    {
        const char* name;
        Bytes file;
    };
    Bytes rle8On4 = Rle(4, 2, 1, {2, 1, 0, 1});
    // Rle writes the matching compression, so offset 30 is patched afterwards to create the
    // mismatch; offset 22 below is the height.
    Put32(rle8On4, 30, 1);
    Bytes rle4On8 = Rle(8, 2, 1, {2, 1, 0, 1});
    Put32(rle4On8, 30, 2);
    Bytes topDown = Rle(8, 2, 1, {2, 1, 0, 1});
    Put32(topDown, 22, static_cast<std::uint32_t>(-1));
    // A few bytes cannot make a picture of tens of millions of pixels (hundreds of megabytes).
    const Bytes huge = Rle(8, 8000, 8000, {255, 1, 0, 1});
    const Case cases[] = {{"RLE8 with 4 bits per pixel", rle8On4},
                          {"RLE4 with 8 bits per pixel", rle4On8},
                          {"stored top-down", topDown},
                          {"a huge picture from a few bytes", huge}};
    for (const Case& c : cases) {
        CDib dib;
        std::string error;
        EXPECT_EQ(dib.Read(c.file, &error), 0u) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_TRUE(dib.IsEmpty()) << c.name;
    }
}

TEST(CDib, DamagedRunLengthDataNeverWriteOutside)
{
    // Under the sanitizers a write past the rows fails the run.
    std::mt19937 rng(99);
    for (int round = 0; round < 3000; ++round) {
        const int bitCount = round % 2 == 0 ? 8 : 4;
        // Length 0 to 63, so a picture with no data at all is among the cases.
        Bytes data(rng() % 64);
        // One byte in four is forced to 0, 1 or 2. These are the escape and its codes for line
        // end, picture end and move, which purely random bytes would seldom form.
        for (std::uint8_t& byte : data)
            byte = static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() % 3 : rng());
        const int width = 1 + static_cast<int>(rng() % 9);
        const int height = 1 + static_cast<int>(rng() % 5);
        CDib dib;
        // The header is sound and the picture small, so each stream must be accepted, and the size
        // must come from the header however the data end.
        ASSERT_GT(dib.Read(Rle(bitCount, width, height, data)), 0u);
        EXPECT_EQ(dib.GetWidth(), width);
        EXPECT_EQ(dib.GetHeight(), height);
    }
}
