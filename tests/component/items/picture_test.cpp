/*
 * Checks how a picture named on a page is found, scaled to the text column, placed, shared between
 * uses and refused. The tests write small bitmap files into Home(), then either build a page with
 * PICTURE commands or call PlacePicture directly, and look at the image controls, the words around
 * them and the reported messages. Messages add up over the pages of one test, so later checks
 * count on from earlier ones. Where decoding is the question, the tests compare the decoded images
 * or the addresses of their pixels.
 */
#include <gtest/gtest.h>

#include <scrivet/component/items/picture.h>
#include <scrivet/platform/controls/image.h>
#include <scrivet/platform/qt/picture_image.h>
#include "tests/component/page_fixture.h"
#include "tests/support/bitmap_files.h"

using namespace scrivet;

using namespace bitmap_files;

namespace {
// The box is 400 wide with FIndent 10 during a pass, so MaxWidth is 400 - 20 - 10.
constexpr int MaxWidth = 370;

// Adds a writer of gradient bitmaps and a list of the box's image controls to the page fixture.
class PicturePageTest : public PageFixture {
protected:
    // Writing a name that already exists replaces the file, which is how the tests change a
    // picture between pages or in the middle of one.
    std::string Picture(const std::string& name, int width, int height) const
    {
        WriteFile(Home() / name, BitmapBytes(Gradient(width, height)));
        return (Home() / name).string();
    }

