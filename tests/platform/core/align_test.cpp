// Align and Anchors: the parent lays its children out whenever its size or
// its aligned children change, by its own size changes and by the desktop's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include <scrivet/platform/controls/bevel.h>
#include <scrivet/platform/controls/button.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/panel.h>
#include <scrivet/platform/forms/form_reader.h>
#include <scrivet/platform/forms/form_writer.h>
#include "tests/platform/native_widget.h"
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
// Each test gets its own 400 x 300 form, which nothing shows until a test calls Show. The children
// are owned by the form and parented to it, so tests hold plain pointers and free nothing, except
// where a deletion is itself the thing tested.
class AlignTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
    }
    void TearDown() override
    {
        // gtest destroys the fixture object only after TearDown has returned, so leaving the form
        // to the unique_ptr would let it outlive what the base tears down.
        form.reset();
        AppFixture::TearDown();
    }
    // The bounds are set before the alignment, so the width and height given here are what the
    // layout starts from. A top or bottom child keeps its height and a left or right one its
    // width; the offset of 5 survives only under alNone, as {5, 5, 35, 25}.
    TBevel* Child(TAlign align, int width = 30, int height = 20)
    {
        auto* c = new TBevel(form.get());
        c->SetParent(form.get());
        c->SetBounds(5, 5, width, height);
        c->SetAlign(align);
        return c;
    }
    std::unique_ptr<TForm> form;
};

// expected[i] is the rectangle of the child made from aligns[i], and the test indexes it without a
// check, so both vectors need the same length. A rectangle reads left, top, right, bottom, not
// width and height.
struct AlignCase {
    const char* name;
    std::vector<TAlign> aligns;
    std::vector<TRect> expected;
};

class AlignOrder : public AlignTest, public testing::WithParamInterface<AlignCase> {};

// Every child is 30 wide and 20 high before it is aligned; the form is 400 x 300.
TEST_P(AlignOrder, EachKindTakesItsEdgeOfWhatTheEarlierOnesLeft)
{
    std::vector<TBevel*> children;
    // All children are made before the first is checked, because a later one can still move an
    // earlier one: a left child made first has to give up 20 at the top when a top child arrives.
    for (TAlign a : GetParam().aligns) children.push_back(Child(a));
    for (std::size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->BoundsRect(), GetParam().expected[i]) << "child " << i;
}

