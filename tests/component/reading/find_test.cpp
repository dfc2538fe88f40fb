// Finding words on the page: FindText, FindCount and ClearFind.
#include <QImage>

#include "tests/component/reading/keyboard_fixture.h"

using namespace scrivet;

namespace {
// Gives the tests the found place in terms of word labels. The box tells it as indexes among all
// its children, which also include icons and tables, so WordIndex translates by comparing pointers
// and Found applies that to both ends of the place.
class FindTest : public KeyboardFixture {
public:
    // The place of a child among the word labels.
    int WordIndex(int child) const
    {
        const auto words = Words();
        for (std::size_t i = 0; i < words.size(); ++i)
            if (words[i] == box->Controls(child)) return static_cast<int>(i);
        // The child is no word label, for example an icon.
        return -1;
    }
    std::pair<int, int> Found() const
    {
        // Nothing is found: the index is negative and must not reach Controls.
        if (box->FoundFirst() < 0) return {-1, -1};
        return {WordIndex(box->FoundFirst()), WordIndex(box->FoundLast())};
    }
};

TEST_F(FindTest, FindsEachPlaceInTurnAndGoesRoundThePageOnce)
{
    Build({"apple banana Apple", "cherry apple"});
    EXPECT_EQ(box->FindCount("apple"), 3);
    std::vector<int> found;
    // Four finds for three places: the fourth goes round to word 0 again, which is where the
    // backward finds below start from.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(box->FindText("apple"));
        found.push_back(Found().first);
    }
    EXPECT_EQ(found, (std::vector<int>{0, 2, 4, 0}));
    EXPECT_TRUE(box->FindText("apple", {foBackwards}));
    EXPECT_EQ(Found().first, 4) << "backwards from the first place goes round to the last";
    EXPECT_TRUE(box->FindText("apple", {foBackwards}));
    EXPECT_EQ(Found().first, 2);
}

// One row of the table below: a page, a query with its options, and what both FindCount and
// FindText must make of it.
struct FindCase {
    const char* name;
    std::vector<std::string> page;
    std::string text;
    TFindOptions options;
    int count;
    // The first and last word of the first place found; -1 for none.
    std::pair<int, int> first;
};

class FindCases : public FindTest, public testing::WithParamInterface<FindCase> {};

TEST_P(FindCases, CountAndFirstPlace)
{
    Build(GetParam().page);
    // Counting comes first and must not move the search: the FindText after it still has to land
    // on the first place.
    EXPECT_EQ(box->FindCount(GetParam().text, GetParam().options), GetParam().count);
    // No separate field tells whether the find succeeds; it must do so just when the count is
    // above zero.
    EXPECT_EQ(box->FindText(GetParam().text, GetParam().options), GetParam().count > 0);
    EXPECT_EQ(Found(), GetParam().first);
}

