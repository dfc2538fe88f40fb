/*
 * Drives a box directly through its setters and checks the rules it applies by itself, with no
 * written description involved. A setter that refuses a value reports no error, so the tests read
 * the property back to see what happened. The page is a set of child controls that SetContents
 * builds from Lines and ClearContents frees, and a changed setting shows on it only after the next
 * SetContents. The last test alone shows a real window and therefore uses the application fixture.
 */
#include <gtest/gtest.h>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/label.h>
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
TEST(ScrivetBox, ANewBoxHasItsStartingValues)
{
    TScrivet box(nullptr);
    EXPECT_EQ(box.LeftMargin(), 10);
    EXPECT_EQ(box.TopMargin(), 5);
    EXPECT_EQ(box.LineHeight(), 16);
    EXPECT_EQ(box.SelColor(), 0x00FFFFFF);
    EXPECT_EQ(box.NonSelColor(), clBtnFace);
    EXPECT_TRUE(box.SelectEnable());
    EXPECT_TRUE(box.ClickEnable());
    EXPECT_FALSE(box.ShowEntryPoints());
    EXPECT_EQ(box.FIndent, 0);
    EXPECT_EQ(box.Lines().Count(), 0);
    EXPECT_EQ(box.ControlCount(), 0);
    EXPECT_FALSE(box.OnWordClick());
    EXPECT_FALSE(box.OnIconClick());
    EXPECT_FALSE(box.FullBMPPathPrompt());
    EXPECT_LT(box.Font().Height(), 0);
}

TEST(ScrivetBox, MarginSettersDropNegativeValues)
{
    TScrivet box(nullptr);
    box.SetLeftMargin(-1);
    box.SetTopMargin(-1);
    EXPECT_EQ(box.LeftMargin(), 10);
    EXPECT_EQ(box.TopMargin(), 5);
    box.SetLeftMargin(0);
    box.SetTopMargin(0);
    EXPECT_EQ(box.LeftMargin(), 0);
    EXPECT_EQ(box.TopMargin(), 0);
}

TEST(ScrivetBox, TheLineHeightMustReachTheFontHeight)
{
    TScrivet box(nullptr);
    TFont font = box.Font();
    font.SetHeight(-13);
    box.SetFont(font);
    // With the font at -13, a height of -14 lies below it and is dropped, which leaves 16. The
    // loop then tries -13 itself and two values above it, and all three are taken.
    box.SetLineHeight(-14);
    EXPECT_EQ(box.LineHeight(), 16);
    for (int16_t accepted : {-13, 0, 40}) {
        box.SetLineHeight(accepted);
        EXPECT_EQ(box.LineHeight(), accepted);
    }
}

TEST(ScrivetBox, SelectEnableSwitchesClickEnableOnButNeverOff)
{
    TScrivet box(nullptr);
    box.SetClickEnable(false);
    box.SetSelectEnable(true);
    EXPECT_TRUE(box.ClickEnable());
    box.SetClickEnable(false);
    // ClickEnable is already off here and has to stay off: switching SelectEnable off does not
    // touch it either way.
    box.SetSelectEnable(false);
    EXPECT_FALSE(box.ClickEnable());
    box.SetClickEnable(true);
    box.SetSelectEnable(false);
    EXPECT_TRUE(box.ClickEnable());
}

TEST(ScrivetBox, SettersChangeNothingOnThePageUntilTheNextPass)
{
    TScrivet box(nullptr);
    box.SetBounds(0, 0, 300, 100);
    box.Lines().Add("word");
    box.SetContents();
    box.SetLeftMargin(40);
    box.Lines().Add("more");
    // The second line and the margin of 40 are stored by now, but the page is still the one built
    // before them: one word at 10.
    EXPECT_EQ(box.ControlCount(), 1);
    EXPECT_EQ(box.Controls(0)->Left(), 10);
    box.SetContents();
    EXPECT_EQ(box.ControlCount(), 2);
    EXPECT_EQ(box.Controls(0)->Left(), 40);
}

TEST(ScrivetBox, ClearContentsFreesEveryChildWhateverMadeIt)
{
    TScrivet box(nullptr);
    box.ClearContents();
    EXPECT_EQ(box.ControlCount(), 0);

    // A child owned elsewhere, and a window control, go as well.
    TComponent owner(nullptr);
    auto* foreign = new TLabel(&owner);
    foreign->SetParent(&box);
    auto* inner = new TScrollBox(&box);
    inner->SetParent(&box);
    auto* word = new TSILabel(&box);
    word->InitWordLabel(&box, "w", 0, 0, true);
    ASSERT_EQ(box.ControlCount(), 3);
    box.ClearContents();
    EXPECT_EQ(box.ControlCount(), 0);
    // The label belonged to owner, so freeing it must also take it off that list, or owner would
    // delete it again.
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(box.ComponentCount(), 0);
}

TEST(ScrivetBox, DestroyingTheBoxFreesItsPage)
{
    TComponent form(nullptr);
    auto* box = new TScrivet(&form);
    box->Lines().Add("one two three");
    box->SetContents();
    ASSERT_EQ(box->ComponentCount(), 3);
    ASSERT_EQ(form.ComponentCount(), 1);
    delete box;
    EXPECT_EQ(form.ComponentCount(), 0);
}

class ScrivetWindowTest : public AppFixture {};

TEST_F(ScrivetWindowTest, APageShowsInARealWindowAndScrolls)
{
    TScrivet box(nullptr);
    box.SetBounds(0, 0, 300, 120);
    for (int i = 0; i < 40; ++i) box.Lines().Add("Line " + std::to_string(i) + " of a page that scrolls");
    box.SetContents();
    box.Show();
    Application->ProcessMessages();
    EXPECT_TRUE(box.VertScrollBar().IsScrollBarVisible());
    // The range ends at the bottom of the last item. The first item's height stands in for that of
    // the last, as both are words in the same font.
    EXPECT_EQ(box.VertScrollBar().Range(), box.Controls(box.ControlCount() - 1)->Top() + box.Controls(0)->Height());
    auto path = ArtefactPath("scrivet_page.png");
    ASSERT_TRUE(box.SaveScreenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}
}  // namespace
