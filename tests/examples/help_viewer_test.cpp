// The help viewer's window, driven headless: links within the help folder
// only, history with places, sections from the top of the view, rewrapping at
// a new width, and its messages in the status line.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "command_line.h"
#include "help_viewer.h"
#include "history.h"
#include "page_links.h"
#include <scrivet/component/items/entrypoint.h>
#include <scrivet/component/items/icon.h>
#include <scrivet/component/items/wordlabel.h>
#include <scrivet/platform/core/native_input.h>
#include <scrivet/platform/qt/window_peer.h>
#include <scrivet/platform/controls/image.h>
#include "tests/support/app_fixture.h"
#include "tests/support/bitmap_files.h"

using namespace scrivet;
namespace fs = std::filesystem;

namespace {
// Tests the help viewer from its parts up to its window. Word parsing, folder rules, page file
// checks, history and the command line are tried directly with tables of cases; the rest drives a
// shown viewer with clicks, keys and accessibility queries. The window tests start from a fresh
// help folder of two long generated pages, and read results from the viewer's path, status line,
// section text, history and scroll position. Their numbers depend on those pages: six sections of
// twelve lines, four links on the first line, and a window 480 pixels wide. Scroll positions are
// compared with the markers' own positions, so most expectations do not depend on the font.
void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A page long enough to scroll: a link line, then sections of numbered lines.
std::string LongPage(const std::string& links, int sections = 6, int linesEach = 12)
{
    // With the defaults the page has one link line, six section headings and 72 numbered lines.
    // The tests rely on these counts, as in "Section 3 of 6" or "1 of 72" for a word that stands
    // once in each numbered line.
    std::string text = links + "\n";
    for (int s = 1; s <= sections; ++s) {
        text += "{entrypoint} Section_" + std::to_string(s) + "\n";
        for (int l = 1; l <= linesEach; ++l)
            text += "line " + std::to_string(s) + "." + std::to_string(l) +
                    " with words enough to wrap in a narrow window but not in a wide one at all\n";
    }
    return text;
}

TEST(PageLinks, WordsThatNamePagesAndTheirEntryPoints)
{
    struct Case {
        const char* word;
        std::optional<std::string> file;
        // 0 stands for a link that names no entry point; the entry points themselves count from 1.
        int entry;
    };
    // Brackets and punctuation around a word are stripped before it is judged, so
    // "(guide/start.txt)," names guide/start.txt. A "#" must be followed by a number, and a name
    // needs something before ".txt". "../up.txt" parses here, since whether it may be opened is
    // for THelpFolder to decide.
    for (const Case& c : std::vector<Case>{{"other.txt", "other.txt", 0},
                                           {"other.txt#3", "other.txt", 3},
                                           {"other.txt.", "other.txt", 0},
                                           {"(guide/start.txt),", "guide/start.txt", 0},
                                           {"../up.txt", "../up.txt", 0},
                                           {"other.txt#", std::nullopt, 0},
                                           {"other.txt#x", std::nullopt, 0},
                                           {".txt", std::nullopt, 0},
                                           {"other.text", std::nullopt, 0},
                                           {"plain", std::nullopt, 0}}) {
        SCOPED_TRACE(c.word);
        const std::optional<TPageLink> link = ParsePageLink(c.word);
        ASSERT_EQ(link.has_value(), c.file.has_value());
        // A word that names no page has no file or entry to compare, and reading them from an
        // empty optional would be undefined.
        if (!link) continue;
        EXPECT_EQ(link->file, *c.file);
        EXPECT_EQ(link->entry, c.entry);
    }
}

TEST(PageLinks, WebAndMailAddressesAreLinksAndNoOtherScheme)
{
    struct Case {
        const char* word;
        std::optional<std::string> address;
    };
    // The scheme is matched in either case but the address comes back as typed, less the
    // surrounding punctuation. Something must follow the scheme, and a control character anywhere
    // in the address rejects it.
    for (const Case& c : std::vector<Case>{{"https://example.org/help", "https://example.org/help"},
                                           {"(http://example.org/a.txt).", "http://example.org/a.txt"},
                                           {"HTTPS://EXAMPLE.ORG", "HTTPS://EXAMPLE.ORG"},
                                           {"mailto:help@example.org,", "mailto:help@example.org"},
                                           {"https://", std::nullopt},
                                           {"file:///etc/passwd", std::nullopt},
                                           {"javascript:alert(1)", std::nullopt},
                                           {"ftp://example.org/x", std::nullopt},
                                           {"https://a\x01b", std::nullopt},
                                           {"example.org", std::nullopt}}) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(ParseWebLink(c.word), c.address);
    }
    EXPECT_FALSE(ParsePageLink("file:other.txt")) << "a word with a scheme names no page";
    EXPECT_FALSE(ParsePageLink("javascript:x.txt"));
}

class HelpFolderTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        root = Home() / "help";
        Write(root / "index.txt", "index");
        Write(root / "guide" / "start.txt", "start");
        Write(Home() / "secret.txt", "outside");
        // The directory link points at the home folder, which is the parent of the help folder.
        // The name door/secret.txt therefore looks as if it were inside while the file it reaches
        // is outside.
        fs::create_directory_symlink(Home(), root / "door");
        // Another spelling of a link out: the library opens out.txt for OUT.txt.
        fs::create_symlink(Home() / "secret.txt", root / "out.txt");
    }
    fs::path root;
};

TEST_F(HelpFolderTest, ALinkReachesOnlyPagesInsideTheFolderOfTheFirstPage)
{
    const THelpFolder folder(root);
    struct Case {
        fs::path from;
        std::string name;
        bool opens;
    };
    // Resolve judges where a name leads, not whether a file is there: missing.txt resolves, and
    // the failure is left to the opening. A ".." is refused even when it would land inside again,
    // as in guide/../index.txt, while "." is harmless. Absolute names are refused even for a page
    // of the folder.
    for (const Case& c : std::vector<Case>{{root, "index.txt", true},
                                           {root, "guide/start.txt", true},
                                           {root / "guide", "start.txt", true},
                                           {root / "guide", "missing.txt", true},
                                           {root, "./guide/./start.txt", true},
                                           {root / "guide", "../index.txt", false},
                                           {root, "guide/../index.txt", false},
                                           {root, "../secret.txt", false},
                                           {root, (root / "index.txt").string(), false},
                                           {root, "OUT.txt", false},
                                           {root, "/etc/passwd.txt", false},
                                           {root, "~/secret.txt", false},
                                           {root, "door/secret.txt", false},
                                           {root, "", false}}) {
        SCOPED_TRACE(c.from.string() + " + " + c.name);
        const std::optional<fs::path> target = folder.Resolve(c.from, c.name);
        // Stops the test on a mismatch, so that a target is looked at below only when one was
        // expected.
        ASSERT_EQ(target.has_value(), c.opens);
        if (target) {
            EXPECT_TRUE(folder.Holds(*target));
        }
    }
    // The path shown to a reader is relative to the help folder.
    EXPECT_EQ(folder.Shown(root / "guide" / "start.txt"), "guide/start.txt");
}

