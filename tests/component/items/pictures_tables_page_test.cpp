// A page with pictures and tables, written as a screenshot to look at, with the
// few pixels checked that show smooth scaling, shaded fixed cells and crisp lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <scrivet/platform/controls/image.h>
#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/core/application.h>
#include "tests/component/page_fixture.h"
#include "tests/support/bitmap_files.h"

using namespace scrivet;

using namespace bitmap_files;

namespace {
class PicturesTablesPageTest : public PageFixture {};

TEST_F(PicturesTablesPageTest, ThePageShowsPicturesAndTables)
{
    // Black and white columns one pixel wide: scaled to half, smoothly, they turn grey.
    Bitmap stripes;
    stripes.width = 678;
    stripes.height = 120;
    stripes.bits = 1;
    stripes.palette = {0x000000, 0xFFFFFF};
    stripes.pixel = [](int x, int) { return static_cast<uint32_t>(x & 1); };
    WriteFile(Home() / "stripes.bmp", BitmapBytes(stripes));
    WriteFile(Home() / "small.BMP", BitmapBytes(Gradient(120, 40)));
    WriteFile(Home() / "icon.ico", IconBytes(32, [](int x, int y) {
                  return (x - 16) * (x - 16) + (y - 16) * (y - 16) < 196 ? 0xFFE03030u : 0x00000000u;
              }));
    box.SetBounds(0, 0, 369, 760);
    box.Show();
    box.SetFullBMPPathPrompt([&](TComponent*, std::string& name) { name = (Home() / name).string(); });
    Build({"A scaled picture:", "{picture=stripes.bmp}", "One at its own size {picture=small.BMP}",
           "An icon {picture=icon.ico} and a missing one {picture=gone.bmp}", "{starttable=3}", "Name|Age|City",
           "Ann|7|Oslo", "Bob|12|Lima", "{stoptable}", "{starttable=3|fixedrow}", "a|b|c", "d|e|f", "{stoptable}",
           "{starttable=3|fixedcolumn}", "a|b|c", "d|e|f", "{stoptable}", "{starttable=2|nofixed}", "g|h", "i|j",
           "{stoptable}", "{starttable=2}",
           "A text too wide for the column, so the grid keeps MaxWidth|and has a bar", "x|y", "{stoptable}",
           "The end."});
    EXPECT_TRUE(Messages().empty());
    Application->ProcessMessages();
    const std::string path = ArtefactPath("pictures_tables_page.png").string();
    ASSERT_TRUE(box.SaveScreenshot(path));
    QImage shot(QString::fromStdString(path));
    ASSERT_FALSE(shot.isNull());

    TImage* scaled = nullptr;
    std::vector<TStringGrid*> grids;
    for (int i = 0; i < box.ControlCount(); ++i) {
        if (auto* image = dynamic_cast<TImage*>(box.Controls(i)); image && image->Stretch()) scaled = image;
        if (auto* grid = dynamic_cast<TStringGrid*>(box.Controls(i))) grids.push_back(grid);
    }
    ASSERT_TRUE(scaled);
    ASSERT_EQ(grids.size(), 5u);
    // The screenshot includes the box's one-pixel frame.
    auto at = [&](int x, int y) { return QColor(shot.pixel(x + 1, y + 1)); };
    for (int x = 20; x < 300; x += 37) {
        const int grey = at(scaled->Left() + x, scaled->Top() + scaled->Height() / 2).red();
        EXPECT_GT(grey, 60) << x;
        EXPECT_LT(grey, 200) << x;
    }
    // The page's tables do not draw the current cell selected: it keeps its
    // colours, and only in the grid that has the focus it gets a focus rectangle.
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    int focused = 0;
    for (const TStringGrid* grid : grids) {
        const TRect current = grid->CellRect(grid->Col(), grid->Row());
        if (current.right > grid->Width()) continue;  // beyond the grid's right edge: not shown
        const int x = grid->Left() + 1 + current.left;
        const int y = grid->Top() + 1 + current.top;
        EXPECT_NE(at(x + 2, y + 2), highlight);
        int dots = 0;  // dark pixels along the cell's top edge
        for (int i = 0; i < current.Width(); ++i) dots += qGray(at(x + i, y).rgb()) < 100;
        EXPECT_EQ(dots > current.Width() / 4, grid->Focused()) << dots;
        focused += grid->Focused();
    }
    EXPECT_LE(focused, 1);
    // The first grid: its fixed corner cell shaded, a scrolled cell white, and
    // the line between them one pixel wide.
    const TStringGrid& first = *grids[0];
    const int gx = first.Left() + 1;  // inside the grid's border
    const int gy = first.Top() + 1;
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(at(gx + 3, gy + 3), face);
    const TRect cell = first.CellRect(1, 2);
    EXPECT_EQ(at(gx + cell.left + 2, gy + cell.top + 2), QColor(Qt::white));
    EXPECT_NE(at(gx + cell.left - 1, gy + cell.top + 2), QColor(Qt::white));
    EXPECT_NE(at(gx + cell.left - 1, gy + cell.top + 2), face);
    EXPECT_EQ(at(gx + cell.left - 2, gy + cell.top + 2), face);
}
}  // namespace
