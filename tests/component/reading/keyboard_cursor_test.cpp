// The keyboard cursor through a page's entry markers, icons and tables.
#include <QImage>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include "tests/component/reading/keyboard_fixture.h"

using namespace scrivet;

namespace {
// Presses keys and writes down where the cursor stands after each, so that a whole round of Tab
// stops can be compared as one string. BuildItemsPage supplies a page with each kind of stop, and
// the fixture's button is the neighbour that the focus leaves to and comes back from.
class KeyboardCursor : public KeyboardFixture {
public:
    // What the cursor is on, as a short name: "box" for none, else the
    // marker's number, the icon's file name or "table".
    std::string On() const
    {
        const TControl* item = box->FocusedItem();
        // With no item under the cursor, the box's own focus tells whether the cursor is on the
        // box itself or gone from it.
        if (!item) return box->Focused() ? "box" : "away";
        if (auto* m = dynamic_cast<const TSIEntryPoint*>(item)) return "marker" + std::to_string(m->EntryNumber());
        // An icon for hidden text has its group's number as the file name, hence "icon:1" in the
        // tests.
        if (auto* i = dynamic_cast<const TSIIcon*>(item)) return "icon:" + i->FileName();
        auto* grid = dynamic_cast<const TStringGrid*>(item);
        // A table counts only while the grid itself has the keyboard focus; being the cursor's
        // item is not enough.
        return grid && grid->Focused() ? "table" : "?";
    }

    std::string TabRound(int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        std::string visited;
        for (int i = 0; i < presses; ++i) {
            FocusKey(Qt::Key_Tab, modifiers);
            // The button is asked first, because On() would only say "away" for it. Each name is
            // followed by a blank, the last one too, so the expected strings end in one.
            visited += (button->Focused() ? std::string("button") : On()) + " ";
        }
        return visited;
    }