TEST_F(HelpFolderTest, ARefusedNameSaysWhetherItLeavesTheFolderOrOnlyClimbs)
{
    const THelpFolder folder(root);
    // One variable serves all three calls, so the last check also proves that a successful Resolve
    // resets the reason to None instead of leaving Outside from the call before.
    THelpFolder::TRefusal why{};
    EXPECT_FALSE(folder.Resolve(root / "guide", "../index.txt", &why));
    EXPECT_EQ(why, THelpFolder::TRefusal::Climbs);
    EXPECT_FALSE(folder.Resolve(root, "../secret.txt", &why));
    EXPECT_EQ(why, THelpFolder::TRefusal::Outside);
    EXPECT_TRUE(folder.Resolve(root, "guide/start.txt", &why));
    EXPECT_EQ(why, THelpFolder::TRefusal::None);
    // The file opened for a name is the one tested.
    EXPECT_EQ(folder.Opened(root / "INDEX.txt"), fs::canonical(root / "index.txt"));
    EXPECT_EQ(folder.Opened(root / "OUT.txt"), std::nullopt);
    // A page that does not exist comes back as it was asked for, so the caller can go on and
    // report that it is missing. An empty result is kept for a file outside the folder.
    EXPECT_EQ(folder.Opened(root / "missing.txt"), root / "missing.txt");
}

TEST_F(HelpFolderTest, APageFileThatCannotBeReadSaysWhy)
{
    EXPECT_EQ(PageFileProblem(root / "index.txt"), std::nullopt);
    // The expected texts come from the standard library's own error codes, so the test does not
    // fix the platform's wording.
    EXPECT_EQ(PageFileProblem(root / "missing.txt"), std::make_error_code(std::errc::no_such_file_or_directory).message());
    EXPECT_EQ(PageFileProblem(root / "guide"), std::make_error_code(std::errc::is_a_directory).message());
    // This path exists and can be opened, yet it is a device, which shows that readability alone
    // is not enough.
    EXPECT_EQ(PageFileProblem("/dev/null"), "not a regular file");
    // A file too large for a page is not read at all (a sparse one costs no disk).
    const fs::path huge = root / "huge.txt";
    // resize_file needs an existing file, so an empty one is made first and then stretched to one
    // byte past the limit.
    std::ofstream(huge).close();
    fs::resize_file(huge, MaxPageBytes + 1);
    EXPECT_EQ(PageFileProblem(huge), "larger than 16 MiB");
}

TEST(History, VisitsDropTheForwardPagesAndKeepTheLastStepsWithinTheLimit)
{
    THistory history;
    for (const char* page : {"a", "b", "c"}) history.Visit({page});
    // Two steps back from c reach a. The step after that has nowhere to go and leaves the place
    // alone. One forward is b, and visiting d there turns a, b, c into a, b, d, which is why
    // Peek(-1) is b at the end.
    history.Step(-1);
    history.Step(-1);
    EXPECT_EQ(history.Current().page, "a");
    EXPECT_FALSE(history.CanGoBack());
    history.Step(-1);
    EXPECT_EQ(history.Current().page, "a") << "no step before the first";
    history.Step(+1);
    history.Visit({"d"});
    EXPECT_EQ(history.Current().page, "d");
    EXPECT_FALSE(history.CanGoForward()) << "c is gone";
    EXPECT_EQ(history.Peek(-1).page, "b");

    THistory longer;
    // Visits 0 to Limit + 49 are made and the oldest 50 fall off, leaving 50 as the first. Limit -
    // 1 steps back from the newest end exactly there; with a limit of 100 that would be 149 down
    // to 50.
    for (std::size_t i = 0; i < THistory::Limit + 50; ++i) longer.Visit({std::to_string(i)});
    EXPECT_GE(THistory::Limit, 100u);
    EXPECT_EQ(longer.Size(), THistory::Limit);
    for (std::size_t i = 1; i < THistory::Limit; ++i) longer.Step(-1);
    EXPECT_EQ(longer.Current().page, "50");
}

TEST(CommandLine, PagesEntryPointsAndMistakes)
{
    auto parsed = ParseCommandLine({"guide.txt#4", "--screenshot", "out.png"});
    // An empty error text means the command line was accepted.
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.page, "guide.txt");
    EXPECT_EQ(parsed.options.entry, 4);
    EXPECT_EQ(parsed.options.screenshot, "out.png");
    EXPECT_TRUE(ParseCommandLine({}).options.page.empty()) << "the welcome page";
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    EXPECT_EQ(ParseCommandLine({"a.txt", "--home", "start.txt"}).options.home, "start.txt");
    // In order: a second page, an option without its value, entry point 0 although they count from
    // 1, an unknown option, and another option without its value.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"a.txt", "b.txt"}, {"--screenshot"}, {"a.txt#0"}, {"-x"}, {"--home"}})
        EXPECT_NE(ParseCommandLine(bad).error, "") << bad[0];
}

class HelpViewerTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        root = Home() / "help";
        // The first line offers one link of each kind the tests need: a page that exists, one that
        // does not, one outside the folder, and one with an entry point. The sound and the picture
        // follow, the picture naming a file outside the folder. The link line stands above the
        // first marker, so the top of the page belongs to no section.
        Write(root / "index.txt",
              LongPage("{fontcolor=blue} other.txt missing.txt ../secret.txt other.txt#3 {fontcolor=n} "
                       "{sound=bell.wav} {picture=/etc/x.bmp}"));
        Write(root / "other.txt", LongPage("Back to index.txt"));
        viewer = std::make_unique<THelpViewer>(nullptr);
        // At this width the numbered lines wrap and the tool bar cannot show all its buttons. The
        // tests for the tool bar and for rewrapping change the width from here.
        viewer->SetBounds(0, 0, 480, 360);
        viewer->Show();
        QWidget* window = QtWindowPeer::FromPeer(&viewer->Peer())->Widget();
        window->activateWindow();
        // Key events are sent to the focus widget, and there is none until the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The first page opened also fixes the help folder, here root, against which later links
        // are judged.
        ASSERT_TRUE(viewer->OpenFirstPage(root / "index.txt"));
    }
    void TearDown() override
    {
        viewer.reset();
        AppFixture::TearDown();
    }
    TScrivet& Box() const { return *viewer->Box; }
    int Scroll() const { return Box().VertScrollBar().Position(); }
    std::vector<TSILabel*> Words() const
    {
        // Words come in the order of the box's controls, which is the order of the page. Icons and
        // entry points are left out, so an index into this list is not an index into Controls.
        std::vector<TSILabel*> words;
        for (int i = 0; i < Box().ControlCount(); ++i)
            if (auto* w = dynamic_cast<TSILabel*>(Box().Controls(i))) words.push_back(w);
        return words;
    }
    // A real click on the first word showing that text, scrolled into view first.
    void ClickWord(const std::string& text)
    {
        for (TSILabel* w : Words()) {
            // The text has to match from the start of the caption, and the first such word is
            // taken. "other.txt" thus clicks the plain link although other.txt#3 also begins that
            // way, while "other.txt#3" passes over the plain one.
            if (w->Caption().find(text) != 0) continue;
            Box().ScrollInView(w);
            // Read only after scrolling, because ScrollInView may change it. Word positions count
            // from the top of the page and clicks from the top of the view: a word at 500 with an
            // offset of 300 is clicked at 202, two pixels inside its edge.
            const TPoint offset = Box().ScrollOffset();
            SendNativeClick(Box(), mbLeft, w->Left() + 2 - offset.x, w->Top() + 2 - offset.y);
            return;
        }
        // FAIL returns from this helper alone. The calling test is marked as failed but runs on
        // with no click made.
        FAIL() << "no word " << text;
    }
    TSIEntryPoint* Marker(int number) const
    {
        for (int i = 0; i < Box().ControlCount(); ++i)
            if (auto* m = dynamic_cast<TSIEntryPoint*>(Box().Controls(i)); m && m->EntryNumber() == number) return m;
        // The result is null for a number the page lacks, and callers use it unchecked, so they
        // ask for 1 to 6 on the generated pages. A marker belongs to the page now in the box and
        // has to be fetched again after another page opens.
        return nullptr;
    }
    fs::path root;
    std::unique_ptr<THelpViewer> viewer;
};

QWidget* NativeWidget(TWinControl& control) { return QtWindowPeer::FromPeer(&control.Peer())->Widget(); }

TEST_F(HelpViewerTest, ALinkOpensThePageAndBackAndForwardComeBackToEachPlace)
{
    EXPECT_EQ(viewer->Caption(), "index.txt");
    EXPECT_FALSE(viewer->History().CanGoBack());
    ClickWord("other.txt");
    EXPECT_EQ(viewer->PagePath(), root / "other.txt");
    EXPECT_EQ(viewer->Caption(), "other.txt");
    // Taken from the history instead of assumed to be 0, since ClickWord may have scrolled before
    // the click.
    const int indexPlace = viewer->History().Peek(-1).scrollY;
    // The view is moved without a new visit. GoBack has to store this place with the page it
    // leaves, or GoForward could not return to 200.
    Box().VertScrollBar().SetPosition(200);
    viewer->GoBack();
    EXPECT_EQ(viewer->PagePath(), root / "index.txt");
    EXPECT_EQ(Scroll(), indexPlace) << "where the link was clicked";
    viewer->GoForward();
    EXPECT_EQ(viewer->PagePath(), root / "other.txt");
    EXPECT_EQ(Scroll(), 200);
    viewer->GoForward();
    EXPECT_EQ(viewer->PagePath(), root / "other.txt") << "nothing further";

    // An entry point of another page, at the top of the view.
    viewer->GoBack();
    // Going back left other.txt ahead in the history. This click is a new visit, which the last
    // expectation shows by there being nothing forward any more.
    ClickWord("other.txt#3");
    EXPECT_EQ(viewer->PagePath(), root / "other.txt");
    EXPECT_EQ(Scroll(), Marker(3)->Top());
    EXPECT_EQ(viewer->SectionText(), "Section 3 of 6");
    EXPECT_FALSE(viewer->History().CanGoForward()) << "a new visit drops the pages ahead";
}

TEST_F(HelpViewerTest, ThePointerIsAHandOverLinksAndTheArrowOverOtherWords)
{
    // The first lines: four links, the sound icon and the picture, then plain words.
    int links = 0, others = 0;
    for (TSILabel* w : Words()) {
        // Words come in page order, so the loop can end at the first one below the opening lines.
        // The page is still at its top, so page and view positions agree and no offset is
        // subtracted.
        if (w->Top() > 60) break;
        // A link counts here by its form, so the missing page and the one outside the folder also
        // get the hand.
        const bool link = ParsePageLink(w->Caption()).has_value();
        SendNativeMouse(Box(), TMouseMessage::Move, mbLeft, {}, w->Left() + 2, w->Top() + 2);
        const Qt::CursorShape shape = QtWindowPeer::FromPeer(&Box().Peer())->Container()->cursor().shape();
        EXPECT_EQ(shape, link ? Qt::PointingHandCursor : Qt::ArrowCursor) << w->Caption();
        ++(link ? links : others);
    }
    EXPECT_EQ(links, 4);
    EXPECT_GT(others, 0);
}

TEST_F(HelpViewerTest, LinksThatCannotOpenSayWhyAndLeaveThePageAsItWas)
{
    Box().VertScrollBar().SetPosition(50);
    ClickWord("missing.txt");
    EXPECT_EQ(viewer->StatusText(), "Cannot open missing.txt: No such file or directory");
    ClickWord("../secret.txt");
    EXPECT_EQ(viewer->StatusText(), "Link outside the help folder: ../secret.txt");
    // Called directly because the page holds no such word to click.
    viewer->FollowLink("/etc/passwd.txt");
    EXPECT_EQ(viewer->StatusText(), "Link outside the help folder: /etc/passwd.txt");
    EXPECT_EQ(viewer->PagePath(), root / "index.txt");
    // The refused links added no visit; the one entry is the page opened in SetUp.
    EXPECT_EQ(viewer->History().Size(), 1u);

    // A page that went away since: Back stays where it is and says so.
    ClickWord("other.txt");
    // The page is removed after the viewer has left it, so its history entry now names a file that
    // is gone.
    fs::remove(root / "index.txt");
    viewer->GoBack();
    EXPECT_EQ(viewer->PagePath(), root / "other.txt");
    EXPECT_EQ(viewer->StatusText(), "Cannot open index.txt: No such file or directory");
}

