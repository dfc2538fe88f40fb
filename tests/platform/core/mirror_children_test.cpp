// Turning a run of a window's children within a room in one step leaves the
// window as moving each with SetLeft does: the children's bounds, the extent
// and what a point hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/core/graphiccontrol.h>

using namespace scrivet;

namespace {
// Defaults give a visible, unaligned child, so a case spells out only what departs from that.
struct TChild {
    TRect bounds;
    bool visible = true;
    TAlign align = alNone;
};

// first and last are indexes into children, both included. turn is the sum of a child's old left
// and new right edge: with turn 160 a child from 10 to 40 lands at 160 - 10 - 30 = 120 and ends at
// 150.
struct TCase {
    const char* name;
    std::vector<TChild> children;
    int first;
    int last;
    int turn;
};

// A window holding the children, each asked for its extent and index once, so
// that what the turn changes must be told to it.
std::unique_ptr<TScrollBox> MakeBox(const std::vector<TChild>& children, std::vector<TGraphicControl*>& made)
{
    auto box = std::make_unique<TScrollBox>(nullptr);
    box->SetBounds(0, 0, 400, 300);
    for (const TChild& c : children) {
        // The box is the owner and nothing here deletes the child, so the pointers put in made are
        // good only while the box lives.
        auto* child = new TGraphicControl(box.get());
        child->SetParent(box.get());
        child->SetBounds(c.bounds.left, c.bounds.top, c.bounds.Width(), c.bounds.Height());
        child->SetVisible(c.visible);
        child->SetAlign(c.align);
        made.push_back(child);
    }
    box->ChildExtent();
    box->ControlAtPos({0, 0});
    return box;
}

TEST(MirrorChildren, LeavesTheWindowAsSetLeftOneByOneDoes)
{
    const std::vector<TCase> cases = {
        {"a line turned within its room: the extent stays",
         {{{10, 0, 40, 20}}, {{45, 0, 90, 20}}, {{95, 0, 150, 20}}, {{10, 20, 60, 40}}},
         0,
         2,
         10 + 150},
        {"the line that reached furthest turned towards the left: the extent shrinks",
         {{{10, 0, 40, 20}}, {{200, 0, 300, 20}}, {{10, 20, 120, 40}}},
         0,
         1,
         250},
        {"a line turned across the window: the extent grows",
         {{{10, 0, 40, 20}}, {{45, 0, 90, 20}}, {{10, 20, 60, 40}}},
         0,
         1,
         400},
        {"a hidden child moves but counts for no extent",
         {{{10, 0, 40, 20}}, {{300, 0, 390, 20}, false}, {{50, 0, 100, 20}}},
         0,
         2,
         120},
        {"only the run given, in the middle of the list",
         {{{10, 0, 40, 20}}, {{10, 20, 40, 40}}, {{50, 20, 380, 40}}, {{10, 40, 40, 60}}},
         1,
         2,
         10 + 380},
        {"an aligned child among them moves as SetLeft moves it",
         {{{10, 0, 40, 20}}, {{0, 0, 0, 30}, true, alTop}, {{50, 0, 90, 20}}},
         0,
         2,
         100},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TGraphicControl*> turned;
        std::vector<TGraphicControl*> moved;
        // Two boxes are built alike from one case, so whatever differs afterwards comes from the
        // way the children were moved.
        auto turnedBox = MakeBox(c.children, turned);
        auto movedBox = MakeBox(c.children, moved);
        turnedBox->MirrorChildren(c.first, c.last, c.turn);
        for (int i = c.first; i <= c.last; ++i) {
            TControl& child = *moved[static_cast<std::size_t>(i)];
            // Left and Width are read before the child moves. In the second case the child from
            // 200 to 300 goes to 250 - 200 - 100 = -50, which leaves 240, the first child's new
            // right edge, as the furthest.
            child.SetLeft(c.turn - child.Left() - child.Width());
        }
        // Children outside the run are compared too, so one moved by mistake fails here.
        for (std::size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(turned[i]->BoundsRect(), moved[i]->BoundsRect()) << i;
        EXPECT_EQ(turnedBox->ChildExtent(), movedBox->ChildExtent());
        // The rows tried are 5, 25 and 45, one inside each of the lines that start at 0, 20 and
        // 40.
        for (int y = 5; y < 60; y += 20)
            for (int x = 0; x < 400; x += 5) {
                // The boxes hold different objects, so hits are compared by position in the list.
                // A hit on no child gives the list's size, which makes two misses equal.
                const auto at = [](const std::vector<TGraphicControl*>& children, const TControl* hit) {
                    return std::find(children.begin(), children.end(), hit) - children.begin();
                };
                ASSERT_EQ(at(turned, turnedBox->ControlAtPos({x, y})), at(moved, movedBox->ControlAtPos({x, y})))
                    << x << "," << y;
            }
    }
}
}  // namespace
