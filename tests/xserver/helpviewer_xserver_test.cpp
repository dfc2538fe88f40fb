// The help viewer as a reader meets it on a real X server: its own process,
// driven by input through the server (xdotool), seen in grabs of its window
// and in its status line as assistive tools read it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(30);
    }
    return true;
}

QString RunTool(const QString& program, const QStringList& args, const QProcessEnvironment& env = {})
{
    QProcess p;
    if (!env.isEmpty()) p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(WaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000)) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString Xdo(const QStringList& args) { return RunTool("xdotool", args); }

std::string ArtefactPath(const std::string& file)
{
    std::filesystem::path dir = std::getenv("SCRIVET_ARTEFACTS");
    std::filesystem::create_directories(dir);
    return (dir / file).string();
}

bool IsBlue(QColor c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; }
bool IsDark(QColor c) { return c.lightness() < 100; }
// The find mark behind the words found.
bool IsFindMark(QColor c) { return c.red() > 230 && c.green() > 180 && c.green() < 225 && c.blue() > 70 && c.blue() < 140; }

int CountPixels(const QImage& image, const std::function<bool(QColor)>& matches)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixelColor(x, y))) ++count;
    return count;
}

// Runs of matching pixels in reading order: rows that hold any, split into
// words where a gap wider than a few pixels falls.
std::vector<QRect> Clusters(const QImage& image, const QRect& area, const std::function<bool(QColor)>& matches)
{
    std::vector<QRect> found;
    int y = area.top();
    while (y <= area.bottom()) {
        auto rowHas = [&](int row) {
            for (int x = area.left(); x <= area.right(); ++x)
                if (matches(image.pixelColor(x, row))) return true;
            return false;
        };
        if (!rowHas(y)) {
            ++y;
            continue;
        }
        int bottom = y;
        while (bottom + 1 <= area.bottom() && rowHas(bottom + 1)) ++bottom;
        int start = -1, last = -100;
        for (int x = area.left(); x <= area.right() + 9; ++x) {
            bool hit = false;
            for (int row = y; row <= bottom && x <= area.right(); ++row) hit = hit || matches(image.pixelColor(x, row));
            if (hit) {
                if (start < 0) start = x;
                last = x;
            } else if (start >= 0 && x - last > 8) {
                found.emplace_back(QPoint(start, y), QPoint(last, bottom));
                start = -1;
            }
        }
        y = bottom + 1;
    }
    return found;
}

class HelpViewerOnXServer : public testing::Test {
protected:
    // One session bus for the suite: the viewer's accessibility reaches it.
    static void SetUpTestSuite()
    {
        bus_ = new QProcess;
        bus_->start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(bus_->waitForStarted());
        ASSERT_TRUE(WaitFor([] { return bus_->canReadLine() || bus_->waitForReadyRead(100); }));
        address_ = new QString(QString::fromUtf8(bus_->readLine()).trimmed());
    }
    static void TearDownTestSuite()
    {
        bus_->kill();
        bus_->waitForFinished();
        delete bus_;
        delete address_;
    }

    void SetUp() override
    {
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("DBUS_SESSION_BUS_ADDRESS", *address_);
        env_.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        env_.insert("QT_QPA_PLATFORM", "xcb");
        // Bookmarks and recent pages go to a folder of the test's own.
        env_.insert("XDG_CONFIG_HOME", config_.path());
    }
    void TearDown() override
    {
        if (viewer_.state() != QProcess::NotRunning) {
            viewer_.kill();
            viewer_.waitForFinished();
        }
    }

