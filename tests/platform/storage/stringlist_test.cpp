// The list keeps its lines' bytes in shared blocks; edits, copies and moves
// must leave every line as a list of separate strings would.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <scrivet/platform/storage/stringlist.h>

using namespace scrivet;

namespace {
void ExpectLines(const TStringList& list, const std::vector<std::string>& lines)
{
    ASSERT_EQ(list.Count(), static_cast<int>(lines.size()));
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list[i], lines[static_cast<std::size_t>(i)]) << "line " << i;
}
}  // namespace

TEST(StringListBlocks, EditsCopiesAndMovesKeepEveryLine)
{
    TStringList list;
    std::vector<std::string> model;
    // Lines from empty to longer than a block, replaced and deleted often
    // enough that the list copies its lines away from the discarded bytes.
    for (int i = 0; i < 3000; ++i) {
        std::string line(static_cast<std::size_t>(i % 7 == 0 ? 70000 + i : i % 97), static_cast<char>('a' + i % 26));
        if (i % 5 == 4 && !model.empty()) {
            const int at = i % static_cast<int>(model.size());
            list.SetStrings(at, line);
            model[static_cast<std::size_t>(at)] = line;
        } else if (i % 11 == 10) {
            const int at = i % static_cast<int>(model.size());
            list.Delete(at);
            model.erase(model.begin() + at);
        } else if (i % 3 == 2) {
            const int at = i % static_cast<int>(model.size() + 1);
            list.Insert(at, line);
            model.insert(model.begin() + at, line);
        } else {
            list.Add(line);
            model.push_back(line);
        }
    }
    ExpectLines(list, model);

    TStringList copy(list);
    list.SetStrings(0, "changed");
    ExpectLines(copy, model);
    EXPECT_FALSE(copy == list);
    copy = list;
    EXPECT_TRUE(copy == list);

    TStringList moved(std::move(copy));
    EXPECT_EQ(copy.Count(), 0);
    model[0] = "changed";
    ExpectLines(moved, model);
    copy.Add("again");
    ExpectLines(copy, {"again"});
    moved = std::move(copy);
    ExpectLines(moved, {"again"});
}

TEST(StringListBlocks, ALineCopiedOutStaysWhenTheListChanges)
{
    TStringList list;
    list.Add("first line of the list");
    const std::string& kept = list.Strings(0);
    for (int i = 0; i < 2000; ++i) list.SetStrings(0, std::string(100, 'x'));
    list.Clear();
    EXPECT_EQ(kept, "first line of the list");
    EXPECT_EQ(list.IndexOf("first line of the list"), -1);
}
