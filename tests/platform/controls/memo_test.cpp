/*
 * Types, pastes and sets text in a memo and compares its list of lines with what the native editor
 * shows. The fixture puts a memo on a form, and Editor shows that form before it hands out the
 * native widget, so a property set before that call tests the editor's creation and one set after
 * it tests a live editor. Input goes to the native widget as Qt events, and the result is read
 * back through Lines. The wrapping, scroll bar and clipboard tests run once for each value in
 * their lists.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <string>

#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/memo.h>
#include "tests/platform/native_widget.h"

using namespace scrivet;

namespace {
// Keeps the order and the empty strings, so the result can be compared directly with the memo's
// lines.
TStringList ListOf(std::initializer_list<const char*> lines)
{
    TStringList list;
    for (const char* line : lines) list.Add(line);
    return list;
}

class MemoTest : public testing::Test {
protected:
    // Declared before the memo, whose initialiser takes its address. The memo is made with this
    // form as owner, so nothing here deletes it.
    TForm form{nullptr};
    TMemo* memo = new TMemo(&form);

    void SetUp() override
    {
        form.SetBounds(0, 0, 400, 200);
        memo->SetParent(&form);
        memo->SetBounds(10, 10, 200, 100);
    }

    QPlainTextEdit* Editor()
    {
        // Shown before the native widget is asked for. Calling this again on a form already on the
        // screen gives the same editor.
        form.Show();
        return NativeWidget<QPlainTextEdit>(*memo);
    }
};

TEST_F(MemoTest, LinesFollowWhatIsTypedOnTheKeyboard)
{
    memo->SetLines(ListOf({"ab"}));
    QPlainTextEdit* editor = Editor();
    // Control with End goes to the end of the whole text, so Return opens a new line after "ab".
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "c");
    // A key with no ASCII code, as a keyboard layout with accents sends it.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    // The event is delivered before the call returns and stays the caller's, so it may live on the
    // stack. The editor has only the event's text to go by, as the key is unknown.
    QApplication::sendEvent(editor, &accented);
    EXPECT_EQ(memo->Lines(), ListOf({"ab", "c\xC3\xA9"}));

    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    // A Qt document holds one empty paragraph even with no text, but the memo must report no line
    // for it.
    EXPECT_EQ(memo->Lines().Count(), 0);
}

TEST_F(MemoTest, TheEditorShowsTheLinesSetBeforeAndAfterItExists)
{
    memo->SetLines(ListOf({"one", "two"}));
    QPlainTextEdit* editor = Editor();
    EXPECT_EQ(editor->toPlainText(), "one\ntwo");
    memo->SetLines(ListOf({"three", "", "five"}));
    EXPECT_EQ(editor->toPlainText(), "three\n\nfive");
    EXPECT_EQ(memo->Lines(), ListOf({"three", "", "five"}));
}

TEST_F(MemoTest, AReadOnlyMemoKeepsItsLines)
{
    memo->SetLines(ListOf({"fixed"}));
    memo->SetReadOnly(true);
    // Editor runs after the memo was made read-only, so the native widget must take the setting on
    // when it is shown.
    QTest::keyClicks(Editor(), "typed");
    EXPECT_EQ(memo->Lines(), ListOf({"fixed"}));
}

class MemoWordWrap : public MemoTest, public testing::WithParamInterface<bool> {};

// The text has no line break, so it is one entry in the list. Wrapping may change only how it is
// laid out.
TEST_P(MemoWordWrap, ALongLineStaysOneEntryWrappedOrNot)
{
    const bool wrap = GetParam();
    memo->SetWordWrap(wrap);
    QPlainTextEdit* editor = Editor();
    QTest::keyClicks(editor, "a line of many words, much longer than the memo is wide, typed in one go");
    // Lets pending layout work finish, since the number of laid-out lines is read next.
    QApplication::processEvents();
    EXPECT_EQ(memo->Lines().Count(), 1);
    // A block is one paragraph, and its layout counts the rows it is broken into on the screen.
    QTextLayout* layout = editor->document()->firstBlock().layout();
    ASSERT_NE(layout, nullptr);
    if (wrap)
        EXPECT_GT(layout->lineCount(), 1);
    else
        EXPECT_EQ(layout->lineCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(WrapOrNot, MemoWordWrap, testing::Bool());

struct BarsCase {
    // Becomes part of the test's name, for which googletest takes only letters, digits and
    // underscores.
    const char* name;
    TScrollStyle style;
    Qt::ScrollBarPolicy horizontal;
    Qt::ScrollBarPolicy vertical;
};

// Found by googletest when it prints a parameter, which would otherwise appear as raw bytes.
void PrintTo(const BarsCase& c, std::ostream* out) { *out << c.name; }

class MemoScrollBars : public MemoTest, public testing::WithParamInterface<BarsCase> {};

// The style is set before the editor is shown, so this covers the policies it starts with.
TEST_P(MemoScrollBars, ShowTheBarsAskedFor)
{
    memo->SetScrollBars(GetParam().style);
    QPlainTextEdit* editor = Editor();
    EXPECT_EQ(editor->horizontalScrollBarPolicy(), GetParam().horizontal);
    EXPECT_EQ(editor->verticalScrollBarPolicy(), GetParam().vertical);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MemoScrollBars,
    testing::Values(BarsCase{"None", ssNone, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
                    BarsCase{"Horizontal", ssHorizontal, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff},
                    BarsCase{"Vertical", ssVertical, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn},
                    BarsCase{"Both", ssBoth, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn}),
    [](const testing::TestParamInfo<BarsCase>& info) { return std::string(info.param.name); });

// What the clipboard holds when the user pastes.
struct ClipboardCase {
    const char* name;
    // A function and not an object, because the clipboard takes ownership of the data. It is
    // called once for each clipboard filled, so each call must make a new object.
    std::function<QMimeData*()> data;  // none: nothing was ever copied
};

void PrintTo(const ClipboardCase& c, std::ostream* out) { *out << c.name; }

class MemoPaste : public MemoTest, public testing::WithParamInterface<ClipboardCase> {
protected:
    void SetUp() override
    {
        MemoTest::SetUp();
        QClipboard* clipboard = QApplication::clipboard();
        // The middle button pastes from the selection on desktops that have one, so both are
        // prepared. Clearing them first removes what an earlier test left.
        for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
            clipboard->clear(mode);
            if (GetParam().data && (mode == QClipboard::Clipboard || clipboard->supportsSelection()))
                clipboard->setMimeData(GetParam().data(), mode);
        }
        memo->SetLines(ListOf({"kept"}));
    }
};

TEST_P(MemoPaste, APasteOfNoTextChangesNothing)
{
    QPlainTextEdit* editor = Editor();
    editor->setFocus();
    // Three ways to paste: two key combinations for the clipboard and the middle button for the
    // selection. None may change the text or remove the line that is there.
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(editor->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(memo->Lines(), ListOf({"kept"}));
    EXPECT_EQ(editor->toPlainText(), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Clipboards, MemoPaste,
    testing::Values(ClipboardCase{"NothingCopied", nullptr}, ClipboardCase{"EmptyData", [] { return new QMimeData; }},
                    ClipboardCase{"EmptyText",
                                  [] {
                                      auto* data = new QMimeData;
                                      // Here a text is set, but a null one, whereas the case
                                      // before offers no format at all.
                                      data->setText(QString());
                                      return data;
                                  }},
                    ClipboardCase{"AnImageOnly",
                                  [] {
                                      auto* data = new QMimeData;
                                      // Offers an image format and no text, so there is data to
                                      // paste but nothing a memo of plain text can take.
                                      data->setData("image/png", QByteArray("\x89PNG", 4));
                                      return data;
                                  }}),
    [](const testing::TestParamInfo<ClipboardCase>& info) { return std::string(info.param.name); });

TEST_F(MemoTest, APasteOfTextInsertsIt)
{
    QApplication::clipboard()->setText("pasted ");
    memo->SetLines(ListOf({"kept"}));
    QPlainTextEdit* editor = Editor();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // The text lands in front of "kept", because the caret is at the start after the lines are
    // set.
    EXPECT_EQ(memo->Lines(), ListOf({"pasted kept"}));
}
}  // namespace
