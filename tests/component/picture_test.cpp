/*
 * Checks what a picture command puts on the page: an image, a placeholder label, or an error
 * message. Some tests call PlacePicture directly to see the height it returns, others go through
 * Build to see where the following words land. A name that finds no file gives the placeholder and
 * no message, while a file that is found but can't be loaded gives a message and takes no height.
 * Bitmaps are written into the test's Home() folder before the page that names them is built.
 */
#include <gtest/gtest.h>

#include <scrivet/component/picture.h>
#include <scrivet/platform/controls/image.h>
#include "tests/component/page_fixture.h"
#include "tests/support/bitmap_files.h"

using namespace scrivet;

using namespace bitmap_files;

namespace {
// The box is 400 wide with FIndent 10 during a pass, so MaxWidth is 400 - 20 - 10.
constexpr int MaxWidth = 370;

class PicturePageTest : public PageFixture {
protected:
    // Writes over a file of the same name, so a loop can reuse one name for several sizes.
    std::string Picture(const std::string& name, int width, int height) const
    {
        WriteFile(Home() / name, BitmapBytes(Gradient(width, height)));
        return (Home() / name).string();
    }

    // Images in child order, invisible ones included, so back() is the one placed last.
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
    // Leaves a column of 369 - 30 = 339. A 678 wide picture is halved, its height of 301 becoming
    // 150.5 and then 150; a 400 by 300 one gets 339 * 300 / 400 = 254.25, shown as 254.
    box.SetWidth(339 + 30);
    struct Case {
        int width, height, shownWidth, shownHeight;
        bool stretched;
    };
    // 150.5 goes to the even neighbour; exactly MaxWidth and narrower keep their size.
    for (const Case& c : {Case{678, 301, 339, 150, true}, Case{400, 300, 339, 254, true}, Case{339, 77, 339, 77, false},
                          Case{120, 90, 120, 90, false}}) {
        const std::string file = Picture("p.bmp", c.width, c.height);
        // Set by hand because PlacePicture runs here outside a pass, and the column width depends
        // on it.
        box.FIndent = 10;
        EXPECT_EQ(PlacePicture(file, 15, 25, box), c.shownHeight) << c.width << "x" << c.height;
        TImage* image = Images().back();
        EXPECT_EQ(image->BoundsRect(), (TRect{15, 25, 15 + c.shownWidth, 25 + c.shownHeight}));
        EXPECT_EQ(image->Stretch(), c.stretched);
        EXPECT_EQ(image->AutoSize(), !c.stretched);
        EXPECT_TRUE(image->Visible());
        // Only the control is scaled; the loaded bitmap keeps the file's own width.
        EXPECT_EQ(image->Picture().Width(), c.width);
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
    // The picture's 40 is added without a line height, which comes only when the line ends, as the
    // next check shows.
    EXPECT_EQ(Word("after").Top(), 5 + 40);
    EXPECT_EQ(Word("next").Top(), 5 + 40 + box.LineHeight());
}

TEST_F(PicturePageTest, AMissingFileLeavesThePlaceholderInTheBoxFont)
{
    box.SetLineHeight(30);
    // The commands change font and line height first, so a placeholder that followed them instead
    // of the box would fail the font check.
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

// At x 380 the text would run past the box's width of 400, so it moves to the indent and down by
// 30. The returned height is still 0.
TEST_F(PicturePageTest, APlaceholderThatDoesNotFitWrapsByTheBoxLineHeight)
{
    box.SetLineHeight(30);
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
        asked.push_back(name);
        // An empty name must stay empty: joined to Home() it would name the folder instead of no
        // file.
        if (!name.empty()) name = Home().string() + "/" + name;
    });
    Build({"{picture=inside.bmp}", "{picture=broken.bmp}", "{picture=}"});
    // The hook is asked once for each command, even for an empty name.
    EXPECT_EQ(asked, (std::vector<std::string>{"inside.bmp", "broken.bmp", ""}));
    ASSERT_EQ(Images().size(), 2u);  // the broken one stays, invisible
    EXPECT_EQ(Images()[0]->Height(), 10);
    EXPECT_FALSE(Images()[1]->Visible());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Picture Error, " + Home().string() + "/broken.bmp"}));
    // The empty name the hook left empty gives the placeholder.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"[Picture]"}));
}

// The bytes are a valid bitmap each time, so the extension alone decides. "photo.bmpx" shows that
// the whole extension counts, not just its first letters.
TEST_F(PicturePageTest, OtherKindsAndLongExtensionsFailWithTheMessage)
{
    const std::string bytes = BitmapBytes(Gradient(8, 8));
    for (const char* name : {"anim.gif", "draw.wmf", "photo.bmpx"}) {
        WriteFile(Home() / name, bytes);
        const std::string file = (Home() / name).string();
        EXPECT_EQ(PlacePicture(file, 10, 10, box), 0) << name;
        EXPECT_EQ(Messages().back(), "Picture Error, " + file);
    }
    EXPECT_EQ(Messages().size(), 3u);
}

// The header promises 3.6 billion pixels that the file does not hold. The load must end in the
// usual message, with the following word still on the first line.
TEST_F(PicturePageTest, AHostileHeaderIsRefusedThroughThePictureError)
{
    WriteFile(Home() / "huge.bmp", BitmapHeaderOnly(60000, 60000, 32));
    Build({"{picture=" + (Home() / "huge.bmp").string() + "} after"});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Picture Error, " + (Home() / "huge.bmp").string()}));
    EXPECT_EQ(Word("after").Top(), 5);
}

// The message shows "changed.bmp", so a name the hook altered before throwing is the one reported,
// and the exception does not leave PlacePicture.
TEST_F(PicturePageTest, AFailingHookIsCaughtAsAPictureError)
{
    box.SetFullBMPPathPrompt([](TComponent*, std::string& name) {
        name = "changed.bmp";
        throw std::runtime_error("hook failed");
    });
    EXPECT_EQ(PlacePicture("x.bmp", 10, 10, box), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Picture Error, changed.bmp"}));
}
}  // namespace

// The file is written in lower case and asked for in capitals, which must work where file names
// are case sensitive too. A failed lookup would leave a placeholder and no image, so the count is
// asserted before the image is used.
TEST_F(PicturePageTest, AnotherSpellingOfTheOneFileLoadsIt)
{
    Picture("photo.bmp", 50, 40);
    Build({"{picture=" + (Home() / "PHOTO.BMP").string() + "}"});
    ASSERT_EQ(Images().size(), 1u);
    EXPECT_EQ(Images()[0]->Height(), 40);
    EXPECT_TRUE(Messages().empty());
}
