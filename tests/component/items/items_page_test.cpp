// A page with every kind of item, looked at as a user sees it: written as the
// artefact items_page.png with one hidden text shown and one icon held down.
#include <gtest/gtest.h>

#include <QImage>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/platform/controls/bevel.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/component/page_fixture.h"
#include "tests/support/glyphs.h"
#include "tests/support/snapshot.h"

using namespace scrivet;

namespace {
class ItemsPage : public PageFixture {};

TEST_F(ItemsPage, EveryItemShowsAndAnswersTheMouse)
{
    box.SetBounds(0, 0, 369, 200);
    box.SetShowEntryPoints(true);
    // The page names bare files; the hook replaces each name with its path among the test glyphs.
    box.SetFullBMPPathPrompt([](TComponent*, std::string& name) { name = GlyphPath(name); });
    Build({
        "{entrypoint} {fontstyle=b} Entry points, icons, rules {fontstyle=n}",
        "{drawline}",
        "Listen {sound=bell.wav} to the bell, or open {hidden=the_hidden_text} here.",
        "{startbox}",
        "A framed block {hidden=not_shown} of lines",
        "with an icon {sound=held.wav} held down.",
        "{stopbox}",
        "{entrypoint} {fontcolor=red} The end.",
    });
    box.Show();
    Application->ProcessMessages();
    ASSERT_TRUE(Messages().empty());

    // The icons are collected in control order, which the indexes below rely on: 0 is the bell, 1
    // the hidden text that gets opened, 2 the one left closed, 3 the sound that is held down.
    std::vector<TSIIcon*> icons;
    int bevels = 0, markers = 0;
    for (int i = 0; i < box.ControlCount(); ++i) {
        if (auto* icon = dynamic_cast<TSIIcon*>(box.Controls(i))) icons.push_back(icon);
        bevels += dynamic_cast<TBevel*>(box.Controls(i)) != nullptr;
        markers += dynamic_cast<TSIEntryPoint*>(box.Controls(i)) != nullptr;
    }
    ASSERT_EQ(icons.size(), 4u);
    // One bevel is the rule from DRAWLINE, the other the frame around the block.
    EXPECT_EQ(bevels, 2);
    EXPECT_EQ(markers, 2);

    // The underscores of the command's argument show as spaces, so the word to look for is "the
    // hidden text". The second hidden text must not react to a click on the first icon.
    SendNativeClick(box, mbLeft, icons[1]->Left() + 10, icons[1]->Top() + 10);
    EXPECT_TRUE(Word("the hidden text").Visible());
    EXPECT_FALSE(Word("not shown").Visible());
    const TSIIcon& held = *icons[3];
    // A press without its release, so the icon is still down when the snapshot is taken; the
    // release follows after the pixels have been checked.
    SendNativeMouse(box, TMouseMessage::Press, mbLeft, {}, held.Left() + 10, held.Top() + 10);
    EXPECT_TRUE(held.Pressed());

    const QImage shot = Snapshot(box, ArtefactPath("items_page.png"));
    // Control positions are counted from inside the box's frame, while the snapshot includes the
    // frame, so its width is added to every pixel position.
    const int frame = FrameWidth(box);
    // The speaker's outline, one pixel further in on the held icon.
    EXPECT_EQ(shot.pixel(frame + icons[0]->Left() + 3, frame + icons[0]->Top() + 7), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(frame + held.Left() + 4, frame + held.Top() + 8), qRgb(0, 0, 0));
    SendNativeMouse(box, TMouseMessage::Release, mbLeft, {}, held.Left() + 10, held.Top() + 10);
}
}  // namespace
