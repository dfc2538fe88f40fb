/*
 * Builds pages with {sound=...} and {hidden=...} tags and checks the icons they make: where the
 * glyph comes from, where the icon stands, and what a click on it does. SetUp puts three handlers
 * on the box: one answers requests for a glyph's path and notes the names asked for, the other two
 * record icon clicks and word clicks. A test builds a page, finds the icons among the box's
 * children, sends native mouse events to their centres and then reads the records or the state of
 * the hidden labels. Icons are looked up again after each Build, since a new page has its own.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <scrivet/component/items/icon.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/component/page_fixture.h"
#include "tests/support/glyphs.h"

using namespace scrivet;

namespace {
// One call of the icon click handler. The file name is a copy, as the handler is only lent a
// reference; the sender is kept just to compare its address.
struct IconClick {
    TComponent* sender;
    TSIIconType kind;
    std::string fileName;
};

class IconTest : public PageFixture {
protected:
    std::vector<std::string> hookNames;
    std::vector<IconClick> iconClicks;
    int wordClicks = 0;

    void SetUp() override
    {
        PageFixture::SetUp();
        // The name goes both ways: it comes in as a bare glyph name such as "sound" and goes out
        // as the path to read. It is noted before it is overwritten, so hookNames holds the bare
        // names.
        box.SetFullBMPPathPrompt([this](TComponent*, std::string& name) {
            hookNames.push_back(name);
            name = GlyphPath(name);
        });
        box.SetOnIconClick([this](TComponent* s, TSIIconType k, const std::string& f) {
            iconClicks.push_back({s, k, f});
        });
        box.SetOnWordClick([this](TComponent*, TMouseButton, TShiftState, int, int, const std::string&) {
            ++wordClicks;
        });
    }

    // The icons in child order, which the tests take for the order of their tags in the text.
    std::vector<TSIIcon*> Icons() const
    {
        std::vector<TSIIcon*> icons;
        for (int i = 0; i < box.ControlCount(); ++i)
            if (auto* icon = dynamic_cast<TSIIcon*>(box.Controls(i))) icons.push_back(icon);
        return icons;
    }

    // Clicks the middle of a control. No scroll offset is taken off, so the page must stand
    // unscrolled.
    void Click(const TControl& c, TMouseMessage press = TMouseMessage::Press)
    {
        // Both coordinates are worked out before the first event, because a click handler may
        // rebuild the page and the control must not be read after that.
        const int x = c.Left() + c.Width() / 2;
        const int y = c.Top() + c.Height() / 2;
        SendNativeMouse(box, press, mbLeft, {}, x, y);
        SendNativeMouse(box, TMouseMessage::Release, mbLeft, {}, x, y);
    }

    // Press, release, double press, release: the order in which a double click arrives, so the
    // icon gets two presses.
    void DoubleClick(const TControl& c)
    {
        Click(c);
        Click(c, TMouseMessage::DoublePress);
    }

    std::string WriteText(const std::string& name) const
    {
        const std::string path = (Home() / name).string();
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before a page tries to read it as a glyph.
        std::ofstream(path) << "no pixels here\n";
        return path;
    }
};

TEST_F(IconTest, TheHookSeesEachGlyphNameOnceAndAgainOnEveryKindAssignment)
{
    // The second icon of a kind reads the file its first one read, hook and all.
    Build({"{sound=ding.wav} {hidden=secret}", "{sound=dong.wav} {hidden=more}"});
    // Four icons make four calls in text order: the hook is asked for each icon, not once for each
    // kind.
    EXPECT_EQ(hookNames, (std::vector<std::string>{"sound", "hidden", "sound", "hidden"}));
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 4u);
    for (TSIIcon* icon : icons) {
        EXPECT_EQ(icon->Width(), 20);
        EXPECT_EQ(icon->Height(), 20);
        EXPECT_EQ(icon->NumGlyphs(), 2);
        // Two images side by side in a glyph 32 wide make 16 pixels an image, inside an icon 20
        // pixels wide.
        EXPECT_EQ(icon->Glyph().Width(), 32) << "both images of the glyph file";
    }
    EXPECT_EQ(icons[0]->Kind(), Icon_Sound);
    EXPECT_EQ(icons[1]->Kind(), Icon_Hidden);
    // A hidden-text icon's file name is the number of its group, not the text it hides.
    EXPECT_EQ(icons[1]->FileName(), "1");

    hookNames.clear();
    // The icon is a sound icon already; assigning the same kind still asks the hook.
    icons[0]->SetKind(Icon_Sound);
    icons[0]->SetKind(Icon_Hidden);
    EXPECT_EQ(hookNames, (std::vector<std::string>{"sound", "hidden"}));
    EXPECT_EQ(icons[0]->Glyph().Pixel(0, 15), clFuchsia);
}

// What the host can read of the icon in its hook: made and set up, in its box
// as its last child, its kind stored, at its first place without a file name.
TEST_F(IconTest, TheHookSeesTheIconInItsBoxAtItsFirstPlace)
{
    // What the hook saw, copied at that moment: by the time Build returns, the icon has been moved
    // and given its glyph and file name.
    struct Seen {
        TSIIcon* icon;
        bool inBoxLast;
        TRect bounds;
        TSIIconType kind;
        std::string fileName;
        int numGlyphs;
        TCursor cursor;
        bool glyphEmpty;
    };
    std::vector<Seen> seen;
    box.SetFullBMPPathPrompt([&](TComponent* sender, std::string& name) {
        auto* icon = dynamic_cast<TSIIcon*>(sender);
        // A failed assertion only leaves the lambda. The count of seen entries, checked after
        // Build, would then come up short and stop the test.
        ASSERT_TRUE(icon);
        const bool last = icon->Parent() == &box && icon->Owner() == &box && box.ControlCount() > 0 &&
                          box.Controls(box.ControlCount() - 1) == icon;
        seen.push_back({icon, last, icon->BoundsRect(), icon->Kind(), icon->FileName(), icon->NumGlyphs(),
                        icon->Cursor(), icon->Glyph().Empty()});
        name = GlyphPath(name);
    });
    box.SetFont(BoxFontWith([](TFont& f) { f.SetHeight(-19); }));
    Build({"a {sound=ding.wav} b {hidden=secret} c", "{hidden=more}"});
    const auto icons = Icons();
    ASSERT_EQ(seen.size(), 3u);
    ASSERT_EQ(icons.size(), 3u);
    const TSIIconType kinds[] = {Icon_Sound, Icon_Hidden, Icon_Hidden};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        // The same object from hook to finished page: the icon is not made anew once its glyph is
        // read.
        EXPECT_EQ(seen[i].icon, icons[i]);
        EXPECT_TRUE(seen[i].inBoxLast);
        EXPECT_EQ(seen[i].bounds, (TRect{0, 0, 20, 20}));
        EXPECT_EQ(seen[i].kind, kinds[i]);
        EXPECT_EQ(seen[i].fileName, "");
        EXPECT_EQ(seen[i].numGlyphs, 2);
        EXPECT_EQ(seen[i].cursor, crHandPoint);
        EXPECT_TRUE(seen[i].glyphEmpty);
        // Then moved to its place in the line, with its file name and glyph.
        EXPECT_NE(icons[i]->Top() + icons[i]->Left(), 0);
        EXPECT_FALSE(icons[i]->Glyph().Empty());
        EXPECT_EQ(icons[i]->Font().Height(), -19) << "the box's font, as a child's";
    }
    EXPECT_EQ(icons[0]->FileName(), "ding.wav");
    EXPECT_EQ(icons[2]->FileName(), "2");
    // Even as the first thing on its line, an icon stands one space in from the margin.
    EXPECT_EQ(icons[2]->Left(), box.LeftMargin() + Space());
}

TEST_F(IconTest, WithoutAHookTheGlyphsAreTheFilesOfTheCurrentDirectory)
{
    // Takes away the hook from SetUp, so that the bare glyph name is what gets looked up.
    box.SetFullBMPPathPrompt(nullptr);
    const auto here = std::filesystem::current_path();
    // The test's home holds no glyph files and the glyph folder does, so the same page has empty
    // icons in one and filled icons in the other.
    for (const auto& [dir, found] : {std::pair{Home().string(), false}, std::pair{GlyphsDir(), true}}) {
        std::filesystem::current_path(dir);
        Build({"{sound=a.wav} {hidden=text}"});
        // The current folder belongs to the whole process, so it is put back as soon as the page
        // is built.
        std::filesystem::current_path(here);
        for (TSIIcon* icon : Icons()) EXPECT_EQ(!icon->Glyph().Empty(), found) << dir;
    }
    // A name the hook leaves without a file: no picture, and nothing said.
    box.SetFullBMPPathPrompt([](TComponent*, std::string& name) { name = "/no/such/" + name; });
    Build({"{sound=a.wav}"});
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_TRUE(Icons()[0]->Glyph().Empty());
    EXPECT_TRUE(Messages().empty());
}

// The line failure of the content pass: reported, the rest of the line not
// read, the page going on below it.
TEST_F(IconTest, AGlyphThatIsNoBitmapEndsItsLineWithTheLineReport)
{
    const std::string notABitmap = WriteText("hidden.bmp");
    box.SetFullBMPPathPrompt([&](TComponent*, std::string& name) {
        // Only the hidden-text glyph is spoilt; the sound glyph keeps a good file for the second
        // page below.
        name = name == "hidden" ? notABitmap : GlyphPath(name);
    });
    Build({"first line", "a {hidden=secret} b", "next"});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ERROR Scrivet: SetContents line 1 character 18"}));
    ASSERT_EQ(Icons().size(), 1u);
    const TSIIcon& icon = *Icons()[0];
    // The icon stays in the box as it was when the hook was called, at 0,0 with no glyph or file
    // name, because all of that is set after the glyph has been read.
    EXPECT_EQ(icon.Left(), 0);
    EXPECT_EQ(icon.Top(), 0);
    EXPECT_TRUE(icon.Glyph().Empty());
    EXPECT_EQ(icon.FileName(), "");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"first", "line", "a", "next"})) << "no hidden label, no b";
    // The line that failed still takes up its height: "next" is the third line and stands two line
    // heights down.
    EXPECT_EQ(Word("next").Top(), box.TopMargin() + 2 * box.LineHeight());

    Build({"{sound=x.wav}"});
    // Messages are kept from page to page, so a count still at 1 means that this page added none.
    EXPECT_EQ(Messages().size(), 1u) << "the sound glyph still reads";
}

TEST_F(IconTest, ASoundIconHandsItsFileNameToTheHost)
{
    // Spaces at both ends and mixed case show whether the argument is trimmed or changed on its
    // way to the host.
    Build({"{sound= My Ding.WAV } after"});
    ASSERT_EQ(Icons().size(), 1u);
    TSIIcon& icon = *Icons()[0];
    EXPECT_EQ(icon.Left(), box.LeftMargin() + Space());
    // With a margin of 10 and a space of 4, the icon stands at 14 and the word at 34: the space
    // typed after the tag adds nothing.
    EXPECT_EQ(Word("after").Left(), icon.Left() + 20) << "the icon takes 20 pixels of the line";
    box.Show();
    Click(icon);
    ASSERT_EQ(iconClicks.size(), 1u);
    EXPECT_EQ(iconClicks[0].sender, &icon);
    EXPECT_EQ(iconClicks[0].kind, Icon_Sound);
    EXPECT_EQ(iconClicks[0].fileName, " My Ding.WAV ") << "the argument as written";

    DoubleClick(icon);
    // One click before and two presses now make three.
    EXPECT_EQ(iconClicks.size(), 3u) << "each press of a double click counts";
    box.SetOnIconClick(nullptr);
    Click(icon);
    EXPECT_EQ(iconClicks.size(), 3u);
    EXPECT_EQ(wordClicks, 0);
}

TEST_F(IconTest, AHandlerMayRebuildThePageFromTheClick)
{
    Build({"{sound=ding.wav}"});
    box.Show();
    // The handler replaces the page while the click on its icon is still being handled. The file
    // name is recorded before Build, which does away with the page it came from, and the sender is
    // left null so that no pointer to an old icon is kept.
    box.SetOnIconClick([this](TComponent*, TSIIconType, const std::string& f) {
        iconClicks.push_back({nullptr, Icon_Sound, f});
        Build({"rebuilt {sound=next.wav}"});
    });
    Click(*Icons()[0]);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"rebuilt"}));
    // The icon is looked up again because the first click put a new page in place.
    Click(*Icons()[0]);
    ASSERT_EQ(iconClicks.size(), 2u);
    EXPECT_EQ(iconClicks[1].fileName, "next.wav");
}

TEST_F(IconTest, HiddenTextStandsBehindItsIconAndKeepsItsRoomInTheLine)
{
    Build({"{hidden=the_secret} after"});
    ASSERT_EQ(Icons().size(), 1u);
    const TSIIcon& icon = *Icons()[0];
    // Underscores in the argument become spaces, and the whole text is a single label rather than
    // one for each word.
    const TSILabel& text = Word("the secret");
    EXPECT_EQ(icon.Left(), box.LeftMargin() + Space());
    // 20 pixels for the icon and a gap of 5.
    EXPECT_EQ(text.Left(), icon.Left() + 25);
    EXPECT_EQ(text.Top(), icon.Top());
    // The label's tag carries the group number, the same 1 that the icon has as its file name;
    // this ties the two together.
    EXPECT_EQ(text.Tag(), 1);
    EXPECT_FALSE(text.Visible());
    EXPECT_FALSE(text.SelectEnable());
    EXPECT_EQ(text.Width(), W("the secret"));
    EXPECT_EQ(Word("after").Left(), text.Left() + text.Width()) << "room kept while the text is hidden";
}

TEST_F(IconTest, EachIconShowsAndHidesItsOwnGroupAndAPressOnTheTextHidesIt)
{
    Build({"{hidden=first} {hidden=second}", "word"});
    box.Show();
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 2u);
    TSILabel& first = Word("first");
    TSILabel& second = Word("second");

    // The second icon goes first, so a toggle that always reached the first group would show up at
    // once.
    Click(*icons[1]);
    EXPECT_TRUE(second.Visible());
    EXPECT_FALSE(first.Visible()) << "groups are independent";
    Click(*icons[0]);
    EXPECT_TRUE(first.Visible());
    Click(*icons[1]);
    EXPECT_FALSE(second.Visible());
    EXPECT_TRUE(first.Visible());

    // The right button is used here, so hiding by a press on the text is not tied to the left one.
    SendNativeMouse(box, TMouseMessage::Press, mbRight, {}, first.Left() + 2, first.Top() + 2);
    SendNativeMouse(box, TMouseMessage::Release, mbRight, {}, first.Left() + 2, first.Top() + 2);
    EXPECT_FALSE(first.Visible()) << "pressing the shown text hides it";
    EXPECT_TRUE(Word("word").Visible());
    EXPECT_EQ(wordClicks, 0);
    EXPECT_TRUE(iconClicks.empty()) << "a hidden-text icon raises no event";

    // The text is hidden at this point. The two presses toggle it twice and leave it as it was.
    DoubleClick(*icons[0]);
    EXPECT_FALSE(first.Visible()) << "shown and hidden again";
}

TEST_F(IconTest, AGroupNameThatIsNoPositiveNumberTogglesNothing)
{
    // The plain words are there to show that no name, however odd, reaches text outside the hidden
    // groups.
    Build({"plain words {hidden=one} {hidden=two}"});
    auto visibility = [&] {
        std::vector<bool> v;
        for (const TSILabel* w : Words()) v.push_back(w->Visible());
        return v;
    };
    const std::vector<bool> start = visibility();
    EXPECT_EQ(start, (std::vector<bool>{true, true, false, false}));
    // 65536 has 0 in its low 16 bits, so it names no group, just as "0" does not.
    for (const char* name : {"abc", "", "0", "-1", "$0", "1x", "65536"}) {
        box.ToggleHiddenGroup(name);
        EXPECT_EQ(visibility(), start) << '"' << name << '"';
    }
    // A leading space, a plus sign and a $ prefix are all accepted forms of the number 1.
    for (const char* name : {"1", " +1", "$1", "65537"}) {
        box.ToggleHiddenGroup(name);
        EXPECT_TRUE(Word("one").Visible()) << name << " (low 16 bits: 65537 is 1)";
        EXPECT_FALSE(Word("two").Visible()) << name;
        // Toggles the group back, so that each name starts from hidden text.
        box.ToggleHiddenGroup(name);
    }
    // A host that renames a hidden-text icon's group leaves the words alone.
    box.Show();
    // The click passes the icon's file name on as the group name, so one that is not a number must
    // change nothing.
    Icons()[0]->SetFileName("not a number");
    Click(*Icons()[0]);
    EXPECT_EQ(visibility(), start);
}

TEST_F(IconTest, AnIconOutsideABoxHasNoGlyphAndIgnoresClicks)
{
    TScrollBox plain(nullptr);
    auto* icon = new TSIIcon(&plain);
    // In a plain scroll box there is no glyph hook to ask, so the glyph stays empty, yet the file
    // name is still stored.
    icon->InitIcon(&plain, Icon_Sound, "ding.wav");
    EXPECT_TRUE(hookNames.empty());
    EXPECT_TRUE(icon->Glyph().Empty());
    EXPECT_EQ(icon->FileName(), "ding.wav");
    icon->Click();
    EXPECT_TRUE(iconClicks.empty());
}
}  // namespace
