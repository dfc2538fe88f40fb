/*
 * Drives a speed button through mouse messages sent to the scroll box around it, then checks its
 * pressed state, a count of clicks and its pixels in a screenshot. The fixture puts one 20 x 20
 * button with a two-image glyph into the box. Mouse positions are in the box's coordinates, while
 * pixels taken from Look are in the button's, so the two differ by the button's offset of 10. The
 * range of the glyph count is checked on a button without a box.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <scrivet/platform/controls/scrollbox.h>
#include <scrivet/platform/controls/speedbutton.h>
#include <scrivet/platform/core/native_input.h>
#include "tests/support/app_fixture.h"
#include "tests/support/glyphs.h"
#include "tests/support/snapshot.h"

using namespace scrivet;

namespace {
struct CountingButton : TSpeedButton {
    using TSpeedButton::TSpeedButton;
    // Replaces the inherited Click without calling it, so a click leaves no trace but the count.
    void Click() override { ++clicks; }
    int clicks = 0;
};

class SpeedButtonTest : public AppFixture {
protected:
    TScrollBox box{nullptr};
    CountingButton* button = nullptr;

    void SetUp() override
    {
        AppFixture::SetUp();
        box.SetBounds(0, 0, 120, 60);
        button = new CountingButton(&box);
        button->SetParent(&box);
        // Covers 10 to 29 both ways: (20, 20) and (15, 15) hit the button, while (60, 50) misses
        // it but is still inside the box.
        button->SetBounds(10, 10, 20, 20);
        TBitmap glyph;
        glyph.LoadFromFile(GlyphPath("sound"));
        button->SetGlyph(glyph);
        button->SetNumGlyphs(2);
        box.Show();
    }

    void Send(TMouseMessage m, int x, int y, TShiftState held = {})
    {
        // The message goes to the box, not the button, so finding the button under the point is
        // tested too.
        SendNativeMouse(box, m, mbLeft, held, x, y);
    }

    // The button's own pixels, from a screenshot of the box.
    QImage Look(const char* artefact)
    {
        QImage shot = Snapshot(box, ArtefactPath(artefact));
        const int frame = FrameWidth(box);
        // The screenshot includes the box's frame, but Left and Top count from inside it, so the
        // frame width is added.
        return shot.copy(frame + button->Left(), frame + button->Top(), button->Width(), button->Height());
    }
};

TEST_F(SpeedButtonTest, PressedWhileHeldOverItAndOneClickOnRelease)
{
    Send(TMouseMessage::Press, 20, 20);
    EXPECT_TRUE(button->Pressed());
    Send(TMouseMessage::Move, 60, 50, TShiftState{ssLeft});
    EXPECT_FALSE(button->Pressed()) << "dragged off, it pops up";
    Send(TMouseMessage::Move, 15, 15, TShiftState{ssLeft});
    EXPECT_TRUE(button->Pressed()) << "and goes down again over it";
    Send(TMouseMessage::Release, 15, 15);
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(button->clicks, 1);

    Send(TMouseMessage::Press, 20, 20);
    // No move comes between press and release, so the release position alone must rule out the
    // click.
    Send(TMouseMessage::Release, 60, 50);
    EXPECT_EQ(button->clicks, 1) << "released outside: no click";
    EXPECT_FALSE(button->Pressed());

    SendNativeClick(box, mbRight, 20, 20);
    EXPECT_EQ(button->clicks, 1) << "only the left button clicks";
}

TEST_F(SpeedButtonTest, EveryPressOfADoubleClickIsAClick)
{
    Send(TMouseMessage::Press, 20, 20);
    Send(TMouseMessage::Release, 20, 20);
    // The second press of a double click arrives as DoublePress instead of Press, and must push
    // the button down just the same.
    Send(TMouseMessage::DoublePress, 20, 20);
    EXPECT_TRUE(button->Pressed());
    Send(TMouseMessage::Release, 20, 20);
    EXPECT_EQ(button->clicks, 2);
}

TEST_F(SpeedButtonTest, ADisabledButtonTakesNoClick)
{
    button->SetEnabled(false);
    SendNativeClick(box, mbLeft, 20, 20);
    EXPECT_EQ(button->clicks, 0);
    EXPECT_FALSE(button->Pressed());
}

TEST_F(SpeedButtonTest, RaisedAtRestSunkWhilePressedWithTheGlyphPushedIn)
{
    const QImage raised = Look("speedbutton_raised.png");
    EXPECT_GT(Lightness(raised, 0, 0), Lightness(raised, 19, 19)) << "light upper-left, dark lower-right";
    EXPECT_GT(Lightness(raised, 0, 10), Lightness(raised, 19, 10));
    // The glyph's first image sits in the middle: the speaker's black outline at
    // image (1, 5); its see-through corner shows the button's face.
    EXPECT_EQ(raised.pixel(3, 7), qRgb(0, 0, 0));
    // The image starts at (2, 2), which is its see-through corner; (10, 1) is bare face above it.
    EXPECT_EQ(raised.pixel(2, 2), raised.pixel(10, 1)) << "see-through pixels show the face";

    Send(TMouseMessage::Press, 20, 20);
    const QImage pressed = Look("speedbutton_pressed.png");
    EXPECT_LT(Lightness(pressed, 0, 0), Lightness(pressed, 19, 19)) << "dark upper-left while pressed";
    EXPECT_EQ(pressed.pixel(4, 8), qRgb(0, 0, 0)) << "the glyph moves a pixel down and right";
    Send(TMouseMessage::Release, 20, 20);
}

TEST_F(SpeedButtonTest, DisabledItShowsTheSecondImage)
{
    button->SetEnabled(false);
    const QImage disabled = Look("speedbutton_disabled.png");
    // The same pixel is black in the enabled button, so grey here can only come from the second
    // image.
    EXPECT_EQ(disabled.pixel(3, 7), qRgb(128, 128, 128)) << "the grey copy of the outline";
    button->SetNumGlyphs(1);
    button->SetGlyph(TBitmap());
    const QImage empty = Look("speedbutton_empty.png");
    EXPECT_EQ(empty.pixel(3, 7), empty.pixel(10, 10)) << "without a glyph the face is plain";
}

TEST_F(SpeedButtonTest, AGlyphLargerThanTheButtonShowsItsMiddleClippedOnEverySide)
{
    // Each pixel tells where it lies in the 64 x 64 glyph.
    QImage big(64, 64, QImage::Format_RGB32);
    // The largest value is 63 * 4 = 252, which fits a colour byte, so no two pixels share a colour
    // and a shift by one pixel shows.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) big.setPixel(x, y, qRgb(x * 4, y * 4, 100));
    const std::string file = (Home() / "big.bmp").string();
    ASSERT_TRUE(big.save(QString::fromStdString(file), "BMP"));
    TBitmap glyph;
    glyph.LoadFromFile(file);
    button->SetNumGlyphs(1);
    button->SetGlyph(glyph);
    const QImage shown = Look("speedbutton_big_glyph.png");
    // Centred on the 20 x 20 button, the glyph starts 22 pixels above and left of it.
    int wrong = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) wrong += shown.pixel(x, y) != big.pixel(x + 22, y + 22);
    EXPECT_EQ(wrong, 0);
}

TEST(SpeedButton, NumGlyphsKeepsToOneToFour)
{
    TSpeedButton button(nullptr);
    EXPECT_EQ(button.NumGlyphs(), 1);
    for (int accepted : {2, 4, 1}) {
        button.SetNumGlyphs(accepted);
        EXPECT_EQ(button.NumGlyphs(), accepted);
    }
    // The loop above ends on 1, the value a refused count must leave; 5 would give 4 if it were
    // clamped instead.
    for (int refused : {0, -1, 5}) {
        button.SetNumGlyphs(refused);
        EXPECT_EQ(button.NumGlyphs(), 1) << refused;
    }
}
}  // namespace