TEST_F(HelpViewerTest, APageReplacedByALinkOutIsNotShownByBackOrReload)
{
    Write(Home() / "secret.txt", "outside");
    fs::create_directory_symlink(Home(), root / "door");
    ClickWord("other.txt");
    fs::remove(root / "index.txt");
    // The path in the history stays the same and only what it leads to has changed, so a check
    // made when the link was first followed would miss it. Back has to test the file again as it
    // opens.
    fs::create_symlink(Home() / "secret.txt", root / "index.txt");
    viewer->GoBack();
    EXPECT_EQ(viewer->PagePath(), root / "other.txt");
    EXPECT_EQ(viewer->StatusText(), "Page outside the help folder: index.txt");

    fs::remove(root / "other.txt");
    // This link is relative and leads out in two steps: other.txt points to door/secret.txt, and
    // door points to the home folder. Its first step still looks like a path in the help folder.
    fs::create_symlink("door/secret.txt", root / "other.txt");
    const std::size_t words = Words().size();
    viewer->Reload();
    EXPECT_EQ(Words().size(), words) << "the page stays";
    EXPECT_EQ(viewer->StatusText(), "Page outside the help folder: other.txt");
}

TEST_F(HelpViewerTest, AbsoluteLinksInsideTheFolderAndClimbingOnesAreRefusedSayingWhy)
{
    // The target is a page of this very folder, and it is refused for being written as an absolute
    // path.
    viewer->FollowLink((root / "other.txt").string());
    EXPECT_EQ(viewer->StatusText(), "Link outside the help folder: " + (root / "other.txt").string());
    EXPECT_EQ(viewer->PagePath(), root / "index.txt");
    // From a page below, ".." stays inside but is not followed either.
    Write(root / "guide" / "start.txt", "start");
    viewer->FollowLink("guide/start.txt");
    ASSERT_EQ(viewer->PagePath(), root / "guide" / "start.txt");
    // From guide this leads to root/index.txt, inside the folder, which is why the message speaks
    // of climbing and not of a place outside.
    viewer->FollowLink("../index.txt");
    EXPECT_EQ(viewer->StatusText(), "Link climbing with .. not followed: ../index.txt");
    EXPECT_EQ(viewer->PagePath(), root / "guide" / "start.txt");
}

TEST_F(HelpViewerTest, APictureOutsideTheFolderIsNotLoadedUnderAnySpelling)
{
    // Both files hold a proper bitmap, so a picture that is not shown was refused for its name or
    // place and not for its content.
    bitmap_files::WriteFile(Home() / "outside.bmp", bitmap_files::BitmapBytes(bitmap_files::Gradient(8, 8)));
    bitmap_files::WriteFile(root / "inside.bmp", bitmap_files::BitmapBytes(bitmap_files::Gradient(8, 8)));
    fs::create_symlink(Home() / "outside.bmp", root / "out.bmp");
    // Three pictures: OUT.bmp matches the link out.bmp apart from case and leads outside, the
    // second is inside but written as an absolute path, and INSIDE.bmp matches inside.bmp. One
    // image and two placeholders must result.
    Write(root / "pictures.txt", "{picture=OUT.bmp}\n{picture=" + (root / "inside.bmp").string() + "}\n{picture=INSIDE.bmp}");
    viewer->FollowLink("pictures.txt");
    ASSERT_EQ(viewer->PagePath(), root / "pictures.txt");
    int images = 0;
    for (int i = 0; i < Box().ControlCount(); ++i) images += dynamic_cast<TImage*>(Box().Controls(i)) != nullptr;
    EXPECT_EQ(images, 1) << "only the picture named from inside, case aside";
    const std::vector<std::string> placeholders(2, "[Picture]");
    std::vector<std::string> captions;
    for (TSILabel* w : Words()) captions.push_back(w->Caption());
    // The page has no words of its own, so the whole list of captions is the two placeholders, one
    // for each picture refused.
    EXPECT_EQ(captions, placeholders);
}

