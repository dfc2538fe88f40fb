// Reading the demonstration's page without the mouse's wheel on a real X
// server: the box takes the focus by a click, End shows the page's end, the
// words go to the clipboard by Ctrl+A and Ctrl+C, and a drag selects words.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "tests/xserver/demo_on_xserver.h"

using namespace xserver;

namespace {
class ReadingOnXServer : public DemoOnXServer {
protected:
    // What a selection of the X server holds now, as xclip reads it.
    static QString XClip(const QString& selection)
    {
        QProcess xclip;
        xclip.start("xclip", {"-o", "-selection", selection});
        EXPECT_TRUE(WaitFor([&] { return xclip.state() == QProcess::NotRunning; })) << "xclip did not end";
        return QString::fromUtf8(xclip.readAllStandardOutput());
    }

    // The middle of the first word of each line of text, from the top of a
    // grab of the box: text starts at the page's left margin.
    static std::vector<QPoint> LineStarts(const QImage& box, int lines)
    {
        std::vector<QPoint> starts;
        const QRect area = box.rect().adjusted(3, 3, -30, -3);
        int y = area.top();
        while (y <= area.bottom() && static_cast<int>(starts.size()) < lines) {
            auto darkRow = [&](int row) { return CountPixels(box, QRect(area.left(), row, area.width(), 1), IsDark) > 0; };
            while (y <= area.bottom() && !darkRow(y)) ++y;
            const int top = y;
            while (y <= area.bottom() && darkRow(y)) ++y;
            if (y > area.bottom()) break;
            int left = area.right();
            for (int row = top; row < y; ++row)
                for (int x = area.left(); x < left; ++x)
                    if (IsDark(box.pixelColor(x, row))) left = x;
            starts.emplace_back(left + 4, (top + y) / 2);
        }
        return starts;
    }
};

TEST_F(ReadingOnXServer, ClickThenEndShowsTheEndCtrlACtrlCCopiesTheWordsAndADragSelectsThree)
{
    QStringList memo{"Alpha", "Beta", "Gamma"};
    for (int i = 1; i <= 40; ++i) memo << QString("Line %1 of the longer memo text").arg(i);
    const QString text = memo.join('\n');
    // The memo takes the longer text by a paste from this process's clipboard.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    ClickMemoStart();
    Key("ctrl+a");
    Key("ctrl+v");
    const QImage emptyBox = GrabOf("Scrivet1");
    ClickMiddleOf("Button1");
    const QImage top = ChangedFrom("Scrivet1", emptyBox);
    Save(Grab(), "xserver_reading_1_page.png");

    // A click beside the words gives the box the focus; End shows the end.
    const QRect box = layout_.at("Scrivet1");
    Click(box.topLeft() + QPoint(box.width() - 40, 12));
    Key("End");
    const QImage end = ChangedFrom("Scrivet1", top);
    Save(Grab(), "xserver_reading_2_end.png");
    EXPECT_NE(end, top) << "End showed the page's end";
    Key("Down");
    Key("Next");
    QTest::qWait(200);
    EXPECT_EQ(GrabOf("Scrivet1"), end) << "the box was at the end of its page already";
    Key("Up");
    EXPECT_NE(ChangedFrom("Scrivet1", end), end);

    // Every word of the page on the clipboard, and on the primary selection.
    Key("ctrl+a");
    Key("ctrl+c");
    EXPECT_EQ(XClip("clipboard"), text);
    EXPECT_EQ(XClip("primary"), text);

    // Back to the top, the selection cleared, and a drag across three words.
    Key("Escape");
    Key("Home");
    const QImage cleared = ChangedFrom("Scrivet1", end);
    const std::vector<QPoint> words = LineStarts(cleared, 3);
    ASSERT_EQ(words.size(), 3u);
    MoveTo(box.topLeft() + words[0]);
    Xdo({"mousedown", "1"});
    for (const QPoint& p : words) MoveTo(box.topLeft() + p);
    Xdo({"mouseup", "1"});
    Park();
    const QImage dragged = ChangedFrom("Scrivet1", cleared);
    Save(Grab(), "xserver_reading_3_dragged.png");
    for (const QPoint& p : words)
        EXPECT_GT(CountPixels(dragged, QRect(p - QPoint(6, 6), QSize(20, 12)), IsWhite), 20) << "a selected word";
    EXPECT_EQ(XClip("primary"), "Alpha\nBeta\nGamma");
    Key("ctrl+c");
    EXPECT_EQ(XClip("clipboard"), "Alpha\nBeta\nGamma");
}
}  // namespace
