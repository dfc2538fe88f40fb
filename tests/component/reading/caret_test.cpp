// Caret browsing from the keyboard and the mouse: F7, the caret's moves by
// character, word, row and page over a wrapped page with an icon and a table,
// selecting text with Shift, clicks that place the caret, and the keys' old
// meanings while caret browsing is off.
#include <QImage>
#include <stdexcept>

#include <scrivet/component/items/icon.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/component/reading/keyboard_fixture.h"

using namespace scrivet;

namespace {
class Caret : public KeyboardFixture {
protected:
    // A first line that wraps into rows, a line with an icon, a table, and a last line.
    void BuildWrapped()
    {
        box->SetFullBMPPathPrompt([](TComponent*, std::string& name) { name.clear(); });
        Build({"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen",
               "bell {sound=bell.wav} after", "{starttable=2}", "a|b", "{stoptable}", "last words"});
        box->SetFocus();
        box->SetCaretBrowsing(true);
    }
    // The character offset of a part of the reader's text (the object
    // character is three bytes of UTF-8, one character).
    int At(const std::string& part) const
    {
        const std::string text = box->ReaderText();
        const std::size_t bytes = text.find(part);
        EXPECT_NE(bytes, std::string::npos) << part;
        int chars = 0;
        for (std::size_t i = 0; i < bytes && i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++chars;
        return chars;
    }
    // The reader's text from the caret on.
    std::string FromCaret() const
    {
        const std::string text = box->ReaderText();
        std::size_t bytes = 0;
        for (int seen = 0; bytes < text.size(); ++bytes)
            if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80 && seen++ == box->CaretOffset()) break;
        return text.substr(bytes);
    }
    TSILabel& Word(const std::string& caption) const
    {
        for (TSILabel* word : Words())
            if (word->Caption() == caption) return *word;
        throw std::runtime_error("no word label \"" + caption + "\"");
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i) Key(*box, key, modifiers);
    }
};

const std::string Object = "\xEF\xBF\xBC";

TEST_F(Caret, F7TurnsCaretBrowsingOnAndOffAndOffTheArrowsScrollAsBefore)
{
    Build(LongText(60));
    box->SetFocus();
    EXPECT_FALSE(box->CaretBrowsing());
    Key(*box, Qt::Key_Down);
    EXPECT_EQ(Position(), box->LineHeight());
    EXPECT_EQ(box->CaretOffset(), 0);

    Key(*box, Qt::Key_F7);
    ASSERT_TRUE(box->CaretBrowsing());
    Key(*box, Qt::Key_Down);
    // The caret went to the next row; the view stays while the caret shows.
    EXPECT_EQ(box->ReaderText().substr(static_cast<std::size_t>(box->CaretOffset()), 5), "line1");
    EXPECT_EQ(Position(), box->LineHeight());

    Key(*box, Qt::Key_F7);
    EXPECT_FALSE(box->CaretBrowsing());
    Key(*box, Qt::Key_Down);
    EXPECT_EQ(Position(), 2 * box->LineHeight());
}

struct MoveCase {
    const char* name;
    // Where the caret starts (the text it stands before), and the keys.
    const char* from;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    // The text the caret stands before afterwards.
    std::string before;
};

class CaretMoves : public Caret, public testing::WithParamInterface<MoveCase> {};

