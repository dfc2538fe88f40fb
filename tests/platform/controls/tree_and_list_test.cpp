// The tree view and the list box: the items the program sets as the toolkit
// shows them and a reader reads them, the keys and clicks that move and open,
// and what the program sets raising nothing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/controls/listbox.h>
#include <scrivet/platform/controls/treeview.h>
#include "tests/platform/native_widget.h"
#include "tests/support/app_fixture.h"

using namespace scrivet;

namespace {
// Holds a tree and a list side by side on one form and logs what they report as text in a shared
// list, such as "change 1" or "open 2". Both controls write the same words, so a test that uses
// both clears the log before it turns to the other.
class TreeAndListTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        tree = new TTreeView(form.get());
        tree->SetParent(form.get());
        tree->SetBounds(0, 0, 200, 300);
        tree->SetAccessibleName("Contents");
        // The handler reads the selection back from the control, so the log also shows that the
        // new item is already current when the event comes.
        tree->SetOnChange([this](TComponent*) { events.push_back("change " + std::to_string(tree->Selected())); });
        tree->SetOnOpen([this](TComponent*, int index) { events.push_back("open " + std::to_string(index)); });
        list = new TListBox(form.get());
        list->SetParent(form.get());
        list->SetBounds(200, 0, 200, 300);
        list->SetAccessibleName("Index");
        list->SetOnChange([this](TComponent*) { events.push_back("change " + std::to_string(list->ItemIndex())); });
        list->SetOnOpen([this](TComponent*, int index) { events.push_back("open " + std::to_string(index)); });
        form->Show();
    }
    void TearDown() override
    {
        // The form goes first, while the base fixture is still set up. It also has to go before
        // the members are destroyed: events is declared last and so dies first, and the handlers
        // write to it.
        form.reset();
        AppFixture::TearDown();
    }
    void Press(QWidget* widget, Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i) QTest::keyClick(widget, key);
    }
    // The rectangle is in the viewport's coordinates, which is why clicks are sent to viewport()
    // and not to the view.
    static QRect RowRect(QAbstractItemView* view, const QModelIndex& index) { return view->visualRect(index); }

    std::unique_ptr<TForm> form;
    TTreeView* tree = nullptr;
    TListBox* list = nullptr;
    std::vector<std::string> events;
};

TEST_F(TreeAndListTest, TheTreeNestsItemsByLevelAndAReaderReadsATreeOfUnfoldedItems)
{
    // A level more than one below the item before, or below 0, is kept in range.
    tree->SetItems({{0, "Start"}, {3, "Deep"}, {2, "Deeper"}, {1, "Side"}, {-2, "End"}});
    // Each level is limited to one more than the kept level before it: 3 after 0 becomes 1, then 2
    // after that 1 stays 2, and -2 becomes 0.
    EXPECT_EQ(tree->Items(), (std::vector<TTreeItem>{{0, "Start"}, {1, "Deep"}, {2, "Deeper"}, {1, "Side"}, {0, "End"}}));
    auto* view = NativeWidget<QTreeWidget>(*tree);
    ASSERT_EQ(view->topLevelItemCount(), 2);
    QTreeWidgetItem* start = view->topLevelItem(0);
    ASSERT_EQ(start->childCount(), 2);
    EXPECT_EQ(start->child(0)->text(0), "Deep");
    EXPECT_EQ(start->child(0)->child(0)->text(0), "Deeper");
    EXPECT_EQ(start->child(1)->text(0), "Side");
    // Items with children are unfolded as soon as they are set, without a call from the program.
    EXPECT_TRUE(start->isExpanded() && start->child(0)->isExpanded());

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Tree);
    EXPECT_EQ(reader->text(QAccessible::Name), "Contents");
    std::vector<QString> names;
    // The reader sees the unfolded items as one flat row of children, top to bottom, not nested as
    // in the widget.
    for (int i = 0; i < reader->childCount(); ++i) {
        QAccessibleInterface* item = reader->child(i);
        // Children with another role are passed over, so that just the items are compared.
        if (item->role() != QAccessible::TreeItem) continue;
        names.push_back(item->text(QAccessible::Name) + " " + item->text(QAccessible::Description));
        if (names.back().startsWith("Start")) {
            EXPECT_TRUE(item->state().expandable && item->state().expanded);
        }
        if (names.back().startsWith("End")) {
            EXPECT_FALSE(item->state().expandable || item->state().expanded) << "a leaf";
        }
    }
    // The spoken level counts from 1, so an item kept at level 0 reads "level 1".
    EXPECT_EQ(names, (std::vector<QString>{"Start level 1", "Deep level 2", "Deeper level 3", "Side level 2", "End level 1"}));
}

