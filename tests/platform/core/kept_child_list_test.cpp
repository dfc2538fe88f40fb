/*
 * Checks the store that keeps the memory of an emptied child list so that the next long list can
 * take it over instead of growing step by step. Keep takes an empty list's room if it is larger
 * than what is kept, and GrowInto hands that room to a full list of at least Threshold children.
 * The first test drives both calls directly, the second through scroll boxes that are filled,
 * destroyed and filled again. The steps of the first test depend on each other, since the kept
 * room carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/core/graphiccontrol.h>
#include <scrivet/platform/core/kept_child_list.h>

using namespace scrivet;

namespace {
// Stand-ins: the kept list never looks at what it holds.
std::vector<TControl*> FullList(std::size_t count)
{
    std::vector<TControl*> list;
    // Reserving the exact count leaves no spare place, so the list is full when it is returned;
    // the capacity checks below build on that.
    list.reserve(count);
    // The made-up addresses 16, 32, 48 and so on are distinct and not null, so a lost or swapped
    // entry shows. They must not be dereferenced.
    for (std::size_t i = 0; i < count; ++i) list.push_back(reinterpret_cast<TControl*>((i + 1) * 16));
    return list;
}

bool InOrder(const std::vector<TControl*>& list, std::size_t count)
{
    if (list.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (list[i] != reinterpret_cast<TControl*>((i + 1) * 16)) return false;
    return true;
}

TEST(KeptChildList, AFullLongListTakesTheLargerKeptRoomOnceInOrder)
{
    constexpr std::size_t large = 64 * KeptChildList::Threshold;
    std::vector<TControl*> room;
    room.reserve(large);  // larger than anything an earlier test kept
    KeptChildList::Keep(room);
    EXPECT_EQ(room.capacity(), 0u) << "an empty list's larger room is kept";

    struct TCase {
        const char* what;
        std::size_t count;
        bool full;
    };
    for (const TCase& c : {TCase{"a short list", KeptChildList::Threshold - 1, true},
                           TCase{"a list with room left", KeptChildList::Threshold, false}}) {
        std::vector<TControl*> list = FullList(c.count);
        // One place more than the children need is enough for the list not to count as full.
        if (!c.full) list.reserve(c.count + 1);
        const std::size_t capacity = list.capacity();
        KeptChildList::GrowInto(list);
        EXPECT_EQ(list.capacity(), capacity) << c.what << " stays as it is";
        EXPECT_TRUE(InOrder(list, c.count)) << c.what;
    }

    std::vector<TControl*> list = FullList(KeptChildList::Threshold);
    KeptChildList::GrowInto(list);
    EXPECT_GE(list.capacity(), large) << "a full long list takes the kept room";
    EXPECT_TRUE(InOrder(list, KeptChildList::Threshold)) << "its children in the same order";

    std::vector<TControl*> second = FullList(KeptChildList::Threshold);
    KeptChildList::GrowInto(second);
    // The first list emptied the store, so this one, though just as long and full, keeps the
    // capacity it had.
    EXPECT_EQ(second.capacity(), KeptChildList::Threshold) << "the room is taken: another list grows on its own";

    KeptChildList::Keep(second);
    EXPECT_EQ(second.capacity(), KeptChildList::Threshold) << "a list still holding children is not kept";
    second.clear();
    KeptChildList::Keep(second);
    EXPECT_EQ(second.capacity(), 0u) << "an empty list's room is kept when nothing is";
    list.clear();
    KeptChildList::Keep(list);
    // The store holds the second list's room of Threshold places at this point, and this list
    // brings at least 64 times as much.
    EXPECT_EQ(list.capacity(), 0u) << "the larger room replaces the smaller one";
    std::vector<TControl*> smaller = FullList(KeptChildList::Threshold);
    smaller.clear();
    KeptChildList::Keep(smaller);
    EXPECT_EQ(smaller.capacity(), KeptChildList::Threshold) << "a smaller room than the kept one stays with its list";
}

// A window's page of children, freed with the window, leaves its list for the
// next window's page; two windows alive at once each keep their own children.
TEST(KeptChildList, WindowsAfterAHugePageListTheirChildrenInOrder)
{
    // Three times the threshold makes each list grow well past the length from which kept room is
    // used.
    constexpr int count = 3 * static_cast<int>(KeptChildList::Threshold);
    auto fill = [](TScrollBox& box, std::vector<TControl*>& made) {
        for (int i = 0; i < count; ++i) {
            // Without an owner, the children are freed by the box they are parented to.
            auto* child = new TGraphicControl(nullptr);
            child->SetParent(&box);
            made.push_back(child);
        }
    };
    auto listed = [](const TScrollBox& box, const std::vector<TControl*>& made) {
        if (box.ControlCount() != static_cast<int>(made.size())) return false;
        for (int i = 0; i < box.ControlCount(); ++i)
            if (box.Controls(i) != made[static_cast<std::size_t>(i)]) return false;
        return true;
    };
    {
        TScrollBox first(nullptr);
        std::vector<TControl*> made;
        fill(first, made);
        EXPECT_TRUE(listed(first, made));
    }
    TScrollBox second(nullptr);
    TScrollBox third(nullptr);
    std::vector<TControl*> madeSecond;
    std::vector<TControl*> madeThird;
    fill(second, madeSecond);
    fill(third, madeThird);
    EXPECT_TRUE(listed(second, madeSecond));
    EXPECT_TRUE(listed(third, madeThird));
    second.DestroyControls();
    EXPECT_EQ(second.ControlCount(), 0);
    // DestroyControls freed these children, so the old pointers go before the refill; left in,
    // they would also double the count that listed compares.
    madeSecond.clear();
    fill(second, madeSecond);
    EXPECT_TRUE(listed(second, madeSecond)) << "a page built again in the same window";
}
}  // namespace
