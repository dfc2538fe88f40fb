#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/platform/controls/bevel.h>
#include <scrivet/platform/graphics/textmetrics.h>
#include "tests/demo/demo_fixture.h"
#include "tests/platform/native_widget.h"

using namespace scrivet;

namespace {
// Splits at any run of whitespace, so double spaces give no empty word and a blank line gives an
// empty list.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::vector<const TSILabel*> WordLabels(const TScrivet& box)
{
    std::vector<const TSILabel*> labels;
    for (int i = 0; i < box.ControlCount(); ++i)
        if (auto* label = dynamic_cast<const TSILabel*>(box.Controls(i))) labels.push_back(label);
    return labels;
}

std::vector<std::string> Captions(const std::vector<const TSILabel*>& labels)
{
    std::vector<std::string> captions;
    for (const TSILabel* l : labels) captions.push_back(l->Caption());
    return captions;
}

// What the page holds: each child's class and place.
std::vector<std::pair<std::string, TRect>> Page(const TScrivet& box)
{
    std::vector<std::pair<std::string, TRect>> page;
    for (int i = 0; i < box.ControlCount(); ++i)
        page.emplace_back(box.Controls(i)->ClassName(), box.Controls(i)->BoundsRect());
    return page;
}

class DemoProgram : public DemoFixture {
protected:
    TScrivet& Box() { return *Form1->Scrivet1; }
    QPlainTextEdit* Editor() { return NativeWidget<QPlainTextEdit>(*Form1->Memo1); }

    // Expects the memo still to hold its five sample lines and Button1 to have been pressed. A
    // failed ASSERT leaves only this method, so the caller goes on with its next step.
    void CheckTheSamplePage()
    {
        TScrivet& box = Box();
        EXPECT_EQ(box.Lines(), Form1->Memo1->Lines());
        const std::vector<const TSILabel*> labels = WordLabels(box);
        ASSERT_GE(labels.size(), 4u);

        // The first line: four words one space apart, at the top margin.
        const TFont& font = box.Font();
        const std::vector<std::string> first = Words(box.Lines()[0]);
        // x is where the next word must start. With a margin of 10, a first word 20 wide and a
        // space 4 wide, the second word is expected at 34.
        int x = box.LeftMargin();
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(labels[i]->Caption(), first[i]);
            EXPECT_EQ(labels[i]->Left(), x) << first[i];
            EXPECT_EQ(labels[i]->Top(), box.TopMargin()) << first[i];
            x += TextWidth(font, first[i]) + TextWidth(font, " ");
        }

        // The second line is a lowered rule under the first, across the text column.
        std::vector<const TBevel*> rules;
        for (int i = 0; i < box.ControlCount(); ++i)
            if (auto* bevel = dynamic_cast<const TBevel*>(box.Controls(i))) rules.push_back(bevel);
        ASSERT_EQ(rules.size(), 1u);
        const int indent = box.LeftMargin();
        // With margins of 10 and 5, lines of 16 and a box 369 wide, this is left 10, top 21, right
        // 339, bottom 25.
        EXPECT_EQ(rules[0]->BoundsRect(), (TRect{indent, box.TopMargin() + box.LineHeight(),
                                                 box.Width() - 2 * indent - 10, box.TopMargin() + box.LineHeight() + 4}));
        EXPECT_EQ(rules[0]->Style(), bsLowered);

        // The third line turns the text red and keeps the fourth on its own line position.
        const std::vector<std::string> fourth = Words(box.Lines()[3]);
        ASSERT_GE(labels.size(), first.size() + fourth.size());
        for (std::size_t i = 0; i < fourth.size(); ++i) {
            // The rule is no label and the third line holds only commands, so the fourth line's
            // words follow the first line's directly: labels[4] onwards after four words.
            const TSILabel* label = labels[first.size() + i];
            EXPECT_EQ(label->Caption(), fourth[i]);
            EXPECT_EQ(label->Font().Color(), clRed) << fourth[i];
            // Two lines down, not three: the colour line takes up no row. With the values above
            // that is 5 + 2 * 16 = 37.
            EXPECT_EQ(label->Top(), box.TopMargin() + 2 * box.LineHeight()) << fourth[i];
        }
        EXPECT_NE(labels[0]->Font().Color(), clRed);

