/*
 * Checks the values read from settings files on disk: which line supplies a value, how it is
 * trimmed, when the default is given and how results are cut to the caller's buffer. Most checks
 * write a small file and pass its name to Read, which wraps the call under test with a buffer of
 * 256 bytes.
 */
#include <scrivet/platform/storage/profile.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using namespace scrivet;

namespace {

// Every test writes its files into a directory of its own: tests run in
// parallel processes.
class ProfileString : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(testing::TempDir()) /
               (std::string("profile_") + info->name() + "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string Write(std::string_view content) const
    {
        // The name is the same for each call within a test, so a later Write replaces the earlier
        // content.
        const std::string name = (dir_ / "test.ini").string();
        std::ofstream(name, std::ios::binary) << content;
        return name;
    }

    std::filesystem::path dir_;
};

// The count returned leaves out the terminator, so it is also the index where the terminator must
// stand.
std::string Read(std::string_view section, std::string_view key, std::string_view fallback, const std::string& file)
{
    std::array<char, 256> buffer{};
    const int count = GetPrivateProfileString(section, key, fallback, buffer.data(), 256, file);
    EXPECT_EQ(buffer[static_cast<std::size_t>(count)], '\0');
    return std::string(buffer.data(), static_cast<std::size_t>(count));
}

TEST_F(ProfileString, FindsValuesByTheFileFormat)
{
    struct Case {
        std::string_view content, section, key, expected;
    };
    // Quotes go only as a matching pair: "quoted " in double quotes keeps its trailing blank,
    // while a lone quote or a mixed pair stays in the value. Of two equal keys the first wins. Of
    // two sections whose names differ only in case the first is used alone, so a gives 1 there and
    // k, which stands in the second, gives the default.
    const Case cases[] = {
        {"[ScrivetStandard]\nFontsize=12\n", "ScrivetStandard", "Fontsize", "12"},
        {"[ScrivetStandard]\nFontSize=12\n", "scrivetSTANDARD", "FONTSIZE", "12"},
        {"  [  s  ]  \n \t k \t = \t v w \t \n", "s", "k", "v w"},
        {"[s]\r\nk=v\r\nother=1\r\n", "s", "k", "v"},
        {"[s]\r\nk=v", "s", "k", "v"},
        {"\xEF\xBB\xBF[s]\nk=v\n", "s", "k", "v"},
        {"[s]\n;k=1\n#k=2\n  ;k=3\nk=4\n", "s", "k", "4"},
        {"[s]\nk\nk=5\n", "s", "k", "5"},
        {"[s]\nk=a=b\n", "s", "k", "a=b"},
        {"[s]\nk=a ; not a comment\n", "s", "k", "a ; not a comment"},
        {"[s]\nk=\"quoted \"\n", "s", "k", "quoted "},
        {"[s]\nk='x'\n", "s", "k", "x"},
        {"[s]\nk=\"x'\n", "s", "k", "\"x'"},
        {"[s]\nk=\"\n", "s", "k", "\""},
        {"[s]\nk=\"\"\n", "s", "k", ""},
        {"[s]\nk=\n", "s", "k", ""},
        {"[s]\nk=first\nK=second\n", "s", "k", "first"},
        {"k=outside\n[s]\nk=inside\n", "s", "k", "inside"},
        {"[t]\nk=other\n[s]\nk=mine\n", "s", "k", "mine"},
        {"[s]\na=1\n[t]\n[S]\nk=2\n", "s", "a", "1"},
        // Missing pieces give the default.
        {"[s]\na=1\n[t]\n[S]\nk=2\n", "s", "k", "DEF"},
        {"[t]\nk=v\n", "s", "k", "DEF"},
        {"[s]\nkk=v\nk v\n", "s", "k", "DEF"},
        {"k=v\n", "s", "k", "DEF"},
        {"[s]\n;k=v\n", "s", "k", "DEF"},
        {"[s]\n[t]\nk=v\n", "s", "k", "DEF"},
        {"", "s", "k", "DEF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(Read(c.section, c.key, "DEF", Write(c.content)), c.expected);
    }
}

// The default loses its trailing blanks as well: "a b" followed by two blanks comes back as "a b",
// and one of blanks alone as an empty string.
TEST_F(ProfileString, MissingFileGivesTheDefaultWithoutTrailingBlanks)
{
    const std::string missing = (dir_ / "absent.ini").string();
    EXPECT_EQ(Read("s", "k", "nietsf", missing), "nietsf");
    EXPECT_EQ(Read("s", "k", "a b  ", missing), "a b");
    EXPECT_EQ(Read("s", "k", "   ", missing), "");
    EXPECT_EQ(Read("s", "k", "", missing), "");
}

TEST_F(ProfileString, CopiesAtMostOneByteLessThanTheBuffer)
{
    // The value of 300 bytes is longer than the 256 of Read's buffer, so 255 bytes and the
    // terminator fit.
    const std::string value(300, 'x');
    const std::string file = Write("[s]\nk=" + value + "\n");
    EXPECT_EQ(Read("s", "k", "", file), value.substr(0, 255));

    std::array<char, 4> small;
    // The filler shows which bytes a call wrote, and is renewed before each one.
    small.fill('#');
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", small.data(), 4, file), 3);
    EXPECT_STREQ(small.data(), "xxx");

    small.fill('#');
    // The size passed is 3 although the array has 4, and the default is cut like a value: two
    // letters and the terminator.
    EXPECT_EQ(GetPrivateProfileString("s", "missing", "nietsf", small.data(), 3, file), 2);
    EXPECT_STREQ(small.data(), "ni");

    small.fill('#');
    // Room for one byte holds just the terminator, so the count is 0.
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", small.data(), 1, file), 0);
    EXPECT_EQ(small[0], '\0');

    small.fill('#');
    // With a size of 0 there is no room even for the terminator, and the buffer must stay
    // untouched.
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", small.data(), 0, file), 0);
    EXPECT_EQ(small[0], '#');
}

}  // namespace