TEST_F(HelpViewerTest, TheBoxsLinksAreThePagesAndAddressesMissingPagesMarkedAndWebLinksGoToTheOpener)
{
    // The link for a word depends on the page shown, as names are resolved from that page's
    // folder; here that is root.
    EXPECT_FALSE(viewer->LinkFor("other.txt")->Missing);
    EXPECT_EQ(viewer->LinkFor("other.txt#3,")->Target, "other.txt#3");
    EXPECT_TRUE(viewer->LinkFor("missing.txt")->Missing);
    // Missing covers more than files that are not there. MissingWhy, checked in the table below,
    // tells the reasons apart.
    EXPECT_TRUE(viewer->LinkFor("../secret.txt")->Missing) << "a page the viewer will not open";
    // What a reader hears: the link named without the sentence's punctuation,
    // and why a link leads nowhere.
    struct Heard {
        const char* word;
        const char* name;
        const char* why;
    };
    for (const Heard& h : std::vector<Heard>{{"other.txt#3,", "other.txt#3", ""},
                                             {"(https://example.org/x).", "https://example.org/x", ""},
                                             {"missing.txt;", "missing.txt", "missing"},
                                             {"../secret.txt,", "../secret.txt", "outside the help folder"},
                                             {"/etc/passwd.txt", "/etc/passwd.txt", "outside the help folder"},
                                             {"guide/../other.txt", "guide/../other.txt", "climbing with .. not followed"}}) {
        SCOPED_TRACE(h.word);
        EXPECT_EQ(viewer->LinkFor(h.word)->Name, h.name);
        EXPECT_EQ(viewer->LinkFor(h.word)->MissingWhy, h.why);
    }
    EXPECT_EQ(viewer->LinkFor("https://example.org/x")->Target, "https://example.org/x");
    EXPECT_FALSE(viewer->LinkFor("file:///etc/passwd"));
    EXPECT_FALSE(viewer->LinkFor("javascript:alert(1)"));
    EXPECT_FALSE(viewer->LinkFor("plain"));

    // The opener a test names gets the address, and only a web or mail one.
    const fs::path opened = Home() / "opened";
    const fs::path opener = Home() / "opener.sh";
    // The script appends its first argument as one line to a file the test can read, which shows
    // exactly what the opener was given.
    Write(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.string() + "'\n");
    fs::permissions(opener, fs::perms::owner_all);
    // The variable holds for the whole process, so it is set just before the calls that need it
    // and removed right after them.
    setenv("SCRIVET_URL_OPENER", opener.c_str(), 1);
    // The characters &, ;, $( ) and ' would split or change the address if a shell read it. Only
    // an opener started with the address as a single argument writes it back unaltered.
    const std::string address = "https://example.org/a?b=1&c=$(id);'x'y";
    viewer->FollowLink(address);
    EXPECT_EQ(viewer->StatusText(), "Opened " + address);
    viewer->FollowLink("file:///etc/passwd");
    unsetenv("SCRIVET_URL_OPENER");
    std::string line;
    // The opener runs as a process of its own and may write later than FollowLink returns. The
    // loop waits at most 100 times 20 ms, about two seconds, and ends as soon as something has
    // arrived.
    for (int i = 0; i < 100 && line.empty(); ++i) {
        QTest::qWait(20);
        std::ifstream(opened) >> line;
    }
    EXPECT_EQ(line, address) << "the address as it is, no shell between";
    std::string more;
    // Reads the file from its start once more: the first word is the address, and a second one
    // would mean that the opener had also run for the file: link.
    std::ifstream(opened) >> line >> more;
    EXPECT_EQ(more, "") << "a file: address went nowhere";

    // Hovering a link shows its target in the status line and as the tip.
    int hovered = 0;
    for (TSILabel* w : Words()) {
        if (w->Caption() != "missing.txt" && w->Caption() != "../secret.txt") continue;
        ++hovered;
        const std::string told = w->Caption() + (w->Caption() == "missing.txt" ? " (missing)" : " (outside the help folder)");
        // Move positions are in the view; the page has not been scrolled, so they equal the word's
        // position on the page. The second move, 200 pixels lower, leaves the link and must clear
        // both the status line and the tip.
        SendNativeMouse(Box(), TMouseMessage::Move, mbLeft, {}, w->Left() + 2, w->Top() + 2);
        EXPECT_EQ(viewer->StatusText(), told);
        EXPECT_EQ(Box().Hint(), told);
        SendNativeMouse(Box(), TMouseMessage::Move, mbLeft, {}, w->Left() + 2, w->Top() + 200);
        EXPECT_EQ(viewer->StatusText(), "");
        EXPECT_EQ(Box().Hint(), "");
    }
    // Guards against a loop that passes because it found neither word.
    EXPECT_EQ(hovered, 2);
}

TEST_F(HelpViewerTest, AReaderKnowsTheWindowItsBarsAndTheFindFieldAndANarrowToolBarKeepsTheRestUnderMore)
{
    QWidget* window = NativeWidget(*viewer);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "index.txt");
    std::map<QAccessible::Role, std::vector<QAccessibleInterface*>> byRole;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i)) {
                byRole[child->role()].push_back(child);
                // The walk notes the document but does not go into it. Otherwise the page's own
                // items would be counted along with the window's bars.
                if (child->role() != QAccessible::Document) walk(child);
            }
    };
    walk(frame);
    ASSERT_EQ(byRole[QAccessible::ToolBar].size(), 2u) << "the tool bar and the find bar";
    ASSERT_EQ(byRole[QAccessible::StatusBar].size(), 1u);
    EXPECT_EQ(byRole[QAccessible::StatusBar][0]->text(QAccessible::Name), "Status");
    // Items of one role are kept in the order the walk meets them, and the tool bar comes before
    // the find bar.
    QAccessibleInterface* tools = byRole[QAccessible::ToolBar][0];
    EXPECT_EQ(tools->text(QAccessible::Name), "Tool bar");
    ASSERT_GE(tools->childCount(), 9);
    EXPECT_EQ(tools->child(0)->text(QAccessible::Name), "Back");
    // The description carries the button's longer explanation with its key, while the name stays
    // short.
    EXPECT_EQ(tools->child(0)->text(QAccessible::Description), "Back to the page before (Alt+Left)");
    QAccessibleInterface* find = QAccessible::queryAccessibleInterface(NativeWidget(*viewer->FindEdit()));
    EXPECT_EQ(find->text(QAccessible::Name), "Find");
    // The status line's message is a notification named by what it says.
    ASSERT_EQ(byRole[QAccessible::Notification].size(), 1u);
    viewer->ShowFind();
    QTest::keyClicks(NativeWidget(*viewer->FindEdit()), "other");
    ASSERT_EQ(viewer->StatusText().substr(0, 5), "1 of ");
    // The interface fetched before the search is asked again, so this also shows that its name
    // follows the message instead of being fixed at the start.
    EXPECT_EQ(byRole[QAccessible::Notification][0]->text(QAccessible::Name).toStdString(), viewer->StatusText());
    viewer->CloseFind();

    // Narrow: the buttons that fit, then More; wide again, every button.
    auto shown = [&] {
        std::string captions;
        for (int i = 0; i < tools->childCount(); ++i)
            if (!tools->child(i)->state().invisible) captions += tools->child(i)->text(QAccessible::Name).toStdString() + " ";
        return captions;
    };
    EXPECT_EQ(shown(), "Back Forward Reload Previous Next More ") << "480 pixels wide";
    viewer->SetBounds(0, 0, 300, 360);
    // Lets the event loop run once so that the pending layout work for the new size is done before
    // the buttons are read.
    QTest::qWait(0);
    EXPECT_EQ(shown(), "Back Forward Reload More ");
    viewer->SetBounds(0, 0, 700, 360);
    QTest::qWait(0);
    // At 700 pixels all nine fit and More itself is gone; at 300 only three were left beside it.
    EXPECT_EQ(shown(), "Back Forward Reload Previous Next Find Zoom out Zoom in Bookmarks ");
}