// In the phrase case the first line holds fourteen words, so "fourteen" is word 13 and "next" is
// word 14; the extra blanks in the query and its capitals do not matter. Pages and queries may
// each be UTF-8 or Windows-1252 bytes and still match. An e with a combining accent counts as one
// letter, so "cafe" is not found in it, not even as a part.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindCases,
    testing::Values(
        FindCase{"EitherCaseByDefault", {"Word word WORD"}, "word", {}, 3, {0, 0}},
        FindCase{"MatchCase", {"Word word WORD"}, "WORD", {foMatchCase}, 1, {2, 2}},
        FindCase{"Latin1LettersAsUtf8", {"\xC3\x89mile \xC3\xA9mile"}, "\xC3\xA9MILE", {}, 2, {0, 0}},
        FindCase{"Latin1LettersAsSingleBytes", {"\xC9mile"}, "\xE9mile", {}, 1, {0, 0}},
        // A page of old single bytes, and the text a reader types, in UTF-8.
        FindCase{"ASingleBytePageAndAUtf8Text", {"caf\xE9 \x93quoted\x94 CAF\xC9"}, "caf\xC3\xA9", {}, 2, {0, 0}},
        FindCase{"Windows1252QuotesAsUtf8", {"caf\xE9 \x93quoted\x94"}, "\xE2\x80\x9Cquoted\xE2\x80\x9D",
                 {foWholeWord}, 1, {1, 1}},
        FindCase{"AUtf8PageAndASingleByteText", {"na\xC3\xAFve"}, "NA\xCFVE", {}, 1, {0, 0}},
        FindCase{"CyrillicInEitherCase", {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
                 "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2", {}, 2, {0, 0}},
        FindCase{"CyrillicMatchCase", {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
                 "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", {foMatchCase}, 1, {1, 1}},
        FindCase{"GreekWholeWords", {"\xCE\xB1\xCE\xB2 \xCE\x91\xCE\x92\xCE\x93 \xCE\x91\xCE\x92"}, "\xCE\xB1\xCE\xB2",
                 {foWholeWord}, 2, {0, 0}},
        // A precomposed letter and the same letter with a combining accent.
        FindCase{"PrecomposedFindsDecomposed", {"cafe\xCC\x81 cafe"}, "CAF\xC3\xA9", {}, 1, {0, 0}},
        FindCase{"DecomposedFindsPrecomposed", {"cafe caf\xC3\xA9"}, "cafe\xCC\x81", {foMatchCase}, 1, {1, 1}},
        FindCase{"NoLetterFoundInsideAnAccentedOne", {"cafe\xCC\x81"}, "cafe", {foWholeWord}, 0, {-1, -1}},
        FindCase{"PartOfAWord", {"pineapple apple"}, "apple", {}, 2, {0, 0}},
        FindCase{"WholeWords", {"pineapple apple"}, "apple", {foWholeWord}, 1, {1, 1}},
        FindCase{"APhraseOverAWrapAndALineBreak",
                 {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen", "next line"},
                 "  fourteen   NEXT ",
                 {},
                 1,
                 {13, 14}},
        FindCase{"APhraseWhoseWordsAreApart", {"one two three"}, "one three", {}, 0, {-1, -1}},
        FindCase{"AnUnderscoredWord", {"in New_York now"}, "new york", {foWholeWord}, 1, {1, 1}},
        FindCase{"NoWordsAtAll", {"one"}, "   ", {}, 0, {-1, -1}},
        FindCase{"AHiddenTextOnlyOnceShown", {"see {hidden=secret} here"}, "secret", {}, 0, {-1, -1}}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST_F(FindTest, AShownHiddenTextIsFound)
{
    Build({"see {hidden=secret} here"});
    // Group "1" is the page's only hidden text. Until it is toggled the count is 0, as the last
    // row of the table above has it.
    box->ToggleHiddenGroup("1");
    EXPECT_EQ(box->FindCount("secret"), 1);
}

TEST_F(FindTest, TheFoundWordsAreScrolledIntoViewWithTwoLinesAbove)
{
    std::vector<std::string> page = LongText(200);
    page[120] = "the needle stands here";
    Build(page);
    ASSERT_TRUE(box->FindText("needle stands"));
    const TControl* found = box->Controls(box->FoundFirst());
    EXPECT_EQ(Position(), found->Top() - 2 * box->LineHeight());
    // Already in view: the page stays where it is.
    box->VertScrollBar().SetPosition(found->Top() - 50);
    // Forgets the place, so the next find is a fresh search and not a step onwards from the
    // needle.
    box->ClearFind();
    ASSERT_TRUE(box->FindText("needle"));
    EXPECT_EQ(Position(), found->Top() - 50);
}

TEST_F(FindTest, TheHighlightIsItsOwnAndClearFindRemovesIt)
{
    Build({"plain words and one found word"});
    // Selected before the first picture is taken, so that the pictures differ by the find alone.
    Words()[1]->SetSelected(true);
    // The pictures are taken of the widget that holds the page, and the label positions used below
    // serve as pixel positions in it.
    QWidget* viewport = QtWindowPeer::FromPeer(&box->Peer())->Container();
    const QImage before = viewport->grab().toImage();
    ASSERT_TRUE(box->FindText("found"));
    EXPECT_TRUE(Words()[1]->Selected()) << "the selection is untouched";
    EXPECT_FALSE(Words()[4]->Selected()) << "the found word is not selected";
    const QImage marked = viewport->grab().toImage();
    EXPECT_NE(marked, before);
    const TSILabel* word = Words()[4];
    // One pixel in from the label's corner, where the background shows and not a letter.
    const QColor mark = marked.pixelColor(word->Left() + 1, word->Top() + 1);
    EXPECT_NE(mark, marked.pixelColor(Words()[1]->Left() + 1, Words()[1]->Top() + 1)) << "not the selection's colour";
    EXPECT_NE(mark, before.pixelColor(word->Left() + 1, word->Top() + 1)) << "not the page's colour";
    box->ClearFind();
    EXPECT_EQ(box->FoundFirst(), -1);
    // Comparing whole pictures also catches any trace of the mark left outside the word.
    EXPECT_EQ(viewport->grab().toImage(), before);
    // A selected word covers what lies behind it; the mark shows on its edges.
    Words()[4]->SetSelected(true);
    ASSERT_TRUE(box->FindText("found"));
    EXPECT_EQ(viewport->grab().toImage().pixelColor(word->Left() + 1, word->Top()), mark);
    Words()[4]->SetSelected(false);
    box->ClearFind();
    // A find that fails reports false and leaves no place behind.
    EXPECT_FALSE(box->FindText("absent"));
    EXPECT_EQ(box->FoundFirst(), -1);
}

// The mark covers what matched of a word, not the whole word; while every
// place is marked, the others show in a paler mark than the current one.
TEST_F(FindTest, TheMarkCoversTheMatchedCharactersAndThePlacesOfTheSameText)
{
    // The words with "index" in them are 1, 4 and 6; 1 and 6 have more text after it, and 4 is the
    // bare word.
    Build({"see index.txt, for the index and index.txt, again"});
    QWidget* viewport = QtWindowPeer::FromPeer(&box->Peer())->Container();
    const QImage before = viewport->grab().toImage();
    const TSILabel* word = Words()[1];
    ASSERT_EQ(word->Caption(), "index.txt,");
    // The width of the matched part in the label's own font, which is where the mark has to end.
    // The checks sample 2 pixels before that edge and 3 after it, since a pixel right on it could
    // go either way.
    const int matched = TextWidth(word->Font(), "index");
    auto colourAt = [&](const QImage& image, const TSILabel* w, int x) { return image.pixelColor(w->Left() + x, w->Top() + 1); };

    ASSERT_TRUE(box->FindText("index"));
    QImage marked = viewport->grab().toImage();
    const QColor mark = colourAt(marked, word, 1);
    EXPECT_NE(mark, colourAt(before, word, 1));
    EXPECT_EQ(colourAt(marked, word, matched - 2), mark);
    EXPECT_EQ(colourAt(marked, word, matched + 3), colourAt(before, word, matched + 3)) << "not over \".txt,\"";
    // Word 4 matches as well, but without SetFindMarksAll only the current place is marked.
    EXPECT_EQ(colourAt(marked, Words()[4], 1), colourAt(before, Words()[4], 1)) << "one place only";

    // Inside a word: from the first matched character on.
    box->ClearFind();
    ASSERT_TRUE(box->FindText("txt"));
    marked = viewport->grab().toImage();
    // The width of "index." is where "txt" starts, so the mark must begin between dot - 2 and dot
    // + 2.
    const int dot = TextWidth(word->Font(), "index.");
    EXPECT_EQ(colourAt(marked, word, dot - 2), colourAt(before, word, dot - 2));
    EXPECT_EQ(colourAt(marked, word, dot + 2), mark);

    box->ClearFind();
    box->SetFindMarksAll(true);
    ASSERT_TRUE(box->FindText("index"));
    // The second find moves the current place from word 1 to word 4, leaving 1 and 6 as the other
    // places.
    ASSERT_TRUE(box->FindText("index"));
    marked = viewport->grab().toImage();
    const QColor other = colourAt(marked, word, 1);
    EXPECT_EQ(colourAt(marked, Words()[4], 1), mark) << "the current place";
    EXPECT_NE(other, mark);
    EXPECT_NE(other, colourAt(before, word, 1));
    EXPECT_EQ(colourAt(marked, Words()[6], 1), other);
    EXPECT_EQ(colourAt(marked, word, matched + 3), colourAt(before, word, matched + 3));

    // Takes effect without another find: the paler marks vanish and the current place keeps its
    // own.
    box->SetFindMarksAll(false);
    marked = viewport->grab().toImage();
    EXPECT_EQ(colourAt(marked, word, 1), colourAt(before, word, 1)) << "the others go with the setting";
    EXPECT_EQ(colourAt(marked, Words()[4], 1), mark);
    box->SetFindMarksAll(true);
    ASSERT_TRUE(box->FindText("index"));
    box->ClearFind();
    EXPECT_EQ(viewport->grab().toImage(), before) << "ClearFind removes every mark";
}

// While caret browsing, the caret goes to the start of each place found; the
// caret stays where it was while browsing is off.
TEST_F(FindTest, TheCaretMovesToThePlaceFound)
{
    Build({"see index.txt, for", "the \xD0\x9F\xD1\x80\xD0\xB8txt next_txt"});
    // This find takes the first place, in word 1, with browsing off. The three finds below
    // therefore start at the second place and come round to the first one last.
    ASSERT_TRUE(box->FindText("txt"));
    EXPECT_EQ(box->CaretOffset(), 0);
    box->SetCaretBrowsing(true);
    std::vector<int> offsets;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(box->FindText("txt"));
        offsets.push_back(box->CaretOffset());
    }
    // "see index." is 10 characters, "see index.txt, for\nthe При" 26.
    EXPECT_EQ(offsets, (std::vector<int>{26, 35, 10}));
    // substr counts bytes, which agrees with the caret's offset here because all the text before
    // it is ASCII.
    const std::string reader = box->ReaderText();
    EXPECT_EQ(reader.substr(10, 3), "txt");
}

TEST_F(FindTest, ANewPageForgetsTheLastFind)
{
    Build({"apple apple"});
    box->FindText("apple");
    box->FindText("apple");
    // Makes sure that the find has left the first place before the page is replaced.
    ASSERT_EQ(Found().first, 1);
    Build({"apple apple"});
    // The place is gone as soon as the page is built, even though the text is the same, and not
    // only at the next find.
    EXPECT_EQ(box->FoundFirst(), -1);
    box->FindText("apple");
    EXPECT_EQ(Found().first, 0);
}
}  // namespace

namespace {
// One row for the stepping test. The list of places must not be empty, since the test takes its
// first element.
struct StepCase {
    const char* name;
    std::vector<std::string> page;
    std::string text;
    TFindOptions options;
    // Each place in turn: its first word and where it starts in that word.
    std::vector<std::pair<int, std::size_t>> places;
};

class FindSteps : public FindTest, public testing::WithParamInterface<StepCase> {
public:
    // The word alone would not tell two places in one word apart: "aa" in "aaaa" is found at {0,
    // 0} and {0, 2}.
    std::pair<int, std::size_t> Place() const { return {Found().first, box->FoundPlace().firstFrom}; }
};

// FindText steps through as many places as FindCount counts, in page order,
// round the page once; backwards in the reverse order.
TEST_P(FindSteps, StepsThroughThePlacesFindCountCounts)
{
    const StepCase& c = GetParam();
    Build(c.page);
    const auto count = static_cast<int>(c.places.size());
    EXPECT_EQ(box->FindCount(c.text, c.options), count);
    std::vector<std::pair<int, std::size_t>> forwards;
    // Runs one find more than there are places, to see it go round to the first, which is added to
    // the expected list below.
    for (int i = 0; i <= count; ++i) {
        ASSERT_TRUE(box->FindText(c.text, c.options));
        forwards.push_back(Place());
    }
    std::vector<std::pair<int, std::size_t>> expected = c.places;
    expected.push_back(c.places.front());
    EXPECT_EQ(forwards, expected);
    // Forgets the place, so that the first backward find starts from the page's end and gives the
    // last place.
    box->ClearFind();
    std::vector<std::pair<int, std::size_t>> backwards;
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(box->FindText(c.text, c.options + foBackwards));
        backwards.push_back(Place());
    }
    EXPECT_EQ(backwards, std::vector(c.places.rbegin(), c.places.rend()));
}

// After a match the search goes on behind it: "aa" in "aaaa" is found at 0 and 2 but not at 1. The
// places run on over word and line ends, as in "abab ab" followed by "ab", which has four.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindSteps,
    testing::Values(
        StepCase{"InsideAWord", {"hello world, say hello again hello"}, "ello", {}, {{0, 1}, {3, 1}, {5, 1}}},
        StepCase{"PlacesDoNotOverlap", {"aaaa"}, "aa", {}, {{0, 0}, {0, 2}}},
        StepCase{"TwiceInOneWordAndAcrossWords", {"abab ab", "ab"}, "ab", {}, {{0, 0}, {0, 2}, {1, 0}, {2, 0}}},
        StepCase{"ThornInEitherCase", {"\xC3\x9E" "orn \xC3\xBE" "ORN"}, "\xC3\xBE" "orn", {}, {{0, 0}, {1, 0}}},
        StepCase{"WholeWordsSkipPartsOfWords", {"apple pineapple apple"}, "apple", {foWholeWord}, {{0, 0}, {2, 0}}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Where a place starts and ends is told in the word's own text, whatever
// normalising and folding did to it.
TEST_F(FindTest, APlaceIsToldInTheWordsOwnText)
{
    // from and to are byte offsets into the word, and to is one past the last matched byte.
    struct Case {
        std::string word, text;
        std::size_t from, to;
    };
    // In the first case the match runs from 1 to 7, because the e and its combining accent take
    // three bytes in the word while the query's single letter takes two. In the last one the
    // page's single byte \xC9 counts as two bytes, the length of that letter in UTF-8, so with the
    // m the match ends at 3.
    for (const Case& c : {Case{"xcafe\xCC\x81s", "caf\xC3\xA9", 1, 7}, Case{"Xcaf\xC3\xA9s", "CAFE\xCC\x81", 1, 6},
                          Case{"\xD0\x9F\xD1\x80\xD0\xB8", "\xD1\x80\xD0\x98", 2, 6}, Case{"\xC9mile", "\xC3\xA9m", 0, 3}}) {
        Build({c.word});
        ASSERT_TRUE(box->FindText(c.text)) << c.word;
        EXPECT_EQ(box->FoundPlace().firstFrom, c.from) << c.word;
        EXPECT_EQ(box->FoundPlace().lastTo, c.to) << c.word;
    }
}

// A reader's query is taken whole, however long.
TEST_F(FindTest, ALongQueryIsTakenWhole)
{
    // Every second blank becomes an a, which gives 40 lines of 30 one-letter words, 1200 in all.
    std::vector<std::string> page(40, std::string(60, ' '));
    for (auto& line : page)
        for (std::size_t i = 0; i < line.size(); i += 2) line[i] = 'a';
    Build(page);
    std::string query;
    // 200 times "a " is 400 bytes, so the b comes far past byte 255. A query cut off there would
    // hold nothing but a's and be found.
    for (int i = 0; i < 200; ++i) query += "a ";
    EXPECT_EQ(box->FindCount(query + "b"), 0) << "b, past byte 255, is on no word";

    Build({"alpha bravo charlie delta echo foxtrot golf hotel india juliet kilo lima mike november oscar papa",
           "quebec romeo sierra tango uniform victor whiskey xray yankee zulu alpha bravo charlie delta echo",
           "foxtrot golf hotel india juliet kilo lima mike november oscar papa quebec romeo sierra tango end"});
    // The whole page as one phrase, its lines joined by blanks; the blank after the last one is
    // taken off, so that the phrase ends in a letter.
    std::string phrase;
    for (int n = 0; n < box->Lines().Count(); ++n) phrase += box->Lines()[n] + " ";
    phrase.pop_back();
    // Guards the test itself: a shorter phrase would not reach past byte 255.
    ASSERT_GT(phrase.size(), 279u);
    EXPECT_EQ(box->FindCount(phrase, {foWholeWord}), 1);
    // Only the last letter changes, "end" to "enx", so a search that ignored the tail would still
    // find the phrase.
    phrase.back() = 'x';
    EXPECT_EQ(box->FindCount(phrase), 0) << "a change past byte 255 counts";
}
}  // namespace
