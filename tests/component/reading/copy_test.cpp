// Selecting a range of words by the mouse and the keyboard, and copying it.
#include <QAction>
#include <QMenu>

#include <scrivet/platform/controls/clipboard.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/component/reading/keyboard_fixture.h"

using namespace scrivet;

namespace {
// Drives the reading box with simulated mouse and key input and compares the outcome as one mark
// per word label, along with the box's selected text and the clipboard. SetUp plants a known
// clipboard text and records the words the box reports as clicked. A test builds its page before
// it drags or clicks, because both look the word labels up by their place on the page.
class CopyTest : public KeyboardFixture {
public:
    std::vector<std::string> reported;

    void SetUp() override
    {
        KeyboardFixture::SetUp();
        // The handler keeps the word and drops the button, so a right press is recorded just as a
        // left one is.
        box->SetOnWordClick([this](TComponent*, TMouseButton, TShiftState, int, int, const std::string& w) {
            reported.push_back(w);
        });
        // A known text that no page here yields on copying: finding it later proves that nothing
        // was copied.
        Clipboard().SetAsText("before");
    }

    // Words() is asked anew on each call, so the label belongs to the page built last. A negative
    // place turns into a huge size_t, and at() throws for it as it does for one past the end.
    TSILabel* W(int i) { return Words().at(static_cast<size_t>(i)); }

    // A drag with the left button from one word over the words between to another.
    void Drag(int from, int to, TShiftState held = {})
    {
        box->MouseMessage(TMouseMessage::Press, mbLeft, held, CentreOf(*W(from)).x, CentreOf(*W(from)).y);
        held.Include(ssLeft);
        // Walks one word at a time in either direction and stops short of the last: Drag(1, 4)
        // moves over 1, 2 and 3, and only the release lands on 4. With equal ends there is no move
        // at all.
        for (int i = from; i != to; i += from < to ? 1 : -1)
            box->MouseMessage(TMouseMessage::Move, mbLeft, held, CentreOf(*W(i)).x, CentreOf(*W(i)).y);
        held.Exclude(ssLeft);
        box->MouseMessage(TMouseMessage::Release, mbLeft, held, CentreOf(*W(to)).x, CentreOf(*W(to)).y);
    }
    void Click(int word, TShiftState shift = {})
    {
        box->MouseMessage(TMouseMessage::Press, mbLeft, shift, CentreOf(*W(word)).x, CentreOf(*W(word)).y);
        box->MouseMessage(TMouseMessage::Release, mbLeft, shift, CentreOf(*W(word)).x, CentreOf(*W(word)).y);
    }