        // The long last line: its words end the page, wrapped row by row inside the box.
        const std::vector<std::string> last = Words(box.Lines()[4]);
        ASSERT_GE(labels.size(), first.size() + last.size());
        std::vector<const TSILabel*> tail(labels.end() - static_cast<std::ptrdiff_t>(last.size()), labels.end());
        EXPECT_EQ(Captions(tail), last);
        std::set<int> rows;
        for (std::size_t i = 0; i < tail.size(); ++i) {
            EXPECT_LE(tail[i]->Left() + tail[i]->Width(), box.ClientWidth()) << last[i];
            // A change of top between neighbours means a new row, which must lie lower and start
            // at the left margin.
            if (i > 0 && tail[i]->Top() != tail[i - 1]->Top()) {
                EXPECT_GT(tail[i]->Top(), tail[i - 1]->Top()) << last[i];
                EXPECT_EQ(tail[i]->Left(), box.LeftMargin()) << last[i];
            }
            rows.insert(tail[i]->Top());
        }
        // More than one distinct top proves that the line did wrap, so the checks inside the loop
        // were put to use.
        EXPECT_GT(rows.size(), 1u);
        EXPECT_FALSE(box.HorzScrollBar().IsScrollBarVisible());
    }

    void TypeIntoTheMemo(const char* text)
    {
        QTest::keyClick(Editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Editor(), Qt::Key_Delete);
        QTest::keyClicks(Editor(), text);
    }

    void UseTheForm()
    {
        Press(*Form1->Button1);
        CheckTheSamplePage();
        ASSERT_TRUE(Form1->SaveScreenshot(ArtefactPath("demo_form.png").string()));

        // The copy holds class names and rectangles by value, so it can still be compared after
        // the second press has rebuilt the children.
        const auto page = Page(Box());
        Press(*Form1->Button1);
        EXPECT_EQ(Page(Box()), page) << "pressing again must rebuild the page, not add a second one";

        TypeIntoTheMemo("Changed markup");
        EXPECT_EQ(Form1->Memo1->Lines().Count(), 1);
        Press(*Form1->Button1);
        EXPECT_EQ(Captions(WordLabels(Box())), (std::vector<std::string>{"Changed", "markup"}));

        TypeIntoTheMemo("");
        // An emptied memo counts no lines at all, not one empty line, and the box must then end up
        // without children.
        EXPECT_EQ(Form1->Memo1->Lines().Count(), 0);
        Press(*Form1->Button1);
        EXPECT_EQ(Box().Lines().Count(), 0);
        EXPECT_EQ(Box().ControlCount(), 0);
        EXPECT_TRUE(Messages().empty());
    }
};

TEST_F(DemoProgram, BuildsThePageFromTheMemoAndEndsWithClose)
{
    bool closePressed = false;
    // Both timers are bound to this object. When it goes out of scope the 20 second timer is
    // cancelled, so it cannot fire during a later test.
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        UseTheForm();
        // Reached even if an ASSERT inside UseTheForm failed, because that returns only from
        // UseTheForm. Run therefore still gets its close.
        Press(*Form1->Button2);
        closePressed = true;
    });
    // Should Close fail to end Run, the test fails instead of hanging.
    QTimer::singleShot(20000, &scope, [] {
        ADD_FAILURE() << "Run did not end when the main form closed";
        QCoreApplication::exit(1);
    });
    Application->Run();
    EXPECT_TRUE(closePressed);
    EXPECT_FALSE(Form1->Visible());
}
}  // namespace
