// The 12-byte string behind a control's caption: every length on both sides
// of the inline limit and of the largest block the small-object pool hands
// out, with any bytes, survives making, copying, moving and assigning, also
// from its own text.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <scrivet/platform/core/compact_string.h>
#include <scrivet/platform/core/control.h>

using namespace scrivet;

namespace {
// Every length from empty to well past the inline limit, with a NUL and a
// high byte inside, and different bytes at each place so a misplaced copy shows.
std::string TextOf(std::size_t length)
{
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(i == 3 ? '\0' : i == 5 ? '\xE9' : 'a' + i % 26);
    return text;
}

TEST(CompactString, KeepsEveryLengthAndByte)
{
    static_assert(sizeof(TCompactString) == 12);
    // A long text's block holds its 8-byte length too: past 248 bytes it is
    // too large for the pool, and must be freed where it came from.
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length <= 40; ++length) lengths.push_back(length);
    for (std::size_t length : {240u, 247u, 248u, 249u, 256u, 1000u}) lengths.push_back(length);
    for (std::size_t length : lengths) {
        SCOPED_TRACE(length);
        const std::string text = TextOf(length);
        TCompactString made(text);
        EXPECT_EQ(made.View(), text);
        TCompactString copy(made);
        EXPECT_EQ(copy.View(), text);
        TCompactString moved(std::move(copy));
        EXPECT_EQ(moved.View(), text);
        EXPECT_TRUE(copy.empty());

        TCompactString assigned(TextOf(length > 40 ? 10 : 40 - length));
        assigned = made;
        EXPECT_EQ(assigned.View(), text);
        assigned = TCompactString("short");
        EXPECT_EQ(assigned.View(), "short");
        assigned.Assign(text);
        EXPECT_EQ(assigned.View(), text);
        // From a part of its own text, which the assignment frees.
        assigned.Assign(assigned.View().substr(length / 2));
        EXPECT_EQ(assigned.View(), text.substr(length / 2));
    }
}

TEST(CompactString, IsTheCaptionAControlShows)
{
    TControl control(nullptr);
    const std::string withNul("one\0two", 7);
    for (const std::string& caption : {std::string(), withNul, std::string(200, 'x'), std::string("word")}) {
        control.SetCaption(caption);
        EXPECT_EQ(control.Caption(), caption);
    }
}
}  // namespace