    // One character per word label in page order, x for selected: in a page of four words, ".xx."
    // means that words 1 and 2 are selected.
    std::string Selection()
    {
        std::string marks;
        for (TSILabel* w : Words()) marks += w->Selected() ? 'x' : '.';
        return marks;
    }
};

TEST_F(CopyTest, ADragSelectsTheWordsFromTheFirstToTheLastEitherWay)
{
    Build({"zero one two", "three four five"});
    // Words 0 to 2 are on the first line and 3 to 5 on the second, so this drag crosses a line
    // end.
    Drag(1, 4);
    EXPECT_EQ(Selection(), ".xxxx.");
    EXPECT_EQ(reported, (std::vector<std::string>{"one"})) << "only the pressed word is reported";
    box->ClearSelection();
    Drag(4, 2);
    EXPECT_EQ(Selection(), "..xxx.");
    // Although dragged from the last word to the first, the text comes in page order, with the
    // line break between words 2 and 3.
    EXPECT_EQ(box->SelectedText(), "two\nthree four");
}

TEST_F(CopyTest, ADragShowsItsRangeAsItGoes)
{
    Build({"zero one two three four"});
    // Sends a move without a release, so the marks can be read while the drag is still going on.
    auto move = [&](int word) {
        box->MouseMessage(TMouseMessage::Move, mbLeft, {ssLeft}, CentreOf(*W(word)).x, CentreOf(*W(word)).y);
    };
    box->MouseMessage(TMouseMessage::Press, mbLeft, {}, CentreOf(*W(1)).x, CentreOf(*W(1)).y);
    move(2);
    move(3);
    EXPECT_EQ(Selection(), ".xxx.");
    move(2);
    // Word 3 is dropped again: the range runs from the pressed word to the one under the mouse and
    // does not pile up.
    EXPECT_EQ(Selection(), ".xx..");
    move(0);
    // Past the pressed word the range turns round: it now covers 0 to 1, and word 2 is let go.
    EXPECT_EQ(Selection(), "xx...");
    // Released beside every word: only the pressed word's own toggle stays.
    box->MouseMessage(TMouseMessage::Release, mbLeft, {}, box->ClientWidth() - 3, box->ClientHeight() - 3);
    EXPECT_EQ(Selection(), ".x...");
}

TEST_F(CopyTest, ADragOfRealMouseEventsSelectsToo)
{
    Build({"zero one two three"});
    const TPoint a = CentreOf(*W(0)), b = CentreOf(*W(1)), c = CentreOf(*W(2));
    SendNativeMouse(*box, TMouseMessage::Press, mbLeft, {}, a.x, a.y);
    SendNativeMouse(*box, TMouseMessage::Move, mbLeft, {ssLeft}, b.x, b.y);
    SendNativeMouse(*box, TMouseMessage::Move, mbLeft, {ssLeft}, c.x, c.y);
    SendNativeMouse(*box, TMouseMessage::Release, mbLeft, {}, c.x, c.y);
    EXPECT_EQ(Selection(), "xxx.");
}

TEST_F(CopyTest, ShiftAndAClickExtendsFromTheLastWordPressed)
{
    Build({"zero one two three four"});
    // Word 1, pressed without Shift, becomes the fixed end for both Shift clicks below.
    Click(1);
    EXPECT_EQ(Selection(), ".....") << "a click alone leaves the word as it was";
    Click(3, {ssShift});
    EXPECT_EQ(Selection(), ".xxx.");
    Click(0, {ssShift});
    // The range from 1 to 0 brings in word 0, while words 2 and 3 stay selected from the click
    // before.
    EXPECT_EQ(Selection(), "xxxx.") << "still from the word pressed without Shift";
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(CopyTest, WithoutSelectEnableNothingIsSelectedNorCopied)
{
    box->SetSelectEnable(false);
    Build({"zero one two"});
    Drag(0, 2);
    box->SetFocus();
    FocusKey(Qt::Key_A, Qt::ControlModifier);
    FocusKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Selection(), "...");
    EXPECT_EQ(Clipboard().AsText(), "before");
}

TEST_F(CopyTest, CtrlASelectsEveryWordAndEscapeOrAPressBesideThemClears)
{
    Build({"zero one", "{hidden=not_a_word} two"});
    box->SetFocus();
    FocusKey(Qt::Key_A, Qt::ControlModifier);
    // The hidden text has a word label of its own, the third, which is why four marks are expected
    // and the third is a dot.
    EXPECT_EQ(Selection(), "xx.x") << "every word; the hidden text is none";
    FocusKey(Qt::Key_Escape);
    EXPECT_EQ(Selection(), "....");
    FocusKey(Qt::Key_A, Qt::ControlModifier);
    // Three pixels in from the bottom right corner, which on this short page is clear of the
    // words.
    box->MouseMessage(TMouseMessage::Press, mbLeft, {}, box->ClientWidth() - 3, box->ClientHeight() - 3);
    EXPECT_EQ(Selection(), "....");
}

TEST_F(CopyTest, APlainLetterKeyLeavesTheSelectionAndIsNotTaken)
{
    Build({"zero one two"});
    Drag(0, 1);
    box->SetFocus();
    // Calls KeyMessage directly to see its result: false means the box did not take the key. The
    // real key press after the loop then checks the selection and the clipboard.
    for (uint16_t key : {uint16_t{'A'}, uint16_t{'C'}}) {
        EXPECT_FALSE(box->KeyMessage(key, {})) << static_cast<char>(key);
        EXPECT_FALSE(box->KeyMessage(key, {ssShift})) << static_cast<char>(key);
    }
    FocusKey(Qt::Key_A);
    EXPECT_EQ(Selection(), "xx.");
    EXPECT_EQ(Clipboard().AsText(), "before");
}

// One row of the table below. The name also becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct TextCase {
    const char* name;
    std::vector<std::string> page;
    // The words to select, by their place among the word labels; empty: all.
    std::vector<int> select;
    std::string text;
};

