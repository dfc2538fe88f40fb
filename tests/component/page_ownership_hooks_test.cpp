// A host's code runs in the middle of a pass (the glyph hook of each icon), while
// the words placed so far are listed by the box's child list alone. What the
// host makes, frees or moves there keeps the box's list whole: each component
// the box owns listed once, in the order it was made.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <scrivet/component/items/icon.h>
#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/core/wincontrol.h>
#include "tests/component/page_fixture.h"
#include "tests/support/glyphs.h"

using namespace scrivet;

namespace {
class PageOwnershipHooks : public PageFixture {
protected:
    std::vector<TComponent*> Owned() const
    {
        std::vector<TComponent*> owned;
        for (int i = 0; i < box.ComponentCount(); ++i) owned.push_back(box.Components(i));
        return owned;
    }
    // The children that joined since the last call, in the order they came.
    std::vector<TComponent*> NewChildren()
    {
        std::vector<TComponent*> joined;
        for (int i = 0; i < box.ControlCount(); ++i)
            if (std::find(seen_.begin(), seen_.end(), box.Controls(i)) == seen_.end()) joined.push_back(box.Controls(i));
        seen_.insert(seen_.end(), joined.begin(), joined.end());
        return joined;
    }
    // The last word label among the children, other than except.
    TSILabel* LastWordBefore(const TComponent* except) const
    {
        for (int i = box.ControlCount() - 1; i >= 0; --i)
            if (auto* word = dynamic_cast<TSILabel*>(box.Controls(i)); word && word != except) return word;
        return nullptr;
    }
    // A component freed: a later one may be made where it lay.
    void Forget(const TComponent* gone) { std::erase(seen_, gone); }

private:
    std::vector<TComponent*> seen_;
};

TEST_F(PageOwnershipHooks, WhatTheHostMakesFreesOrMovesMidPassKeepsTheListWhole)
{
    TWinControl other(nullptr);
    std::vector<TComponent*> made;  // what the box owns, in the order it was made
    TComponent* madeInHook = nullptr;
    TComponent* moved = nullptr;
    int calls = 0;
    box.SetFullBMPPathPrompt([&](TComponent* sender, std::string& name) {
        name = GlyphPath(name);
        const std::vector<TComponent*> joined = NewChildren();
        made.insert(made.end(), joined.begin(), joined.end());
        switch (++calls) {
        case 1:
            madeInHook = new TLabel(&box);
            made.push_back(madeInHook);
            break;
        case 2:
            if (TSILabel* word = LastWordBefore(sender)) {
                std::erase(made, word);
                Forget(word);
                delete word;
            }
            break;
        case 3:
            moved = LastWordBefore(sender);
            if (moved) static_cast<TControl*>(moved)->SetParent(&other);
            break;
        }
    });
    Build({"one two {sound=a.wav} three four", "five {hidden=the_text} six seven", "eight {sound=b.wav} nine",
           "ten eleven"});
    const std::vector<TComponent*> rest = NewChildren();
    made.insert(made.end(), rest.begin(), rest.end());
    ASSERT_EQ(calls, 3);
    ASSERT_TRUE(madeInHook && moved);
    EXPECT_EQ(Owned(), made);
    EXPECT_EQ(moved->Owner(), &box);
    EXPECT_EQ(other.ControlCount(), 1);

    // The next page frees the children; what the hook made and moved stays, first.
    box.SetFullBMPPathPrompt([](TComponent*, std::string& name) { name = GlyphPath(name); });
    Build({"twelve {sound=c.wav} thirteen"});
    std::vector<TComponent*> next{madeInHook, moved};
    for (int i = 0; i < box.ControlCount(); ++i) next.push_back(box.Controls(i));
    EXPECT_EQ(Owned(), next);
}
}  // namespace