TEST_F(HelpViewerTest, AWindowOpenedAtItsOwnWidthShowsNoButtonPastTheToolBarsEnd)
{
    // Made and shown at the form's own width, never resized: the bar was laid
    // out before it listened for its size.
    THelpViewer fresh(nullptr);
    fresh.Show();
    QTest::qWait(0);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(NativeWidget(fresh));
    ASSERT_TRUE(frame);
    QAccessibleInterface* tools = nullptr;
    // The search stops at the first tool bar among the window's direct children, which is the main
    // one and not the find bar.
    for (int i = 0; i < frame->childCount() && !tools; ++i)
        if (frame->child(i)->role() == QAccessible::ToolBar) tools = frame->child(i);
    ASSERT_TRUE(tools);
    const QRect bar = tools->rect();
    // An empty rectangle would mean the bar had not been laid out, and comparing buttons with it
    // would say nothing.
    ASSERT_GT(bar.width(), 0);
    for (int i = 0; i < tools->childCount(); ++i) {
        QAccessibleInterface* button = tools->child(i);
        // Hidden buttons are skipped, as the positions they keep have no meaning for the reader.
        if (button->state().invisible) continue;
        EXPECT_LE(button->rect().right(), bar.right()) << button->text(QAccessible::Name).toStdString();
    }
}

TEST_F(HelpViewerTest, HomeBookmarksAndRecentPagesSurviveARestartAndCtrlWCloses)
{
    const fs::path config = ViewerConfigFolder();
    ASSERT_FALSE(config.empty());
    // Clears what an earlier test or this viewer's own start may have saved, so that the lists
    // read back further down come from the steps of this test.
    fs::remove_all(config);
    ClickWord("other.txt");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(viewer->PagePath(), root / "index.txt") << "the first page is home";
    viewer->SetHome(root / "other.txt");
    viewer->GoHome();
    EXPECT_EQ(viewer->PagePath(), root / "other.txt");
    // The visits are index.txt, other.txt, index.txt by Alt+Home and other.txt by GoHome. Going
    // home adds a step even when the page has been visited before.
    EXPECT_EQ(viewer->History().Size(), 4u) << "home is one more step, Back comes back";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(viewer->StatusText(), "Bookmarked other.txt");
    // The same page a second time is recognized and only reported; the list read back below still
    // has one entry.
    viewer->AddBookmark();
    EXPECT_EQ(viewer->StatusText(), "Already bookmarked");
    std::ifstream saved(config / "bookmarks.txt");
    std::string line;
    std::getline(saved, line);
    EXPECT_EQ(line, (root / "other.txt").string());
    // Looks through the whole folder, since a save that writes a temporary file first must have
    // renamed or removed it by now.
    for (const auto& entry : fs::directory_iterator(config))
        EXPECT_EQ(entry.path().filename().string().find(".bookmarks"), std::string::npos) << "no temporary file left";

    // Another run of the viewer finds them, and the recent pages newest first.
    THelpViewer again(nullptr);
    ASSERT_EQ(again.Bookmarks().Pages(), std::vector<std::string>{(root / "other.txt").string()});
    ASSERT_GE(again.RecentPages().Pages().size(), 2u);
    EXPECT_EQ(again.RecentPages().Pages()[0], (root / "other.txt").string());
    EXPECT_EQ(again.RecentPages().Pages()[1], (root / "index.txt").string());
    const std::vector<TMenuItem> menu = again.BookmarksMenu();
    ASSERT_GE(menu.size(), 3u);
    EXPECT_EQ(menu[1].Caption, "Bookmarks");
    EXPECT_FALSE(menu[1].Enabled) << "a heading";
    // Item 1 is the heading and cannot be chosen, so item 2 is the first bookmark. It opens its
    // page although this viewer has had no page open before.
    menu[2].OnClick();
    EXPECT_EQ(again.PagePath(), root / "other.txt") << "a bookmark opens its page";

    // A configuration folder that cannot be written: the message says so, the page stays.
    fs::remove_all(config);
    // An ordinary file now has the folder's name, so the folder cannot be created again and saving
    // must fail.
    Write(config, "a file where the folder should be");
    // other.txt is already bookmarked and would give that message instead. Going back to index.txt
    // first makes AddBookmark try to save.
    viewer->GoBack();
    viewer->AddBookmark();
    EXPECT_EQ(viewer->StatusText(), "Cannot save the bookmarks in " + config.string());
    fs::remove(config);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(viewer->Visible());
}

TEST_F(HelpViewerTest, ExportPdfWritesThePageLaidOutForA4WithItsWordsInOrder)
{
    const fs::path pdf = Home() / "index.pdf";
    ASSERT_TRUE(viewer->ExportPdfTo(pdf.string()));
    EXPECT_EQ(viewer->StatusText(), "Wrote " + pdf.string());
    std::string text;
    // Needs the pdftotext program. If it cannot be run, the text stays empty and the first
    // ASSERT_NE below ends the test. The -layout option keeps the words of a printed line together
    // on one line.
    if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    // Six sections of twelve lines: two A4 sheets, every line whole and in order.
    std::size_t at = 0;
    for (int s = 1; s <= 6; ++s)
        for (int l = 1; l <= 12; ++l) {
            const std::string line = "line " + std::to_string(s) + "." + std::to_string(l) + " with words enough to wrap";
            const std::size_t found = text.find(line, at);
            ASSERT_NE(found, std::string::npos) << line;
            at = found;
        }
    // pdftotext ends each page with a form feed, so their number is the number of sheets.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << "two sheets";
    // The folders on this path do not exist, and the export neither creates them nor reports
    // success.
    EXPECT_FALSE(viewer->ExportPdfTo((Home() / "no" / "such" / "folder.pdf").string()));
    EXPECT_EQ(viewer->StatusText(), "Cannot write " + (Home() / "no" / "such" / "folder.pdf").string());
}

TEST_F(HelpViewerTest, APageFileDroppedOnTheWindowOpens)
{
    Write(Home() / "elsewhere" / "dropped.txt", "a page from elsewhere");
    QWidget* window = NativeWidget(*viewer);
    QMimeData data;
    // A file dragged from a file manager arrives as a list of URLs, so the path is wrapped as a
    // local file URL.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString((Home() / "elsewhere" / "dropped.txt").string()))});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The events are built here and sent straight to the window, so the test needs no real drag by
    // the desktop.
    QApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the window takes a dragged file";
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    EXPECT_EQ(viewer->PagePath(), Home() / "elsewhere" / "dropped.txt");
    EXPECT_EQ(viewer->Caption(), "dropped.txt");
    // A dropped page counts as a first page. It lies outside the old help folder and opens all the
    // same, and its own folder becomes the one that links are judged against.
    EXPECT_EQ(viewer->HelpFolder().Path(), fs::canonical(Home() / "elsewhere")) << "a new help folder";
}

