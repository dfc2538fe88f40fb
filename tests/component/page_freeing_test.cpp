// Freeing a page: the words as the pass made them go without their
// destructors, any word a host changed goes with everything it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/textmetrics.h>

using namespace scrivet;

namespace {
struct Flagged : TComponent {
    Flagged(TComponent* owner, bool& gone) : TComponent(owner), gone_(gone) {}
    ~Flagged() override { gone_ = true; }
    bool& gone_;
};

TFont Named(const std::string& name)
{
    TFont font;
    font.SetName(name);
    return font;
}

TSILabel& Word(TScrivet& box, int index) { return *static_cast<TSILabel*>(box.Controls(index)); }

TEST(PageFreeing, AWordAHostChangedGoesWithWhatItHoldsAndItsFontStaysWithOtherHolders)
{
    TScrivet box(nullptr);
    box.SetBounds(0, 0, 400, 200);
    box.Lines().Add("alpha beta gamma delta epsilon zeta");
    box.SetContents();
    ASSERT_EQ(box.ControlCount(), 6);

    Word(box, 0).SetName("named");
    bool ownedGone = false;
    new Flagged(&Word(box, 1), ownedGone);
    Word(box, 2).SetTag(7);
    Word(box, 3).SetCaption("a caption far past the eleven bytes kept inline");
    Word(box, 4).SetFont(Named("A word's own long font name"));
    const TFont kept = Word(box, 4).Font();

    box.SetContents();
    EXPECT_EQ(box.ControlCount(), 6);
    EXPECT_EQ(box.ComponentCount(), 6);
    EXPECT_TRUE(ownedGone);
    EXPECT_EQ(box.FindComponent("named"), nullptr);
    EXPECT_EQ(Word(box, 2).Tag(), 0);
    EXPECT_EQ(Word(box, 3).CaptionView(), "delta");
    // Fonts made since take the numbers the freed words gave back.
    for (int i = 0; i < 20; ++i) TextWidth(Named("Another font " + std::to_string(i)), "w");
    EXPECT_EQ(kept.Name(), "A word's own long font name");
}

TEST(PageFreeing, TheFacesOnlyAPagesWordsHeldAreLetGo)
{
    TScrivet box(nullptr);
    box.SetBounds(0, 0, 400, 200);
    for (int i = 0; i < 20; ++i) box.Lines().Add("w w w w w w w w w w w w w w w w w w w w");
    box.SetContents();
    ASSERT_EQ(box.ControlCount(), 400);
    // Runs of one to three words in one face each.
    int faces = 0;
    for (int w = 0; w < 400; ++faces) {
        const TFont font = Named("Page face number " + std::to_string(faces));
        TextWidth(font, "w");
        for (int end = std::min(400, w + 1 + faces % 3); w < end; ++w) Word(box, w).SetFont(font);
    }
    const int held = FontFaceCount();
    box.ClearContents();
    EXPECT_LE(FontFaceCount(), held - faces + IdleFacesKept);
    // The box's own font is whole for the next page.
    box.SetContents();
    EXPECT_TRUE(Word(box, 0).Font() == box.Font());
}
}  // namespace
