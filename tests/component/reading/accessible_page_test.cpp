// The page as a screen reader reads it, asked through the toolkit's own
// accessibility interfaces, as a reader's bridge asks.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleInterface>
#include <cstring>
#include <limits>

#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/core/application.h>
#include "tests/component/page_fixture.h"
#include "tests/platform/native_widget.h"
#include "tests/support/bitmap_files.h"
#include "tests/support/glyphs.h"

using namespace scrivet;

namespace {
// Builds small pages of markup and questions them through Qt's accessibility interfaces, checking
// the answers against the word labels, the box's own caret and selection, or fixed texts. A test
// calls Build, takes the document or its text interface from the helpers, and turns a piece of
// text into an offset before asking about it. Those offsets count UTF-16 units of the whole text,
// while the box counts characters. Labels hold page coordinates, so they are moved by the scroll
// offset and mapped to the screen before rectangles are compared. The last two tests leave the
// page out and question a grid directly.
class AccessiblePage : public PageFixture {
protected:
    QAccessibleInterface* Document()
    {
        // The box is shown on every request, and Text, All and OffsetOf all come through here, so
        // no test has to show it before asking.
        box.Show();
        return QAccessible::queryAccessibleInterface(NativeWidget<QAbstractScrollArea>(box));
    }
    QAccessibleTextInterface* Text() { return Document()->textInterface(); }
    QString All() { return Text()->text(0, Text()->characterCount()); }
    // Gives the first match in UTF-16 units, or -1 when the part is absent. A part that occurs
    // twice finds the earlier place: "eta" would land inside "beta", so tests pick parts whose
    // first match is the one they mean.
    int OffsetOf(const QString& part) { return static_cast<int>(All().indexOf(part)); }

    // The screen rectangle a label covers, as painted.
    QRect ScreenBounds(const TControl& c)
    {
        QWidget* viewport = NativeWidget<QAbstractScrollArea>(box)->viewport();
        // Mapping the negated scroll offset gives the screen place of the page's own top left
        // corner. With the page scrolled down by 300, a label at Top 500 lands 200 below the
        // viewport's top.
        const QPoint origin = viewport->mapToGlobal(QPoint(-box.ScrollOffset().x, -box.ScrollOffset().y));
        return QRect(c.Left(), c.Top(), c.Width(), c.Height()).translated(origin);
    }
};

TEST_F(AccessiblePage, TheBoxIsANamedReadOnlyDocumentOfItsWordsInReadingOrder)
{
    box.SetAccessibleName("Scrivet page");
    // The line with only a font colour and {nonewline} adds neither text nor a line break, so the
    // expected text goes straight from the rule to "Don't be afraid".
    Build({"Put your text here.", "{drawline}", "{fontcolor=red} {nonewline}", "Don't be afraid to experiment !",
           "R&D {hidden=shown_later} and_more"});
    QAccessibleInterface* doc = Document();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->role(), QAccessible::Document);
    EXPECT_EQ(doc->text(QAccessible::Name), "Scrivet page");
    EXPECT_TRUE(doc->state().readOnly);
    // Ampersands read as the label shows them; hidden texts only while shown;
    // underscores as the spaces the words show; the rule and the hidden
    // text's icon each stand as one object character in their places.
    const QString object(QChar(0xFFFC));
    EXPECT_EQ(All(),
              "Put your text here.\n" + object + "\nDon't be afraid to experiment !\nRD " + object + " and more");

    // Showing the hidden text inserts its words after the icon's object character, which itself
    // stays, so everything behind it moves along.
    box.ToggleHiddenGroup("1");
    EXPECT_EQ(All(), "Put your text here.\n" + object + "\nDon't be afraid to experiment !\nRD " + object +
                         " shown later and more");
}

