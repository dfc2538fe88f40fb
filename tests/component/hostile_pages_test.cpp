// Small pages that once froze the box or ate the machine's memory, each at a
// size that showed the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <scrivet/component/items/icon.h>
#include <scrivet/platform/controls/stringgrid.h>
#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {
namespace fs = std::filesystem;

class HostilePageTest : public PageFixture {
protected:
    // The test's home becomes the current folder, where relative names lead.
    void SetUp() override
    {
        PageFixture::SetUp();
        started_ = fs::current_path();
        fs::current_path(Home());
    }
    void TearDown() override
    {
        fs::current_path(started_);
        PageFixture::TearDown();
    }

    static void FillFolder(int files)
    {
        for (int i = 0; i < files; ++i) std::ofstream("file" + std::to_string(i));
    }

    template <typename T>
    int Count() const
    {
        int count = 0;
        for (int i = 0; i < box.ControlCount(); ++i) count += dynamic_cast<T*>(box.Controls(i)) != nullptr;
        return count;
    }

private:
    fs::path started_;
};

TEST_F(HostilePageTest, MissingNamesInALargeFolderListItOncePerPage)
{
    // Each missing glyph and picture once listed the 20,000 files again.
    FillFolder(20000);
    std::vector<std::string> lines;
    for (int i = 0; i < 10000; ++i) lines.insert(lines.end(), {"{sound=s}", "{picture=m" + std::to_string(i) + ".bmp}"});
    Build(lines);
    EXPECT_EQ(Count<TSIIcon>(), 10000);
    EXPECT_EQ(Captions(), std::vector<std::string>(10000, "[Picture]"));
    int withGlyph = 0;
    for (int i = 0; i < box.ControlCount(); ++i) {
        const auto* icon = dynamic_cast<TSIIcon*>(box.Controls(i));
        withGlyph += icon && !icon->Glyph().Empty();
    }
    EXPECT_EQ(withGlyph, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(HostilePageTest, FiftyThousandHiddenTextsBuildWithoutListingTheFolderForEach)
{
    FillFolder(20000);
    Build(std::vector<std::string>(50000, "{hidden=a}"));
    EXPECT_EQ(Count<TSIIcon>(), 50000);
    const auto words = Words();
    ASSERT_EQ(words.size(), 50000u);
    // Group numbers keep their low 16 bits.
    EXPECT_EQ(words.back()->Tag(), static_cast<int16_t>(50000));
    EXPECT_FALSE(words.back()->Visible());
}
TEST_F(HostilePageTest, AMegabyteOfOneCellTablesBuildsInPageOrder)
{
    // Each table's window once chained the box's whole tab list again.
    std::vector<std::string> lines;
    box.Show();
    for (int i = 0; i < 37000; ++i) lines.insert(lines.end(), {"{starttable=1}", std::to_string(i), "{stoptable}"});
    Build(lines);
    ASSERT_EQ(Count<TStringGrid>(), 37000);
    const auto& tables = box.WindowChildren();
    ASSERT_EQ(tables.size(), 37000u);
    for (std::size_t i = 1; i < tables.size(); ++i) ASSERT_GT(tables[i]->Top(), tables[i - 1]->Top()) << i;
    EXPECT_EQ(static_cast<TStringGrid*>(tables.back())->Cells(0, 0), "36999");
}
}  // namespace