    // A picture that failed to load can still be in this list, as an invisible image; a
    // placeholder is a label and is not.
    std::vector<TImage*> Images() const
    {
        std::vector<TImage*> images;
        for (int i = 0; i < box.ControlCount(); ++i)
            if (auto* image = dynamic_cast<TImage*>(box.Controls(i))) images.push_back(image);
        return images;
    }
};

TEST_F(PicturePageTest, WiderPicturesScaleToTheColumnKeepingTheirProportions)
{
    // With an indent of 10 this leaves a column of 369 - 20 - 10 = 339, half of the first case's
    // 678.
    box.SetWidth(339 + 30);
    struct Case {
        int width, height, shownWidth, shownHeight;
        bool stretched;
    };
    // 150.5 goes to the even neighbour, 255.95 up to 256; exactly MaxWidth and
    // narrower keep their size.
    for (const Case& c : {Case{678, 301, 339, 150, true}, Case{400, 300, 339, 254, true}, Case{400, 302, 339, 256, true},
                          Case{339, 77, 339, 77, false}, Case{120, 90, 120, 90, false}}) {
        const std::string file = Picture("p.bmp", c.width, c.height);
        // PlacePicture is called here without a page being built, so the indent that the column
        // width depends on is set by hand.
        box.FIndent = 10;
        // The result is the height as shown, not that of the file: 300 * 339 / 400 is 254.25, so
        // the second case returns 254.
        EXPECT_EQ(PlacePicture(file, 15, 25, box), c.shownHeight) << c.width << "x" << c.height;
        // Images from earlier rounds stay in the box, so the newest is the last one.
        TImage* image = Images().back();
        EXPECT_EQ(image->BoundsRect(), (TRect{15, 25, 15 + c.shownWidth, 25 + c.shownHeight}));
        EXPECT_EQ(image->Stretch(), c.stretched);
        EXPECT_EQ(image->AutoSize(), !c.stretched);
        EXPECT_TRUE(image->Visible());
        // The picture goes on reporting the size in the file, although the pixels it holds are
        // already scaled down.
        EXPECT_EQ(image->Picture().Width(), c.width);
        EXPECT_EQ(image->Picture().Height(), c.height);
        // Only what it shows is kept.
        EXPECT_EQ(image->Picture().Image()->image.size(), QSize(c.shownWidth, c.shownHeight));
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PicturePageTest, ThePictureCommandMovesDownByTheHeightOnly)
{
    const std::string file = Picture("photo.bmp", 50, 40);
    Build({"before {picture=" + file + "} after", "next"});
    ASSERT_EQ(Images().size(), 1u);
    const TImage& image = *Images()[0];
    const int commandX = 10 + W("before") + 2 * Space();
    EXPECT_EQ(image.Left(), commandX);
    EXPECT_EQ(image.Top(), 5);
    // The rest of the line goes on below the picture, at the same x.
    EXPECT_EQ(Word("after").Left(), commandX);
    EXPECT_EQ(Word("after").Top(), 5 + 40);
    EXPECT_EQ(Word("next").Top(), 5 + 40 + box.LineHeight());
}

TEST_F(PicturePageTest, AMissingFileLeavesThePlaceholderInTheBoxFont)
{
    // Three sizes are in play: the box's own line height of 30, and the page's font size 20 and
    // line height 50. The placeholder has to ignore the page's font.
    box.SetLineHeight(30);
    Build({"{fontsize=20}{lineheight=50}{picture=nowhere.bmp} word"});
    EXPECT_TRUE(Images().empty());
    TSILabel& placeholder = Word("[Picture]");
    EXPECT_EQ(placeholder.Font(), box.Font());
    EXPECT_EQ(placeholder.Left(), 10 + Space());
    EXPECT_EQ(placeholder.Top(), 5);
    // It takes no room: the next word starts where the placeholder does.
    EXPECT_EQ(Word("word").Left(), placeholder.Left());
    EXPECT_EQ(Word("word").Top(), 5);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PicturePageTest, APlaceholderThatDoesNotFitWrapsByTheBoxLineHeight)
{
    box.SetLineHeight(30);
    // Only 20 of the box's 400 pixels are left at x = 380, too few for the placeholder. It moves
    // to the indent and down by 30, from 7 to 37, and the returned height is still 0.
    EXPECT_EQ(PlacePicture("missing.bmp", 380, 7, box), 0);
    TSILabel& placeholder = Word("[Picture]");
    EXPECT_EQ(placeholder.Left(), box.FIndent);
    EXPECT_EQ(placeholder.Top(), 7 + 30);
}

TEST_F(PicturePageTest, TheHookNamesTheFileForTheTestTheLoadAndTheMessage)
{
    Picture("inside.bmp", 20, 10);
    WriteFile(Home() / "broken.bmp", "BM not a bitmap");
    std::vector<std::string> asked;
    box.SetFullBMPPathPrompt([&](TComponent* sender, std::string& name) {
        EXPECT_EQ(sender, &box);
        // Recorded before the name is changed, so the list holds what the page wrote. Three
        // entries for three commands show that the hook is asked once per picture, though its
        // answer serves the existence test, the load and the message.
        asked.push_back(name);
        // An empty name is left empty; with the folder put in front it would name the folder
        // itself.
        if (!name.empty()) name = Home().string() + "/" + name;
    });
    Build({"{picture=inside.bmp}", "{picture=broken.bmp}", "{picture=}"});
    EXPECT_EQ(asked, (std::vector<std::string>{"inside.bmp", "broken.bmp", ""}));
    ASSERT_EQ(Images().size(), 2u);  // the broken one stays, invisible
    EXPECT_EQ(Images()[0]->Height(), 10);
    EXPECT_FALSE(Images()[1]->Visible());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Picture Error, " + Home().string() + "/broken.bmp"}));
    // The empty name the hook left empty gives the placeholder.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"[Picture]"}));
}

TEST_F(PicturePageTest, OtherKindsAndLongExtensionsFailWithTheMessage)
{
    // The same valid bitmap goes under every name, so the extension alone decides the failure. The
    // last name begins like a supported extension, which shows that a matching prefix is not
    // enough.
    const std::string bytes = BitmapBytes(Gradient(8, 8));
    for (const char* name : {"anim.gif", "draw.wmf", "photo.bmpx"}) {
        WriteFile(Home() / name, bytes);
        const std::string file = (Home() / name).string();
        EXPECT_EQ(PlacePicture(file, 10, 10, box), 0) << name;
        EXPECT_EQ(Messages().back(), "Picture Error, " + file);
    }
    EXPECT_EQ(Messages().size(), 3u);
}

TEST_F(PicturePageTest, AHostileHeaderIsRefusedThroughThePictureError)
{
    // The header claims 60000 x 60000 pixels at 32 bits, about 14.4 GB, in a file without pixel
    // data. The refusal has to arrive as an ordinary message, and the text after it stays on the
    // first line.
    WriteFile(Home() / "huge.bmp", BitmapHeaderOnly(60000, 60000, 32));
    Build({"{picture=" + (Home() / "huge.bmp").string() + "} after"});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Picture Error, " + (Home() / "huge.bmp").string()}));
    EXPECT_EQ(Word("after").Top(), 5);
}

TEST_F(PicturePageTest, AFailingHookIsCaughtAsAPictureError)
{
    box.SetFullBMPPathPrompt([](TComponent*, std::string& name) {
        // The name is changed before the throw, and the message shows the changed name: what the
        // hook did up to its failure is kept. The exception does not reach the caller, who gets a
        // height of 0.
        name = "changed.bmp";
        throw std::runtime_error("hook failed");
    });
    EXPECT_EQ(PlacePicture("x.bmp", 10, 10, box), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Picture Error, changed.bmp"}));
}
}  // namespace

TEST_F(PicturePageTest, OneFileNamedOftenIsDecodedOnceAtEachSizeItShowsAt)
{
    // 4096 x 4096 in 66 bytes: ten copies kept whole took 640 MB.
    WriteFile(Home() / "big.bmp", EndedRle8(4096, 4096));
    const std::string big = (Home() / "big.bmp").string();
    std::vector<std::string> lines(10, "{picture=" + big + "}");
    // The margin of 40 narrows the column to 400 - 80 - 10 = 310, which is MaxWidth - 60, so the
    // last two pictures need a second decoding that they share.
    lines.insert(lines.end(), {"{leftmargin=40}", "{picture=" + big + "}", "{picture=" + big + "}"});
    Build(lines);
    const auto images = Images();
    ASSERT_EQ(images.size(), 12u);
    // Keeping this reference through the second Build holds the old image in memory, so a new one
    // cannot get the same address and pass for it in the last check.
    const std::shared_ptr<const TPictureImage> first = images.front()->Picture().Image();
    EXPECT_EQ(first->image.size(), QSize(MaxWidth, MaxWidth));
    // Compares pointers, not contents: the copies must share one decoded image.
    for (int i = 1; i < 10; ++i) EXPECT_EQ(images[i]->Picture().Image(), first) << i;
    const auto& narrower = images[10]->Picture().Image();
    EXPECT_NE(narrower, first);
    EXPECT_EQ(narrower->image.size(), QSize(MaxWidth - 60, MaxWidth - 60));
    EXPECT_EQ(images[11]->Picture().Image(), narrower);
    EXPECT_TRUE(Messages().empty());
    // The next page decodes afresh: the file may have changed between them.
    Build(lines);
    EXPECT_NE(Images().front()->Picture().Image(), first);
}

TEST_F(PicturePageTest, APagesSmallPicturesServeTheNextPagesWhileTheirFilesStayAsTheyWere)
{
    // At four bytes a pixel this one takes 800 bytes, the large one 80,000.
    const std::string small = Picture("small.bmp", 20, 10);
    // 200 x 100 at four bytes a pixel is past what is kept of a picture.
    const std::string large = Picture("large.bmp", 200, 100);
    const std::vector<std::string> lines{"{picture=" + small + "}", "{picture=" + large + "}"};
    Build(lines);
    ASSERT_EQ(Images().size(), 2u);
    // Held, so pixels decoded anew cannot take their place in memory.
    const std::shared_ptr<const TPictureImage> first[] = {Images()[0]->Picture().Image(), Images()[1]->Picture().Image()};
    Build({"words between"});
    Build(lines);
    ASSERT_EQ(Images().size(), 2u);
    // Compares the address of the pixels, not of the image object, so a new object around the same
    // pixels still counts as not decoded again.
    EXPECT_EQ(Images()[0]->Picture().Image()->image.constBits(), first[0]->image.constBits())
        << "the small one is not decoded again, even after a page without it";
    EXPECT_NE(Images()[1]->Picture().Image()->image.constBits(), first[1]->image.constBits());
    EXPECT_EQ(Images()[1]->Height(), 100);

    // Same name, new content: pixels kept from the earlier pages must not be used for it.
    Picture("small.bmp", 30, 20);
    Build(lines);
    ASSERT_EQ(Images().size(), 2u);
    EXPECT_EQ(Images()[0]->Height(), 20) << "written anew between the pages";
    EXPECT_EQ(Images()[0]->Picture().Image()->image.size(), QSize(30, 20));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PicturePageTest, AtAZoomAPictureKeepsThePixelsOfItsZoomedSize)
{
    box.SetZoom(200);
    const std::string fits = Picture("fits.bmp", 60, 30);
    const std::string wide = Picture("wide.bmp", 300, 100);
    Build({"{picture=" + fits + "}", "{picture=" + wide + "}"});
    const auto images = Images();
    ASSERT_EQ(images.size(), 2u);
    // At 200% the 60 x 30 picture shows at 120 x 60 and holds that many pixels. The wide one would
    // need 600, more than the column, so it holds its reduced size.
    for (const TImage* image : images)
        EXPECT_EQ(image->Picture().Image()->image.size(), QSize(image->Width(), image->Height()));
    EXPECT_EQ(images[0]->Width(), 120);
    EXPECT_LT(images[1]->Width(), 600) << "scaled down to the column";
}

TEST_F(PicturePageTest, AZoomedPictureTallerThanSixteenBitsMovesThePageDownByItsWholeHeight)
{
    // 16,384 pixels at 200% are 32,768, which 16 bits fold to -32,768.
    box.SetZoom(200);
    // Only 16 pixels wide, 32 when zoomed, so it fits the column and its height is not scaled
    // down.
    WriteFile(Home() / "tall.bmp", EndedRle8(16, 16384));
    Build({"{picture=" + (Home() / "tall.bmp").string() + "}after"});
    ASSERT_EQ(Images().size(), 1u);
    const TImage& image = *Images()[0];
    EXPECT_EQ(image.Height(), 32768);
    EXPECT_EQ(Word("after").Top(), image.Top() + 32768);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PicturePageTest, APagesPicturesShareOneBoundAndThePictureThatPassesItFails)
{
    // Each header claims 256 MiB, the most one picture may take; the files
    // hold no pixels, so they cost their claim but no decoding.
    for (const char* name : {"a.bmp", "b.bmp"}) WriteFile(Home() / name, BitmapHeaderOnly(16384, 4096, 24));
    const std::string small = Picture("small.bmp", 20, 10);
    const std::string a = (Home() / "a.bmp").string();
    const std::string b = (Home() / "b.bmp").string();
    // The claim is counted at four bytes a pixel, whatever the file's depth: 16384 * 4096 * 4 is
    // 256 MiB. The first picture uses up the page's bound even though it fails, so the others fail
    // too, down to the small one that is otherwise fine.
    Build({"{picture=" + a + "}", "{picture=" + b + "}", "{picture=" + small + "}"});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Picture Error, " + a, "Picture Error, " + b,
                                                    "Picture Error, " + small}));
    // Without a new bound the small picture would fail here as well. One message is added to the
    // three from before, and it is for the file without pixels.
    Build({"{picture=" + a + "}", "{picture=" + small + "}"});
    ASSERT_EQ(Messages().size(), 4u);
    EXPECT_EQ(Messages().back(), "Picture Error, " + a) << "each page has its own bound";
    ASSERT_EQ(Images().size(), 2u);
    EXPECT_TRUE(Images().back()->Visible());
}

