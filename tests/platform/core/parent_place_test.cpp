// A control whose parent is its owner keeps no parent pointer of its own; any
// other parent is kept apart. Moving between the two must never lose which
// parent holds it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>

#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/core/graphiccontrol.h>

using namespace scrivet;

TEST(ParentPlace, AControlMovesBetweenItsOwnerAndOtherParents)
{
    TScrollBox owner{nullptr};
    auto* panel = new TScrollBox(&owner);
    panel->SetParent(&owner);
    auto* control = new TGraphicControl(&owner);
    auto* loose = new TGraphicControl(nullptr);
    const TWinControl* steps[] = {&owner, panel, nullptr, panel, &owner, &owner, nullptr, &owner};
    for (const TWinControl* parent : steps) {
        control->SetParent(const_cast<TWinControl*>(parent));
        loose->SetParent(const_cast<TWinControl*>(parent));
        EXPECT_EQ(control->Parent(), parent);
        EXPECT_EQ(loose->Parent(), parent);
        EXPECT_EQ(panel->Parent(), &owner);
        EXPECT_EQ(control->Owner(), &owner);
        int listed = 0;
        for (int i = 0; i < owner.ControlCount(); ++i) listed += owner.Controls(i) == control;
        EXPECT_EQ(listed, parent == &owner ? 1 : 0);
    }
    // Freed while its owner holds it; the loose one while the panel does.
    loose->SetParent(panel);
    delete control;
    EXPECT_EQ(owner.ControlCount(), 1);
    delete loose;
    EXPECT_EQ(panel->ControlCount(), 0);
}

// A tag other than 0 is kept apart from the component; a control made where a
// tagged one was freed starts with none.
TEST(TagApart, TagsKeepTheirValueUntilChangedOrFreed)
{
    for (const int32_t tag : {1, -1, INT32_MAX, INT32_MIN}) {
        auto* control = new TGraphicControl(nullptr);
        control->SetTag(tag);
        auto* other = new TGraphicControl(nullptr);
        other->SetTag(7);
        EXPECT_EQ(control->Tag(), tag);
        control->SetTag(0);
        EXPECT_EQ(control->Tag(), 0);
        control->SetTag(tag);
        delete control;
        auto* again = new TGraphicControl(nullptr);
        EXPECT_EQ(again->Tag(), 0);
        EXPECT_EQ(other->Tag(), 7);
        delete again;
        delete other;
    }
}
