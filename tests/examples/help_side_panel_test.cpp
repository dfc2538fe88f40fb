// The help viewer's side panel: contents from contents.txt or from the pages,
// an index that narrows as one types, and a search across the pages that
// opens a page at the place found.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "help_contents.h"
#include "help_viewer.h"
#include "page_search.h"
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/platform/controls/listbox.h>
#include <scrivet/platform/controls/treeview.h>
#include <scrivet/platform/qt/window_peer.h>
#include "tests/support/app_fixture.h"

using namespace scrivet;
namespace fs = std::filesystem;

namespace {
// Checks the side panel in two layers: first the plain functions that turn a help folder into
// contents, keywords and search hits, then a real viewer window driven by key events. Both layers
// use one small folder, written before each test into the fixture's home: two pages and a
// keywords.txt. Its expected titles, targets and line numbers recur across the tests, so a changed
// line in those pages shifts the results of several of them. The window tests send keys to
// whichever widget has the focus, so they need an active window, and each step starts from the
// focus and selection the step before left behind.
void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Flattens each entry to level:title>target, so a whole contents list compares in one expectation
// and a failure prints readable text. "1:Second part>a.txt#2" is an entry one level down that
// opens the second entry point of a.txt.
std::vector<std::string> Targets(const std::vector<TContentsEntry>& entries)
{
    std::vector<std::string> targets;
    for (const TContentsEntry& e : entries) targets.push_back(std::to_string(e.level) + ":" + e.title + ">" + e.target);
    return targets;
}

class SidePanelTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        root = Home() / "help";
        Write(root / "a.txt", "{fontstyle=b} Alpha_page{fontstyle=n}\n{entrypoint} First part\ntext of alpha\n"
                              "{entrypoint}{fontstyle=b} Second{fontstyle=n} part\nmore words here\n");
        Write(root / "sub" / "b.txt", "\nBeta {fontcolor=red}page{fontcolor=n}\nthe quick brown fox\n");
        // The keywords are out of order, differ in case, and end with a line that has no bar.
        // Reading them has to sort the first three and drop the last.
        Write(root / "keywords.txt", "zebra|a.txt#2\nApple|sub/b.txt\nbanana pie|a.txt\nno bar here\n");
    }
    fs::path root;
};

TEST_F(SidePanelTest, ContentsComeFromThePagesOrFromContentsTxtAndTheIndexFromKeywordsTxt)
{
    // Commands vanish, an underscore shows as a space, and the gaps left behind shrink to one
    // space with none at either end.
    EXPECT_EQ(ShownLineText("{fontstyle=b} New_York{fontstyle=n}  and {x} more "), "New York and more");
    EXPECT_EQ(HelpPages(root), (std::vector<std::string>{"a.txt", "sub/b.txt"})) << "keywords.txt is no page";
    // Without a contents.txt each page gives a level 0 entry from its title, followed by a level 1
    // entry for each of its entry points, numbered from 1.
    EXPECT_EQ(Targets(ReadContents(root)), (std::vector<std::string>{"0:Alpha page>a.txt", "1:First part>a.txt#1",
                                                                      "1:Second part>a.txt#2", "0:Beta page>sub/b.txt"}));
    // Two spaces of indent make one level, so four give level 2. Spaces around the bar are
    // trimmed, and the blank line and the one without a bar yield no entry. Once this file exists,
    // it replaces the list built from the pages.
    Write(root / "contents.txt", "Start|a.txt\n  Deeper|a.txt#2\n    Deepest | sub/b.txt \n\nno target\n");
    EXPECT_EQ(Targets(ReadContents(root)),
              (std::vector<std::string>{"0:Start>a.txt", "1:Deeper>a.txt#2", "2:Deepest>sub/b.txt"}));

    const std::vector<TKeyword> keywords = ReadKeywords(root);
    std::string listed;
    for (const TKeyword& k : keywords) listed += k.keyword + ">" + k.target + " ";
    EXPECT_EQ(listed, "Apple>sub/b.txt banana pie>a.txt zebra>a.txt#2 ") << "sorted in either case";
    std::string narrowed;
    // The typed text may stand anywhere in a keyword and in either case: "A" keeps all three, as
    // banana pie and zebra hold an "a", while "an" below keeps banana pie alone.
    for (const TKeyword& k : FilterKeywords(keywords, "A")) narrowed += k.keyword + " ";
    EXPECT_EQ(narrowed, "Apple banana pie zebra ");
    narrowed.clear();
    for (const TKeyword& k : FilterKeywords(keywords, "an")) narrowed += k.keyword + " ";
    EXPECT_EQ(narrowed, "banana pie ");
}