// Top and bottom children are served first at full width, then left and right between them, and
// clients last, whatever the order of creation. Creation order counts only within a kind: two top
// bars of 20 lie at 0..20 and 20..40. With both edges taken, a right child of width 30 gets
// 370..400 across and 20..280 down.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AlignOrder,
    testing::Values(
        AlignCase{"NoneStaysPut", {alNone}, {{5, 5, 35, 25}}},
        AlignCase{"TopAndBottom", {alTop, alBottom, alTop}, {{0, 0, 400, 20}, {0, 280, 400, 300}, {0, 20, 400, 40}}},
        AlignCase{"LeftAndRightBetweenTopAndBottom",
                  {alLeft, alTop, alRight, alBottom},
                  {{0, 20, 30, 280}, {0, 0, 400, 20}, {370, 20, 400, 280}, {0, 280, 400, 300}}},
        // A tool bar, a status line and the page: the help viewer's shape.
        AlignCase{"ClientTakesTheRestWhateverItsPlaceInTheList",
                  {alClient, alTop, alBottom},
                  {{0, 20, 400, 280}, {0, 0, 400, 20}, {0, 280, 400, 300}}},
        AlignCase{"TwoClientsShareTheSameRest", {alClient, alClient}, {{0, 0, 400, 300}, {0, 0, 400, 300}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlignTest, TheLayoutFollowsTheFormsSizeAndTheAlignedChildrenThemselves)
{
    TBevel* bar = Child(alTop);
    TBevel* status = Child(alBottom);
    TBevel* page = Child(alClient);
    form->SetBounds(0, 0, 600, 500);
    EXPECT_EQ(page->BoundsRect(), (TRect{0, 20, 600, 480}));
    EXPECT_EQ(status->BoundsRect(), (TRect{0, 480, 600, 500}));

    // A taller bar pushes the page down; a hidden one gives its room back.
    bar->SetHeight(40);
    EXPECT_EQ(bar->BoundsRect(), (TRect{0, 0, 600, 40}));
    EXPECT_EQ(page->BoundsRect(), (TRect{0, 40, 600, 480}));
    bar->SetVisible(false);
    EXPECT_EQ(page->BoundsRect(), (TRect{0, 0, 600, 480}));
    bar->SetVisible(true);
    // A bar that comes last among the top ones goes below the first.
    TBevel* find = Child(alTop, 30, 10);
    EXPECT_EQ(find->BoundsRect(), (TRect{0, 40, 600, 50}));
    EXPECT_EQ(page->BoundsRect(), (TRect{0, 50, 600, 480}));
    // Deleting the child also takes it out of its parent's layout, so the page's top goes from 50
    // back to 40 with no call on the form.
    delete find;
    EXPECT_EQ(page->BoundsRect(), (TRect{0, 40, 600, 480}));
    // Not aligned any more, it keeps where it was and leaves the room to the page.
    status->SetAlign(alNone);
    EXPECT_EQ(status->BoundsRect(), (TRect{0, 480, 600, 500}));
    EXPECT_EQ(page->BoundsRect(), (TRect{0, 40, 600, 500}));
    // Shrunk below what the edges take, the rest is empty, never negative.
    form->SetBounds(0, 0, 100, 30);
    // The bar alone is 40 high in a form of 30, which would leave the page a height of -10.
    EXPECT_EQ(page->Height(), 0);
}

struct AnchorCase {
    const char* name;
    TAnchors anchors;
    TRect expected;
};

class Anchoring : public AlignTest, public testing::WithParamInterface<AnchorCase> {};

// A child at (100, 50, 40 x 20) of the 400 x 300 form; the form grows by 100 x 60.
TEST_P(Anchoring, TheChildKeepsItsDistanceToTheEdgesItIsAnchoredTo)
{
    // The helper puts the child at (5, 5), so it is moved to its real start while the form is
    // still 400 x 300. From there the distances to keep are 400 - 140 = 260 on the right and 300 -
    // 70 = 230 at the bottom.
    TBevel* child = Child(alNone, 40, 20);
    child->SetBounds(100, 50, 40, 20);
    child->SetAnchors(GetParam().anchors);
    form->SetBounds(0, 0, 500, 360);
    EXPECT_EQ(child->BoundsRect(), GetParam().expected);
    // Shrinking again has to restore the exact rectangle, so a layout that loses a pixel in either
    // direction fails here.
    form->SetBounds(0, 0, 400, 300);
    EXPECT_EQ(child->BoundsRect(), (TRect{100, 50, 140, 70})) << "and back";
}

// Anchoring one edge moves the child and anchoring two opposite ones stretches it: the right edge
// becomes 500 - 260 = 240, so the left is 200 if only the right is anchored and stays 100 if both
// are. With neither edge of a direction anchored, the child moves by half the growth: 100 + 100 /
// 2 = 150 and 50 + 60 / 2 = 80.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Anchoring,
    testing::Values(AnchorCase{"LeftTop", {akLeft, akTop}, {100, 50, 140, 70}},
                    AnchorCase{"RightBottom", {akRight, akBottom}, {200, 110, 240, 130}},
                    AnchorCase{"AllFourStretch", {akLeft, akTop, akRight, akBottom}, {100, 50, 240, 130}},
                    AnchorCase{"LeftRightStretchAcross", {akLeft, akRight, akTop}, {100, 50, 240, 70}},
                    AnchorCase{"NoneKeepsTheMiddle", {}, {150, 80, 190, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlignTest, AChildMovedToAnotherParentFollowsTheNewOnesLayoutOnly)
{
    auto* left = new TPanel(form.get());
    left->SetParent(form.get());
    left->SetBounds(0, 0, 200, 100);
    auto* right = new TPanel(form.get());
    right->SetParent(form.get());
    right->SetBounds(200, 0, 200, 100);
    auto* child = new TBevel(form.get());
    child->SetParent(left);
    child->SetBounds(150, 10, 40, 20);
    child->SetAnchors({akTop, akRight});
    // Both panels are 200 wide, so the child's right edge at 190 is 10 away from the panel's edge
    // before and after the move.
    child->SetParent(right);
    left->SetWidth(300);
    EXPECT_EQ(child->Left(), 150) << "the old parent moves it no more";
    right->SetWidth(250);
    // The new parent grew by 50, so the child went from 150 to 200. The 100 added to the old
    // parent must not show up here.
    EXPECT_EQ(child->Left(), 200);
    // Anchored back to the left and top, it stays put.
    child->SetAnchors({akLeft, akTop});
    right->SetWidth(300);
    EXPECT_EQ(child->Left(), 200);
    child->SetAlign(alClient);
    // The panel is 300 x 100 by now, and its bevel takes one pixel on each side from what a client
    // child may fill.
    EXPECT_EQ(child->BoundsRect(), (TRect{1, 1, 299, 99}));
}

TEST_F(AlignTest, TheDesktopResizingTheWindowLaysItOutAndRaisesOnResize)
{
    TBevel* page = Child(alClient);
    TButton* close = new TButton(form.get());
    close->SetParent(form.get());
    close->SetBounds(320, 270, 75, 25);
    // The button's right and bottom edges are at 395 and 295, both 5 short of the form's, which
    // gives 695 and 515 in a form of 700 x 520.
    close->SetAnchors({akRight, akBottom});
    int resizes = 0;
    form->SetOnResize([&](TComponent* sender) {
        EXPECT_EQ(sender, form.get());
        ++resizes;
    });
    form->Show();
    QWidget* window = NativeWidget(*form);
    window->resize(700, 520);
    // The resize is made on the Qt window, behind the form's back; the form learns of it from
    // events, so these must run before its size is read.
    QApplication::processEvents();
    EXPECT_EQ(form->Width(), 700);
    EXPECT_EQ(form->Height(), 520);
    EXPECT_EQ(page->BoundsRect(), (TRect{0, 0, 700, 520}));
    EXPECT_EQ(close->BoundsRect(), (TRect{620, 490, 695, 515}));
    EXPECT_EQ(NativeWidget(*close)->geometry(), QRect(620, 490, 75, 25)) << "the button's window moved with it";
    // How many size events arrive is up to the desktop, so only a lower bound is asked for.
    EXPECT_GE(resizes, 1);
    // Setting the size the window has already raises nothing.
    const int before = resizes;
    form->SetBounds(form->Left(), form->Top(), 700, 520);
    EXPECT_EQ(resizes, before);
}

TEST_F(AlignTest, APanelAlignsInsideItsBevelAndShowsItsCaption)
{
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetAlign(alBottom);
    // The height is set after the alignment, so the layout has to run again and lift the top edge
    // to 300 - 24 = 276.
    panel->SetHeight(24);
    auto* inner = new TBevel(form.get());
    inner->SetParent(panel);
    inner->SetAlign(alClient);
    EXPECT_EQ(panel->BoundsRect(), (TRect{0, 276, 400, 300}));
    EXPECT_EQ(inner->BoundsRect(), (TRect{1, 1, 399, 23}));
    panel->SetBevelOuter(bvNone);
    EXPECT_EQ(inner->BoundsRect(), (TRect{0, 0, 400, 24}));

    panel->SetCaption("Section 2 of 5");
    panel->SetAlignment(taLeftJustify);
    form->Show();
    // Reading the QLabel behind the panel shows that a caption and alignment set before Show reach
    // the window, and that the later caption reaches a window that exists already.
    auto* label = NativeWidget<QLabel>(*panel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Section 2 of 5");
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
    panel->SetCaption("Not found");
    EXPECT_EQ(label->text(), "Not found");
}

TEST_F(AlignTest, DescriptionsStoreAlignAndAnchorsOnlyAwayFromTheirDefaults)
{
    form->SetName("Viewer");
    auto* bar = new TPanel(form.get());
    bar->SetName("Bar");
    bar->SetParent(form.get());
    bar->SetAlign(alTop);
    auto* button = new TButton(form.get());
    button->SetName("Close");
    button->SetParent(bar);
    button->SetAnchors({akTop, akRight});
    auto* plain = new TButton(form.get());
    plain->SetName("Plain");
    plain->SetParent(form.get());

    const std::string text = WriteComponent(*form);
    EXPECT_NE(text.find("Align = alTop"), std::string::npos) << text;
    EXPECT_NE(text.find("Anchors = [akTop, akRight]"), std::string::npos) << text;
    // The rest of the text runs from this object to the end, so Plain has to stay the last child
    // made: a later aligned one would break the two checks below.
    const std::string plainPart = text.substr(text.find("object Plain"));
    EXPECT_EQ(plainPart.find("Align"), std::string::npos) << "defaults stay out";
    EXPECT_EQ(plainPart.find("Anchors"), std::string::npos);

    TForm again(nullptr);
    ReadComponent(text, again);
    // Writing the form that was read must give the same text again, which catches a property that
    // is written but not read back.
    EXPECT_EQ(WriteComponent(again), text);
    auto* readBar = dynamic_cast<TPanel*>(again.FindComponent("Bar"));
    auto* readClose = dynamic_cast<TButton*>(again.FindComponent("Close"));
    ASSERT_TRUE(readBar && readClose);
    EXPECT_EQ(readBar->Align(), alTop);
    EXPECT_EQ(readBar->Width(), again.Width());
    EXPECT_EQ(readClose->Anchors(), (TAnchors{akTop, akRight}));
}
}  // namespace