TEST_F(TreeAndListTest, ArrowsMoveTheCurrentItemReturnAndAClickOpenAndWhatTheProgramSetsRaisesNothing)
{
    tree->SetItems({{0, "Start"}, {1, "Inner"}, {0, "End"}});
    list->SetItems({"apple", "banana", "cherry"});
    tree->SetSelected(0);
    list->SetItemIndex(1);
    tree->SetHighlighted(2);
    // Five setters have run on the two controls by now, and none may have called a handler;
    // otherwise a program filling its controls would react to itself.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(list->ItemIndex(), 1);
    tree->SetSelected(7);
    EXPECT_EQ(tree->Selected(), -1) << "out of range is none";
    // Puts the start back on the first item, so the two Down keys below pass 1 and reach 2.
    tree->SetSelected(0);

    auto* treeView = NativeWidget<QTreeWidget>(*tree);
    EXPECT_TRUE(treeView->topLevelItem(1)->font(0).bold()) << "the highlighted item";
    EXPECT_FALSE(treeView->topLevelItem(0)->font(0).bold());
    tree->SetHighlighted(0);
    EXPECT_FALSE(treeView->topLevelItem(1)->font(0).bold()) << "only one item is highlighted";
    tree->SetFocus();
    Press(treeView, Qt::Key_Down, 2);
    Press(treeView, Qt::Key_Return);
    // Indexes follow the flat order of SetItems, so the nested "Inner" is 1 and "End" is 2. Return
    // opens the current item without another change.
    EXPECT_EQ(events, (std::vector<std::string>{"change 1", "change 2", "open 2"}));
    events.clear();
    // One click on another item both moves and opens, and the change has to come first, so that an
    // open handler finds the new item current.
    QTest::mouseClick(treeView->viewport(), Qt::LeftButton, {},
                      RowRect(treeView, treeView->indexFromItem(treeView->topLevelItem(0)->child(0))).center());
    EXPECT_EQ(events, (std::vector<std::string>{"change 1", "open 1"}));
    events.clear();

    auto* listView = NativeWidget<QListWidget>(*list);
    ASSERT_EQ(listView->count(), 3);
    EXPECT_EQ(listView->currentRow(), 1);
    list->SetFocus();
    Press(listView, Qt::Key_Down);
    Press(listView, Qt::Key_Return);
    Press(listView, Qt::Key_Home);
    QTest::mouseClick(listView->viewport(), Qt::LeftButton, {}, RowRect(listView, listView->model()->index(1, 0)).center());
    // Starting at 1, Down gives 2, Return opens it, Home goes to 0 without opening, and the click
    // on row 1 does both.
    EXPECT_EQ(events, (std::vector<std::string>{"change 2", "open 2", "change 0", "change 1", "open 1"}));
    list->SetItems({"one"});
    EXPECT_EQ(list->ItemIndex(), -1) << "new items leave none current";
    EXPECT_EQ(listView->currentRow(), -1);
}

TEST_F(TreeAndListTest, KeysReachOnKeyDownFirstAndAKeyItTakesGoesNoFurther)
{
    list->SetItems({"apple", "banana"});
    list->SetItemIndex(0);
    std::vector<uint16_t> keys;
    list->SetOnKeyDown([&](TComponent*, uint16_t& key, TShiftState) {
        keys.push_back(key);
        // Setting the key to 0 is how a handler takes it; the list then does not act on it.
        if (key == VK_UP || key == VK_RETURN) key = 0;
    });
    auto* listView = NativeWidget<QListWidget>(*list);
    list->SetFocus();
    Press(listView, Qt::Key_Up);
    Press(listView, Qt::Key_Return);
    EXPECT_EQ(list->ItemIndex(), 0) << "Up was taken";
    Press(listView, Qt::Key_Down);
    // The handler is told of keys it takes as well as those it lets through, in the order pressed.
    EXPECT_EQ(keys, (std::vector<uint16_t>{VK_UP, VK_RETURN, VK_DOWN}));
    // Down was left alone and moved the list from 0 to 1; had Return gone through, an "open 0"
    // would stand before that change.
    EXPECT_EQ(events, std::vector<std::string>{"change 1"}) << "Return was taken";

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(listView);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::List);
    EXPECT_EQ(reader->text(QAccessible::Name), "Index");
    // Checked before the children are used, since child(1) needs a second item to exist.
    ASSERT_EQ(reader->childCount(), 2);
    EXPECT_EQ(reader->child(0)->role(), QAccessible::ListItem);
    EXPECT_EQ(reader->child(1)->text(QAccessible::Name), "banana");
}
}  // namespace