TEST_F(PicturePageTest, AnotherSpellingOfTheOneFileLoadsIt)
{
    Picture("photo.bmp", 50, 40);
    // The file on disk is written in lower case, so on a file system that tells case apart the
    // name has to be matched without regard to it.
    Build({"{picture=" + (Home() / "PHOTO.BMP").string() + "}"});
    ASSERT_EQ(Images().size(), 1u);
    EXPECT_EQ(Images()[0]->Height(), 40);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PicturePageTest, AFileChangedWithinAPageIsDecodedAgain)
{
    const std::string photo = Picture("photo.bmp", 50, 40);
    // Counts the hook's calls, one for each command. The hook runs before the file is looked at,
    // so the third picture already meets the smaller file.
    int looks = 0;
    // The third time the page names it, the file has been written anew, smaller.
    box.SetFullBMPPathPrompt([&](TComponent*, std::string&) {
        if (++looks == 3) Picture("photo.bmp", 30, 20);
    });
    Build(std::vector<std::string>(4, "{picture=" + photo + "}"));
    const auto images = Images();
    ASSERT_EQ(images.size(), 4u);
    // Sharing holds within each version of the file: the first two pictures share one image, the
    // last two another.
    EXPECT_EQ(images[1]->Picture().Image(), images[0]->Picture().Image());
    for (int i : {2, 3}) {
        EXPECT_EQ(images[i]->Height(), 20) << i;
        EXPECT_EQ(images[i]->Picture().Image()->image.size(), QSize(30, 20)) << i;
    }
    EXPECT_EQ(images[3]->Picture().Image(), images[2]->Picture().Image());
    EXPECT_TRUE(Messages().empty());
}