TEST_F(AccessiblePage, BoundariesRectanglesAndPointsMatchThePaintedWords)
{
    // The narrow box makes the first markup line wrap, which is what sets a line boundary apart
    // from a markup line below.
    box.SetBounds(0, 0, 200, 300);
    Build({"alpha beta gamma delta epsilon zeta eta theta", "second line"});
    QAccessibleTextInterface* text = Text();
    int start = 0, end = 0;
    const int beta = OffsetOf("beta");
    // A word is the word and the spaces after it; a space reads with its word.
    EXPECT_EQ(text->textAtOffset(beta + 2, QAccessible::WordBoundary, &start, &end), "beta ");
    EXPECT_EQ(start, beta);
    // "beta" covers offsets 6 to 9, so beta + 4 is offset 10, the space. It must answer "beta "
    // and not "gamma ".
    EXPECT_EQ(text->textAtOffset(beta + 4, QAccessible::WordBoundary, &start, &end), "beta ");
    EXPECT_EQ(text->textAfterOffset(beta, QAccessible::WordBoundary, &start, &end), "gamma ");
    EXPECT_EQ(text->textBeforeOffset(beta, QAccessible::WordBoundary, &start, &end), "alpha ");
    // "theta" ends its markup line, and the newline after it is not counted into the word.
    EXPECT_EQ(text->textAtOffset(OffsetOf("theta"), QAccessible::WordBoundary, &start, &end), "theta");
    // A line is a row the page wrapped into: its words share one top, and the
    // next row begins below it.
    const QString row = text->textAtOffset(beta, QAccessible::LineBoundary, &start, &end);
    EXPECT_TRUE(row.startsWith("alpha beta ")) << row.toStdString();
    // A row broken by wrapping ends with the space before the next word, as no newline stands in
    // the text there.
    EXPECT_TRUE(row.endsWith(' ')) << row.toStdString();
    for (const QString& word : row.split(' ', Qt::SkipEmptyParts))
        EXPECT_EQ(Word(word.toStdString().c_str()).Top(), Word("alpha").Top()) << word.toStdString();
    const QString next = text->textAfterOffset(beta, QAccessible::LineBoundary, &start, &end);
    // The next row starts exactly where this one stops, so rows follow each other with no gap or
    // overlap in the offsets.
    EXPECT_EQ(start, OffsetOf(row) + row.size());
    EXPECT_GT(Word(next.split(' ')[0].toStdString().c_str()).Top(), Word("alpha").Top());
    EXPECT_EQ(text->textAtOffset(OffsetOf("second"), QAccessible::LineBoundary, &start, &end), "second line");
    EXPECT_EQ(text->textAtOffset(OffsetOf("line"), QAccessible::CharBoundary, &start, &end), "l");

    // The page wraps at 200 pixels, so words stand on several rows: each
    // character's rectangle lies in its word's painted bounds, the word's first
    // and last characters at its edges.
    for (const char* caption : {"alpha", "theta", "line"}) {
        const TSILabel& word = Word(caption);
        const QRect bounds = ScreenBounds(word);
        const int at = OffsetOf(caption);
        // Counting bytes works here because the captions are ASCII, one byte and one UTF-16 unit
        // for each character. "theta" ends at its start + 5 - 1.
        const int last = at + static_cast<int>(std::strlen(caption)) - 1;
        const QRect first = text->characterRect(at);
        EXPECT_EQ(first.left(), bounds.left()) << caption;
        EXPECT_EQ(first.top(), bounds.top()) << caption;
        EXPECT_EQ(first.height(), bounds.height()) << caption;
        EXPECT_EQ(first.width(), TextWidth(word.Font(), std::string(1, caption[0]))) << caption;
        EXPECT_EQ(text->characterRect(last).right(), bounds.right()) << caption;
        // A round trip: the centre of the second character's rectangle must lead back to that
        // character's offset.
        EXPECT_EQ(text->offsetAtPoint(text->characterRect(at + 1).center()), at + 1) << caption;
    }
    EXPECT_GT(Word("theta").Top(), Word("alpha").Top());
    // The box is unscrolled at (0, 0), so its own bounds map like a label's. The point just inside
    // its bottom right corner lies on no word and yields -1.
    EXPECT_EQ(text->offsetAtPoint(ScreenBounds(box).bottomRight() - QPoint(2, 2)), -1);
}

TEST_F(AccessiblePage, AtTheEndOfTheTextNothingComesAfterAndTheLastWordAndLineStand)
{
    Build({"first line", "second line end"});
    QAccessibleTextInterface* text = Text();
    const int length = text->characterCount();
    const int last = OffsetOf("end");
    int start = 0, end = 0;
    for (QAccessible::TextBoundaryType boundary : {QAccessible::WordBoundary, QAccessible::LineBoundary}) {
        // Reset on each pass, so the -1 values must come from this call and cannot be left over
        // from the word pass.
        start = end = 0;
        EXPECT_EQ(text->textAfterOffset(last, boundary, &start, &end), "") << boundary;
        EXPECT_EQ(start, -1) << boundary;
        EXPECT_EQ(end, -1) << boundary;
    }
    // The offset equal to the length is one past the last character, where a caret at the end
    // stands. It still answers with the last word, here 23 to 26.
    EXPECT_EQ(text->textAtOffset(length, QAccessible::WordBoundary, &start, &end), "end");
    EXPECT_EQ(start, last);
    EXPECT_EQ(end, length);
    EXPECT_EQ(text->textAtOffset(length, QAccessible::LineBoundary, &start, &end), "second line end");
    EXPECT_EQ(start, OffsetOf("second"));
    EXPECT_EQ(end, length);
}

