/*
 * Loads bitmaps and icons from files written into Home() and checks their size, pixels, failures,
 * memory use and the number of pixels kept for drawing. The file bytes come mostly from the
 * builders in bitmap_files, which take a function giving each pixel, so a test can work out the
 * colours to expect from that same function. A picture reports the width and height of its file,
 * while Image() may hold fewer pixels if a callback given to LoadFromFile answers with the size to
 * be shown. A failed load throws and leaves the picture as it was, empty or with its earlier
 * image.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/graphics/picture.h>
#include <scrivet/platform/qt/picture_image.h>
#include "tests/support/app_fixture.h"
#include "tests/support/bitmap_files.h"

using namespace scrivet;

using namespace bitmap_files;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer through __has_feature, GCC through __SANITIZE_ADDRESS__. The two
// #if lines are nested because a compiler without __has_feature could not parse the inner one.
#define SCRIVET_PICTURE_UNDER_ASAN 1
#endif
#endif

namespace {
class PictureTest : public AppFixture {
protected:
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (Home() / name).string();
        WriteFile(path, bytes);
        return path;
    }

    // The decoded colour of a pixel, 0x00RRGGBB.
    static Rgb PixelOf(const TPicture& picture, int x, int y)
    {
        // QImage::pixel returns alpha in the top byte; the mask drops it so that the result
        // compares directly with an Rgb.
        return picture.Image()->image.pixel(x, y) & 0xFFFFFF;
    }
};

// The process's peak resident memory in MiB, from when ResetPeakMemory last ran.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
// The VmHWM line gives the peak in kB. Taking off its six-character label leaves blanks, which
// stol skips, and a number, where it stops before the unit; dividing by 1024 gives MiB. The result
// is -1 if there is no such line or the file cannot be read.
long PeakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
    return -1;
}

TEST_F(PictureTest, AnEightBitPictureIsWidenedWithoutItsSourceAndAWholeWideCopyAtOnce)
{
#if defined(__SANITIZE_ADDRESS__) || defined(SCRIVET_PICTURE_UNDER_ASAN)
    GTEST_SKIP() << "the sanitizer's own memory hides the picture's";
#endif
    // 64 MiB at 8 bits, 256 MiB at 32: together they once peaked at 346 MB.
    const std::string file = Write("full.bmp", FullRle8(8192, 8192));
    TPicture picture;
    // Writing 5 to clear_refs brings the peak down to the memory in use now, so the difference
    // taken below is what this load added and not what earlier tests needed.
    ResetPeakMemory();
    const long before = PeakMemoryMiB();
    picture.LoadFromFile(file, [](TPictureSize) { return TPictureSize{339, 339}; });
    // The limit leaves room for the 64 MiB source beside a small result, but not for a 256 MiB
    // copy at 32 bits.
    EXPECT_LT(PeakMemoryMiB() - before, 160);
    EXPECT_EQ(picture.Width(), 8192);
    ASSERT_EQ(picture.Image()->image.size(), QSize(339, 339));
    // Rows of the two colours by turns narrow to their mean.
    const Rgb mean = PixelOf(picture, 170, 170);
    // For red the mean is (32 + 240) / 2 = 136; the tolerance of 3 leaves room for rounding and
    // for how the rows fall when scaled.
    EXPECT_NEAR(static_cast<int>(mean >> 16), (0x20 + 0xF0) / 2, 3);
    EXPECT_NEAR(static_cast<int>(mean >> 8 & 0xFF), (0x40 + 0xE0) / 2, 3);
    EXPECT_NEAR(static_cast<int>(mean & 0xFF), (0x80 + 0xD0) / 2, 3);

    // Kept whole, the two would pass the bound together: refused, saying so.
    TPicture whole;
    // The message is checked as well as the type, so this is a try block and not EXPECT_THROW.
    // ADD_FAILURE records a failure without throwing, and the test goes on.
    try {
        whole.LoadFromFile(file);
        ADD_FAILURE() << "loaded";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(std::string(e.what()).find("too large to widen"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(whole.Empty());
}

// Red rises evenly from 0 to 255 while green falls and blue rises at half the rate, so the entries
// differ from each other and swapped channels would show. With 16 entries, entry 1 has v = 17: red
// 17, green 238, blue 8. The count must be at least 2, as count - 1 is the divisor.
std::vector<Rgb> GreyPalette(int count)
{
    std::vector<Rgb> palette;
    for (int i = 0; i < count; ++i) {
        const uint32_t v = static_cast<uint32_t>(255 * i / (count - 1));
        palette.push_back(v << 16 | (255 - v) << 8 | (v / 2));
    }
    return palette;
}

// One way of storing a bitmap. The name becomes both the file name and the end of the test's name,
// so it must be unique and made of letters and digits.
struct DepthCase {
    const char* name;
    int bits;
    Compression compression;
    bool topDown;
};

class PictureDepthTest : public PictureTest, public testing::WithParamInterface<DepthCase> {};

TEST_P(PictureDepthTest, EveryDepthAndCompressionDecodesToItsColours)
{
    const DepthCase& c = GetParam();
    Bitmap b;
    b.width = 13;  // odd, so rows need padding and nibbles a half byte
    b.height = 5;
    b.bits = c.bits;
    b.compression = c.compression;
    b.topDown = c.topDown;
    // Both versions of expected refer to b, so they use the same palette and pixel function the
    // file is built from, and b must outlive them.
    std::function<Rgb(int, int)> expected;
    if (c.bits <= 8) {
        b.palette = GreyPalette(1 << c.bits);
        const int count = 1 << c.bits;
        // The remainder keeps the index inside the palette: at 4 bits, pixel 12,4 gives 56 % 16 =
        // 8.
        b.pixel = [count](int x, int y) { return static_cast<uint32_t>((x * 3 + y * 5) % count); };
        expected = [&b](int x, int y) { return b.palette[b.pixel(x, y)]; };
    } else {
        // At the largest x and y, 12 and 4, the channels are 228, 200 and 88, so none runs over
        // into the next.
        b.pixel = [](int x, int y) { return static_cast<uint32_t>((x * 19) << 16 | (y * 50) << 8 | (x * 7 + y)); };
        // Five bits a channel keep only the top five of each.
        expected = [&b](int x, int y) { return b.bits == 16 ? b.pixel(x, y) & 0xF8F8F8 : b.pixel(x, y); };
    }
    TPicture picture;
    picture.LoadFromFile(Write(std::string(c.name) + ".bmp", BitmapBytes(b)));
    ASSERT_EQ(picture.Width(), 13);
    ASSERT_EQ(picture.Height(), 5);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            Rgb got = PixelOf(picture, x, y);
            Rgb want = expected(x, y);
            // Expanding five bits to eight fills the low bits; compare the top five.
            if (c.bits == 16) got &= 0xF8F8F8;
            ASSERT_EQ(got, want) << "pixel " << x << "," << y;
        }
}

// The run-length forms are paired with the depth they are defined for, 4 or 8 bits. In the
// top-down case the file stores its rows in the opposite order, but the expected colours stay the
// same.
INSTANTIATE_TEST_SUITE_P(Depths, PictureDepthTest,
                         testing::Values(DepthCase{"bits1", 1, Compression::None, false},
                                         DepthCase{"bits4", 4, Compression::None, false},
                                         DepthCase{"bits8", 8, Compression::None, false},
                                         DepthCase{"bits16", 16, Compression::None, false},
                                         DepthCase{"bits24", 24, Compression::None, false},
                                         DepthCase{"bits32", 32, Compression::None, false},
                                         DepthCase{"rle4", 4, Compression::Rle4, false},
                                         DepthCase{"rle8", 8, Compression::Rle8, false},
                                         DepthCase{"topdown24", 24, Compression::None, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureTest, TheKindComesFromTheExtensionInAnyCase)
{
    const std::string bmp = BitmapBytes(Gradient(4, 3));
    const std::string ico = IconBytes(16, [](int, int) { return 0xFF00FF00u; });
    for (const char* name : {"a.bmp", "b.BMP", "c.Bmp", "dir.x/d.bmp"}) {
        // Does nothing when the directory is already there, so it can run on each pass. The dot in
        // dir.x must not be taken for the start of the file's extension.
        std::filesystem::create_directories(Home() / "dir.x");
        TPicture picture;
        EXPECT_NO_THROW(picture.LoadFromFile(Write(name, bmp))) << name;
        EXPECT_EQ(picture.Width(), 4) << name;
    }
    for (const char* name : {"e.ico", "f.ICO"}) {
        TPicture picture;
        EXPECT_NO_THROW(picture.LoadFromFile(Write(name, ico))) << name;
        EXPECT_EQ(picture.Width(), 16) << name;
        // The icon's pixels are 0xFF00FF00, opaque green, and PixelOf drops the alpha.
        EXPECT_EQ(PixelOf(picture, 3, 3), 0x00FF00u);
    }
    // Bitmap bytes under any other name, and icon bytes named a bitmap, fail.
    for (const char* name : {"g.gif", "h.wmf", "i.bmpx", "j.bm", "noextension", "k.png", "dir.bmp/l"}) {
        // The reverse of dir.x/d.bmp: here the directory ends in .bmp and the file has no
        // extension, so the load must fail.
        std::filesystem::create_directories(Home() / "dir.bmp");
        TPicture picture;
        EXPECT_THROW(picture.LoadFromFile(Write(name, bmp)), EInvalidGraphic) << name;
        EXPECT_TRUE(picture.Empty());
    }
    TPicture picture;
    EXPECT_THROW(picture.LoadFromFile(Write("icon.bmp", ico)), EInvalidGraphic);
}

TEST_F(PictureTest, AMissingFileIsAnOpenError)
{
    TPicture picture;
    EXPECT_THROW(picture.LoadFromFile((Home() / "none.bmp").string()), EFOpenError);
}

TEST_F(PictureTest, HostileHeadersAreRefusedBeforeAnyPixelIsRead)
{
    struct Case {
        const char* what;
        int width;
        int height;
    };
    // Each header claims more than the bounds; none of the files holds pixels,
    // so only a refusal from the header names the header.
    for (const Case& c : {Case{"a side too long", MaxPictureSide + 1, 1}, Case{"too tall", 1, MaxPictureSide + 1},
                          Case{"too many bytes", 9000, 8000}, Case{"the largest side both ways", 16384, 16384}}) {
        // Sides and bytes are bounded separately. 9000 x 8000 keeps within the longest side, but
        // at four bytes a pixel it needs 288,000,000 bytes, more than the 268,435,456 of 256 MiB.
        TPicture picture;
        try {
            picture.LoadFromFile(Write("hostile.bmp", BitmapHeaderOnly(c.width, c.height, 24)));
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(std::string(e.what()).find("header"), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_TRUE(picture.Empty()) << c.what;
    }
}

TEST_F(PictureTest, APictureExactlyAtTheBoundsPassesTheHeaderCheck)
{
    // A side of 16,384 and exactly 256 MiB at four bytes a pixel; the file
    // holds no pixels, so it fails, but on its data, not its header.
    TPicture picture;
    try {
        picture.LoadFromFile(Write("bounds.bmp", BitmapHeaderOnly(MaxPictureSide, 4096, 24)));
        ADD_FAILURE() << "a file without pixels loaded";
    } catch (const EInvalidGraphic& e) {
        // The opposite of the check in the test before: here the message must not mention the
        // header, which shows that the size was accepted.
        EXPECT_EQ(std::string(e.what()).find("header"), std::string::npos) << e.what();
    }
}

TEST_F(PictureTest, TruncatedAndCorruptFilesFail)
{
    Bitmap rle;
    rle.width = 8;
    rle.height = 8;
    rle.bits = 8;
    rle.compression = Compression::Rle8;
    rle.palette = GreyPalette(256);
    // The largest index is 7 + 7 = 14, well inside the 256 colours.
    rle.pixel = [](int x, int y) { return static_cast<uint32_t>(x + y); };
    const std::string plain = BitmapBytes(Gradient(16, 16));
    const std::string packed = BitmapBytes(rle);
    const std::string icon = IconBytes(16, [](int, int) { return 0xFF0000FFu; });
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cuts fall in different places: near the end of plain, packed and icon data, and at 40
    // bytes inside a bitmap's headers. The text cases have a known extension but no valid content.
    for (const Case& c : {Case{"cut.bmp", plain.substr(0, plain.size() - 10)}, Case{"header.bmp", plain.substr(0, 40)},
                          Case{"cutrle.bmp", packed.substr(0, packed.size() - 12)},
                          Case{"cut.ico", icon.substr(0, icon.size() - 100)}, Case{"empty.bmp", std::string()},
                          Case{"text.bmp", std::string(200, 'x')}, Case{"text.ico", std::string(200, 'x')}}) {
        TPicture picture;
        EXPECT_THROW(picture.LoadFromFile(Write(c.name, c.bytes)), EInvalidGraphic) << c.name;
        EXPECT_TRUE(picture.Empty()) << c.name;
    }
    // The untouched files load.
    TPicture picture;
    // Without these loads, a builder that wrote unreadable files would let the loop above pass.
    EXPECT_NO_THROW(picture.LoadFromFile(Write("whole.bmp", plain)));
    EXPECT_NO_THROW(picture.LoadFromFile(Write("wholerle.bmp", packed)));
    EXPECT_NO_THROW(picture.LoadFromFile(Write("whole.ico", icon)));
}

TEST_F(PictureTest, AFailedLoadKeepsThePictureItHad)
{
    TPicture picture;
    int changes = 0;
    // Set before the first load so that it counts that one; the failed load after it must not add
    // to the count.
    picture.SetOnChange([&] { ++changes; });
    picture.LoadFromFile(Write("good.bmp", BitmapBytes(Gradient(7, 2))));
    EXPECT_EQ(changes, 1);
    // Starts with the BM signature and has the right extension, so it fails on what follows them.
    EXPECT_THROW(picture.LoadFromFile(Write("bad.bmp", "BMnonsense")), EInvalidGraphic);
    EXPECT_EQ(picture.Width(), 7);
    EXPECT_EQ(changes, 1);
}
}  // namespace

namespace {
TEST_F(PictureTest, AShownPictureKeepsThePixelsItIsDrawnWith)
{
    const std::string file = Write("shown.bmp", BitmapBytes(Gradient(400, 200)));
    const TPictureSize quarter{100, 50};
    const TPictureSize most{300, 150};
    struct Case {
        int deviceScale;
        TPictureSize shown;
        QSize kept;
    };
    // On a screen twice as dense, twice the pixels, but never more than the file has.
    for (const Case& c : {Case{1, quarter, {100, 50}}, Case{2, quarter, {200, 100}}, Case{2, most, {400, 200}},
                          Case{1, {400, 200}, {400, 200}}}) {
        // Set before the load, because the number of pixels kept is checked for what the load
        // itself made. It is not a setting of one picture, so it outlasts each pass.
        SetPictureDeviceScale(c.deviceScale);
        TPicture picture;
        picture.LoadFromFile(file, [&](TPictureSize own) {
            // The callback receives the file's own size and answers with the size to be shown.
            EXPECT_EQ(own, (TPictureSize{400, 200}));
            return c.shown;
        });
        // The pixels kept are the shown size times the scale, up to the file's own: 100 x 50 at 2
        // keeps 200 x 100, while 300 x 150 at 2 would be 600 x 300 and stops at 400 x 200.
        EXPECT_EQ(picture.Image()->image.size(), c.kept) << c.deviceScale << ", " << c.shown.width;
        EXPECT_EQ(picture.Width(), 400);
        EXPECT_EQ(picture.Height(), 200);
    }
    // Puts the scale back to 1 so that tests run later in the same process do not inherit 2.
    SetPictureDeviceScale(1);
}
}  // namespace