class SelectedTextOf : public CopyTest, public testing::WithParamInterface<TextCase> {};

TEST_P(SelectedTextOf, JoinsAsCopyingDoes)
{
    Build(GetParam().page);
    // This step is picked by the row's name, so renaming the row would leave its text hidden and
    // fail the case. It follows Build, because the group belongs to the page.
    if (GetParam().name == std::string("AShownHiddenText")) box->ToggleHiddenGroup("1");
    // Places count word labels only, not table cells: with x, then a table, then "y z", the places
    // 1 and 2 are y and z.
    if (GetParam().select.empty())
        box->SelectAll();
    else
        for (int i : GetParam().select) W(i)->SetSelected(true);
    EXPECT_EQ(box->SelectedText(), GetParam().text);
}

// A blank page line adds no empty line to the text, and a wrapped line gets no break. A table is
// joined in when it opens the page and the first word after it is selected, but stays out when it
// lies between an unselected word and the selected ones. Single-byte pages come out as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectedTextOf,
    testing::Values(
        TextCase{"LinesAndWords", {"one two", "", "three"}, {}, "one two\nthree"},
        TextCase{"AWrappedLineStaysOneLine",
                 {"a long line of words that wraps at the right edge of the box more than once over"},
                 {},
                 "a long line of words that wraps at the right edge of the box more than once over"},
        TextCase{"TableRowsAsTabbedFields",
                 {"before", "{starttable=2}", "a|b", "c|d", "{stoptable}", "after"},
                 {},
                 "before\na\tb\nc\td\nafter"},
        TextCase{"ATableAtThePagesStartWithItsFirstWord", {"{starttable=2}", "a|b", "{stoptable}", "x y"}, {0}, "a\tb\nx"},
        TextCase{"ATableOutsideTheSelectionStaysOut", {"x", "{starttable=2}", "a|b", "{stoptable}", "y z"}, {1, 2}, "y z"},
        TextCase{"AShownHiddenText", {"see {hidden=secret_words} now"}, {}, "see secret words now"},
        TextCase{"AnUnderscoredWord", {"in New_York"}, {1}, "New York"},
        TextCase{"OnlyTheSelectedWords", {"one two three four"}, {0, 2}, "one three"},
        TextCase{"ASingleBytePageAsUtf8", {"caf\xE9 \x93quoted\x94"}, {}, "caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST_F(CopyTest, CtrlCAndCtrlInsertCopyTheSelection)
{
    Build({"zero one", "two"});
    box->SetFocus();
    FocusKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(box->SelectedText(), "");
    EXPECT_EQ(Clipboard().AsText(), "before") << "with nothing selected the clipboard stays";
    Drag(1, 2);
    FocusKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().AsText(), "one\ntwo");
    // Puts the known text back, so that the next check proves Ctrl+Insert on its own and not the
    // Ctrl+C before it.
    Clipboard().SetAsText("before");
    FocusKey(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().AsText(), "one\ntwo");
}

TEST_F(CopyTest, TheMenuKeyAndShiftF10OpenAMenuWhoseCopyCopies)
{
    Build({"zero one two"});
    Drag(0, 1);
    box->SetFocus();
    // Both modifiers are spelled out as KeyboardModifiers because the elements of a braced list in
    // a range-for must share one type.
    for (auto [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}}, std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
        Clipboard().SetAsText("before");
        FocusKey(key, modifiers);
        // The cast gives null both when no popup is open and when the popup is no menu, so the
        // check below covers both.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "key " << key;
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), "Copy");
        menu->actions()[0]->trigger();
        // Closed before the next round, which would otherwise find this menu still open as the
        // active popup.
        menu->close();
        EXPECT_EQ(Clipboard().AsText(), "zero one");
    }
}

TEST_F(CopyTest, ARightPressStaysTheWordsPressAndOpensNoMenu)
{
    Build({"zero one"});
    const TPoint at = CentreOf(*W(1));
    SendNativeMouse(*box, TMouseMessage::Press, mbRight, {}, at.x, at.y);
    SendNativeMouse(*box, TMouseMessage::Release, mbRight, {}, at.x, at.y);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{"one"}));
    // Unlike a plain left click, which leaves the word as it was, a right click leaves it
    // selected.
    EXPECT_EQ(Selection(), ".x");
}
}  // namespace
