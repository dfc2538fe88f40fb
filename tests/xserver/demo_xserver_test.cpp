// The demonstration program as a user meets it on a real X server: started as
// its own process, driven by input that goes through the server (XTest, by
// xdotool), and seen in grabs of its window.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include "tests/xserver/demo_on_xserver.h"

using namespace scrivet;
using namespace xserver;

namespace {

TEST_F(DemoOnXServer, AUserBuildsThePageClicksAWordPastesNothingTabsRoundTheBoxTooAndClosesWithReturn)
{
    const QRect boxArea = QRect(QPoint(0, 0), layout_.at("Scrivet1").size()).adjusted(3, 3, -3, -3);
    const QImage emptyBox = GrabOf("Scrivet1");
    Save(Grab(), "xserver_1_started.png");
    EXPECT_EQ(CountPixels(emptyBox, boxArea, IsDark), 0) << "the box is empty before the first press";

    // "Set text to Scrivet" by the mouse: the page shows, its red line too.
    ClickMiddleOf("Button1");
    const QImage page = ChangedFrom("Scrivet1", emptyBox);
    Save(Grab(), "xserver_2_page.png");
    EXPECT_GT(CountPixels(page, boxArea, IsDark), 100);
    EXPECT_GT(CountPixels(page, boxArea, IsRed), 50);

    // The first word: the leftmost dark pixel of the topmost row of text.
    int top = -1, left = boxArea.right();
    for (int y = boxArea.top(); y <= boxArea.bottom() && top < 0; ++y)
        for (int x = boxArea.left(); x <= boxArea.right(); ++x)
            if (IsDark(page.pixelColor(x, y))) top = y;
    ASSERT_GE(top, 0);
    for (int y = top; y < top + 8; ++y)
        for (int x = boxArea.left(); x <= boxArea.right(); ++x)
            if (IsDark(page.pixelColor(x, y))) left = std::min(left, x);
    const QPoint onWord = layout_.at("Scrivet1").topLeft() + QPoint(left + 3, top + 4);
    const QRect wordArea(left - 2, top - 2, 20, 12);
    ASSERT_EQ(CountPixels(page, wordArea, IsWhite), 0);

    // Focus in the memo, then a press on the word: highlighted while held,
    // as before once released over it.
    ClickMemoStart();
    MoveTo(onWord);
    Xdo({"mousedown", "1"});
    const QImage held = ChangedFrom("Scrivet1", page);
    Save(Grab(), "xserver_3_word_held.png");
    EXPECT_GT(CountPixels(held, wordArea, IsWhite), 40) << "the pressed word shows its highlight";
    Xdo({"mouseup", "1"});
    Park();
    const QImage released = ChangedFrom("Scrivet1", held);
    EXPECT_EQ(CountPixels(released, wordArea, IsWhite), 0);

    // The press gave the box the focus; typing goes to the memo once it is
    // clicked: the next page starts with the typed word.
    ClickMemoStart();
    Xdo({"type", "Typed "});
    ClickMiddleOf("Button1");
    const QImage typedPage = ChangedFrom("Scrivet1", released);
    Save(Grab(), "xserver_4_typed.png");
    EXPECT_NE(typedPage, page) << "what was typed after the click on the word reached the memo";

    // Pastes from a clipboard that was never filled, then from one that holds no text.
    for (bool ownedEmpty : {false, true}) {
        SCOPED_TRACE(ownedEmpty ? "an empty clipboard" : "nothing copied");
        if (ownedEmpty) {
            QGuiApplication::clipboard()->setMimeData(new QMimeData, QClipboard::Clipboard);
            QGuiApplication::clipboard()->setMimeData(new QMimeData, QClipboard::Selection);
        }
        ClickMemoStart();
        Key("ctrl+v");
        Key("shift+Insert");
        Click(layout_.at("Memo1").center(), 2);
        QTest::qWait(300);
        ASSERT_TRUE(Running()) << "the program died pasting";
    }
    ClickMiddleOf("Button1");
    QTest::qWait(300);
    EXPECT_EQ(GrabOf("Scrivet1"), typedPage) << "the pastes put nothing into the memo";

    // Tab round the form from the memo: each button shows its focus in turn,
    // then the box its focus frame.
    ClickMemoStart();
    const QImage set0 = GrabOf("Button1"), close0 = GrabOf("Button2"), box0 = GrabOf("Scrivet1");
    Key("Tab");
    const QImage set1 = ChangedFrom("Button1", set0);
    Save(Grab(), "xserver_5_tab_set_text.png");
    EXPECT_NE(set1, set0);
    EXPECT_EQ(GrabOf("Button2"), close0);
    Key("Tab");
    const QImage close2 = ChangedFrom("Button2", close0);
    Save(Grab(), "xserver_6_tab_close.png");
    EXPECT_NE(close2, close0);
    EXPECT_EQ(GrabOf("Button1"), set0);
    Key("Tab");
    ChangedFrom("Button2", close2);
    EXPECT_EQ(GrabOf("Button1"), set0);
    EXPECT_EQ(GrabOf("Button2"), close0);
    EXPECT_NE(ChangedFrom("Scrivet1", box0), box0) << "the box shows its focus frame";

    // Back in the memo; round again to "Close", and Return ends the program.
    Key("Tab");
    Key("Tab");
    Key("Tab");
    EXPECT_EQ(ChangedFrom("Button2", close0), close2);
    Key("Return");
    ASSERT_TRUE(WaitFor([&] { return !Running(); })) << "Return on \"Close\" did not end the program";
    EXPECT_EQ(demo_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo_.exitCode(), 0);
}

TEST_F(DemoOnXServer, AMessageShowsWholeAndClosesWithReturnEscapeOrItsButton)
{
    const QString title = QFileInfo(SCRIVET_DEMO_PATH).fileName();
    // Markup that fails: each press of "Set text to Scrivet" shows one message.
    ClickMemoStart();
    Key("ctrl+a");
    Xdo({"type", "{fontsize=x} Done"});
    for (const char* way : {"Return", "Escape", "button"}) {
        SCOPED_TRACE(way);
        ClickMiddleOf("Button1");
        const QString box = WindowTitled(title);
        ASSERT_FALSE(box.isEmpty()) << "no message box";
        QTest::qWait(200);
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(box.toULongLong()).toImage();
        Save(shown, std::string("xserver_message_") + way + ".png");
        QFont bold = QGuiApplication::font();
        bold.setBold(true);
        EXPECT_GT(shown.width(), QFontMetrics(bold).horizontalAdvance(title)) << "room for the whole title";
        if (std::string(way) == "button") {
            // The OK button sits at the bottom right.
            MoveTo(box, QPoint(shown.width() - 45, shown.height() - 22));
            Xdo({"click", "1"});
        } else {
            Key(way);
        }
        EXPECT_TRUE(WindowTitled(title, false).isEmpty()) << "the message box stayed";
        ASSERT_TRUE(Running());
    }
    Save(Grab(), "xserver_message_page.png");
    MoveTo(layout_.at("Button2").center());
    Xdo({"click", "1"});
    ASSERT_TRUE(WaitFor([&] { return !Running(); })) << "\"Close\" did not end the program";
    EXPECT_EQ(demo_.exitCode(), 0);
}
TEST_F(DemoOnXServer, AHebrewAndAChineseMemoAreLaidOutInsideTheBox)
{
    const QImage emptyBox = GrabOf("Scrivet1");
    // The memo's text from the clipboard, as a user pastes what they wrote elsewhere.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("שלום עולם זהו טקסט\n"
                                                            "我们的生活充满了各种各样的挑战，但是只要我们坚持不懈地努力，就一定能够克服困难。"),
                                          QClipboard::Clipboard);
    ClickMemoStart();
    Key("ctrl+a");
    Key("ctrl+v");
    ClickMiddleOf("Button1");
    const QImage page = ChangedFrom("Scrivet1", emptyBox);
    Save(Grab(), "xserver_scripts_page.png");
    const QRect boxArea = QRect(QPoint(0, 0), layout_.at("Scrivet1").size()).adjusted(3, 3, -3, -3);
    // The rows that hold text, top to bottom.
    std::vector<int> rowsWithText;
    for (int y = boxArea.top(); y <= boxArea.bottom(); ++y)
        if (CountPixels(page, QRect(boxArea.left(), y, boxArea.width(), 1), IsDark) > 0) rowsWithText.push_back(y);
    ASSERT_FALSE(rowsWithText.empty()) << "nothing was drawn";
    // The Chinese paragraph wraps: text reaches well below two lines of 16 pixels.
    EXPECT_GT(rowsWithText.back() - rowsWithText.front(), 2 * 16) << "the Chinese paragraph did not wrap";
    // Nothing dark right of the wrap limit: the box's width less 30 (twice its
    // left margin of 10, and 10).
    const QRect pastLimit(QPoint(page.width() - 29, boxArea.top()), boxArea.bottomRight());
    EXPECT_EQ(CountPixels(page, pastLimit, IsDark), 0) << "text reaches past the box's right edge";
    MoveTo(layout_.at("Button2").center());
    Xdo({"click", "1"});
    ASSERT_TRUE(WaitFor([&] { return !Running(); }));
}

}  // namespace