    void BuildItemsPage()
    {
        // Markers are stops only while they are shown; without this the rounds would skip all
        // three.
        box->SetShowEntryPoints(true);
        Build({"{entrypoint} first words", "a bell {sound=bell.wav} then {hidden=the_secret} more",
               "{entrypoint=2} second", "{starttable=2}", "a|b", "c|d", "{stoptable}", "{entrypoint=3} last"});
    }
};

TEST_F(KeyboardCursor, TabStepsThroughMarkersIconsAndTablesInTextOrderThenLeaves)
{
    BuildItemsPage();
    button->SetFocus();
    // Starting from the button, the first Tab reaches the box itself and the eighth is back on the
    // button, a full round.
    EXPECT_EQ(TabRound(8), "box marker1 icon:bell.wav icon:1 marker2 table marker3 button ");
}

TEST_F(KeyboardCursor, ShiftTabStepsBackToTheBoxThenLeaves)
{
    BuildItemsPage();
    box->SetFocus();
    // Six presses from the box reach the last item, so the way back takes five steps to marker1,
    // one to the box and one to the button.
    TabRound(6);
    ASSERT_EQ(On(), "marker3");
    EXPECT_EQ(TabRound(7, Qt::ShiftModifier), "table marker2 icon:1 icon:bell.wav marker1 box button ");
}

TEST_F(KeyboardCursor, HiddenMarkersAreNotSteppedTo)
{
    Build({"{entrypoint} words {sound=a.wav}"});
    box->SetFocus();
    EXPECT_EQ(TabRound(2), "icon:a.wav button ");
}

TEST_F(KeyboardCursor, APageWithoutItemsIsOneStop)
{
    Build({"only words"});
    button->SetFocus();
    EXPECT_EQ(TabRound(2), "box button ");
}

TEST_F(KeyboardCursor, TheSteppedToItemIsScrolledIntoViewAndFramed)
{
    box->SetShowEntryPoints(true);
    std::vector<std::string> page = LongText(80);
    // Placed below 80 lines of text, so it is out of view until the cursor steps to it.
    page.emplace_back("{sound=far.wav} at the end");
    Build(page);
    box->SetFocus();
    FocusKey(Qt::Key_Tab);
    ASSERT_EQ(On(), "icon:far.wav");
    const TControl* icon = box->FocusedItem();
    // The icon's top and bottom must both lie within the visible part, so one cut off at an edge
    // fails.
    EXPECT_GE(icon->Top(), Position());
    EXPECT_LE(icon->Top() + icon->Height(), Position() + box->ClientHeight());
    // The page itself (not the box's own focus frame) shows the cursor's frame.
    QWidget* viewport = QtWindowPeer::FromPeer(&box->Peer())->Container();
    const QImage framed = viewport->grab().toImage();
    FocusKey(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(On(), "box");
    EXPECT_NE(viewport->grab().toImage(), framed);
    FocusKey(Qt::Key_Tab);
    // Stepping away and back gives the very same picture, so neither the frame nor the scroll
    // position drifts.
    EXPECT_EQ(viewport->grab().toImage(), framed);
    button->SetFocus();
    EXPECT_NE(viewport->grab().toImage(), framed) << "no frame while the box has no focus";
}

TEST_F(KeyboardCursor, ReturnAndSpaceOnAnItemDoWhatALeftClickDoes)
{
    BuildItemsPage();
    std::vector<std::string> sounds;
    box->SetOnIconClick([&](TComponent*, TSIIconType, const std::string& file) { sounds.push_back(file); });
    box->SetFocus();
    FocusKey(Qt::Key_Tab);
    FocusKey(Qt::Key_Tab);
    ASSERT_EQ(On(), "icon:bell.wav");
    FocusKey(Qt::Key_Return);
    FocusKey(Qt::Key_Space);
    // One entry for Return and one for Space.
    EXPECT_EQ(sounds, (std::vector<std::string>{"bell.wav", "bell.wav"}));
    EXPECT_EQ(Position(), 0) << "Space on an item is no page down";

    FocusKey(Qt::Key_Tab);
    ASSERT_EQ(On(), "icon:1");
    const TSILabel* secret = nullptr;
    for (TSILabel* w : Words())
        if (w->Tag() == 1) secret = w;
    ASSERT_NE(secret, nullptr);
    FocusKey(Qt::Key_Return);
    EXPECT_TRUE(secret->Visible());
    // The same action again: Return showed the text, so Space hides it.
    FocusKey(Qt::Key_Space);
    EXPECT_FALSE(secret->Visible());
}

TEST_F(KeyboardCursor, ReturnOnAMarkerScrollsToTheNextOneAsAClickDoes)
{
    box->SetShowEntryPoints(true);
    std::vector<std::string> page = {"{entrypoint} start"};
    for (const std::string& line : LongText(80)) page.push_back(line);
    page.emplace_back("{entrypoint=2} far below");
    Build(page);
    box->SetFocus();
    FocusKey(Qt::Key_Tab);
    ASSERT_EQ(On(), "marker1");
    FocusKey(Qt::Key_Return);
    const int afterReturn = Position();
    EXPECT_GT(afterReturn, 0);
    // Back to the top, so that the click starts from where Return did and the two positions can be
    // compared.
    box->VertScrollBar().SetPosition(0);
    box->FocusedItem()->Click();
    EXPECT_EQ(Position(), afterReturn);
}

TEST_F(KeyboardCursor, ATableTakenByAClickIsWhereTabGoesOnFrom)
{
    BuildItemsPage();
    auto* grid = First<TStringGrid>();
    ASSERT_NE(grid, nullptr);
    // Focusing the grid directly stands in for the click. The box never saw a Tab, yet the cursor
    // must be on the table and go on from there.
    grid->SetFocus();
    EXPECT_EQ(On(), "table");
    EXPECT_EQ(TabRound(2), "marker3 button ");
}
}  // namespace
