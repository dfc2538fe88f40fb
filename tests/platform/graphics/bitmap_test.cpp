/*
 * Loads bitmaps from files written into the fixture's Home() directory and checks their pixels,
 * the failures and when a file is read again. Most tests start from one 3 x 2 image, so a width of
 * 3 and a red top left pixel show that a bitmap holds it, or still holds it after a failed load.
 * For a missing file LoadFromFile throws and LoadFromFileIfExists returns false; content that is
 * no bitmap makes both throw. The last two tests cover reading again: a changed file is read
 * afresh, but not under a name already read while a TBitmapFileScope lives.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/graphics/bitmap.h>
#include "tests/support/app_fixture.h"
#include "tests/support/bitmap_files.h"
#include "tests/support/glyphs.h"

using namespace scrivet;

namespace {
class BitmapTest : public AppFixture {
protected:
    // A 3 x 2 image: red, green, blue over white, black, grey.
    std::string WriteImage(const std::string& name, const char* format) const
    {
        QImage image(3, 2, QImage::Format_RGB32);
        const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(0, 0, 255),
                                qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128)};
        // Fills row by row: i = 4 is x 1, y 1, which gets the black that the tests look for there.
        for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, colours[i]);
        const std::string path = (Home() / name).string();
        // The format is passed in, so the extension does not choose it and a PNG can be written
        // under a .bmp name. EXPECT is used because ASSERT cannot stand in a function that returns
        // a value.
        EXPECT_TRUE(image.save(QString::fromStdString(path), format));
        return path;
    }

    std::string WriteText(const std::string& name, const std::string& text) const
    {
        const std::string path = (Home() / name).string();
        // Binary mode keeps image bytes unchanged. The stream is a temporary, so the file is
        // closed before the path is returned and read.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(BitmapTest, ABitmapReadsByItsContentWhateverItsName)
{
    for (const char* name : {"plain.bmp", "no_extension", "looks_like.png"}) {
        TBitmap bitmap;
        bitmap.LoadFromFile(WriteImage(name, "BMP"));
        ASSERT_EQ(bitmap.Width(), 3) << name;
        EXPECT_EQ(bitmap.Height(), 2);
        // In Qt qRgb(255, 0, 0) is 0xFFFF0000; with red in the low byte the same pixel is
        // 0x000000FF.
        EXPECT_EQ(bitmap.Pixel(0, 0), clRed) << "colours come back 00BBGGRR";
        EXPECT_EQ(bitmap.Pixel(1, 0), clLime);
        EXPECT_EQ(bitmap.Pixel(2, 0), clBlue);
        EXPECT_EQ(bitmap.Pixel(1, 1), clBlack);
        EXPECT_EQ(bitmap.Pixel(2, 1), clGray);
        EXPECT_EQ(bitmap.Pixel(3, 0), clBlack) << "outside";
    }
}

TEST_F(BitmapTest, ANameNotSpelledExactlyFindsTheOneFileThatMatchesInAnyCase)
{
    WriteImage("Mixed.BMP", "BMP");
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadFromFileIfExists((Home() / "mixed.bmp").string()));
    EXPECT_EQ(bitmap.Width(), 3);
    // On a case-sensitive file system this is a second file, so mixed.bmp now matches two names
    // when case is ignored and neither of them exactly.
    WriteImage("MIXED.bmp", "BMP");
    EXPECT_THROW(bitmap.LoadFromFile((Home() / "mixed.bmp").string()), EFOpenError) << "two to choose from";
}

TEST_F(BitmapTest, TheProjectsGlyphsHoldTwoImagesWithASeeThroughCorner)
{
    for (const char* name : {"sound", "hidden"}) {
        TBitmap glyph;
        glyph.LoadFromFile(GlyphPath(name));
        EXPECT_EQ(glyph.Width(), 32) << name;
        EXPECT_EQ(glyph.Height(), 16) << name;
        // Row 15 is the bottom one, and columns 0 and 16 are the left edges of the two 16 x 16
        // images, so these are their bottom left corners.
        EXPECT_EQ(glyph.Pixel(0, 15), clFuchsia) << name;
        EXPECT_EQ(glyph.Pixel(16, 15), clFuchsia) << name;
    }
}

TEST_F(BitmapTest, WhatIsNoBitmapFailsAndTheBitmapKeepsWhatItHeld)
{
    TBitmap bitmap;
    bitmap.LoadFromFile(WriteImage("good", "BMP"));
    std::ifstream whole(WriteImage("whole", "BMP"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), {});
    // A bitmap's file header and info header take at least 54 bytes, so 40 bytes end inside the
    // headers, before any pixel.
    const std::string truncated = WriteText("truncated", bytes.substr(0, 40));
    // The order matters below: entry 1, the text file, is used again for LoadFromFileIfExists.
    const std::string invalid[] = {WriteImage("picture.bmp", "PNG"), WriteText("notes.bmp", "just some text\n"),
                                   WriteText("empty", ""), truncated};
    for (const std::string& file : invalid) {
        EXPECT_THROW(bitmap.LoadFromFile(file), EInvalidGraphic) << file;
        EXPECT_EQ(bitmap.Width(), 3) << file;
        EXPECT_EQ(bitmap.Pixel(0, 0), clRed) << file;
    }
    EXPECT_THROW(bitmap.LoadFromFile((Home() / "missing").string()), EFOpenError);
    EXPECT_THROW(bitmap.LoadFromFile(Home().string()), EFOpenError) << "a directory";
    EXPECT_THROW(bitmap.LoadFromFile(""), EFOpenError);
    EXPECT_EQ(bitmap.Width(), 3);

    // Only a missing file is no failure when it may be missing.
    EXPECT_FALSE(bitmap.LoadFromFileIfExists((Home() / "missing").string()));
    EXPECT_FALSE(bitmap.LoadFromFileIfExists(Home().string()));
    EXPECT_THROW(bitmap.LoadFromFileIfExists(invalid[1]), EInvalidGraphic);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_TRUE(bitmap.LoadFromFileIfExists(GlyphPath("sound")));
    EXPECT_EQ(bitmap.Width(), 32);
}

TEST_F(BitmapTest, ABitmapLargerThanAGlyphSideIsNoBitmap)
{
    struct Case {
        int width, height;
        bool loads;
    };
    // Each file is otherwise a valid bitmap of 66 bytes.
    for (const Case& c : {Case{MaxBitmapSide, MaxBitmapSide, true}, Case{MaxBitmapSide + 1, 1, false},
                          Case{1, MaxBitmapSide + 1, false}, Case{8192, 8192, false}}) {
        TBitmap bitmap;
        // The small image goes in first, so that a refused load has something to keep and a good
        // one has something to replace.
        bitmap.LoadFromFile(WriteImage("good", "BMP"));
        // The file is equally short for each case, so its length cannot give a large bitmap away;
        // only the sides in its header can.
        const std::string file = WriteText("glyph", bitmap_files::EndedRle8(c.width, c.height));
        if (c.loads) {
            bitmap.LoadFromFile(file);
            EXPECT_EQ(bitmap.Width(), c.width);
            EXPECT_EQ(bitmap.Height(), c.height);
        } else {
            EXPECT_THROW(bitmap.LoadFromFile(file), EInvalidGraphic) << c.width << " x " << c.height;
            EXPECT_EQ(bitmap.Width(), 3) << "kept what it held";
        }
    }
}

TEST_F(BitmapTest, AFileThatChangesIsReadAfresh)
{
    const std::string path = WriteImage("changing", "BMP");
    TBitmap before;
    before.LoadFromFile(path);

    // The same size, written again with other pixels and a later time.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    // Two writes this close together could carry the same time, and the size is equal too, so the
    // time is moved on by hand to make the change show.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
    TBitmap after;
    after.LoadFromFile(path);
    EXPECT_EQ(after.Pixel(0, 0), clBlue);
    EXPECT_EQ(before.Pixel(0, 0), clRed) << "a bitmap read before keeps its pixels";
}
TEST_F(BitmapTest, AScopeLooksAtANamedFileOnceUntilItsLastScopeEnds)
{
    const std::string path = WriteImage("scoped", "BMP");
    const std::string later = (Home() / "later").string();
    // Turns the file all blue, so the colour read later tells the old content from the new.
    // ASSERT_TRUE leaves only the lambda, not the test.
    const auto repaint = [&path] {
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 255));
        ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
    };
    // Held in an optional so that reset() can end it in the middle of the test, after the inner
    // scope has gone.
    std::optional<TBitmapFileScope> outer(std::in_place);
    {
        TBitmapFileScope inner;
        TBitmap first;
        ASSERT_TRUE(first.LoadFromFileIfExists(path));
        // Asks for the name while there is no file, to show further down that a miss is not
        // remembered as a hit is.
        EXPECT_FALSE(first.LoadFromFileIfExists(later));
        repaint();
        // Copied after the repaint, so this file is blue while the other name was read as red.
        std::filesystem::copy_file(path, later);
    }
    TBitmap again;
    ASSERT_TRUE(again.LoadFromFileIfExists(path));
    EXPECT_EQ(again.Pixel(0, 0), clRed) << "read under this name before the change";
    TBitmap appeared;
    EXPECT_TRUE(appeared.LoadFromFileIfExists(later)) << "a name with no file is looked for again";
    EXPECT_EQ(appeared.Pixel(0, 0), clBlue);
    std::filesystem::remove(path);
    EXPECT_TRUE(again.LoadFromFileIfExists(path)) << "still the name read in this scope";
    outer.reset();
    // With no scope left the name is looked up on disk again, where the file is now gone.
    EXPECT_FALSE(again.LoadFromFileIfExists(path));
    EXPECT_EQ(again.Pixel(0, 0), clRed) << "kept what it held";
}
}  // namespace