// The box counts characters, the document UTF-16 units: past a character
// outside the basic plane the two differ by one for each such character.
TEST_F(AccessiblePage, ACharacterOutsideTheBasicPlaneTakesTwoUnitsAndEverythingAfterItMoves)
{
    // One character in four UTF-8 bytes, which becomes two UTF-16 units.
    const std::string smiley = "\xF0\x9F\x98\x80";
    Build({"a" + smiley + "b next word", "second " + smiley + " line"});
    QAccessibleTextInterface* text = Text();
    const QString wide = QString::fromUtf8(smiley.data(), static_cast<qsizetype>(smiley.size()));
    ASSERT_EQ(wide.size(), 2);
    EXPECT_EQ(All(), "a" + wide + "b next word\nsecond " + wide + " line");
    // ReaderText is UTF-8, so each of the two smileys takes two bytes more than it takes units and
    // the rest is ASCII: 33 bytes less 4 gives 29 units.
    EXPECT_EQ(text->characterCount(), static_cast<int>(box.ReaderText().size()) - 2 * 2);
    int start = 0, end = 0;
    // The character at offset 1 comes back as both units, never as half a pair.
    EXPECT_EQ(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), wide);
    const int next = OffsetOf("next");
    // "a" is unit 0, the smiley 1 and 2, "b" 3 and the space 4. In the box's characters the same
    // word starts at 4, which the caret check below relies on.
    EXPECT_EQ(next, 5);
    EXPECT_EQ(text->textAtOffset(next, QAccessible::WordBoundary, &start, &end), "next ");
    EXPECT_EQ(start, next);
    EXPECT_EQ(text->textAtOffset(OffsetOf("line"), QAccessible::LineBoundary, &start, &end),
              "second " + wide + " line");
    EXPECT_EQ(start, OffsetOf("second"));
    EXPECT_EQ(text->characterRect(next).left(), ScreenBounds(Word("next")).left());

    // The caret and the selection are the box's, in its characters.
    text->setCursorPosition(next);
    EXPECT_EQ(box.CaretOffset(), 4);
    EXPECT_EQ(text->cursorPosition(), next);
    const int line = OffsetOf("line");
    text->addSelection(line, line + 4);
    // Two smileys stand before "line", so each end is two less in the box's count: units 25 to 29
    // are characters 23 to 27.
    EXPECT_EQ(box.TextSelection(), (TTextRange{line - 2, line + 2}));
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), "line");
}

TEST_F(AccessiblePage, TheSelectedWordsAreTheSelection)
{
    Build({"one two three four"});
    Word("two").Click();
    Word("three").Click();
    QAccessibleTextInterface* text = Text();
    // Neighbouring selected words join into one range that takes in the space between them.
    ASSERT_EQ(text->selectionCount(), 1);
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), "two three");
    Word("four").Click();
    // A second click takes "three" out again, leaving "two" and "four" with a gap between them and
    // so two ranges.
    Word("three").Click();
    ASSERT_EQ(text->selectionCount(), 2);
    text->selection(1, &start, &end);
    EXPECT_EQ(text->text(start, end), "four");
}

