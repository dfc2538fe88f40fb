#pragma once
// The demonstration program started as its own process on a real X server,
// driven by input that goes through the server (XTest, by xdotool), and seen
// in grabs of its window.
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
#include <scrivet/platform/forms/form_description.h>

namespace xserver {
// Where each control of the form sits in the form's client area.
inline std::map<std::string, QRect> FormLayout()
{
    std::map<std::string, QRect> layout;
    for (const scrivet::TDescObject& child : scrivet::ParseFormDescription(::Form1Description).children) {
        std::map<std::string, int> value;
        for (const scrivet::TDescProperty& p : child.properties) value[p.name] = static_cast<int>(p.value.integer);
        layout[child.name] = QRect(value["Left"], value["Top"], value["Width"], value["Height"]);
    }
    return layout;
}

inline std::string ArtefactPath(const std::string& file)
{
    std::filesystem::path dir = std::getenv("SCRIVET_ARTEFACTS");
    std::filesystem::create_directories(dir);
    return (dir / file).string();
}

// Keeps the Qt event loop running until the condition holds or time is up, so
// the clipboard this process owns answers the program's requests meanwhile.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// Runs xdotool and gives what it printed; a search may find nothing.
inline QString Xdo(const QStringList& args, bool mayFindNothing = false)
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

inline int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& matches)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (matches(image.pixelColor(x, y))) ++count;
    return count;
}

inline bool IsWhite(QColor c) { return c.red() == 255 && c.green() == 255 && c.blue() == 255; }
inline bool IsRed(QColor c) { return c.red() > 160 && c.green() < 90 && c.blue() < 90; }
inline bool IsDark(QColor c) { return c.lightness() < 100; }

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

}  // namespace xserver
