/*
 * Opens the message box in the ways a user meets it and checks that it can be closed and that its
 * title and text fit. Closing is tested in a modal run: RunClosedBy queues the user's action,
 * enters exec and judges afterwards how the box ended. The size tests only show the box and wait
 * until it is exposed, because its measurements are not final before that.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include <scrivet/platform/qt/message_box.h>

using namespace scrivet;

namespace {
// Qt gives the label with the main text this object name. The result is null if there is no such
// child, so the caller checks it.
QLabel* TextLabel(QMessageBox& box) { return box.findChild<QLabel*>("qt_msgbox_label"); }

// Runs the box modally, as the program does, while the user acts on it once it shows.
bool RunClosedBy(QMessageBox& box, const std::function<void(QMessageBox&)>& act)
{
    bool acted = false;
    // Queued before exec, which blocks, and run by the loop inside it. A failed ASSERT leaves only
    // this lambda: acted stays false and the timer below ends the run.
    QTimer::singleShot(0, &box, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        act(box);
        acted = true;
    });
    // The box is the timer's context object, so a box destroyed within the ten seconds takes the
    // timer with it and the reference is not used afterwards.
    QTimer::singleShot(10000, &box, [&] { box.done(-1); });  // the user's action did not close it
    int result = box.exec();
    // Every way of closing must count as pressing OK, Escape included. The -1 comes only from the
    // time limit.
    return acted && result != -1 && box.clickedButton() == box.button(QMessageBox::Ok);
}

struct CloseCase {
    const char* name;
    std::function<void(QMessageBox&)> act;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class MessageBoxCloses : public testing::TestWithParam<CloseCase> {};

TEST_P(MessageBoxCloses, ByTheKeyOrTheButton)
{
    auto box = CreateMessageBox("Scrivet : fontsize failing");
    EXPECT_TRUE(RunClosedBy(*box, GetParam().act));
    // The box still exists after its run, held by the pointer, so it can be asked whether it is
    // hidden.
    EXPECT_FALSE(box->isVisible());
}

// The Enter key of the keypad has its own key code in Qt, so it is a case apart from Return.
INSTANTIATE_TEST_SUITE_P(
    Ways, MessageBoxCloses,
    testing::Values(CloseCase{"Return", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }},
                    CloseCase{"KeypadEnter",
                              [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Enter, Qt::KeypadModifier); }},
                    CloseCase{"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }},
                    CloseCase{"TheButton",
                              [](QMessageBox& b) {
                                  QAbstractButton* ok = b.button(QMessageBox::Ok);
                                  // The point is in the button's own coordinates, hence the centre
                                  // of its rectangle and not of its place in the box.
                                  QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
                              }}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST(MessageBox, IsWideEnoughForItsWholeTitle)
{
    // So short a text asks for hardly any width, which leaves the title to decide how wide the box
    // must be.
    auto box = CreateMessageBox("x");
    EXPECT_EQ(box->windowTitle(), QApplication::applicationName());
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The title itself, and at the least a close, a maximise and a minimise button beside it.
    int barHeight = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
    // A title bar button is taken to be as wide as the bar is high, so three of them need three
    // bar heights. Bold type allows for a desktop that draws titles that way.
    EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 3 * barHeight);
}

struct TextCase {
    const char* name;
    std::string text;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class MessageBoxText : public testing::TestWithParam<TextCase> {};

TEST_P(MessageBoxText, ShowsAllOfIt)
{
    const std::string& text = GetParam().text;
    auto box = CreateMessageBox(text);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QLabel* label = TextLabel(*box);
    ASSERT_NE(label, nullptr);
    // Compared in full, so text that was shortened to fit would fail here.
    EXPECT_EQ(label->text().toStdString(), text);
    EXPECT_TRUE(box->rect().contains(label->geometry()));
    EXPECT_GE(label->width(), label->minimumSizeHint().width());
    // A label that wraps needs more height the narrower it is, so its need is worked out for the
    // width it really got. Without wrapping the size hint says it.
    EXPECT_GE(label->height(),
              label->hasHeightForWidth() ? label->heightForWidth(label->width()) : label->sizeHint().height());
}

// Many spaces, so this text can be broken into lines almost anywhere, unlike the long file name.
std::string ManyWords()
{
    std::string many;
    for (int i = 0; i < 60; ++i) many += "word" + std::to_string(i) + " ";
    return many;
}

// A picture's message with a file name as long as names go.
std::string ALongFileName()
{
    // Adds 14 characters at a time until there are 240 or more, which gives 18 folders and 252.
    // With the words before and the ending the message has 271, nearly all in one stretch without
    // a space.
    std::string path;
    while (path.size() < 240) path += "/a_folder_name";
    return "Picture Error, " + path + ".bmp";
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageBoxText,
                         testing::Values(TextCase{"OneLetter", "x"},
                                         TextCase{"ALineError", "ERROR Scrivet: SetContents line 3 character 17"},
                                         TextCase{"ALongFileName", ALongFileName()},
                                         TextCase{"ManyWords", ManyWords()}),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });
}  // namespace
