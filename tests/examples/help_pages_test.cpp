// The help viewer's own pages, as a reader sees them: no gap a command leaves
// shows between words, nor before punctuation.
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <typeinfo>

#include "help_viewer.h"
#include <scrivet/component/items/icon.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/platform/graphics/textmetrics.h>
#include "tests/support/app_fixture.h"

using namespace scrivet;
namespace fs = std::filesystem;

namespace {

bool IsWord(const TControl& c) { return typeid(c) == typeid(TSILabel); }
bool IsWordOrIcon(const TControl& c) { return IsWord(c) || dynamic_cast<const TSIIcon*>(&c); }

// Punctuation that belongs against the word before it.
bool BelongsAgainst(std::string_view word)
{
    if (word.empty()) return false;
    if (std::string_view(",;:!?)").find(word.front()) != std::string_view::npos) return true;
    return word.find_first_not_of('.') == std::string::npos;  // "." or "...", not ".txt"
}

// Every two neighbours on a row stand at most one space apart, and punctuation
// set as a word of its own stands against the one before it.
void ExpectNoStrayGaps(const TScrivet& box)
{
    for (int i = 1; i < box.ControlCount(); ++i) {
        const TControl& a = *box.Controls(i - 1);
        const TControl& b = *box.Controls(i);
        if (!IsWordOrIcon(a) || !IsWordOrIcon(b) || !a.Visible() || !b.Visible() || a.Top() != b.Top()) continue;
        const int gap = b.Left() - (a.Left() + a.Width());
        if (IsWord(b) && BelongsAgainst(b.Caption())) {
            EXPECT_EQ(gap, 0) << "\"" << b.Caption() << "\" set apart at " << b.Left() << "," << b.Top();
            continue;
        }
        int space = TextWidth(box.Font(), " ");
        for (const TControl* word : {&a, &b})
            if (IsWord(*word)) space = std::max(space, TextWidth(word->Font(), " "));
        EXPECT_LE(gap, space) << "a double gap before \"" << b.Caption() << "\" at " << b.Left() << "," << b.Top();
    }
}

// With every hidden text shown, no two words of a row run into one ("textthat").
void ExpectHiddenTextsApart(TScrivet& box)
{
    for (int group = 1; group <= 50; ++group) box.ToggleHiddenGroup(std::to_string(group));
    for (int i = 1; i < box.ControlCount(); ++i) {
        const TControl& a = *box.Controls(i - 1);
        const TControl& b = *box.Controls(i);
        if (!IsWord(a) || !IsWord(b) || !a.Visible() || !b.Visible() || a.Top() != b.Top()) continue;
        if (a.Tag() <= 0 && b.Tag() <= 0) continue;
        if (BelongsAgainst(b.Caption())) continue;
        EXPECT_GT(b.Left() - (a.Left() + a.Width()) + (a.Caption().ends_with(' ') ? 1 : 0), 0)
            << "\"" << a.Caption() << "\" runs into \"" << b.Caption() << "\"";
    }
}

class HelpPagesTest : public AppFixture {};

TEST_F(HelpPagesTest, ThePagesShowOneSpaceBetweenWordsAndNoneBeforePunctuation)
{
    THelpViewer viewer(nullptr);
    viewer.SetBounds(0, 0, 900, 600);
    viewer.Show();
    QTest::qWait(0);
    viewer.OpenWelcome();
    {
        SCOPED_TRACE("the welcome page");
        ExpectNoStrayGaps(*viewer.Box);
    }
    for (const char* page : {"index.txt", "viewer.txt", "markup.txt"}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(viewer.OpenFirstPage(fs::path(SCRIVET_HELP_PAGES) / page));
        ExpectNoStrayGaps(*viewer.Box);
        ExpectHiddenTextsApart(*viewer.Box);
    }
}

}  // namespace