    void Start(const QStringList& args, const QString& title)
    {
        viewer_.setProgram(SCRIVET_HELP_PATH);
        viewer_.setArguments(args);
        viewer_.setProcessEnvironment(env_);
        viewer_.setWorkingDirectory(QDir::tempPath());
        viewer_.setProcessChannelMode(QProcess::ForwardedChannels);
        viewer_.start();
        ASSERT_TRUE(viewer_.waitForStarted());
        ASSERT_TRUE(WaitForTitle(title)) << "no window " << title.toStdString();
        // A click on the status line gives the window the keyboard, as the
        // desktop's first click would.
        const QImage window = Grab();
        MoveTo(QPoint(window.width() / 2, window.height() - 8));
        Xdo({"click", "1"});
        Park();
        QTest::qWait(300);
    }
    bool WaitForTitle(const QString& title)
    {
        return WaitFor([&] {
            window_ = RunTool("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                      QString::number(viewer_.processId()), "--name", "^" + QRegularExpression::escape(title) + "$"})
                          .section('\n', 0, 0);
            return !window_.isEmpty();
        });
    }
    // The texts of the status line (and the window's other labels).
    QStringList Labels() const
    {
        return RunTool("/usr/bin/python3", {SCRIVET_STATUS_READER, QString::number(viewer_.processId())}, env_)
            .split('\n', Qt::SkipEmptyParts);
    }
    bool StatusShows(const QString& text) const
    {
        return WaitFor([&] { return Labels().contains(text); }, 8000);
    }
    // The status line's message that matches, once one does.
    QString StatusMatching(const QRegularExpression& pattern) const
    {
        QString found;
        WaitFor(
            [&] {
                for (const QString& label : Labels())
                    if (pattern.match(label).hasMatch()) found = label;
                return !found.isEmpty();
            },
            8000);
        return found;
    }
    QString Section() const
    {
        for (const QString& label : Labels())
            if (label.startsWith("Section ")) return label;
        return {};
    }

    QImage Grab() const
    {
        return QGuiApplication::primaryScreen()->grabWindow(window_.toULongLong()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    // The page box: below the tool bar, above the status line.
    QRect BoxArea(const QImage& window) const { return QRect(0, 34, window.width(), window.height() - 34 - 22); }
    QImage Page() const
    {
        const QImage window = Grab();
        return window.copy(BoxArea(window));
    }
    // A grab of the page once it differs from before and has settled.
    QImage PageChangedFrom(const QImage& before)
    {
        QImage now = Page();
        WaitFor([&] {
            const QImage last = now;
            QTest::qWait(80);
            now = Page();
            return now != before && now == last;
        });
        return now;
    }
    // The page's links, in reading order, in page coordinates (inside the frame).
    std::vector<QRect> Links(const QImage& page) const
    {
        return Clusters(page, page.rect().adjusted(3, 3, -20, -3), IsBlue);
    }
    void ClickPage(QPoint p)
    {
        MoveTo(p + QPoint(0, 34));
        Xdo({"click", "1"});
        Park();
    }
    void MoveTo(QPoint p) { Xdo({"mousemove", "--window", window_, QString::number(p.x()), QString::number(p.y())}); }
    // The pointer rests on the tool bar's empty end.
    void Park() { MoveTo(QPoint(Grab().width() - 10, 10)); }
    void Key(const QString& key)
    {
        Xdo({"key", key});
        QTest::qWait(150);
    }
    void Save(const std::string& name) const { Grab().save(QString::fromStdString(ArtefactPath(name))); }

    static inline QProcess* bus_ = nullptr;
    static inline QString* address_ = nullptr;
    QTemporaryDir config_;
    QProcessEnvironment env_;
    QProcess viewer_;
    QString window_;
};

TEST_F(HelpViewerOnXServer, AReaderFollowsLinksGoesBackAndForwardAndWidensTheWindow)
{
    Start({}, "Scrivet Help");
    Save("help_1_welcome.png");
    const QImage welcome = Page();
    std::vector<QRect> links = Links(welcome);
    ASSERT_GE(links.size(), 3u) << "index.txt, viewer.txt and markup.txt";

    // The welcome page's second link, viewer.txt.
    ClickPage(links[1].center());
    ASSERT_TRUE(WaitForTitle("viewer.txt"));
    const QImage top = PageChangedFrom(welcome);
    Save("help_2_viewer.png");
    links = Links(top);
    ASSERT_GE(links.size(), 5u) << "index, markup, markup#2, missing, ../outside";

    // A link to a page that is not there, and one out of the help folder.
    ClickPage(links[3].center());
    EXPECT_TRUE(StatusShows("Cannot open missing.txt: No such file or directory"));
    ClickPage(links[4].center());
    EXPECT_TRUE(StatusShows("Link outside the help folder: ../outside.txt"));
    EXPECT_EQ(Page(), top) << "neither opened anything";

    // Scrolled down by the wheel, then on to markup.txt by its first link in view.
    MoveTo(BoxArea(Grab()).center());
    for (int i = 0; i < 3; ++i) Xdo({"click", "5"});
    Park();
    const QImage scrolled = PageChangedFrom(top);
    Save("help_3_scrolled.png");
    links = Links(scrolled);
    ASSERT_FALSE(links.empty());
    ClickPage(links.front().center());
    ASSERT_TRUE(WaitForTitle("markup.txt"));
    const QImage markup = PageChangedFrom(scrolled);

    // Back by Alt+Left: the page where it was left; Forward by Alt+Right; Back by Backspace.
    Key("alt+Left");
    ASSERT_TRUE(WaitForTitle("viewer.txt"));
    EXPECT_EQ(PageChangedFrom(markup), scrolled) << "the scroll position came back";
    Key("alt+Right");
    ASSERT_TRUE(WaitForTitle("markup.txt"));
    EXPECT_EQ(PageChangedFrom(scrolled), markup);
    Key("BackSpace");
    ASSERT_TRUE(WaitForTitle("viewer.txt"));
    EXPECT_EQ(PageChangedFrom(markup), scrolled);

    // Wider: once the drag rests, the text wraps at the new width.
    const QImage narrow = Grab();
    const QRect narrowBox = BoxArea(narrow);
    Xdo({"windowsize", window_, "1000", QString::number(narrow.height())});
    ASSERT_TRUE(WaitFor([&] { return Grab().width() == 1000; }));
    auto rightmost = [](const QImage& page) {
        int right = 0;
        for (const QRect& word : Clusters(page, page.rect().adjusted(3, 3, -20, -3), IsDark))
            right = std::max(right, word.right());
        return right;
    };
    EXPECT_TRUE(WaitFor([&] { return rightmost(Page()) > narrowBox.width(); })) << "lines reach past the old width";
    Save("help_4_wider.png");
    // The word that was at the top is still there: the first line keeps its first word.
    const QImage wide = Page();
    const std::vector<QRect> firstWords = Clusters(wide, QRect(3, 3, 200, 20), IsDark);
    const std::vector<QRect> before = Clusters(scrolled, QRect(3, 3, 200, 20), IsDark);
    ASSERT_FALSE(firstWords.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(wide.copy(firstWords.front()), scrolled.copy(before.front()));
}

TEST_F(HelpViewerOnXServer, NextAndPreviousFollowTheViewAndTheStatusLineNamesTheSection)
{
    Start({QString(SCRIVET_HELP_PAGES) + "/viewer.txt"}, "viewer.txt");
    const QImage start = Page();
    EXPECT_EQ(Section(), "") << "above the first section";
    // The tool bar's Next, at its fifth button.
    auto clickButton = [&](int slot) {
        MoveTo(QPoint(4 + slot * 74 + 35, 17));
        Xdo({"click", "1"});
        Park();
    };
    clickButton(4);
    clickButton(4);
    EXPECT_TRUE(WaitFor([&] { return Section() == "Section 2 of 7"; }));
    const QImage second = PageChangedFrom(start);
    Save("help_5_section_2.png");

    // The marker at the top of the view is section 2; a click on it goes on to
    // section 3 as the box does, and Next goes forward from where the view is.
    const std::vector<QRect> markers = Clusters(second, QRect(2, 2, 8, second.height() - 4), IsDark);
    ASSERT_FALSE(markers.empty());
    ClickPage(markers.front().center());
    QTest::qWait(300);
    const QImage afterMarker = Page();
    clickButton(4);
    EXPECT_TRUE(WaitFor([&] { return Section() == "Section 3 of 7"; }));
    const QImage third = PageChangedFrom(afterMarker);
    // The view moved down: section 2's heading left the top.
    EXPECT_NE(third, second);
    clickButton(3);
    EXPECT_TRUE(WaitFor([&] { return Section() == "Section 2 of 7"; }));
    EXPECT_EQ(PageChangedFrom(third), second) << "Previous put section 2 back at the top";
}

TEST_F(HelpViewerOnXServer, CtrlFFindsAndMarksAWordZoomAndCopyWorkFromTheKeys)
{
    Start({QString(SCRIVET_HELP_PAGES) + "/viewer.txt"}, "viewer.txt");
    EXPECT_EQ(CountPixels(Grab(), IsFindMark), 0);

    // Ctrl+F and a word: the first place is marked and counted.
    Key("ctrl+f");
    Xdo({"type", "--delay", "30", "section"});
    const QString first = StatusMatching(QRegularExpression("^1 of (\\d+)$"));
    ASSERT_FALSE(first.isEmpty()) << Labels().join(" | ").toStdString();
    const QString count = first.section(' ', 2);
    EXPECT_GE(count.toInt(), 6) << "a heading and a line or two for each section";
    ASSERT_TRUE(WaitFor([&] { return CountPixels(Grab(), IsFindMark) > 50; })) << "the mark shows";
    Save("help_6_find.png");
    Key("Return");
    EXPECT_TRUE(StatusShows("2 of " + count));
    Key("shift+Return");
    EXPECT_TRUE(StatusShows("1 of " + count));
    Key("shift+F3");
    EXPECT_TRUE(StatusShows(count + " of " + count)) << "round the page backwards";
    Key("F3");
    EXPECT_TRUE(StatusShows("1 of " + count));
    Xdo({"type", "--delay", "30", "zzz"});
    EXPECT_TRUE(StatusShows("Not found"));
    Key("Escape");
    EXPECT_TRUE(WaitFor([&] { return CountPixels(Grab(), IsFindMark) == 0; })) << "Escape clears the mark";

    // The zoom by the keys, and back: the letters grow and shrink again.
    auto textHeight = [](const QImage& page) {
        std::vector<int> heights;
        for (const QRect& word : Clusters(page, page.rect().adjusted(14, 3, -20, -3), IsDark))
            heights.push_back(word.height());
        std::sort(heights.begin(), heights.end());
        return heights.empty() ? 0 : heights[heights.size() / 2];
    };
    const QImage plain = Page();
    Key("ctrl+plus");
    EXPECT_TRUE(StatusShows("Zoom 110%"));
    const QImage larger = PageChangedFrom(plain);
    Save("help_7_zoom.png");
    EXPECT_GT(textHeight(larger), textHeight(plain));
    Key("ctrl+minus");
    EXPECT_TRUE(StatusShows("Zoom 100%"));
    EXPECT_EQ(textHeight(PageChangedFrom(larger)), textHeight(plain));

    // Select all and copy: the page's words reach the clipboard.
    QGuiApplication::clipboard()->clear();
    Key("ctrl+a");
    Key("ctrl+c");
    EXPECT_TRUE(WaitFor([] { return QGuiApplication::clipboard()->text().startsWith("Using the viewer"); }))
        << QGuiApplication::clipboard()->text().left(80).toStdString();
}
}  // namespace

namespace {
TEST_F(HelpViewerOnXServer, TabReachesLinksReturnFollowsThemAndAWebLinkGoesToTheDesktopsOpener)
{
    const QString opened = QDir::temp().filePath("scrivet_help_opened_" + QString::number(QCoreApplication::applicationPid()));
    QFile::remove(opened);
    const QString opener = opened + ".sh";
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened + "'\n").toUtf8());
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    env_.insert("SCRIVET_URL_OPENER", opener);
    Start({QString(SCRIVET_HELP_PAGES) + "/viewer.txt"}, "viewer.txt");

    // The first stop of Tab is the link back to the index; Return opens it.
    Key("Tab");
    Save("help_8_link_cursor.png");
    Key("Return");
    ASSERT_TRUE(WaitForTitle("index.txt"));
    Key("alt+Left");
    ASSERT_TRUE(WaitForTitle("viewer.txt"));

    // On past the section numbers and the page links to the web address.
    for (int i = 0; i < 8; ++i) Key("Tab");
    Key("Return");
    EXPECT_TRUE(StatusShows("Opened https://example.org/"));
    QString line;
    EXPECT_TRUE(WaitFor([&] {
        QFile file(opened);
        if (!file.open(QIODevice::ReadOnly)) return false;
        line = QString::fromUtf8(file.readAll()).trimmed();
        return !line.isEmpty();
    }));
    EXPECT_EQ(line, "https://example.org/");
    QFile::remove(opened);
    QFile::remove(opener);
}
}  // namespace

namespace {
TEST_F(HelpViewerOnXServer, F9ShowsTheContentsTheIndexNarrowsByKeysAndASearchOpensThePageFound)
{
    Start({QString(SCRIVET_HELP_PAGES) + "/viewer.txt"}, "viewer.txt");
    Key("F9");
    QTest::qWait(300);
    Save("help_9_contents.png");
    // The contents' first entry is the first page, index.txt; the arrows only move.
    Key("Home");
    Key("Down");
    Key("Up");
    QTest::qWait(200);
    EXPECT_TRUE(WaitForTitle("viewer.txt")) << "the arrows only move";
    Key("Return");
    ASSERT_TRUE(WaitForTitle("index.txt"));

    // The index: Shift+Tab twice from the tree reaches its tab, Space shows it
    // with the keys in its filter; typing narrows, Down enters the list.
    Key("shift+Tab");
    Key("shift+Tab");
    Key("space");
    Xdo({"type", "--delay", "30", "zoo"});
    QTest::qWait(200);
    Save("help_9b_index.png");
    Key("Down");
    Key("Return");
    ASSERT_TRUE(WaitForTitle("viewer.txt"));
    EXPECT_TRUE(StatusShows("Section 5 of 7")) << "at the keyword's place";

    // Search: the places are listed, and the one opened is marked on its page.
    Key("ctrl+shift+f");
    Xdo({"type", "--delay", "30", "broken line"});
    Key("Return");
    EXPECT_TRUE(StatusShows("1 place on 1 page"));
    Save("help_10_search.png");
    Key("Tab");
    Key("Tab");
    Key("Return");
    ASSERT_TRUE(WaitForTitle("viewer.txt"));
    EXPECT_TRUE(WaitFor([&] { return CountPixels(Grab(), IsFindMark) > 30; })) << "the place is marked";
    Save("help_11_found.png");
}
}  // namespace

namespace {
TEST_F(HelpViewerOnXServer, CtrlDBookmarksThePageForTheNextRunAndCtrlWCloses)
{
    Start({QString(SCRIVET_HELP_PAGES) + "/viewer.txt"}, "viewer.txt");
    Key("ctrl+d");
    EXPECT_TRUE(StatusShows("Bookmarked viewer.txt"));
    Key("ctrl+w");
    ASSERT_TRUE(WaitFor([&] { return viewer_.state() == QProcess::NotRunning; })) << "Ctrl+W closed the window";
    QFile saved(config_.filePath("scrivet-help/bookmarks.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()).trimmed(), QDir(SCRIVET_HELP_PAGES).absoluteFilePath("viewer.txt"));
}
}  // namespace

namespace {
// The dialogs, driven by keys alone: the print dialog, whose one printer
// without a print server is its PDF printer, writing to the home folder;
// Export PDF; Open.
class HelpViewerDialogsOnXServer : public HelpViewerOnXServer {
protected:
    void SetUp() override
    {
        HelpViewerOnXServer::SetUp();
        env_.insert("HOME", home_.path());
        QString text;
        for (int i = 1; i <= 150; ++i) {
            const QString line = QString("Line %1 of the printed page").arg(i, 3, 10, QChar('0'));
            text += line + '\n';
            words_ += line.split(' ');
        }
        Write("printed.txt", text);
        Write("other.txt", "The other page\n");
    }
    void Write(const QString& name, const QString& text)
    {
        QFile file(pages_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // A window of the viewer's with the title shows; the page's window stays
    // the one grabbed.
    bool DialogShows(const QString& title)
    {
        const bool shown = WaitFor([&] {
            return !RunTool("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(viewer_.processId()),
                                        "--name", "^" + QRegularExpression::escape(title) + "$"})
                        .isEmpty();
        });
        // The dialog takes the keys once it is up.
        QTest::qWait(400);
        return shown;
    }
    // Types into the focused field in place of what it holds, then Return.
    void TypeAndReturn(const QString& text)
    {
        Key("ctrl+a");
        Xdo({"type", "--delay", "20", text});
        QTest::qWait(200);
        Key("Return");
    }
    static QStringList PdfWords(const QString& pdf)
    {
        return RunTool("pdftotext", {pdf, "-"}).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    }
    static int PdfPages(const QString& pdf)
    {
        return QRegularExpression("Pages:\\s+(\\d+)").match(RunTool("pdfinfo", {pdf})).captured(1).toInt();
    }
    QTemporaryDir home_;
    QTemporaryDir pages_;
    QStringList words_;
};

TEST_F(HelpViewerDialogsOnXServer, CtrlPOnThePdfPrinterAndExportPdfWriteThePagesWordsInOrderOnTheViewersSheets)
{
    Start({pages_.filePath("printed.txt")}, "printed.txt");
    Key("ctrl+p");
    ASSERT_TRUE(DialogShows("Print printed.txt"));
    Key("Return");
    const QString told = StatusMatching(QRegularExpression("^Printed printed\\.txt, \\d+ sheets$"));
    ASSERT_FALSE(told.isEmpty()) << "Return accepted the print dialog";
    const int sheets = told.section(", ", 1).section(' ', 0, 0).toInt();
    EXPECT_GE(sheets, 3) << "150 lines";
    const QString printed = home_.filePath("printed.pdf");
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(printed); }));
    EXPECT_EQ(PdfWords(printed), words_) << "the text is text, in order";
    EXPECT_EQ(PdfPages(printed), sheets) << "one sheet a page break of the viewer's";

    // Without a window manager the keys stay where the dialog was: a click on
    // the status line gives them back to the window.
    const QImage window = Grab();
    MoveTo(QPoint(window.width() / 2, window.height() - 8));
    Xdo({"click", "1"});
    Park();
    Key("ctrl+shift+e");
    ASSERT_TRUE(DialogShows("Export the page as PDF"));
    const QString exported = home_.filePath("exported.pdf");
    TypeAndReturn(exported);
    ASSERT_TRUE(StatusShows("Wrote " + exported));
    EXPECT_EQ(PdfWords(exported), words_);
    EXPECT_EQ(PdfPages(exported), sheets) << "the same paper as the printer's";
}

TEST_F(HelpViewerDialogsOnXServer, CtrlOOpensThePageWhoseNameIsTypedInTheOpenDialog)
{
    Start({pages_.filePath("printed.txt")}, "printed.txt");
    Key("ctrl+o");
    ASSERT_TRUE(DialogShows("Open a help page"));
    TypeAndReturn(pages_.filePath("other.txt"));
    EXPECT_TRUE(WaitForTitle("other.txt"));
}
}  // namespace
