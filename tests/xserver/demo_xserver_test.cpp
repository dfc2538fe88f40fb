// The demonstration program as a user meets it on a real X server: started as
// its own process, driven by input that goes through the server (XTest, by
// xdotool), and seen in grabs of its window.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "demo/form1_description.h"
#include <scrivet/platform/storage/form_description.h>

using namespace scrivet;

namespace {
// Where each control of the form sits in the form's client area.
std::map<std::string, QRect> FormLayout()
{
    std::map<std::string, QRect> layout;
    for (const TDescObject& child : ParseFormDescription(Form1Description).children) {
        std::map<std::string, int> value;
        for (const TDescProperty& p : child.properties) value[p.name] = static_cast<int>(p.value.integer);
        layout[child.name] = QRect(value["Left"], value["Top"], value["Width"], value["Height"]);
    }
    return layout;
}

std::string ArtefactPath(const std::string& file)
{
    std::filesystem::path dir = std::getenv("SCRIVET_ARTEFACTS");
    std::filesystem::create_directories(dir);
    return (dir / file).string();
}

// Keeps the Qt event loop running until the condition holds or time is up, so
// the clipboard this process owns answers the program's requests meanwhile.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// Runs xdotool and gives what it printed; a search may find nothing.
QString Xdo(const QStringList& args, bool mayFindNothing = false)
{
    QProcess xdo;
    xdo.start("xdotool", args);
    EXPECT_TRUE(WaitFor([&] { return xdo.state() == QProcess::NotRunning; }))
        << "xdotool " << args.join(' ').toStdString();
    if (!mayFindNothing) {
        EXPECT_EQ(xdo.exitCode(), 0) << "xdotool " << args.join(' ').toStdString() << ": "
                                     << xdo.readAllStandardError().toStdString();
    }
    return QString::fromUtf8(xdo.readAllStandardOutput()).trimmed();
}

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& matches)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (matches(image.pixelColor(x, y))) ++count;
    return count;
}

bool IsWhite(QColor c) { return c.red() == 255 && c.green() == 255 && c.blue() == 255; }
bool IsRed(QColor c) { return c.red() > 160 && c.green() < 90 && c.blue() < 90; }
bool IsDark(QColor c) { return c.lightness() < 100; }

class DemoOnXServer : public testing::Test {
protected:
    void SetUp() override
    {
        // Nothing copied yet: no owner for either selection.
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        demo_.setProgram(SCRIVET_DEMO_PATH);
        demo_.setWorkingDirectory(QDir::tempPath());
        demo_.setProcessChannelMode(QProcess::ForwardedChannels);
        demo_.start();
        ASSERT_TRUE(demo_.waitForStarted());
        window_ = WindowTitled("Form1");
        ASSERT_FALSE(window_.isEmpty()) << "the form did not show";
        Park();
    }

    void TearDown() override
    {
        if (demo_.state() != QProcess::NotRunning) {
            demo_.kill();
            demo_.waitForFinished();
        }
    }

    bool Running() const { return demo_.state() == QProcess::Running; }

    // Input at a point of the form's client area.
    void MoveTo(QPoint p) { MoveTo(window_, p); }
    static void MoveTo(const QString& window, QPoint p)
    {
        Xdo({"mousemove", "--window", window, QString::number(p.x()), QString::number(p.y())});
    }
    void Click(QPoint p, int button = 1)
    {
        MoveTo(p);
        Xdo({"click", QString::number(button)});
        Park();
    }
    void ClickMiddleOf(const std::string& control) { Click(layout_.at(control).center()); }
    // A click before the memo's first character.
    void ClickMemoStart() { Click(layout_.at("Memo1").topLeft() + QPoint(4, 8)); }
    // Waits for a window of the program with that title; none when it does not come.
    QString WindowTitled(const QString& title, bool shouldShow = true)
    {
        QString found;
        WaitFor(
            [&] {
                found = Xdo({"search", "--all", "--onlyvisible", "--pid", QString::number(demo_.processId()), "--name",
                             "^" + title + "$"},
                            true);
                return found.isEmpty() != shouldShow;
            },
            shouldShow ? 5000 : 2000);
        return found.section('\n', 0, 0);
    }
    // The pointer rests on the bare form, so no control shows it hovering.
    void Park() { MoveTo(QPoint(layout_.at("Scrivet1").right() + 10, layout_.at("Scrivet1").bottom())); }
    void Key(const QString& key)
    {
        Xdo({"key", key});
        QTest::qWait(100);
    }

    QImage Grab() const
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(window_.toULongLong())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage GrabOf(const std::string& control) const { return Grab().copy(layout_.at(control)); }
    // A grab once the control looks different from before and has settled.
    QImage ChangedFrom(const std::string& control, const QImage& before)
    {
        QImage now = GrabOf(control);
        WaitFor([&] {
            QImage last = now;
            QTest::qWait(50);
            now = GrabOf(control);
            return now != before && now == last;
        });
        return now;
    }
    void Save(const QImage& image, const std::string& name) { image.save(QString::fromStdString(ArtefactPath(name))); }

    const std::map<std::string, QRect> layout_ = FormLayout();
    QProcess demo_;
    QString window_;
};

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
}  // namespace
