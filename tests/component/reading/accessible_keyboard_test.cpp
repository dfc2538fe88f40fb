// The keyboard cursor as a screen reader follows it: the document's focused
// child is the item the cursor is on, and a table cell that takes the focus.
#include <QAbstractScrollArea>
#include <QAccessible>

#include "tests/component/reading/keyboard_fixture.h"

using namespace scrivet;

namespace {
class AccessibleKeyboard : public KeyboardFixture {
public:
    QAccessibleInterface* Document()
    {
        return QAccessible::queryAccessibleInterface(NativeWidget<QAbstractScrollArea>(*box));
    }
    QString FocusedName()
    {
        QAccessibleInterface* focused = Document()->focusChild();
        if (!focused) return "none";
        return focused->state().focused ? focused->text(QAccessible::Name) : "unfocused " + focused->text(QAccessible::Name);
    }
};

TEST_F(AccessibleKeyboard, TheFocusedChildFollowsTheCursor)
{
    box->SetShowEntryPoints(true);
    Build({"{entrypoint} first {sound=bell.wav} and {hidden=secret}", "{starttable=2}", "a|b", "{stoptable}"});
    box->SetFocus();
    EXPECT_EQ(FocusedName(), "none");
    std::vector<QString> names;
    for (int i = 0; i < 3; ++i) {
        FocusKey(Qt::Key_Tab);
        names.push_back(FocusedName());
    }
    EXPECT_EQ(names, (std::vector<QString>{"Entry point 1: first and", "Sound: bell.wav", "Show hidden text"}));
    FocusKey(Qt::Key_Tab);
    // The table holds the focus itself: the document's own child is then none.
    EXPECT_EQ(FocusedName(), "none");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_EQ(table->role(), QAccessible::Table);
    // Its current cell is its focused child.
    ASSERT_TRUE(table->focusChild());
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name), "b");
    EXPECT_TRUE(table->focusChild()->state().focused);
}
}  // namespace
