/*
 * Checks who frees what: an owner frees its components, a window control frees its child controls,
 * and whichever dies first leaves the lists of the others. A counter of live objects and the list
 * counts show this from outside. Lookup by name and the string list's editing and line splitting
 * are checked as well.
 */
#include <gtest/gtest.h>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/controls/label.h>
#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/storage/stringlist.h>

using namespace scrivet;

namespace {
// The counter belongs to the test and must outlive each object, as the destructor writes to it.
struct Tracked : TComponent {
    explicit Tracked(TComponent* owner, int* alive) : TComponent(owner), alive_(alive) { ++*alive_; }
    ~Tracked() override { --*alive_; }
    int* alive_;
};

TEST(Ownership, AnOwnerFreesWhatItOwnsAndListsNeverDangle)
{
    int alive = 0;
    {
        TComponent owner(nullptr);
        auto* a = new Tracked(&owner, &alive);
        new Tracked(&owner, &alive);
        new Tracked(a, &alive);
        EXPECT_EQ(alive, 3);
        EXPECT_EQ(owner.ComponentCount(), 2);
        delete a;  // takes its own component with it, and leaves the owner's list
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(owner.ComponentCount(), 1);
        // One component is left, so index 1 is just past the end and throws instead of returning
        // null.
        EXPECT_THROW(owner.Components(1), EListError);
    }
    EXPECT_EQ(alive, 0);
}

TEST(Ownership, ParentsAndOwnersAreSeparateLists)
{
    TComponent owner(nullptr);
    TScrollBox parent(nullptr);
    auto* label = new TLabel(&owner);
    label->SetParent(&parent);
    EXPECT_EQ(parent.ControlCount(), 1);
    EXPECT_EQ(parent.ComponentCount(), 0);
    EXPECT_EQ(label->Font(), parent.Font()) << "the parent's font is handed down";
    delete label;
    EXPECT_EQ(parent.ControlCount(), 0);
    EXPECT_EQ(owner.ComponentCount(), 0);

    // A window control frees its children even when others own them.
    auto* orphan = new TLabel(&owner);
    {
        TScrollBox temporary(nullptr);
        orphan->SetParent(&temporary);
    }
    // The box freed the label, and the label took itself off its owner's list, so the owner will
    // not free it again.
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Ownership, NamesFindComponents)
{
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    a->SetName("Memo1");
    EXPECT_EQ(owner.FindComponent("Memo1"), a);
    EXPECT_EQ(owner.FindComponent("Memo2"), nullptr);
}

TEST(StringList, EditsAndText)
{
    TStringList list;
    list.Add("b");
    list.Insert(0, "a");
    list.Add("c");
    list.Delete(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], "a");
    EXPECT_EQ(list.Text(), "a\nb\n");
    EXPECT_THROW(list.Strings(2), EListError);
    // \r\n, \r and \n each end one line, \r\n counting once; two in a row give an empty line, and
    // the last line needs no ending.
    list.SetText("x\r\ny\rz\n\nw");
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list[2], "z");
    EXPECT_EQ(list[3], "");
    EXPECT_EQ(list[4], "w");
}
}  // namespace
