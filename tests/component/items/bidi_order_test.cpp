// Right-to-left lines: words placed in the bidirectional algorithm's visual
// order, read and copied in the order they were typed, and a right-to-left box
// as the mirror image of its left-to-right page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {

class BidiOrderTest : public PageFixture {
protected:
    // The captions of the labels from left to right on the first line of the page.
    std::vector<std::string> LeftToRight() const
    {
        std::vector<TSILabel*> words = Words();
        std::erase_if(words, [&](const TSILabel* w) { return w->Top() != words.front()->Top(); });
        std::sort(words.begin(), words.end(), [](const TSILabel* a, const TSILabel* b) { return a->Left() < b->Left(); });
        std::vector<std::string> captions;
        for (const TSILabel* w : words) captions.push_back(w->Caption());
        return captions;
    }
};

using Captions_ = std::vector<std::string>;

TEST_F(BidiOrderTest, RightToLeftWordsStandInVisualOrderAndAreCopiedAsTyped)
{
    struct Case {
        std::string line;
        Captions_ leftToRight;
    };
    const std::vector<Case> cases{
        {"שלום עולם זהו טקסט", {"טקסט", "זהו", "עולם", "שלום"}},
        {"Say שלום עולם to all", {"Say", "עולם", "שלום", "to", "all"}},
        {"שלום 2024 world עולם", {"2024", "שלום", "world", "עולם"}},
        {"مرحبا بالعالم", {"بالعالم", "مرحبا"}},
        {"plain words only", {"plain", "words", "only"}},
        // A word without a letter goes with the words round it when both
        // read the same way, with the line's direction when they differ.
        {"שלום - עולם", {"עולם", "-", "שלום"}},
        {"Say - שלום עולם", {"Say", "-", "עולם", "שלום"}},
        {"שלום, עולם! ok", {"עולם!", "שלום,", "ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Build({c.line});
        EXPECT_EQ(LeftToRight(), c.leftToRight);
        box.SelectAll();
        EXPECT_EQ(box.SelectedText(), c.line);
        // Side by side within the room the typed order took.
        const auto words = Words();
        int left = 1 << 30, right = 0, widths = 0;
        for (const TSILabel* w : words) {
            left = std::min(left, w->Left());
            right = std::max(right, w->Left() + w->Width());
            widths += w->Width();
        }
        EXPECT_EQ(left, 10);
        EXPECT_EQ(right - left, widths + static_cast<int>(words.size() - 1) * Space());
    }
}

TEST_F(BidiOrderTest, AParagraphOfRightToLeftWordsAloneStandsAsTheFullOrderPlacesItOnEveryLineOfThePage)
{
    // Words that read right to left alone, one a bar from the next: the line
    // only reverses. With a number after them the line is ordered word by
    // word, which must place every line of the page before the last the same.
    std::string paragraph;
    for (int i = 0; i < 3; ++i) paragraph += "שלום עולם|זהו «טקסט» مرحبا بالعالم! ";  // within 255 bytes
    paragraph += "סוף";
    for (const TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
        SCOPED_TRACE(mode);
        box.SetBiDiMode(mode);
        Build({paragraph});
        const std::vector<TSILabel*> words = Words();
        ASSERT_GT(words.back()->Top(), words.front()->Top() + words.front()->Height());  // it wraps
        std::vector<std::pair<int, int>> alone;
        for (std::size_t i = 0; i < words.size(); ++i) {
            alone.emplace_back(words[i]->Left(), words[i]->Top());
            // Each word of a line stands left of the one typed before it.
            if (i > 0 && words[i]->Top() == words[i - 1]->Top())
                EXPECT_LE(words[i]->Left() + words[i]->Width(), words[i - 1]->Left()) << words[i]->Caption();
        }
        Build({paragraph + " 42"});
        const std::vector<TSILabel*> ordered = Words();
        ASSERT_EQ(ordered.size(), words.size() + 1);
        for (std::size_t i = 0; i < alone.size() && alone[i].second < alone.back().second; ++i)
            EXPECT_EQ(std::pair(ordered[i]->Left(), ordered[i]->Top()), alone[i]) << i;
    }
}

TEST_F(BidiOrderTest, AClickOnEachPlacedWordReportsThatWord)
{
    std::vector<std::string> clicked;
    box.SetClickEnable(true);
    box.SetOnWordClick([&](TComponent*, TMouseButton, TShiftState, int, int, const std::string& word) {
        clicked.push_back(word);
    });
    for (const TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
        box.SetBiDiMode(mode);
        Build({"Say שלום עולם to all 42"});
        clicked.clear();
        std::vector<std::string> expected;
        for (TSILabel* w : Words()) {
            expected.push_back(w->Caption());
            const int x = w->Left() + w->Width() / 2, y = w->Top() + w->Height() / 2;
            SendNativeMouse(box, TMouseMessage::Press, mbLeft, {}, x, y);
            SendNativeMouse(box, TMouseMessage::Release, mbLeft, {}, x, y);
        }
        EXPECT_EQ(clicked, expected);
    }
}

TEST_F(BidiOrderTest, ARightToLeftBoxIsTheMirrorOfItsLeftToRightPageWithLatinRunsInTheirOwnOrder)
{
    const std::vector<std::string> page{"{leftmargin=30}first words {tab} after", "{entrypoint}marked line",
                                        "{leftmargin=normal}{sound=ding.wav} more"};
    Build(page);
    std::vector<std::pair<int, int>> ltr;
    for (int i = 0; i < box.ControlCount(); ++i) ltr.emplace_back(box.Controls(i)->Left(), box.Controls(i)->Width());
    box.SetBiDiMode(bdRightToLeft);
    Build(page);
    ASSERT_EQ(box.ControlCount(), static_cast<int>(ltr.size()));
    const auto mirrored = [&](int i) { return box.ClientWidth() - ltr[i].first - ltr[i].second; };
    // The marker, the icon and each line's span are the mirror of theirs; a
    // line of Latin words reads left to right within its span.
    for (int i = 0; i < box.ControlCount(); ++i) {
        const TControl* child = box.Controls(i);
        if (!dynamic_cast<const TSILabel*>(child)) EXPECT_EQ(child->Left(), mirrored(i)) << i;
    }
    EXPECT_EQ(Word("after").Left(), mirrored(0) + Word("first").Width() - Word("after").Width());
    EXPECT_LT(Word("first").Left(), Word("words").Left());
    EXPECT_LT(Word("words").Left(), Word("after").Left());
    EXPECT_EQ(Word("after").Left() - (Word("words").Left() + Word("words").Width()),
              ltr[2].first - (ltr[1].first + ltr[1].second));  // the tab's room kept
    box.SelectAll();
    EXPECT_EQ(box.SelectedText(), "first words after\nmarked line\nmore");
}

TEST_F(BidiOrderTest, InARightToLeftBoxHebrewReadsFromTheRightAndLatinKeepsItsOrder)
{
    box.SetBiDiMode(bdRightToLeft);
    Build({"שלום world 2024 עולם"});
    // From the right: שלום, then the Latin run in its own order, then עולם.
    EXPECT_EQ(LeftToRight(), (Captions_{"עולם", "world", "2024", "שלום"}));
    const auto words = Words();
    EXPECT_EQ(Word("שלום").Left() + Word("שלום").Width(), box.ClientWidth() - 10);
}

}  // namespace