TEST_F(SidePanelTest, ASearchFindsTheWordsInOrderAcrossLinesWithTheFindOptions)
{
    TPageSearch search;
    search.Load(root);
    ASSERT_EQ(search.PageCount(), 2u);
    struct Case {
        const char* text;
        TSearchOptions options;
        std::vector<std::string> places;
    };
    for (const Case& c : std::vector<Case>{
             {"quick brown", {}, {"sub/b.txt:2"}},
             {"QUICK", {}, {"sub/b.txt:2"}},
             {"QUICK", {.matchCase = true}, {}},
             {"part", {}, {"a.txt:1", "a.txt:3"}},
             {"ick", {}, {"sub/b.txt:2"}},
             {"ick", {.wholeWords = true}, {}},
             {"alpha more", {}, {}},
             {"alpha second", {}, {"a.txt:2"}},
             {"   ", {}, {}},
         }) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> places;
        for (const TSearchHit& hit : search.Find(c.text, c.options)) places.push_back(hit.page + ":" + std::to_string(hit.line));
        EXPECT_EQ(places, c.places);
    }
    EXPECT_EQ(search.Find("fox", {}).front().title, "Beta page") << "the first line that shows anything";
    EXPECT_EQ(search.Find("fox", {}).front().text, "the quick brown fox");
}

class ViewerSidePanelTest : public SidePanelTest {
protected:
    void SetUp() override
    {
        // The base fixture writes the pages first, as the viewer is going to open them. The wait
        // for activation matters because QApplication::focusWidget() is null while no window of
        // the program is active, and the key helpers send to that widget. A failed assertion here
        // keeps the test body from running.
        SidePanelTest::SetUp();
        viewer = std::make_unique<THelpViewer>(nullptr);
        viewer->SetBounds(0, 0, 700, 400);
        viewer->Show();
        QWidget* window = QtWindowPeer::FromPeer(&viewer->Peer())->Widget();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        // The viewer is destroyed before the fixture it was built on, the reverse of the order in
        // SetUp.
        viewer.reset();
        SidePanelTest::TearDown();
    }
    TScrivet& List() const { return *viewer->SidePanel()->List(); }
    TTreeView& Tree() const { return *viewer->SidePanel()->ContentsTree(); }
    TListBox& Index() const { return *viewer->SidePanel()->IndexList(); }
    // The search's links in order: their shown text.
    std::vector<std::string> Links() const
    {
        std::vector<std::string> links;
        // LinkOf picks out the controls that belong to a link. The cast after it is unchecked, so
        // this holds only as long as the links in the result list are word labels.
        for (int i = 0; i < List().ControlCount(); ++i)
            if (List().LinkOf(*List().Controls(i))) links.push_back(static_cast<TSILabel*>(List().Controls(i))->Caption());
        return links;
    }
    // The contents as level:text.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        for (const TTreeItem& item : Tree().Items()) entries.push_back(std::to_string(item.level) + ":" + item.text);
        return entries;
    }
    // Tab to the nth link of the search's list (1 for the first) and Return.
    void FollowByKeys(int n)
    {
        List().SetFocus();
        // The focus widget is asked for again at each key, because a Tab may have moved the focus
        // to another widget.
        for (int i = 0; i < n; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    static void Keys(Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), key);
    }
    std::unique_ptr<THelpViewer> viewer;
};

