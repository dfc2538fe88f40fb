// The line limit: what the pass keeps of a long markup line, and how it tells
// the host of each cut.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/component/page_fixture.h"

using namespace scrivet;

namespace {

class LineLimitTest : public PageFixture {
protected:
    std::vector<std::pair<int, int>> cuts;

    void SetUp() override
    {
        PageFixture::SetUp();
        box.SetOnLineCut([this](TComponent* sender, int line, int length) {
            EXPECT_EQ(sender, &box);
            cuts.emplace_back(line, length);
        });
    }

    // The words of the page joined by one space.
    std::string Joined() const
    {
        std::string text;
        for (const std::string& caption : Captions()) text += (text.empty() ? "" : " ") + caption;
        return text;
    }
};

// Words of four letters and a space: "w000 w001 ...", bytes bytes long at most.
std::string Paragraph(int words)
{
    std::string text;
    for (int i = 0; i < words; ++i) {
        std::string number = std::to_string(i);
        text += (i ? " w" : "w") + std::string(3 - number.size(), '0') + number;
    }
    return text;
}

TEST_F(LineLimitTest, EachCutLineIsToldOnceWithItsIndexAndLength)
{
    const std::string longLine = Paragraph(60);                 // 299 bytes
    const std::string braced = std::string(248, 'a') + "{b}{b}";  // 254 bytes, 257 with its spaces
    // The last line is cut twice: at its own end, and when its brace's space pushes it over again.
    Build({"short", longLine, "", braced, std::string(255, 'c'), "{b}" + longLine});
    // The 255-byte line loses only its final space, and with it its last word.
    EXPECT_EQ(cuts, (std::vector<std::pair<int, int>>{{1, 299}, {3, 257}, {4, 255}, {5, 302}}));
    EXPECT_EQ(Joined().substr(0, 6 + 254), "short " + longLine.substr(0, 254));

    cuts.clear();
    box.SetOnLineCut(nullptr);
    Build({longLine});  // without a handler nothing is told, and nothing fails
    EXPECT_TRUE(cuts.empty());
}

TEST_F(LineLimitTest, ALimitOfZeroKeepsEveryByteAndAnyOtherCutsThere)
{
    const std::string longLine = Paragraph(200);  // 999 bytes
    box.SetLineLimit(0);
    Build({longLine + " {fontstyle=b}bold", "next"});
    EXPECT_EQ(Joined(), longLine + " bold next");
    EXPECT_TRUE(Word("bold").Font().Style().Contains(fsBold));
    EXPECT_TRUE(cuts.empty());
    for (TSILabel* word : Words()) EXPECT_LE(word->Left() + word->Width(), box.Width()) << word->Caption();

    box.SetLineLimit(20);
    Build({longLine});
    EXPECT_EQ(Joined(), longLine.substr(0, 19));
    EXPECT_EQ(cuts, (std::vector<std::pair<int, int>>{{0, 999}}));
    box.SetLineLimit(-1);  // ignored
    EXPECT_EQ(box.LineLimit(), 20);
}

TEST_F(LineLimitTest, WithoutALimitASelfExpandingTemplateStopsAtTheGrowthBound)
{
    WriteSettings("[x]\nmarkup=x {template=x}\n");
    box.SetLineLimit(0);
    Build({"{template=x}", "after"});
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].first, 0);
    const int prepared = static_cast<int>(std::string(" {template=x} ").size());
    EXPECT_GT(cuts[0].second, prepared + TScrivet::TemplateGrowthLimit);
    // Each copy of 14 bytes places one x, up to the bound.
    const int copies = static_cast<int>(Words().size()) - 1;
    EXPECT_GE(copies, TScrivet::TemplateGrowthLimit / 14 - 1);
    EXPECT_LE(copies, TScrivet::TemplateGrowthLimit / 14 + 1);
    EXPECT_EQ(Captions().back(), "after");
}

TEST_F(LineLimitTest, AWordWithUnderscoresIsShownWholeBeyondTheOldLimit)
{
    box.SetLineLimit(0);
    const std::string word = std::string(200, 'a') + "_" + std::string(200, 'b');
    Build({word});
    EXPECT_EQ(Captions(), (std::vector<std::string>{std::string(200, 'a') + " " + std::string(200, 'b')}));
}

}  // namespace
