// The caret, the text selection and the page's items as a screen reader's
// bridge asks for them: the caret offset read and set, the selection set
// through the interface, the object characters and
// the items' places, sentences and each run's attributes.
#include <QAbstractScrollArea>
#include <QAccessible>

#include <scrivet/component/items/entrypoint.h>
#include "tests/component/reading/keyboard_fixture.h"

using namespace scrivet;

namespace {
// The events a reader hears go through the platform's bridge, which the
// offscreen platform has none of: tests/xserver/read_demo_page.py hears them.
class AccessibleCaret : public KeyboardFixture {
protected:
    QAccessibleInterface* Document()
    {
        return QAccessible::queryAccessibleInterface(NativeWidget<QAbstractScrollArea>(*box));
    }
    QAccessibleTextInterface* Text() { return Document()->textInterface(); }
    QString All() { return Text()->text(0, Text()->characterCount()); }
    int OffsetOf(const QString& part) { return static_cast<int>(All().indexOf(part)); }
};

TEST_F(AccessibleCaret, TheCaretOffsetIsRealAndSettingItTurnsCaretBrowsingOn)
{
    Build(LongText(60));
    box->SetFocus();
    QAccessibleTextInterface* text = Text();
    EXPECT_EQ(text->cursorPosition(), 0);
    const int target = OffsetOf("line40");
    text->setCursorPosition(target);
    EXPECT_TRUE(box->CaretBrowsing());
    EXPECT_EQ(box->CaretOffset(), target);
    EXPECT_EQ(text->cursorPosition(), target);
    // The view followed the caret down the page, and the keys go on from there.
    EXPECT_GT(box->VertScrollBar().Position(), 0);
    Key(*box, Qt::Key_Down);
    Key(*box, Qt::Key_Right);
    EXPECT_EQ(text->cursorPosition(), OffsetOf("line41") + 1);
}

TEST_F(AccessibleCaret, TheTextSelectionIsTheDocumentsSelectionBothWays)
{
    Build({"one two three four"});
    QAccessibleTextInterface* text = Text();
    text->setSelection(0, 4, 9);
    EXPECT_EQ(box->TextSelection(), (TTextRange{4, 9}));
    EXPECT_EQ(box->SelectedText(), "two t");
    ASSERT_EQ(text->selectionCount(), 1);
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(4, 9));
    // The text selection stands before the words selected by clicking.
    Words()[3]->Click();
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_TRUE(box->TextSelection().Empty());
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), "four");
    text->addSelection(0, 3);
    EXPECT_EQ(box->SelectedText(), "one");
}

TEST_F(AccessibleCaret, EachItemStandsInTheTextAsAnObjectCharacterAtItsPlace)
{
    box->SetShowEntryPoints(true);
    Build({"{entrypoint} Installing the library", "Ring {sound=bell.wav} now.", "{starttable=2|fixedrow}", "Name|Age",
           "Ann|7", "{stoptable}", "{drawline}", "End."});
    const QString object(QChar(0xFFFC));
    EXPECT_EQ(All(),
              object + " Installing the library\nRing " + object + " now.\n" + object + "\n" + object + "\nEnd.");
    // Each child is the object character at its place: in order, and where
    // the hyperlink interface says it stands.
    QAccessibleInterface* doc = Document();
    std::vector<int> places;
    for (int i = 0, from = 0; i < doc->childCount(); ++i) {
        from = static_cast<int>(All().indexOf(object, from));
        places.push_back(from++);
    }
    ASSERT_EQ(doc->childCount(), 4);
    for (int i = 0; i < doc->childCount(); ++i) {
        QAccessibleInterface* child = doc->child(i);
        ASSERT_TRUE(child) << i;
        if (QAccessibleHyperlinkInterface* link = child->hyperlinkInterface()) {
            EXPECT_EQ(link->startIndex(), places[i]) << i;
            EXPECT_EQ(link->endIndex(), places[i] + 1) << i;
        }
    }
    // An entry marker reads as its section's first words, so a list of the
    // page's buttons reads as its contents.
    EXPECT_EQ(doc->child(0)->text(QAccessible::Name), "Entry point 1: Installing the library");
}

TEST_F(AccessibleCaret, SentencesEndAtStopsWithASpaceAndAtTheMarkupLinesEnd)
{
    Build({"First one. Second one! Third? Still third", "Own line"});
    QAccessibleTextInterface* text = Text();
    int start = 0, end = 0;
    struct Case {
        const char* at;
        QString sentence;
    };
    for (const Case& c : {Case{"First", "First one. "}, Case{"one!", "Second one! "}, Case{"Third", "Third? "},
                          Case{"Still", "Still third\n"}, Case{"line", "Own line"}})
        EXPECT_EQ(text->textAtOffset(OffsetOf(c.at) + 1, QAccessible::SentenceBoundary, &start, &end), c.sentence)
            << c.at;
}

TEST_F(AccessibleCaret, EachRunTellsItsFontAndColours)
{
    Build({"plain {fontstyle=b}bold {fontstyle=iu}leaning {fontstyle=n}{fontcolor=red}red"});
    QAccessibleTextInterface* text = Text();
    int start = 0, end = 0;
    const QString plain = text->attributes(OffsetOf("plain") + 1, &start, &end);
    EXPECT_EQ(start, OffsetOf("plain"));
    EXPECT_EQ(end, OffsetOf("plain") + 5);
    EXPECT_TRUE(plain.contains("font-family:\"")) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QString("font-size:%1pt;").arg(box->Font().Size()))) << plain.toStdString();
    EXPECT_TRUE(plain.contains("font-weight:normal;")) << plain.toStdString();
    EXPECT_TRUE(plain.contains("font-style:normal;")) << plain.toStdString();
    EXPECT_FALSE(plain.contains("text-underline")) << plain.toStdString();
    EXPECT_TRUE(plain.contains("background-color:rgb(")) << plain.toStdString();
    EXPECT_TRUE(text->attributes(OffsetOf("bold"), &start, &end).contains("font-weight:bold;"));
    const QString leaning = text->attributes(OffsetOf("leaning"), &start, &end);
    EXPECT_TRUE(leaning.contains("font-style:italic;")) << leaning.toStdString();
    EXPECT_TRUE(leaning.contains("text-underline-style:solid;")) << leaning.toStdString();
    EXPECT_TRUE(text->attributes(OffsetOf("red"), &start, &end).contains("color:rgb(255,0,0);"));
}
}  // namespace
