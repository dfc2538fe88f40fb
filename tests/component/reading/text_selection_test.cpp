// The text selection by the mouse: a click that places the caret, a double
// click on a word, a triple click on a row, a drag between characters that
// scrolls past the bottom edge; each beside the words' own handling of the
// same presses, which stays as it was. Painted in the highlight colours.
#include <QApplication>
#include <QPalette>
#include <stdexcept>

#include <scrivet/platform/controls/clipboard.h>
#include "tests/component/reading/keyboard_fixture.h"
#include "tests/support/snapshot.h"

using namespace scrivet;

namespace {
class TextSelection : public KeyboardFixture {
protected:
    int clicks = 0;

    void BuildPage()
    {
        Build(
            {"alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho", "second line"});
        box->SetOnWordClick([this](TComponent*, TMouseButton, TShiftState, int, int, const std::string&) { ++clicks; });
    }
    TSILabel& Word(const std::string& caption) const
    {
        for (TSILabel* word : Words())
            if (word->Caption() == caption) return *word;
        throw std::runtime_error("no word label \"" + caption + "\"");
    }
    void Mouse(TMouseMessage message, TPoint at, TShiftState shift = {})
    {
        box->MouseMessage(message, mbLeft, shift, at.x, at.y);
    }
    void Click(TPoint at)
    {
        Mouse(TMouseMessage::Press, at);
        Mouse(TMouseMessage::Release, at);
    }
    void DoubleClick(TPoint at)
    {
        Click(at);
        Mouse(TMouseMessage::DoublePress, at);
        Mouse(TMouseMessage::Release, at);
    }
    int At(const std::string& part) const { return static_cast<int>(box->ReaderText().find(part)); }
    // What presses did to a word: the count of OnWordClick and its Selected.
    struct WordOutcome {
        int clicks;
        bool selected;
    };
};

TEST_F(TextSelection, AClickPutsTheCaretBetweenTheCharactersWhileCaretBrowsingIsOn)
{
    BuildPage();
    const TSILabel& gamma = Word("gamma");
    // Just right of its second character, off its centre.
    const int x = gamma.Left() + TextWidth(gamma.Font(), "ga") + 1 - box->ScrollOffset().x;
    Click({x, CentreOf(gamma).y});
    EXPECT_EQ(box->CaretOffset(), 0) << "the caret stays while caret browsing is off";
    const bool own = gamma.Selected();
    EXPECT_EQ(clicks, 1);

    box->SetCaretBrowsing(true);
    Click({x, CentreOf(gamma).y});
    EXPECT_EQ(box->CaretOffset(), At("gamma") + 2);
    // The word's own press and click ran as before and told the host.
    EXPECT_EQ(gamma.Selected(), own);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(box->TextSelection().Empty());
}

TEST_F(TextSelection, ADoubleClickSelectsTheWordAndTheWordsOwnPressesStillRun)
{
    BuildPage();
    // The words' own outcome of a double click, on a word the text selection
    // never touched: taken from "zeta" before any text selection exists.
    DoubleClick(CentreOf(Word("zeta")));
    const WordOutcome own{clicks, Word("zeta").Selected()};
    box->ClearTextSelection();
    clicks = 0;

    DoubleClick(CentreOf(Word("beta")));
    EXPECT_EQ(box->SelectedText(), "beta");
    EXPECT_EQ(box->TextSelection(), (TTextRange{At("beta"), At("beta") + 4}));
    EXPECT_EQ(clicks, own.clicks);
    EXPECT_EQ(Word("beta").Selected(), own.selected);
}

TEST_F(TextSelection, ATripleClickSelectsTheRowTheWordStandsIn)
{
    BuildPage();
    const TSILabel& first = *Words()[0];
    DoubleClick(CentreOf(Word("beta")));
    Mouse(TMouseMessage::Press, CentreOf(Word("beta")));
    Mouse(TMouseMessage::Release, CentreOf(Word("beta")));
    // Every word of the first row, and none of the next.
    std::string row;
    for (TSILabel* word : Words())
        if (word->Top() == first.Top()) row += (row.empty() ? "" : " ") + word->Caption();
    ASSERT_NE(row.find("beta"), std::string::npos);
    EXPECT_EQ(box->SelectedText(), row);
    EXPECT_LT(row.size(), box->ReaderText().find('\n'));
}

TEST_F(TextSelection, ADragBetweenCharactersPastTheBottomScrollsAndSelects)
{
    Build(LongText(40));
    // Beside the first word, where no word stands: a press between characters.
    const TPoint start{2, CentreOf(*Words()[0]).y};
    ASSERT_EQ(box->ControlAtPos(start), nullptr);
    Mouse(TMouseMessage::Press, start);
    for (int i = 1; i <= 5; ++i) Mouse(TMouseMessage::Move, {60, box->ClientHeight() + 10 * i}, TShiftState{ssLeft});
    EXPECT_GT(Position(), 0);
    const int scrolled = Position();
    // Held past the edge, the page goes on scrolling by itself.
    QTest::qWait(200);
    EXPECT_GT(Position(), scrolled);
    Mouse(TMouseMessage::Release, {60, box->ClientHeight() + 50});
    const int held = Position();
    QTest::qWait(120);
    EXPECT_EQ(Position(), held);

    const TTextRange range = box->TextSelection();
    EXPECT_EQ(range.start, 0);
    // The selection reaches the row at the bottom of the view.
    const std::string text = box->SelectedText();
    EXPECT_EQ(text.substr(0, 15), "line0 of the lo");
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), (box->ClientHeight() + scrolled) / box->LineHeight() - 2);
    for (TSILabel* word : Words()) ASSERT_FALSE(word->Selected());
}