TEST_P(CaretMoves, StandBeforeTheExpectedText)
{
    BuildWrapped();
    box->SetCaretOffset(At(GetParam().from));
    for (const auto& [key, modifiers] : GetParam().keys) Key(*box, key, modifiers);
    EXPECT_EQ(FromCaret().substr(0, GetParam().before.size()), GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaretMoves,
    testing::Values(
        MoveCase{"RightByCharacters", "one", {{Qt::Key_Right, {}}, {Qt::Key_Right, {}}}, "e two"},
        MoveCase{"LeftByCharacter", "two", {{Qt::Key_Left, {}}}, " two"},
        MoveCase{"CtrlRightToTheNextWord", "one", {{Qt::Key_Right, Qt::ControlModifier}}, "two three"},
        MoveCase{
            "CtrlLeftToTheWordsStart", "three", {{Qt::Key_Right, {}}, {Qt::Key_Left, Qt::ControlModifier}}, "three"},
        MoveCase{"CtrlRightOntoTheIcon", "bell", {{Qt::Key_Right, Qt::ControlModifier}}, Object + " after"},
        MoveCase{"RightOverTheIcon", "bell", {{Qt::Key_Right, Qt::ControlModifier}, {Qt::Key_Right, {}}}, " after"},
        MoveCase{"DownFromTheIconLineOntoTheTable", "bell", {{Qt::Key_Down, {}}}, Object + "\nlast"},
        MoveCase{"DownOverTheTable", "bell", {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}}, "last words"},
        MoveCase{"UpFromTheLastLineOntoTheTable", "last", {{Qt::Key_Up, {}}}, Object + "\nlast"},
        MoveCase{"HomeToTheRowsStart", "after", {{Qt::Key_Home, {}}}, "bell"},
        MoveCase{"EndToTheRowsEnd", "bell", {{Qt::Key_End, {}}}, "\n" + Object + "\nlast"},
        MoveCase{"CtrlHomeToThePagesStart", "last", {{Qt::Key_Home, Qt::ControlModifier}}, "one two"},
        MoveCase{"CtrlEndToThePagesEnd", "one", {{Qt::Key_End, Qt::ControlModifier}}, ""}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(Caret, UpAndDownGoByTheRowsTheLineWrappedInto)
{
    BuildWrapped();
    const int firstRowTop = Words()[0]->Top();
    Key(*box, Qt::Key_Down);
    // The caret stands at the start of the second row: the word there is
    // the first one below the first row, and End goes to that row's end.
    const std::string after = FromCaret();
    const std::string word = after.substr(0, after.find(' '));
    EXPECT_GT(Word(word).Top(), firstRowTop);
    EXPECT_EQ(Word(word).Left(), Words()[0]->Left());
    Key(*box, Qt::Key_Up);
    EXPECT_EQ(box->CaretOffset(), 0);
}

TEST_F(Caret, PageDownMovesTheCaretAndTheViewByTheViewsHeight)
{
    Build(LongText(80));
    box->SetFocus();
    box->SetCaretBrowsing(true);
    Key(*box, Qt::Key_PageDown);
    const int page = box->ClientHeight() - box->LineHeight();
    EXPECT_EQ(Position(), page);
    const TRect caretRow{0, Position(), 1, Position() + box->ClientHeight()};
    const std::string at = FromCaret().substr(0, FromCaret().find(' '));
    EXPECT_TRUE(caretRow.top <= Word(at).Top() && Word(at).Top() < caretRow.bottom) << at;
    EXPECT_GT(Word(at).Top(), page / 2);
    Key(*box, Qt::Key_PageUp);
    EXPECT_EQ(Position(), 0);
    const std::string back = FromCaret().substr(0, FromCaret().find(' '));
    EXPECT_LT(Word(back).Top(), 2 * box->LineHeight() + box->TopMargin()) << back;
    // The view follows the caret to the page's end.
    Key(*box, Qt::Key_End, Qt::ControlModifier);
    const TSILabel& last = *Words().back();
    EXPECT_GT(Position(), 0);
    EXPECT_LE(last.Top() + last.Height(), Position() + box->ClientHeight());
}

TEST_F(Caret, ACaretTheViewScrolledAwayFromComesIntoTheView)
{
    Build(LongText(80));
    box->SetFocus();
    box->SetCaretBrowsing(true);
    auto caretRowIsInView = [&] {
        const std::string at = FromCaret().substr(0, FromCaret().find(' '));
        const TSILabel& word = Word(at);
        return word.Top() >= Position() && word.Top() + word.Height() <= Position() + box->ClientHeight();
    };
    box->VertScrollBar().SetPosition(500);
    EXPECT_TRUE(caretRowIsInView());
    EXPECT_EQ(FromCaret().substr(0, 4), "line");
    // Back up the page: the caret, now below the view, follows it.
    box->VertScrollBar().SetPosition(100);
    EXPECT_TRUE(caretRowIsInView());
    // Without caret browsing the caret stays where it was.
    box->SetCaretBrowsing(false);
    const int offset = box->CaretOffset();
    box->VertScrollBar().SetPosition(900);
    EXPECT_EQ(box->CaretOffset(), offset);
}

TEST_F(Caret, TabStillStepsThroughTheItems)
{
    BuildWrapped();
    Key(*box, Qt::Key_Tab);
    EXPECT_EQ(box->FocusedItem(), First<TSIIcon>());
}

TEST_F(Caret, OnAnIconTheKeyboardCursorComesTooAndReturnPressesIt)
{
    BuildWrapped();
    std::vector<std::string> sounds;
    box->SetOnIconClick([&](TComponent*, TSIIconType, const std::string& file) { sounds.push_back(file); });
    box->SetCaretOffset(At("bell"));
    EXPECT_EQ(box->FocusedItem(), nullptr);
    Key(*box, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(box->FocusedItem(), First<TSIIcon>());
    Key(*box, Qt::Key_Return);
    EXPECT_EQ(sounds, std::vector<std::string>{"bell.wav"});
    // Off the icon the cursor leaves it; the table keeps to Tab.
    Key(*box, Qt::Key_Right);
    EXPECT_EQ(box->FocusedItem(), nullptr);
    Key(*box, Qt::Key_Down);
    const int table = At(Object + "\nlast");
    ASSERT_TRUE(box->CaretOffset() == table || box->CaretOffset() == table + 1) << box->CaretOffset();
    EXPECT_EQ(box->FocusedItem(), nullptr);
}

TEST_F(Caret, ShiftAndTheCaretKeysSelectTextAndNoWordChanges)
{
    BuildWrapped();
    const std::vector<TColor> colors = [&] {
        std::vector<TColor> c;
        for (TSILabel* w : Words()) c.push_back(w->Color());
        return c;
    }();
    Press(Qt::Key_Right, Qt::ShiftModifier, 3);
    EXPECT_EQ(box->TextSelection(), (TTextRange{0, 3}));
    EXPECT_EQ(box->SelectedText(), "one");
    // Ctrl goes to the next word's start, so the space comes too.
    Press(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(box->TextSelection(), (TTextRange{0, 4}));
    Press(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(box->SelectedText(), "one two");
    Press(Qt::Key_Left, Qt::ShiftModifier, 2);
    EXPECT_EQ(box->SelectedText(), "one tw");
    // On to the row's end, then the page's: the icon stands for nothing, the
    // table for its rows.
    box->SetCaretOffset(At("bell"));
    Press(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(box->SelectedText(), "bell after");
    Press(Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(box->SelectedText(), "bell after\na\tb\nlast words");
    for (std::size_t i = 0; i < Words().size(); ++i) {
        EXPECT_FALSE(Words()[i]->Selected()) << i;
        EXPECT_EQ(Words()[i]->Color(), colors[i]) << i;
    }
    EXPECT_TRUE(box->SelectedWords().empty());
    // A move without Shift ends the selection; Escape ends both selections.
    Key(*box, Qt::Key_Right);
    EXPECT_TRUE(box->TextSelection().Empty());
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Words()[0]->Click();
    ASSERT_TRUE(Words()[0]->Selected());
    Key(*box, Qt::Key_Escape);
    EXPECT_TRUE(box->TextSelection().Empty());
    EXPECT_FALSE(Words()[0]->Selected());
}

}  // namespace