TEST_F(HelpViewerTest, AnEntryPointThePageLacksIsNamedAndThePageOpensAtTheTop)
{
    // From the command line and from a link alike.
    EXPECT_TRUE(viewer->OpenFirstPage(root / "other.txt", 99));
    EXPECT_EQ(viewer->PagePath(), root / "other.txt");
    EXPECT_EQ(viewer->StatusText(), "No entry point 99 in other.txt");
    EXPECT_EQ(Scroll(), 0);
    EXPECT_EQ(viewer->SectionText(), "");
    // The page has six entry points, so 7 is the first number it lacks.
    viewer->FollowLink("index.txt#7");
    EXPECT_EQ(viewer->PagePath(), root / "index.txt");
    EXPECT_EQ(viewer->StatusText(), "No entry point 7 in index.txt");
    EXPECT_EQ(Scroll(), 0);
    // One the page has leaves no message.
    viewer->FollowLink("other.txt#6");
    EXPECT_EQ(viewer->StatusText(), "");
    EXPECT_EQ(viewer->SectionText(), "Section 6 of 6");
}

TEST_F(HelpViewerTest, ThePagesOwnPicturesStayInsideTheFolderAndSoundsAreNamed)
{
    // The page's picture names a file outside the folder: it is not loaded.
    bool placeholder = false;
    // Remembers whether any word so far begins with the placeholder text that stands in for a
    // picture not loaded.
    for (TSILabel* w : Words()) placeholder = placeholder || w->Caption().find("[Picture]") == 0;
    EXPECT_TRUE(placeholder);
    for (int i = 0; i < Box().ControlCount(); ++i) {
        auto* icon = dynamic_cast<TSIIcon*>(Box().Controls(i));
        if (!icon) continue;
        icon->Click();
        EXPECT_EQ(viewer->StatusText(), "Sound bell.wav: this viewer cannot play sound");
        // The first icon settles the test. Reaching the end of the loop means that the page made
        // none, which is a failure.
        return;
    }
    FAIL() << "no sound icon";
}

TEST_F(HelpViewerTest, TheKeysReadThePageAsTheWindowOpensWithoutAClickFirst)
{
    // A position far beyond the page is cut to the last one possible. Reading it back gives the
    // true bottom without working out the page's height.
    Box().VertScrollBar().SetPosition(1 << 30);
    const int bottom = Scroll();
    Box().VertScrollBar().SetPosition(0);
    ASSERT_GT(bottom, 0);
    ASSERT_TRUE(Box().Focused()) << "the page has the focus, not the tool bar's first button";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(Scroll(), bottom);
}

TEST_F(HelpViewerTest, ReloadKeepsThePlaceAndReadsTheFileAgain)
{
    Box().VertScrollBar().SetPosition(120);
    const std::size_t words = Words().size();
    // The new text has more words than the old, so a count that grows proves that the file was
    // read again.
    Write(root / "index.txt", LongPage("A new first line, other.txt") + "one more line\n");
    viewer->Reload();
    EXPECT_EQ(Scroll(), 120);
    const std::size_t reloaded = Words().size();
    EXPECT_GT(reloaded, words);
    // With the file gone the reload fails, and the words, the scroll position and the history
    // entry's page must stay instead of giving way to an empty box.
    fs::remove(root / "index.txt");
    viewer->Reload();
    EXPECT_EQ(Scroll(), 120);
    EXPECT_EQ(Words().size(), reloaded) << "the page stays";
    EXPECT_EQ(viewer->StatusText(), "Cannot open index.txt: No such file or directory");
}

TEST_F(HelpViewerTest, NextAndPreviousGoFromTheTopOfTheViewAndPutTheMarkerAtTheTop)
{
    EXPECT_EQ(viewer->SectionText(), "") << "above the first section";
    viewer->NextSection();
    EXPECT_EQ(Scroll(), Marker(1)->Top());
    EXPECT_EQ(viewer->SectionText(), "Section 1 of 6");
    viewer->NextSection();
    EXPECT_EQ(Scroll(), Marker(2)->Top());
    // A marker click scrolls as the box does; Next goes on from the view.
    Marker(4)->Click();
    const int afterClick = Scroll();
    // Where the click leaves the view is the box's choice, so the test asks only that Next moves
    // down from there, wherever it was.
    viewer->NextSection();
    EXPECT_GT(Scroll(), afterClick) << "forward from the view, not back to section 3";
    // The wheel or the bar moves the view: Previous goes to the section above it.
    Box().VertScrollBar().SetPosition(Marker(3)->Top() + 20);
    EXPECT_EQ(viewer->SectionText(), "Section 3 of 6");
    viewer->PreviousSection();
    EXPECT_EQ(Scroll(), Marker(3)->Top());
    viewer->PreviousSection();
    EXPECT_EQ(Scroll(), Marker(2)->Top());
    // Near the end the last marker cannot reach the top; Next still steps on.
    for (int i = 0; i < 10; ++i) viewer->NextSection();
    EXPECT_EQ(viewer->SectionText(), "Section 6 of 6");
    viewer->PreviousSection();
    EXPECT_EQ(viewer->SectionText(), "Section 5 of 6");
}

TEST_F(HelpViewerTest, TheStatusLineNamesTheSectionTheTopOfTheViewIsIn)
{
    // The last marker at or above the top of the view, however the view got there.
    struct Case {
        int marker;
        int offset;
        const char* section;
    };
    // The offset is in pixels from the marker: at 0 the marker is exactly at the top and its
    // section begins, at -1 it is just below and the section before still counts. The offset of
    // one line less a pixel covers a top edge that cuts through the line above marker 2.
    const Case cases[] = {{1, -1, ""}, {1, 0, "Section 1 of 6"}, {2, -1, "Section 1 of 6"},
                          {2, -Box().LineHeight() + 1, "Section 1 of 6"}, {2, 0, "Section 2 of 6"},
                          {2, 1, "Section 2 of 6"}};
    for (const Case& c : cases) {
        Box().VertScrollBar().SetPosition(Marker(c.marker)->Top() + c.offset);
        EXPECT_EQ(viewer->SectionText(), c.section) << "marker " << c.marker << " " << c.offset;
    }
    // Previous goes to the marker above the top, put at the top.
    Box().VertScrollBar().SetPosition(Marker(2)->Top() - 1);
    viewer->PreviousSection();
    EXPECT_EQ(Scroll(), Marker(1)->Top());
    EXPECT_EQ(viewer->SectionText(), "Section 1 of 6");
}

