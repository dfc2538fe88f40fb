// A form whose bounds reach past its screen opens on the screen, cut to its
// size when larger, while the form keeps the place it was given.
#include <gtest/gtest.h>

#include <QScreen>

#include <scrivet/platform/controls/form.h>
#include "tests/platform/native_widget.h"
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
class FormOnScreen : public AppFixture {};

TEST_F(FormOnScreen, APartlyOffScreenOrTooLargeFormOpensOnTheScreen)
{
    struct Case {
        const char* name;
        int dx, dy, width, height;  // from the screen's bottom-right corner
    };
    for (const Case& c : {Case{"past the corner", -100, -80, 435, 323}, Case{"larger", 0, 0, 5000, 4000},
                          Case{"above and left", 0, 0, 300, 200}}) {
        TForm form(nullptr);
        QWidget* window = NativeWidget(form);
        const QRect area = window->screen()->availableGeometry();
        const bool offTopLeft = std::string(c.name) == "above and left";
        const int left = offTopLeft ? area.left() - 150 : area.right() + c.dx;
        const int top = offTopLeft ? area.top() - 90 : area.bottom() + c.dy;
        form.SetBounds(left, top, c.width, c.height);
        form.Show();
        // The whole window, frame and all, is on the screen; cut only when larger.
        const QRect outer = window->frameGeometry();
        EXPECT_TRUE(area.contains(outer)) << c.name;
        EXPECT_EQ(window->width() == c.width, outer.width() < area.width()) << c.name;
        EXPECT_EQ(form.Left(), left) << c.name;
        EXPECT_EQ(form.Width(), window->width()) << c.name;
    }
}

TEST_F(FormOnScreen, AFormOnTheScreenStaysWhereItIs)
{
    TForm form(nullptr);
    form.SetBounds(20, 30, 200, 100);
    form.Show();
    EXPECT_EQ(NativeWidget(form)->geometry(), QRect(20, 30, 200, 100));
}
}  // namespace
