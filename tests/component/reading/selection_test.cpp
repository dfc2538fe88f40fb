/*
 * Selects words with right presses sent as native mouse events and checks what the box then lists
 * as selected. Each test builds a page, shows the box, toggles words by their captions and
 * compares the list. The cases cover the order of the list, clearing, building a new page and
 * selection switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {

using WordList = std::vector<std::string>;

class SelectionTest : public PageFixture {
protected:
    // A right press toggles a word and leaves it so, as a reader selects.
    void RightClick(const std::string& caption)
    {
        // The centre is used as it stands, with no scroll offset taken off, so the page must not
        // be scrolled.
        TSILabel& w = Word(caption);
        const int x = w.Left() + w.Width() / 2;
        const int y = w.Top() + w.Height() / 2;
        SendNativeMouse(box, TMouseMessage::Press, mbRight, {}, x, y);
        SendNativeMouse(box, TMouseMessage::Release, mbRight, {}, x, y);
    }
};

TEST_F(SelectionTest, SelectedWordsComeInTextOrderWhateverTheOrderOfSelecting)
{
    // The underscore joins two words into one label, whose caption has a space.
    Build({"one New_York two", "{fontcolor=red} three", "four"});
    box.Show();
    EXPECT_EQ(box.SelectedWords(), WordList{});
    RightClick("four");
    RightClick("one");
    RightClick("New York");
    RightClick("three");
    EXPECT_EQ(box.SelectedWords(), (WordList{"one", "New York", "three", "four"}));
    RightClick("New York");  // a second press deselects
    EXPECT_EQ(box.SelectedWords(), (WordList{"one", "three", "four"}));
}

TEST_F(SelectionTest, ClearingDeselectsEveryWordAndSelectingGoesOn)
{
    Build({"one two three"});
    box.Show();
    RightClick("one");
    RightClick("three");
    box.ClearSelection();
    EXPECT_EQ(box.SelectedWords(), WordList{});
    // Clearing has to restore the look of each label too, not just empty the list.
    for (TSILabel* label : Words()) {
        EXPECT_TRUE(label->Transparent());
        EXPECT_EQ(label->Color(), box.NonSelColor());
    }
    RightClick("two");
    EXPECT_EQ(box.SelectedWords(), WordList{"two"});
}

TEST_F(SelectionTest, ANewPageStartsWithoutSelection)
{
    Build({"one two"});
    box.Show();
    RightClick("two");
    Build({"one two"});
    EXPECT_EQ(box.SelectedWords(), WordList{});
}

TEST_F(SelectionTest, WithoutSelectEnableNothingIsSelected)
{
    box.SetSelectEnable(false);
    Build({"one two"});
    box.Show();
    RightClick("one");
    EXPECT_EQ(box.SelectedWords(), WordList{});
}

}  // namespace