TEST_F(AccessiblePage, ItemsAreChildrenInTextOrderAndPressLikeAClick)
{
    using namespace bitmap_files;
    WriteFile(Home() / "pic.bmp", BitmapBytes(Gradient(30, 20)));
    // Only 80 pixels high, so that the second entry marker lies below the view and stepping to it
    // has to scroll.
    box.SetBounds(0, 0, 400, 80);
    box.SetShowEntryPoints(true);
    // The page's own picture is found in the test's home directory; other names go to the glyph
    // files.
    box.SetFullBMPPathPrompt([&](TComponent*, std::string& name) {
        name = name == "pic.bmp" ? (Home() / name).string() : GlyphPath(name);
    });
    std::vector<std::string> sounds;
    box.SetOnIconClick([&](TComponent*, TSIIconType, const std::string& file) { sounds.push_back(file); });
    Build({"{entrypoint} Start {sound=bell.wav} here", "{drawline}", "{startbox}", "Open {hidden=the_secret} it",
           "{stopbox}", "{picture=pic.bmp}", "{starttable=2|fixedrow}", "Name|Age", "Ann|7", "{stoptable}",
           "{entrypoint} End"});
    QAccessibleInterface* doc = Document();
    struct Row {
        QAccessible::Role role;
        QString name;
    };
    // The frame's Grouping comes after the button written inside it. The presses below go by these
    // positions: 1 is the sound, 3 the hidden text and 5 the picture.
    const std::vector<Row> expected = {
        {QAccessible::Button, "Entry point 1: Start here"},
        {QAccessible::Button, "Sound: bell.wav"},
        {QAccessible::Separator, ""},
        {QAccessible::Button, "Show hidden text"},
        {QAccessible::Grouping, ""},
        {QAccessible::Graphic, "pic.bmp"},
        {QAccessible::Table, ""},
        {QAccessible::Button, "Entry point 2: End"},
    };
    // Has to stop the test on a mismatch, since the loop indexes the expected rows by child
    // number.
    ASSERT_EQ(doc->childCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < doc->childCount(); ++i) {
        QAccessibleInterface* child = doc->child(i);
        ASSERT_TRUE(child) << i;
        EXPECT_EQ(child->role(), expected[i].role) << i;
        EXPECT_EQ(child->text(QAccessible::Name), expected[i].name) << i;
        EXPECT_EQ(child->parent(), doc) << i;
        // indexOfChild must undo child(i), giving back the same number.
        EXPECT_EQ(doc->indexOfChild(child), i);
    }
    QAccessibleInterface* picture = doc->child(5);
    for (int i = 0; i < box.ControlCount(); ++i)
        if (box.Controls(i)->ClassName() == std::string("TImage")) {
            EXPECT_EQ(picture->rect(), ScreenBounds(*box.Controls(i)));
        }

    doc->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(sounds, std::vector<std::string>{"bell.wav"});

    // Kept across the press on purpose: the check afterwards is that this very interface has
    // become invalid.
    QAccessibleInterface* hidden = doc->child(3);
    EXPECT_TRUE(hidden->state().expandable);
    EXPECT_TRUE(hidden->state().collapsed);
    hidden->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Word("the secret").Visible());
    EXPECT_TRUE(All().contains("Open " + QString(QChar(0xFFFC)) + " the secret it"));
    // The page changed: the old item goes, its successor tells the new state.
    EXPECT_FALSE(hidden->isValid());
    // Asked for anew from the document. The index is still 3, because the words now shown are text
    // and add no child.
    EXPECT_EQ(doc->child(3)->text(QAccessible::Name), "Hide hidden text");
    EXPECT_TRUE(doc->child(3)->state().expanded);

    // The first marker steps to the second, further down than the box shows.
    ASSERT_EQ(box.ScrollOffset().y, 0);
    doc->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_GT(box.ScrollOffset().y, 0);
}

TEST_F(AccessiblePage, AGridIsATableWithHeaderCells)
{
    // FIXEDCOLUMN takes the fixed column away and keeps the fixed row.
    Build({"{starttable=3|fixedcolumn}", "Name|Age|City", "Ann|7|Oslo", "Bob|12|Lima", "{stoptable}"});
    QAccessibleInterface* table = Document()->child(0);
    ASSERT_TRUE(table);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_TRUE(grid);
    // The fixed row is the header row, out of the data rows' count.
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->columnDescription(2), "City");
    // Children include the header row, unlike rowCount: three rows of three cells.
    EXPECT_EQ(table->childCount(), 9);
    // Rows count from the first data row, so (1, 2) is Bob's city. As a child it is number (1 + 1)
    // * 3 + 2 = 8, the header row coming first.
    QAccessibleInterface* cell = grid->cellAt(1, 2);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "Lima");
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    // The first data row's cells name their headers, which a bridge asks for
    // as the table's header of each column.
    QAccessibleTableCellInterface* age = grid->cellAt(0, 1)->tableCellInterface();
    ASSERT_EQ(age->columnHeaderCells().size(), 1);
    EXPECT_EQ(age->columnHeaderCells()[0]->text(QAccessible::Name), "Age");
    EXPECT_EQ(age->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    // With the fixed column taken away there is nothing to serve as a row header.
    EXPECT_TRUE(age->rowHeaderCells().isEmpty());
    QAccessibleTableCellInterface* lima = cell->tableCellInterface();
    ASSERT_EQ(lima->columnHeaderCells().size(), 1);
    EXPECT_EQ(lima->columnHeaderCells()[0]->text(QAccessible::Name), "City");
    EXPECT_EQ(lima->rowIndex(), 1);
    EXPECT_EQ(table->indexOfChild(cell), 8);
    EXPECT_EQ(table->indexOfChild(age->columnHeaderCells()[0]), 1);
    EXPECT_EQ(table->parent(), Document());
    // Data rows are 0 and 1, so row 2 is out of range and gives null, even though the table has
    // three rows with its header.
    EXPECT_EQ(grid->cellAt(2, 0), nullptr);
}

