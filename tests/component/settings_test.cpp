/*
 * Checks how ReadSetting looks up a value by section and key in an INI file, and when a box picks
 * such values up. The lookup tests write a file to a private directory and compare the string
 * returned; a missing file, section or key gives an empty string, not an error. The last test puts
 * the file in the application fixture's home folder and relies on SetContents reading it anew on
 * each pass.
 */
#include <scrivet/component/settings.h>

#include <scrivet/component/scrivet.h>
#include "tests/support/app_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using namespace scrivet;

namespace {

// Every test writes its settings file into a directory of its own: tests run
// in parallel processes.
class ReadSettingTest : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(testing::TempDir()) /
               (std::string("settings_") + info->name() + "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        // Takes the error instead of throwing, so a failed clean-up does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string Write(std::string_view content) const
    {
        const std::string name = (dir_ / "DRAVENTO.INI").string();
        // Binary mode keeps the line endings of the test data as they are. The temporary stream is
        // closed at the end of the statement, so the file is complete before its name is returned.
        std::ofstream(name, std::ios::binary) << content;
        return name;
    }

    std::filesystem::path dir_;
};

TEST_F(ReadSettingTest, ReadsValuesAndEmptiesTheMissingOnes)
{
    struct Case {
        std::string content;
        std::string_view section, key;
        std::string expected;
    };
    const std::string standard = "; defaults\r\n[ScrivetStandard]\r\nFontsize = 12\r\nFontname=Arial\r\n";
    // A value of nietsf, in just that spelling, reads as empty. Section and key names match in any
    // case, and quotes are removed but keep the space inside them. Of 300 bytes 255 remain; 254
    // and a two-byte character would make 256, so that character goes as a whole.
    const Case cases[] = {
        {standard, "ScrivetStandard", "Fontsize", "12"},
        {standard, "scrivetstandard", "FONTNAME", "Arial"},
        {standard, "ScrivetStandard", "Lineheight", ""},
        {standard, "Other", "Fontsize", ""},
        {"[t]\nmarkup=\n", "t", "markup", ""},
        {"[t]\nmarkup=nietsf\n", "t", "markup", ""},
        {"[t]\nmarkup=Nietsf\n", "t", "markup", "Nietsf"},
        {"[t]\nmarkup=nietsfx\n", "t", "markup", "nietsfx"},
        {"[t]\nmarkup=\" nietsf\"\n", "t", "markup", " nietsf"},
        {"[t]\nmarkup=" + std::string(300, 'x') + "\n", "t", "markup", std::string(255, 'x')},
        // A cut at 255 bytes keeps UTF-8 characters whole, single bytes not.
        {"[t]\nmarkup=" + std::string(254, 'x') + "\xC3\xA9\n", "t", "markup", std::string(254, 'x')},
        {"[t]\nmarkup=" + std::string(254, 'x') + "\xE9yy\n", "t", "markup", std::string(254, 'x') + "\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 40));
        // Write replaces the same file each time, so a case does not see the content of the one
        // before.
        EXPECT_EQ(ReadSetting(c.section, c.key, Write(c.content)), c.expected);
    }
}

TEST_F(ReadSettingTest, EmptyArgumentsReadNothing)
{
    // The file answers an empty section or key name; the empty arguments must not reach it.
    const std::string file = Write("[]\nk=v\n[s]\n=v\n");
    EXPECT_EQ(ReadSetting("", "k", file), "");
    EXPECT_EQ(ReadSetting("s", "", file), "");
    EXPECT_EQ(ReadSetting("s", "k", ""), "");
}

TEST_F(ReadSettingTest, MissingFileReadsEmpty)
{
    EXPECT_EQ(ReadSetting("ScrivetStandard", "Fontsize", (dir_ / "absent.ini").string()), "");
}

// What the folder holds by the time a page is built is what that page reads,
// whatever an earlier page or box found there.
class SettingsFoundEarly : public AppFixture {};

TEST_F(SettingsFoundEarly, AFileThatComesOrChangesAfterTheBoxIsMadeIsRead)
{
    TScrivet box(nullptr);
    box.SetBounds(0, 0, 300, 200);
    box.Lines().Add("words");
    const int sizeBefore = box.Font().Size();
    box.SetContents();
    EXPECT_EQ(box.Font().Size(), sizeBefore);
    const std::string file = (Home() / "dravento.ini").string();
    std::ofstream(file) << "[ScrivetStandard]\nFontsize=17\n";
    box.SetContents();
    EXPECT_EQ(box.Font().Size(), 17) << "a file in another spelling, come since";

    TScrivet second(nullptr);
    // Written after second was constructed, so its constructor cannot be where 19 and 30 come
    // from.
    std::ofstream(file) << "[ScrivetStandard]\nFontsize=19\nLineheight=30\n";
    second.Lines().Add("words");
    second.SetContents();
    EXPECT_EQ(second.Font().Size(), 19) << "the file changed since the box was made";
    EXPECT_EQ(second.LineHeight(), 30);
}

}  // namespace
