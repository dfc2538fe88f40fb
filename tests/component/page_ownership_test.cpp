// The box owns its page's words without listing them twice: Components(i)
// still gives everything it owns in the order it was made, through pages
// built, rebuilt, and words freed or moved elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/controls/bevel.h>
#include <scrivet/platform/controls/image.h>
#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/core/wincontrol.h>
#include "tests/component/page_fixture.h"
#include "tests/support/bitmap_files.h"
#include "tests/support/glyphs.h"

using namespace scrivet;

namespace {
class PageOwnership : public PageFixture {
protected:
    std::vector<TComponent*> Owned() const
    {
        std::vector<TComponent*> owned;
        for (int i = 0; i < box.ComponentCount(); ++i) owned.push_back(box.Components(i));
        return owned;
    }
    std::vector<TComponent*> Children() const
    {
        std::vector<TComponent*> children;
        for (int i = 0; i < box.ControlCount(); ++i) children.push_back(box.Controls(i));
        return children;
    }
};

// Every item of these pages is made owned by the box and joins it at once, so
// what the box owns, in the order it was made, is its child list.
TEST_F(PageOwnership, WhatAPageMakesIsOwnedInTheOrderItCame)
{
    const std::string picture = (Home() / "picture.bmp").string();
    bitmap_files::WriteFile(picture, bitmap_files::BitmapBytes(bitmap_files::Gradient(20, 10)));
    box.SetShowEntryPoints(true);
    box.SetFullBMPPathPrompt([](TComponent*, std::string& name) {
        if (!name.starts_with('/')) name = GlyphPath(name);
    });
    const std::vector<std::vector<std::string>> pages = {
        {"one two three", "{fontcolor=red} four_and_a_half five"},
        {"{entrypoint} words {drawline}", "Listen {sound=bell.wav} or open {hidden=the_text} here.", "{startbox}",
         "framed {hidden=more} lines", "{stopbox}", "{entrypoint} end"},
        {"before", "{starttable=2}", "a | b", "c | d", "{stoptable}", "after the table {picture=" + picture +
                                                                             "} and a picture"},
    };
    for (const auto& page : pages) {
        for (int pass = 0; pass < 2; ++pass) {  // the second frees the first
            Build(page);
            ASSERT_GT(box.ControlCount(), 3);
            EXPECT_TRUE(Messages().empty()) << page.front();
            EXPECT_EQ(Owned(), Children()) << page.front();
        }
    }
    const std::vector<TComponent*> last = Children();
    EXPECT_EQ(std::ranges::count_if(last, [](TComponent* c) { return dynamic_cast<TStringGrid*>(c); }), 1);
    EXPECT_EQ(std::ranges::count_if(last, [](TComponent* c) { return dynamic_cast<TImage*>(c); }), 1);
}

TEST_F(PageOwnership, ComponentsMadeBetweenPagesKeepTheirPlace)
{
    auto* before = new TLabel(&box);
    Build({"one two three"});
    std::vector<TComponent*> words = Children();
    auto* after = new TLabel(&box);
    std::vector<TComponent*> expected{before};
    expected.insert(expected.end(), words.begin(), words.end());
    expected.push_back(after);
    EXPECT_EQ(Owned(), expected);

    // The next page frees the words; the labels made apart stay, the new words after them.
    Build({"four five six"});
    words = Children();
    expected = {before, after};
    expected.insert(expected.end(), words.begin(), words.end());
    EXPECT_EQ(Owned(), expected);

    // A word freed alone leaves the list; one given another parent stays owned where it was.
    TSILabel& five = Word("five");
    std::erase(expected, &five);
    delete &five;
    EXPECT_EQ(Owned(), expected);
    TWinControl other(nullptr);
    Word("six").SetParent(&other);
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(box.ControlCount(), 1);

    // The moved word is still the box's: the next page leaves it, freeing the box frees it.
    Build({"seven"});
    EXPECT_EQ(box.ComponentCount(), 4);
    EXPECT_EQ(box.Components(2)->Owner(), &box);
    EXPECT_EQ(other.ControlCount(), 1);
    EXPECT_EQ(box.Components(2), other.Controls(0));
}

TEST_F(PageOwnership, FindComponentReachesTheWords)
{
    Build({"one two three"});
    Word("two").SetName("Second");
    EXPECT_EQ(box.FindComponent("Second"), &Word("two"));
    auto* apart = new TLabel(&box);
    apart->SetName("Apart");
    EXPECT_EQ(box.FindComponent("Second"), &Word("two"));
    EXPECT_EQ(box.FindComponent("Apart"), apart);
    EXPECT_EQ(box.Components(box.ComponentCount() - 1), apart);
    EXPECT_THROW(box.Components(box.ComponentCount()), EListError);
}

template <typename T>
T* FirstChild(const TScrivet& box)
{
    for (int i = 0; i < box.ControlCount(); ++i)
        if (auto* c = dynamic_cast<T*>(box.Controls(i))) return c;
    return nullptr;
}

void BuildHelpPage(TScrivet& box)
{
    box.SetShowEntryPoints(true);
    box.SetFullBMPPathPrompt([](TComponent*, std::string& name) { name = GlyphPath(name); });
    box.Lines().Clear();
    for (const char* line : {"{entrypoint} one two {drawline}", "{startbox}",
                             "three {sound=bell.wav} four {hidden=the_text} five", "{stopbox}", "{entrypoint} six"})
        box.Lines().Add(line);
    box.SetContents();
}

// A page's items (markers, icons, hidden texts, rules, frames) are listed by the
// box's child list as its words are; one that leaves the box, or is freed alone,
// keeps Components(i) in the order everything was made.
TEST_F(PageOwnership, AnItemThatLeavesOrGoesKeepsTheOrder)
{
    BuildHelpPage(box);
    std::vector<TComponent*> expected = Children();
    ASSERT_EQ(Owned(), expected);

    auto* marker = FirstChild<TSIEntryPoint>(box);
    auto* icon = FirstChild<TSIIcon>(box);
    auto* rule = FirstChild<TBevel>(box);
    ASSERT_TRUE(marker && icon && rule);
    TWinControl other(nullptr);
    icon->SetParent(&other);
    EXPECT_EQ(Owned(), expected) << "an icon given another parent stays owned where it was";
    std::erase(expected, rule);
    delete rule;
    EXPECT_EQ(Owned(), expected) << "a rule freed alone leaves the list";
    marker->SetParent(&other);
    EXPECT_EQ(Owned(), expected);
    EXPECT_EQ(other.ControlCount(), 2);

    // The next page frees what is still the box's child; the moved items stay
    // the box's, before the new page's children.
    BuildHelpPage(box);
    std::vector<TComponent*> next{marker, icon};
    const std::vector<TComponent*> children = Children();
    next.insert(next.end(), children.begin(), children.end());
    EXPECT_EQ(Owned(), next);
    EXPECT_EQ(icon->Owner(), &box);
}

// The hidden text's icon still finds its text among the children after it.
TEST_F(PageOwnership, AHiddenTextShowsFromItsIcon)
{
    BuildHelpPage(box);
    TSIIcon* hidden = nullptr;
    for (int i = 0; i < box.ControlCount(); ++i)
        if (auto* icon = dynamic_cast<TSIIcon*>(box.Controls(i)); icon && icon->Kind() == Icon_Hidden) hidden = icon;
    ASSERT_NE(hidden, nullptr);
    const TSILabel& text = Word("the text");
    EXPECT_FALSE(text.Visible());
    hidden->Click();
    EXPECT_TRUE(text.Visible());
    EXPECT_EQ(Owned(), Children());
}
}  // namespace