TEST_F(HelpViewerTest, TheFindBarCountsThePlacesAndStepsThroughThemBothWays)
{
    EXPECT_FALSE(viewer->FindBarShown());
    QTest::keyClick(NativeWidget(*viewer), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(viewer->FindBarShown());
    QWidget* edit = NativeWidget(*viewer->FindEdit());
    EXPECT_TRUE(edit->hasFocus());
    // Every numbered line says "narrow" once: six sections of twelve.
    QTest::keyClicks(edit, "narrow");
    EXPECT_EQ(viewer->StatusText(), "1 of 72") << "found as it is typed";
    EXPECT_TRUE(Box().FindMarksAll()) << "every place marked while the bar is open";
    // The number is the index of the first marked control, so a greater one after Return means a
    // place further down the page.
    const int first = Box().FoundFirst();
    EXPECT_GE(first, 0);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(viewer->StatusText(), "2 of 72");
    EXPECT_GT(Box().FoundFirst(), first);
    // From place 2 the first Shift+Return gives 1 and the second goes round to 72; F3 then goes
    // round the other way, back to 1.
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(viewer->StatusText(), "72 of 72") << "round the page backwards";
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(viewer->StatusText(), "1 of 72") << "and forwards";

    // Options: the case as typed, whole words.
    QTest::mouseClick(NativeWidget(*viewer->MatchCase()), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(viewer->MatchCase()->Checked());
    EXPECT_EQ(viewer->StatusText(), "1 of 72");
    // The click may have taken the focus from the field, and the keys that follow are meant for
    // it. They turn "narrow" into "Narrow".
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, "N");
    EXPECT_EQ(viewer->StatusText(), "Not found") << "Narrow, with match case";
    EXPECT_EQ(Box().FoundFirst(), -1);
    // Match case is turned off first, or the capital N would already explain "Not found" and the
    // whole word option would go untested. Removing the last letter leaves "Narro", which is only
    // part of a word on the page.
    viewer->MatchCase()->SetChecked(false);
    viewer->WholeWords()->SetChecked(true);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(viewer->StatusText(), "Not found") << "narro is no whole word";

    // Escape closes the bar and clears the mark; it then stays the box's key.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(viewer->FindBarShown());
    EXPECT_EQ(Box().FoundFirst(), -1);
    EXPECT_FALSE(Box().FindMarksAll());
    EXPECT_EQ(viewer->StatusText(), "");
}

TEST_F(HelpViewerTest, ZoomIsKeptByEachPageOfTheHistory)
{
    viewer->ZoomIn();
    EXPECT_EQ(Box().Zoom(), 110);
    EXPECT_EQ(viewer->StatusText(), "Zoom 110%");
    ClickWord("other.txt");
    EXPECT_EQ(Box().Zoom(), 110) << "a new page keeps the zoom in force";
    // Each page visit holds its own zoom: index.txt was left at 110 and other.txt goes to 100 and
    // then 90, so Back must bring 110 and Forward 90.
    QTest::keyClick(NativeWidget(*viewer), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Box().Zoom(), 100);
    QTest::keyClick(NativeWidget(*viewer), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Box().Zoom(), 90);
    viewer->GoBack();
    EXPECT_EQ(Box().Zoom(), 110);
    viewer->GoForward();
    EXPECT_EQ(Box().Zoom(), 90);
    // Further steps at the lower end do nothing, so the zoom settles at MinZoom and never goes
    // below it.
    for (int i = 0; i < 10; ++i) viewer->ZoomOut();
    EXPECT_EQ(Box().Zoom(), TScrivet::MinZoom);
}

TEST_F(HelpViewerTest, APageTheBoxBuildsAgainForCtrlAndTheWheelStartsTheFindAfresh)
{
    viewer->ShowFind();
    QWidget* edit = NativeWidget(*viewer->FindEdit());
    QTest::keyClicks(edit, "narrow");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(viewer->StatusText(), "2 of 72");
    Box().SetFocus();
    // The wheel goes to the box itself and not through the viewer's zoom commands. The box lays
    // out the page again on its own, and the viewer has to notice that.
    ASSERT_TRUE(Box().WheelMessage(1, {ssCtrl}));
    EXPECT_NE(Box().Zoom(), 100);
    EXPECT_EQ(viewer->StatusText(), "Zoom " + std::to_string(Box().Zoom()) + "%") << "as the keys show it";
    EXPECT_EQ(Box().FoundFirst(), -1) << "the new page holds no mark";
    // The place reached before, 2 of 72, referred to words that have been replaced. Going on from
    // it would give 3, so the 1 shows that the count was started again.
    viewer->FindNext();
    EXPECT_EQ(viewer->StatusText(), "1 of 72") << "counted from the new page's top";
}

TEST_F(HelpViewerTest, ANewWidthRewrapsOnceItSettlesWithTheTopWordKeptAtTheTop)
{
    Box().VertScrollBar().SetPosition(300);
    TSILabel* top = nullptr;
    int index = 0;
    for (TSILabel* w : Words()) {
        // The first word whose lower edge is below 300 is the one at the top of the view, even
        // when the edge of the view cuts through it.
        if (w->Top() + w->Height() > 300) {
            top = w;
            break;
        }
        ++index;
    }
    ASSERT_NE(top, nullptr);
    // Copied before the width changes, because rewrapping may replace the word that the pointer
    // refers to. The index stays valid, as wrapping changes neither the number of words nor their
    // order.
    const std::string caption = top->Caption();
    const int lines = Box().VertScrollBar().Range();
    viewer->SetBounds(0, 0, 900, 360);
    EXPECT_EQ(Box().Width(), 900);
    // The box already has its new width while the scroll range is still the old one: the rewrap
    // waits until the width has stopped changing.
    EXPECT_EQ(Box().VertScrollBar().Range(), lines) << "not on every pixel";
    // At 900 pixels the lines need fewer rows, so a smaller range is the sign that the rewrap has
    // happened. The wait lasts up to three seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Box().VertScrollBar().Range() < lines; }, 3000)) << "rewrapped";
    TSILabel* again = Words().at(index);
    EXPECT_EQ(again->Caption(), caption);
    // The word may be off by its own height at most. With a height of 16 and the view at 180, its
    // top has to lie between 164 and 196.
    EXPECT_LE(again->Top(), Scroll() + again->Height());
    EXPECT_GE(again->Top() + again->Height(), Scroll());
}
}  // namespace