TEST_F(TextSelection, ADragThatStartedOnAWordStaysTheWordSelection)
{
    BuildPage();
    Mouse(TMouseMessage::Press, CentreOf(Word("alpha")));
    Mouse(TMouseMessage::Move, CentreOf(Word("gamma")), TShiftState{ssLeft});
    Mouse(TMouseMessage::Release, CentreOf(Word("gamma")));
    EXPECT_EQ(box->SelectedWords(), (std::vector<std::string>{"alpha", "beta", "gamma"}));
    EXPECT_TRUE(box->TextSelection().Empty());
}

TEST_F(TextSelection, CopyGivesTheTextSelectionWhenThereIsOneElseTheWords)
{
    BuildPage();
    Word("zeta").Click();
    box->SelectText(At("beta") + 1, At("delta") + 2);
    box->CopySelection();
    EXPECT_EQ(Clipboard().AsText(), "eta gamma de");
    box->ClearTextSelection();
    box->CopySelection();
    EXPECT_EQ(Clipboard().AsText(), "zeta");
}

// Words far longer than most: the reader's text outgrows the room it first
// takes, and every word still copies as it reads.
TEST_F(TextSelection, APageOfLongWordsCopiesWhole)
{
    Build({"incomprehensibilities counterrevolutionaries", "uncharacteristically disproportionately"});
    const std::string expected =
        "incomprehensibilities counterrevolutionaries\nuncharacteristically disproportionately";
    ASSERT_EQ(box->ReaderText(), expected);
    box->SelectText(0, static_cast<int>(expected.size()));
    box->CopySelection();
    EXPECT_EQ(Clipboard().AsText(), expected);
    box->SelectText(At("counter") + 7, At("dispro") + 6);
    box->CopySelection();
    EXPECT_EQ(Clipboard().AsText(), "revolutionaries\nuncharacteristically dispro");
}

// The highlight under the desktop's palette and a dark one: the selected
// characters stand on the highlight colour in its own text colour, the
// gaps between selected words filled, the words beside them untouched.
class TextSelectionPaint : public TextSelection, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        if (GetParam()) {
            QPalette dark = saved_;
            dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x12));
            dark.setColor(QPalette::Window, QColor(0x20, 0x22, 0x26));
            dark.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
            dark.setColor(QPalette::Highlight, QColor(0x2A, 0x5E, 0xA8));
            dark.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
            QApplication::setPalette(dark);
        }
        TextSelection::SetUp();
    }
    void TearDown() override
    {
        TextSelection::TearDown();
        QApplication::setPalette(saved_);
    }
    QPalette saved_;
};

TEST_P(TextSelectionPaint, TheSelectedCharactersStandOnTheHighlight)
{
    BuildPage();
    box->SelectText(At("beta"), At("gamma") + 3);
    const QImage shot = Snapshot(*box, ArtefactPath(GetParam() ? "text_selection_dark.png" : "text_selection.png"));
    const int frame = FrameWidth(*box);
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    const QColor highlightText = QApplication::palette().color(QPalette::HighlightedText);
    auto count = [&](const TRect& r, QColor colour) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += shot.pixelColor(frame + x, frame + y) == colour;
        return n;
    };
    // The pixels nearer the highlight's text colour than the highlight itself:
    // the characters, smoothed at their edges.
    auto ink = [&](const TRect& r) {
        auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const QColor c = shot.pixelColor(frame + x, frame + y);
                n += distance(c, highlightText) < distance(c, highlight);
            }
        return n;
    };
    const TSILabel& beta = Word("beta");
    const TSILabel& gamma = Word("gamma");
    const TRect betaBox = beta.BoundsRect();
    const TRect gap{beta.Left() + beta.Width(), beta.Top(), gamma.Left(), beta.Top() + beta.Height()};
    const int gammaCut = gamma.Left() + TextWidth(gamma.Font(), "gam");
    // Mostly highlight, with the characters in the highlight's text colour.
    EXPECT_GT(count(betaBox, highlight), betaBox.Width() * betaBox.Height() / 2);
    EXPECT_GT(ink(betaBox), 20);
    EXPECT_EQ(count(gap, highlight), gap.Width() * gap.Height());
    EXPECT_EQ(count({gammaCut + 1, gamma.Top(), gamma.Left() + gamma.Width(), gamma.Top() + gamma.Height()}, highlight),
              0);
    EXPECT_EQ(count(Word("alpha").BoundsRect(), highlight), 0);
}

INSTANTIATE_TEST_SUITE_P(Palettes, TextSelectionPaint, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Default"; });

}  // namespace
