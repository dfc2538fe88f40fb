/*
 * Sends native mouse events to a box with a small built page and checks what its word labels do:
 * how they toggle their selection, what they report to the word-click handler and how they behave
 * when that handler rebuilds or deletes the box. The fixture records each report in clicks,
 * together with the label's state at that moment, so that the order of toggle and event can be
 * checked. The WordLabelState tests use labels without a box and look at the colour rules alone.
 * At the end, labels made by the page pass are compared with labels set up step by step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
// One call of the handler. selectedAtPress is read inside the call, because a later release may
// turn the selection back.
struct WordClick {
    TComponent* sender;
    TMouseButton button;
    TShiftState shift;
    int x;
    int y;
    std::string word;
    bool selectedAtPress;
};

// Owns a box showing the two words "alpha" and "beta". The box has no owner, so the fixture has to
// delete it.
class WordLabelTest : public AppFixture {
protected:
    TScrivet* box = nullptr;
    std::vector<WordClick> clicks;

    void SetUp() override
    {
        AppFixture::SetUp();
        box = new TScrivet(nullptr);
        box->SetBounds(0, 0, 300, 120);
        // This handler goes in before the first press and stays until a test sets its own. The
        // cast gives null for a sender that is no label, and the check on label keeps that from
        // being followed.
        box->SetOnWordClick([this](TComponent* sender, TMouseButton b, TShiftState s, int x, int y,
                                   const std::string& w) {
            auto* label = dynamic_cast<TSILabel*>(sender);
            clicks.push_back({sender, b, s, x, y, w, label && label->Selected()});
        });
        box->Lines().Add("alpha beta");
        box->SetContents();
        box->Show();
    }

    // The box goes before the application fixture is taken down. A test whose handler has deleted
    // the box sets the pointer to null, which makes this delete do nothing.
    void TearDown() override
    {
        delete box;
        AppFixture::TearDown();
    }

    // Takes the box's i-th control, which on these pages is the i-th word. The result is null when
    // that control is no label, and it must be asked for again after the page is rebuilt.
    TSILabel* Word(int i) const { return dynamic_cast<TSILabel*>(box->Controls(i)); }

    // A point inside word i, in the box's client coordinates.
    TPoint Inside(int i) const
    {
        TSILabel* w = Word(i);
        return {w->Left() + w->Width() / 2, w->Top() + w->Height() / 2};
    }

    // The event goes to the box and not to a label, so the box's own search for the control under
    // the point is part of what is checked.
    void Send(TMouseMessage m, TMouseButton b, TPoint p, TShiftState shift = {})
    {
        SendNativeMouse(*box, m, b, shift, p.x, p.y);
    }
};

TEST_F(WordLabelTest, ALeftClickSelectsWhileHeldAndLooksAsBeforeAfterwards)
{
    TPoint p = Inside(0);
    // The press toggles and reports; the release over the same word makes a click, which toggles
    // back. Hence one report, and a word that looks as before.
    Send(TMouseMessage::Press, mbLeft, p);
    EXPECT_TRUE(Word(0)->Selected());
    EXPECT_FALSE(Word(0)->Transparent());
    EXPECT_EQ(Word(0)->Color(), clWhite);
    Send(TMouseMessage::Release, mbLeft, p);
    EXPECT_FALSE(Word(0)->Selected());
    EXPECT_TRUE(Word(0)->Transparent());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].sender, Word(0));
    EXPECT_EQ(clicks[0].word, "alpha");
    EXPECT_EQ(clicks[0].button, mbLeft);
    EXPECT_TRUE(clicks[0].selectedAtPress) << "the event comes after the toggle";
    // The handler gets coordinates inside the label, while the event was sent in those of the box.
    EXPECT_EQ(clicks[0].x, p.x - Word(0)->Left());
    EXPECT_EQ(clicks[0].y, p.y - Word(0)->Top());
    EXPECT_TRUE(clicks[0].shift.Contains(ssLeft));
}

TEST_F(WordLabelTest, AReleaseOutsideTheWordLeavesItToggled)
{
    Send(TMouseMessage::Press, mbLeft, Inside(0));
    // The release falls on the other word, so no click follows and the toggle of the press stays.
    // The word under the release does not change either.
    Send(TMouseMessage::Release, mbLeft, {Word(1)->Left() + 1, Word(1)->Top() + 1});
    EXPECT_TRUE(Word(0)->Selected());
    EXPECT_FALSE(Word(1)->Selected());
}

TEST_F(WordLabelTest, RightAndMiddlePressesToggleAndOnlyRightReports)
{
    // For these buttons the release does not toggle back, so a single press and release leaves the
    // word selected.
    Send(TMouseMessage::Press, mbRight, Inside(0));
    Send(TMouseMessage::Release, mbRight, Inside(0));
    EXPECT_TRUE(Word(0)->Selected());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].button, mbRight);

    Send(TMouseMessage::Press, mbMiddle, Inside(1));
    Send(TMouseMessage::Release, mbMiddle, Inside(1));
    EXPECT_TRUE(Word(1)->Selected());
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(WordLabelTest, ADoubleClickLeavesTheWordSelectedAndReportsTwice)
{
    TPoint p = Inside(1);
    Send(TMouseMessage::Press, mbLeft, p);
    Send(TMouseMessage::Release, mbLeft, p);
    // The first press and release leave the word unselected, as a single click does. The double
    // press and its release together flip it once, so it ends selected.
    Send(TMouseMessage::DoublePress, mbLeft, p);
    Send(TMouseMessage::Release, mbLeft, p);
    EXPECT_TRUE(Word(1)->Selected());
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_FALSE(clicks[0].shift.Contains(ssDouble));
    EXPECT_TRUE(clicks[1].shift.Contains(ssDouble));
    EXPECT_EQ(clicks[1].word, "beta");
}

TEST_F(WordLabelTest, ClickEnableAndSelectEnableGateEventsAndLooks)
{
    box->SetClickEnable(false);
    // The page is built again after each change of the settings, so that its labels are made with
    // the new ones. It also gives the second half an unselected word to start from.
    box->SetContents();
    Send(TMouseMessage::Press, mbRight, Inside(0));
    Send(TMouseMessage::Release, mbRight, Inside(0));
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(Word(0)->Selected()) << "selection still works";

    box->SetSelectEnable(false);
    box->SetClickEnable(true);
    box->SetContents();
    Send(TMouseMessage::Press, mbRight, Inside(0));
    Send(TMouseMessage::Release, mbRight, Inside(0));
    EXPECT_FALSE(Word(0)->Selected());
    // The one report comes from the second half, since the first half added none; reporting does
    // not depend on selection being enabled.
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(WordLabelTest, AHandlerMayRebuildThePageFromTheClick)
{
    // SetContents runs here while the pressed label is still handling its event, and that label is
    // replaced by the new page. The record therefore holds no sender, only the word.
    box->SetOnWordClick([this](TComponent*, TMouseButton, TShiftState, int, int, const std::string& w) {
        clicks.push_back({nullptr, mbLeft, {}, 0, 0, w, false});
        box->Lines().Clear();
        box->Lines().Add("rebuilt page here");
        box->SetContents();
    });
    TPoint p = Inside(0);
    Send(TMouseMessage::Press, mbLeft, p);
    Send(TMouseMessage::Release, mbLeft, p);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(box->ControlCount(), 3);
    EXPECT_EQ(Word(0)->Caption(), "rebuilt");
    EXPECT_FALSE(Word(0)->Selected()) << "the release found no label to click";
    // The page still answers the mouse.
    box->SetOnWordClick(nullptr);
    // With no handler set, a press still selects and no longer rebuilds the page, so the label
    // asked about is the one that was pressed.
    Send(TMouseMessage::Press, mbLeft, Inside(2));
    EXPECT_TRUE(Word(2)->Selected());
    Send(TMouseMessage::Release, mbLeft, Inside(2));
}

TEST_F(WordLabelTest, AHandlerMayDestroyTheBox)
{
    // The box is deleted from inside its own event. Setting the pointer to null tells both the
    // check below and TearDown that it is gone.
    box->SetOnWordClick([this](TComponent*, TMouseButton, TShiftState, int, int, const std::string&) {
        delete box;
        box = nullptr;
    });
    TScrivet* doomed = box;
    // The coordinates are worked out before the call begins, while the label they come from still
    // exists.
    SendNativeMouse(*doomed, TMouseMessage::Press, mbLeft, {}, Inside(0).x, Inside(0).y);
    EXPECT_EQ(box, nullptr);
    // Lets events still waiting in the queue run once the box is gone.
    Application->ProcessMessages();
}

TEST_F(WordLabelTest, HiddenTextLabelsHideWhenPressedAndReportNothing)
{
    auto* hidden = new TSILabel(box);
    hidden->InitWordLabel(box, "secret", box->SelColor(), box->NonSelColor(), false);
    hidden->SetBounds(10, 60, hidden->Width(), hidden->Height());
    // A positive tag marks the label as hidden text: a press makes it invisible instead of
    // toggling or reporting it. It lies at y 60, below the line of words, so the point 12, 62 hits
    // this label alone.
    hidden->SetTag(1);
    for (TMouseButton b : {mbLeft, mbRight, mbMiddle}) {
        // The press of the round before has hidden the label, so it must be shown again before the
        // next button can reach it.
        hidden->SetVisible(true);
        Send(TMouseMessage::Press, b, {12, 62});
        Send(TMouseMessage::Release, b, {12, 62});
        EXPECT_FALSE(hidden->Visible());
        EXPECT_FALSE(hidden->Selected());
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WordLabelTest, ANegativeTagMakesAnOrdinaryWord)
{
    TSILabel* word = Word(0);
    // Only the sign matters here: where a tag of 1 hides the label, -1 leaves it toggling and
    // reporting like a word.
    word->SetTag(-1);
    Send(TMouseMessage::Press, mbRight, Inside(0));
    Send(TMouseMessage::Release, mbRight, Inside(0));
    EXPECT_TRUE(word->Visible());
    EXPECT_TRUE(word->Selected());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].word, "alpha");
}

TEST_F(WordLabelTest, TheReportedWordIsTrimmedAndShowsUnderscoresAsSpaces)
{
    box->Lines().Clear();
    box->Lines().Add("New_York _edge_");
    box->SetContents();
    for (int i : {0, 1}) {
        Send(TMouseMessage::Press, mbLeft, Inside(i));
        Send(TMouseMessage::Release, mbLeft, Inside(i));
    }
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].word, "New York");
    EXPECT_EQ(clicks[1].word, "edge");
    // The caption keeps the blanks that the underscores became; trimming applies to the reported
    // word alone.
    EXPECT_EQ(Word(1)->Caption(), " edge ");
}

TEST(WordLabelState, SelectedFollowsColourAndOpacity)
{
    TSILabel label(nullptr);
    EXPECT_EQ(label.SelColor(), 0);
    EXPECT_FALSE(label.SelectEnable());
    // Both colours are the same on purpose. Colour alone could not tell the two states apart, so
    // only opacity makes the difference.
    label.InitWordLabel(nullptr, "w", clRed, clRed, true);
    EXPECT_FALSE(label.Selected()) << "transparent after set-up";
    label.SetSelected(true);
    EXPECT_TRUE(label.Selected());
    // Setting the state a second time keeps it; SetSelected does not toggle.
    label.SetSelected(true);
    EXPECT_TRUE(label.Selected());
    label.SetSelected(false);
    EXPECT_FALSE(label.Selected());

    TSILabel locked(nullptr);
    locked.InitWordLabel(nullptr, "w", clWhite, clBtnFace, false);
    // Without SelectEnable neither SetSelected nor Click changes the state.
    locked.SetSelected(true);
    EXPECT_FALSE(locked.Selected());
    locked.Click();
    EXPECT_FALSE(locked.Selected());
}

// A word keeps no colour of its own but tells it from its pair; what a host
// sees is still the colour set last, whatever happens to the pair since.
TEST(WordLabelState, ItsColourIsTheOneSetLast)
{
    TSILabel host(nullptr);
    EXPECT_EQ(host.Color(), clBtnFace) << "a host's label starts as any control does";
    TSILabel label(nullptr);
    label.InitWordLabel(nullptr, "w", clRed, clWhite, true);
    EXPECT_EQ(label.Color(), clWhite);
    // From here the colour shown and the pair drift apart: the label stays white until
    // SetSelected(true) takes red from the pair, and stays red when the selection colour becomes
    // lime. It then no longer counts as selected, because red is not lime.
    label.SetNonSelColor(clAqua);
    EXPECT_EQ(label.Color(), clWhite) << "a new pair does not recolour the word";
    label.SetSelected(true);
    EXPECT_EQ(label.Color(), clRed);
    label.SetSelColor(clLime);
    EXPECT_EQ(label.Color(), clRed);
    EXPECT_FALSE(label.Selected());
    label.SetColor(clFuchsia);
    EXPECT_EQ(label.Color(), clFuchsia);
    label.SetColor(clLime);
    EXPECT_EQ(label.Color(), clLime);
    EXPECT_TRUE(label.Selected()) << "opaque in its selection colour";
    label.SetSelected(false);
    // Deselecting takes the pair's present second colour, the aqua set earlier, and not the white
    // the label began with.
    EXPECT_EQ(label.Color(), clAqua);
}

TEST(WordLabelState, ALabelOutsideABoxStillToggles)
{
    TSILabel label(nullptr);
    label.InitWordLabel(nullptr, "w", clWhite, clBtnFace, true);
    // With no box there is nobody to report to, and the press must still toggle.
    label.MouseDown(mbLeft, {}, 0, 0);
    EXPECT_TRUE(label.Selected());
}
}  // namespace

namespace {
// The pass makes its words in one step; each must be the label that the steps
// one by one (InitWordLabel, the font, the bounds, the tag) would make, also
// for words whose caption differs from the word.
TEST_F(WordLabelTest, ThePassMakesTheLabelTheStepsOneByOneWouldMake)
{
    TFont font = box->Font();
    font.SetStyle({fsBold});
    for (const std::string word : {"plain", "under_score", "amp&ersand", "&&", "x"}) {
        box->Lines().Clear();
        box->Lines().Add("{fontstyle=b} " + word);
        box->SetContents();
        ASSERT_EQ(box->ControlCount(), 1) << word;
        auto* made = Word(0);
        TSILabel stepwise(nullptr);
        stepwise.InitWordLabel(box, word, box->SelColor(), box->NonSelColor(), box->SelectEnable());
        stepwise.SetFont(font);
        // Only the position is copied from the finished label. Width and height are the stepwise
        // label's own, so comparing them below means something.
        stepwise.SetBounds(made->Left(), made->Top(), stepwise.Width(), stepwise.Height());
        stepwise.SetTag(0);
        EXPECT_EQ(made->Caption(), stepwise.Caption()) << word;
        EXPECT_EQ(made->Width(), stepwise.Width()) << word;
        EXPECT_EQ(made->Height(), stepwise.Height()) << word;
        EXPECT_EQ(made->Font(), stepwise.Font()) << word;
        EXPECT_EQ(made->ParentFont(), stepwise.ParentFont()) << word;
        EXPECT_EQ(made->Color(), stepwise.Color()) << word;
        EXPECT_EQ(made->Transparent(), stepwise.Transparent()) << word;
        EXPECT_EQ(made->AutoSize(), stepwise.AutoSize()) << word;
        EXPECT_EQ(made->ShowAccelChar(), stepwise.ShowAccelChar()) << word;
        EXPECT_EQ(made->SelColor(), stepwise.SelColor()) << word;
        EXPECT_EQ(made->NonSelColor(), stepwise.NonSelColor()) << word;
        EXPECT_EQ(made->SelectEnable(), stepwise.SelectEnable()) << word;
        EXPECT_EQ(made->Cursor(), stepwise.Cursor()) << word;
        EXPECT_EQ(made->Visible(), stepwise.Visible()) << word;
        EXPECT_EQ(made->Enabled(), stepwise.Enabled()) << word;
        EXPECT_EQ(made->Tag(), stepwise.Tag()) << word;
        // Owner and parent are compared with the box itself, since the stepwise label was created
        // without an owner.
        EXPECT_EQ(made->Owner(), box) << word;
        EXPECT_EQ(made->Parent(), box) << word;
        // Takes the local label off the box before it is destroyed and before the next round
        // rebuilds the page.
        stepwise.SetParent(nullptr);
    }
}
}  // namespace
