// A word label's selection colours are its own, though labels share them
// through a table of the pairs in use: a box's later colours leave a built page
// as it is, a label's setters change that label alone, and a label whose pair
// finds no room in the table keeps it apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <scrivet/component/items/wordlabel.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {
class SelectionColors : public PageFixture {};

TEST_F(SelectionColors, EachLabelKeepsItsOwnPair)
{
    box.SetSelColor(clYellow);
    box.SetNonSelColor(clBtnFace);
    box.SetSelectEnable(true);
    Build({"one two three"});
    box.SetSelColor(clLime);
    box.SetNonSelColor(clAqua);
    for (const TSILabel* word : Words()) {
        EXPECT_EQ(word->SelColor(), clYellow);
        EXPECT_EQ(word->NonSelColor(), clBtnFace);
    }

    TSILabel& two = Word("two");
    two.SetSelColor(clRed);
    EXPECT_EQ(two.SelColor(), clRed);
    EXPECT_EQ(two.NonSelColor(), clBtnFace);
    EXPECT_EQ(Word("one").SelColor(), clYellow);
    // Selected is opaque in the label's own selection colour.
    two.SetSelected(true);
    EXPECT_EQ(two.Color(), clRed);
    EXPECT_TRUE(two.Selected());
    two.SetSelColor(clYellow);
    EXPECT_FALSE(two.Selected());

    Build({"four"});
    EXPECT_EQ(Word("four").SelColor(), clLime);
    EXPECT_EQ(Word("four").NonSelColor(), clAqua);
}

// In a child process, so the table this fills is not the one the other tests use.
TEST(SelectionColorTable, LabelsPastAFullTableKeepTheirPairsApart)
{
    EXPECT_EXIT(
        {
            constexpr int count = 70000;  // more pairs than a 16-bit place holds
            std::vector<std::unique_ptr<TSILabel>> labels;
            for (int i = 0; i < count; ++i) {
                labels.push_back(std::make_unique<TSILabel>(nullptr));
                labels.back()->SetSelColor(i);
                labels.back()->SetNonSelColor(count + i);
            }
            bool exact = true;
            for (int i = 0; i < count; ++i)
                exact = exact && labels[i]->SelColor() == i && labels[i]->NonSelColor() == count + i;
            // A label apart that takes a pair the table holds, and back.
            TSILabel& last = *labels.back();
            last.SetSelColor(0);
            last.SetNonSelColor(count);
            exact = exact && last.SelColor() == 0 && last.NonSelColor() == count;
            last.SetSelColor(-1);
            exact = exact && last.SelColor() == -1 && labels[count - 2]->SelColor() == count - 2;
            labels.clear();
            std::exit(exact ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
}  // namespace