TEST_F(AccessiblePage, ATableFarFromTheViewIsATableToo)
{
    std::vector<std::string> lines;
    // A hundred one-cell tables make the page long enough for the last to lie far outside the
    // view.
    for (int t = 0; t < 100; ++t) lines.insert(lines.end(), {"{starttable=1}", "t" + std::to_string(t), "{stoptable}"});
    box.Show();
    Build(lines);
    auto* last = static_cast<TStringGrid*>(box.WindowChildren().back());
    // The test's precondition: if the last table had a window, reading it would say nothing about
    // tables without one.
    ASSERT_FALSE(last->HandleAllocated()) << "only the tables near the view have windows";
    QAccessibleInterface* doc = Document();
    QAccessibleInterface* table = doc->child(doc->childCount() - 1);
    ASSERT_TRUE(table && table->tableInterface());
    EXPECT_EQ(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "t99");
}

TEST(AccessibleGrid, MoreCellsThanAnIndexCountsAreCountedUpToTheLargestIndex)
{
    // 32,767 columns by 65,540 rows: 2,147,549,180 cells.
    TStringGrid grid(nullptr);
    grid.SetColCount(32767);
    grid.SetRowCount(65540);
    grid.Show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(NativeWidget(grid));
    ASSERT_TRUE(table && table->tableInterface());
    // The true count is 65,533 above the largest int, so it is capped there instead of wrapping to
    // a negative number.
    EXPECT_EQ(table->childCount(), std::numeric_limits<int>::max());
    // The data cell (2, 3) is the grid's (3, 4): the fixed row and column come first.
    EXPECT_EQ(table->indexOfChild(table->tableInterface()->cellAt(2, 3)), 3 * 32767 + 4);
    // This is the grid's very last cell, whose index would be 2,147,549,179. No int can hold that,
    // so the answer is -1.
    EXPECT_EQ(table->indexOfChild(table->tableInterface()->cellAt(65538, 32765)), -1);
    // Compares pointers: the child at an index and the cell at its row and column must be the same
    // interface object.
    EXPECT_EQ(table->child(3 * 32767 + 4), table->tableInterface()->cellAt(2, 3));
}

TEST(AccessibleGrid, AStandaloneGridIsATableToo)
{
    TStringGrid grid(nullptr);
    grid.SetAccessibleName("Scores");
    grid.SetColCount(2);
    grid.SetRowCount(2);
    // The grid's cell (1, 1) lies just past the fixed row and column, so the table interface knows
    // it as data cell (0, 0).
    grid.SetCells(1, 1, "42");
    grid.Show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(NativeWidget(grid));
    ASSERT_TRUE(table && table->tableInterface());
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Scores");
    // One data cell, with the fixed row and column as its headers.
    EXPECT_EQ(table->tableInterface()->rowCount(), 1);
    EXPECT_EQ(table->tableInterface()->columnCount(), 1);
    QAccessibleTableCellInterface* cell = table->tableInterface()->cellAt(0, 0)->tableCellInterface();
    EXPECT_EQ(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "42");
    ASSERT_EQ(cell->rowHeaderCells().size(), 1);
    EXPECT_EQ(cell->rowHeaderCells()[0]->role(), QAccessible::RowHeader);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    // Data coordinates end at (0, 0) here; (1, 1) is a cell of the grid but lies outside the data
    // cells and gives null.
    EXPECT_EQ(table->tableInterface()->cellAt(1, 1), nullptr);
}
}  // namespace
