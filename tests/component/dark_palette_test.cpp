// The page under a dark desktop palette: the box's face and its default text
// colour are system colours, so they follow the palette and the page stays
// readable; markup's named colours stay what they name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "tests/component/page_fixture.h"
#include "tests/support/snapshot.h"

using namespace scrivet;

namespace {
// Relative luminance as contrast ratios are reckoned.
double Luminance(QColor c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class DarkPalette : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        saved_ = QApplication::palette();
        QPalette dark;
        for (auto role : {QPalette::Window, QPalette::Button}) dark.setColor(role, QColor(0x20, 0x22, 0x26));
        dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x12));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) dark.setColor(role, QColor(0xE8, 0xE8, 0xE8));
        dark.setColor(QPalette::Light, QColor(0x50, 0x52, 0x58));
        dark.setColor(QPalette::Dark, QColor(0x08, 0x08, 0x08));
        QApplication::setPalette(dark);
    }
    void TearDown() override
    {
        QApplication::setPalette(saved_);
        PageFixture::TearDown();
    }

    // The colour in a word's area that differs most from the background.
    static QColor InkOf(const QImage& shot, const TControl& word, int frame, QColor background)
    {
        QColor ink = background;
        for (int y = word.Top(); y < word.Top() + word.Height(); ++y)
            for (int x = word.Left(); x < word.Left() + word.Width(); ++x) {
                const QColor c = shot.pixelColor(frame + x, frame + y);
                if (Contrast(c, background) > Contrast(ink, background)) ink = c;
            }
        return ink;
    }

private:
    QPalette saved_;
};

TEST_F(DarkPalette, TheDemoPageIsReadable)
{
    TFont font = box.Font();
    font.SetColor(clWindowText);
    box.SetFont(font);
    Build({"Put your text here.", "{drawline}", "{fontcolor=red} {nonewline}", "Don't be afraid to experiment !"});
    box.Show();
    const QImage shot = Snapshot(box, ArtefactPath("dark_palette_page.png"));
    const int frame = FrameWidth(box);
    const QColor background = shot.pixelColor(frame + box.ClientWidth() - 4, frame + box.ClientHeight() - 4);
    EXPECT_LT(background.lightness(), 60);

    // The box's text colour follows the palette: light on the dark face.
    const QColor text = InkOf(shot, Word("Put"), frame, background);
    EXPECT_GT(text.lightness(), 180);
    EXPECT_GE(Contrast(text, background), 7.0);
    // A named colour stays itself, and red still reads on the dark face.
    const QColor red = InkOf(shot, Word("afraid"), frame, background);
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.green(), 60);
    EXPECT_GE(Contrast(red, background), 3.0);
}
}  // namespace