TEST_F(ViewerSidePanelTest, F9ShowsTheContentsTreeWhoseArrowsAndReturnOpenPagesAndTheIndexNarrowsAsOneTypes)
{
    ASSERT_TRUE(viewer->OpenFirstPage(root / "a.txt"));
    EXPECT_FALSE(viewer->SidePanel()->Visible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    ASSERT_TRUE(viewer->SidePanel()->Visible());
    EXPECT_TRUE(Tree().Focused()) << "the keys go to the contents";
    EXPECT_EQ(Entries(), (std::vector<std::string>{"0:Alpha page", "1:First part", "1:Second part", "0:Beta page"}));
    EXPECT_EQ(Tree().AccessibleName(), "Contents");
    EXPECT_EQ(Tree().Highlighted(), 0) << "the page shown";
    EXPECT_EQ(Tree().Selected(), 0);
    // The entries are 0 Alpha page, 1 First part, 2 Second part and 3 Beta page, so three steps
    // down from 0 land on Beta page. One step up from there is Second part, whose target a.txt#2
    // opens the page at its second section.
    Keys(Qt::Key_Down, 3);
    EXPECT_EQ(viewer->PagePath(), root / "a.txt") << "the arrows only move";
    Keys(Qt::Key_Return, 1);
    EXPECT_EQ(viewer->PagePath(), root / "sub" / "b.txt");
    EXPECT_EQ(Tree().Highlighted(), 3);
    EXPECT_TRUE(Tree().Focused()) << "the keys stay in the contents";
    Keys(Qt::Key_Up, 1);
    Keys(Qt::Key_Return, 1);
    EXPECT_EQ(viewer->PagePath(), root / "a.txt");
    EXPECT_EQ(viewer->SectionText(), "Section 2 of 2") << "at the entry point";
    // Highlighted marks the entry of the page shown, Selected the entry the keys stand on. After
    // opening a section they differ: 0 for the page and 2 for its section.
    EXPECT_EQ(Tree().Highlighted(), 0);
    EXPECT_EQ(Tree().Selected(), 2) << "the section opened stays current";
    // The history now holds a.txt, sub/b.txt and a.txt at section 2, so one step back is
    // sub/b.txt.
    viewer->GoBack();
    ASSERT_EQ(viewer->PagePath(), root / "sub" / "b.txt");
    EXPECT_EQ(Tree().Selected(), 3) << "a page opened elsewhere becomes current";

    viewer->SidePanel()->ShowMode(THelpSidePanel::TMode::Index);
    EXPECT_TRUE(Index().Visible());
    EXPECT_FALSE(Tree().Visible());
    EXPECT_EQ(Index().Items(), (std::vector<std::string>{"Apple", "banana pie", "zebra"}));
    viewer->SidePanel()->FocusFirst();
    QTest::keyClicks(QApplication::focusWidget(), "an");
    EXPECT_EQ(Index().Items(), std::vector<std::string>{"banana pie"});
    Keys(Qt::Key_Backspace, 2);
    EXPECT_EQ(Index().Items().size(), 3u);
    Keys(Qt::Key_Down, 1);
    ASSERT_TRUE(Index().Focused()) << "Down goes from the field into the list";
    EXPECT_EQ(Index().ItemIndex(), 0);
    // From item 0 two steps down reach item 2, zebra, which points at a.txt#2. The three steps up
    // further on go 2, 1, 0 and then out of the list.
    Keys(Qt::Key_Down, 2);
    Keys(Qt::Key_Return, 1);
    EXPECT_EQ(viewer->PagePath(), root / "a.txt") << "zebra";
    EXPECT_EQ(viewer->SectionText(), "Section 2 of 2");
    Keys(Qt::Key_Up, 3);
    ASSERT_TRUE(viewer->SidePanel()->Field()->Focused()) << "Up from the first keyword goes back to the field";
    QTest::keyClicks(QApplication::focusWidget(), "app");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(viewer->PagePath(), root / "sub" / "b.txt") << "Return opens the first keyword left";
    QTest::keyClicks(QApplication::focusWidget(), "xyz");
    // The note is an ordinary item of the list, so it can be reached and given Return like a
    // keyword; it has no target to open.
    EXPECT_EQ(Index().Items(), std::vector<std::string>{"No keyword holds that"});
    Keys(Qt::Key_Down, 1);
    Keys(Qt::Key_Return, 1);
    EXPECT_EQ(viewer->PagePath(), root / "sub" / "b.txt") << "the note opens nothing";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_FALSE(viewer->SidePanel()->Visible());
    EXPECT_TRUE(viewer->Box->Focused());
}

TEST_F(ViewerSidePanelTest, CtrlShiftFSearchesTwoHundredPagesAndOpensTheOneFoundAtThePlace)
{
    for (int p = 1; p <= 200; ++p) {
        std::string text = "Page " + std::to_string(p) + "\n";
        for (int l = 0; l < 40; ++l) text += "filler words on line " + std::to_string(l) + " of the page\n";
        if (p == 137) text += "the golden phrase stands here\n";
        // Adding 1000 gives each name four digits, p1001 to p1200, so page 137 is p1137.txt.
        Write(root / "many" / ("p" + std::to_string(1000 + p) + ".txt"), text);
    }
    ASSERT_TRUE(viewer->OpenFirstPage(root / "a.txt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(viewer->SidePanel()->Visible());
    ASSERT_EQ(QApplication::focusWidget(), QtWindowPeer::FromPeer(&viewer->SidePanel()->Field()->Peer())->Widget());
    QTest::keyClicks(QApplication::focusWidget(), "golden phrase");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(viewer->StatusText(), "1 place on 1 page");
    EXPECT_EQ(Links(), std::vector<std::string>{"Page 137, line 42"});
    EXPECT_EQ(List().AccessibleName(), "Search results");
    FollowByKeys(1);
    EXPECT_EQ(viewer->PagePath(), root / "many" / "p1137.txt");
    EXPECT_EQ(viewer->StatusText(), "Line 42 of many/p1137.txt");
    // FoundFirst is an index into the box's controls and is negative when nothing is marked, so
    // this has to stop the test before the next line uses it.
    ASSERT_GE(viewer->Box->FoundFirst(), 0) << "the place is marked";
    EXPECT_EQ(static_cast<TSILabel*>(viewer->Box->Controls(viewer->Box->FoundFirst()))->Caption(), "golden");
    EXPECT_GT(viewer->Box->VertScrollBar().Position(), 0) << "and in view";
}
}  // namespace
