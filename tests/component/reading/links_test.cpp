// Words a host marks as links: reached by Tab among the items, followed by a
// press, Return, Space or a reader's jump, read as links, and a page laid out
// exactly as without them.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QImage>

#include <scrivet/component/items/entrypoint.h>
#include "tests/component/reading/keyboard_fixture.h"

using namespace scrivet;

namespace {
// Plays the host: one list takes the target of every followed link, the other the word of every
// word click, so a test can tell the two events apart.
class Links : public KeyboardFixture {
public:
    std::vector<std::string> followed;
    std::vector<std::string> pressedWords;

    void SetUp() override
    {
        // The base SetUp comes first because it places and shows the box and waits for the active
        // window; the handlers only record into this fixture.
        KeyboardFixture::SetUp();
        box->SetShowEntryPoints(true);
        box->SetOnLinkClick([this](TComponent*, const TWordLink& link) { followed.push_back(link.Target); });
        box->SetOnWordClick([this](TComponent*, TMouseButton, TShiftState, int, int, const std::string& word) {
            pressedWords.push_back(word);
        });
    }
    // Words that end in ".go" lead to the word's stem; "gone.go" is missing.
    void MarkGoWords()
    {
        // Cuts the three characters of the ending, so "here.go" leads to "here", and a word
        // without the ending returns nothing and is no link. The second value marks the link as
        // missing and is true for "gone.go" alone. Tests call this before the Build whose words it
        // should mark.
        box->SetOnLinkQuery([](TComponent*, std::string_view word) -> std::optional<TWordLink> {
            if (!word.ends_with(".go")) return std::nullopt;
            return TWordLink{std::string(word.substr(0, word.size() - 3)), word == "gone.go"};
        });
    }
    const std::vector<std::string> page{"{entrypoint} read here.go first", "then {sound=bell.wav} there.go",
                                        "and gone.go {hidden=secret.go} last"};

    // What the cursor is on: a link's target, a marker's number, an icon.
    std::string On() const
    {
        // Links are asked for before markers, and whatever is neither counts as "icon". With no
        // item under the cursor, the answer tells whether the box itself has the focus or
        // something outside it.
        const TControl* item = box->FocusedItem();
        if (!item) return box->Focused() ? "box" : "away";
        if (const TWordLink* link = box->LinkOf(*item)) return "link:" + link->Target;
        if (auto* m = dynamic_cast<const TSIEntryPoint*>(item)) return "marker" + std::to_string(m->EntryNumber());
        return "icon";
    }
    QAccessibleInterface* Document() { return QAccessible::queryAccessibleInterface(NativeWidget<QAbstractScrollArea>(*box)); }
    TSILabel* WordNamed(const std::string& caption) const
    {
        for (TSILabel* w : Words())
            if (w->Caption() == caption) return w;
        return nullptr;
    }
};

TEST_F(Links, APageWithoutLinksOrWithThemIsLaidOutTheSame)
{
    // The first build has no link query set, so its bounds and its picture are the measure for the
    // second build of the same lines.
    Build(page);
    std::vector<TRect> plain;
    for (int i = 0; i < box->ControlCount(); ++i) plain.push_back(box->Controls(i)->BoundsRect());
    const QImage before = NativeWidget<QAbstractScrollArea>(*box)->viewport()->grab().toImage();
    MarkGoWords();
    Build(page);
    ASSERT_EQ(box->ControlCount(), static_cast<int>(plain.size()));
    for (int i = 0; i < box->ControlCount(); ++i) EXPECT_EQ(box->Controls(i)->BoundsRect(), plain[i]) << i;
    EXPECT_EQ(box->LinkOf(*WordNamed("here.go"))->Target, "here");
    EXPECT_EQ(box->LinkOf(*WordNamed("read")), nullptr);
    EXPECT_EQ(box->LinkOf(*WordNamed("secret.go")), nullptr) << "a hidden text hides on a press, it leads nowhere";

    // Only the missing link looks different: a broken line under it.
    const QImage after = NativeWidget<QAbstractScrollArea>(*box)->viewport()->grab().toImage();
    const TRect gone = WordNamed("gone.go")->BoundsRect();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            ++changed;
            // Every changed pixel must lie within the word's width and its lowest three rows, so
            // any difference drawn for the links that are not missing would fail here.
            EXPECT_TRUE(x >= gone.left && x < gone.right && y >= gone.bottom - 3 && y < gone.bottom) << x << "," << y;
        }
    // A broken line leaves gaps, so only more than a third of the width is asked for: a word 60
    // wide needs over 20 changed pixels.
    EXPECT_GT(changed, gone.Width() / 3);
}

TEST_F(Links, TabReachesLinksAmongTheItemsAndReturnSpaceAndAPressFollowThem)
{
    MarkGoWords();
    Build(page);
    box->SetFocus();
    std::string visited;
    // Six stops lie in the box, and the seventh Tab leaves it for the button. The button is named
    // here because On() would only say "away".
    for (int i = 0; i < 7; ++i) {
        FocusKey(Qt::Key_Tab);
        visited += (button->Focused() ? std::string("button") : On()) + " ";
    }
    EXPECT_EQ(visited, "marker1 link:here icon link:there link:gone icon button ");

    // Focusing the box again starts the walk anew, so five Tabs pass the marker, here, the icon
    // and there, and end on gone.
    box->SetFocus();
    for (int i = 0; i < 5; ++i) FocusKey(Qt::Key_Tab);
    ASSERT_EQ(On(), "link:gone");
    // A missing link is followed like any other: both keys report its target, and what to do about
    // it is left to the host.
    FocusKey(Qt::Key_Return);
    FocusKey(Qt::Key_Space);
    EXPECT_EQ(followed, (std::vector<std::string>{"gone", "gone"}));
    EXPECT_TRUE(pressedWords.empty()) << "the keys follow the link, they press no word";
    EXPECT_FALSE(WordNamed("gone.go")->Selected()) << "nor do they select it";

    // Emptied so that the mouse checks below see only what the mouse followed.
    followed.clear();
    QTest::mouseClick(NativeWidget<QAbstractScrollArea>(*box)->viewport(), Qt::LeftButton, {},
                      QPoint(CentreOf(*WordNamed("there.go")).x, CentreOf(*WordNamed("there.go")).y));
    EXPECT_EQ(pressedWords, std::vector<std::string>{"there.go"}) << "a press is still a word press";
    EXPECT_EQ(followed, std::vector<std::string>{"there"});
    EXPECT_FALSE(WordNamed("there.go")->Selected());
    // The list still holds the one entry from the left press, so an unchanged list shows that the
    // right button added nothing.
    QTest::mouseClick(NativeWidget<QAbstractScrollArea>(*box)->viewport(), Qt::RightButton, {},
                      QPoint(CentreOf(*WordNamed("here.go")).x, CentreOf(*WordNamed("here.go")).y));
    EXPECT_EQ(followed, std::vector<std::string>{"there"}) << "only the left button follows";
}

TEST_F(Links, AReaderFindsEachLinkInTheTextAndAsALinkObjectThatJumps)
{
    MarkGoWords();
    Build(page);
    QAccessibleInterface* doc = Document();
    ASSERT_TRUE(doc);
    QAccessibleTextInterface* text = doc->textInterface();
    EXPECT_TRUE(text->text(0, text->characterCount()).contains("read here.go first")) << "links stand in the text";
    std::vector<QAccessibleInterface*> links;
    // Collects the link objects in the order of the document's children, which the checks below
    // take as here, there and gone. Three are expected, so the hidden "secret.go" is not among
    // them.
    for (int i = 0; i < doc->childCount(); ++i)
        if (doc->child(i)->role() == QAccessible::Link) links.push_back(doc->child(i));
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0]->text(QAccessible::Name), "here.go");
    EXPECT_EQ(links[0]->text(QAccessible::Description), "here");
    EXPECT_EQ(links[2]->text(QAccessible::Description), "gone (missing)");
    EXPECT_TRUE(links[0]->state().linked);
    QAccessibleHyperlinkInterface* hyperlink = links[1]->hyperlinkInterface();
    ASSERT_TRUE(hyperlink);
    EXPECT_EQ(hyperlink->anchorTarget(), "there");
    // The link's start and end are offsets into the same document text, so a reader can find the
    // link's place from its object.
    EXPECT_EQ(text->text(hyperlink->startIndex(), hyperlink->endIndex()), "there.go");
    ASSERT_TRUE(links[1]->actionInterface());
    EXPECT_EQ(links[1]->actionInterface()->actionNames(), QStringList{"jump"});
    links[1]->actionInterface()->doAction("jump");
    // Runs the event loop for a moment, so a jump that is posted and not carried out at once still
    // arrives before the check.
    QTest::qWait(20);
    EXPECT_EQ(followed, std::vector<std::string>{"there"});
}
TEST_F(Links, AHostNamesALinkForAReaderAndSaysWhyItLeadsNowhereWhileThePageKeepsTheWord)
{
    // The query gets the word with its punctuation, so the comma and the full stop are part of the
    // match. The first answer adds a name for the reader and a reason; the second leaves both out
    // and falls back to the word itself and "missing".
    box->SetOnLinkQuery([](TComponent*, std::string_view word) -> std::optional<TWordLink> {
        if (word == "far.go,") return TWordLink{"far", true, "far.go", "outside the folder"};
        if (word == "gone.go.") return TWordLink{"gone", true};
        return std::nullopt;
    });
    Build({"see far.go, and gone.go."});
    QAccessibleInterface* doc = Document();
    ASSERT_TRUE(doc);
    std::vector<QAccessibleInterface*> links;
    for (int i = 0; i < doc->childCount(); ++i)
        if (doc->child(i)->role() == QAccessible::Link) links.push_back(doc->child(i));
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->text(QAccessible::Name), "far.go");
    EXPECT_EQ(links[0]->text(QAccessible::Description), "far (outside the folder)");
    EXPECT_EQ(links[1]->text(QAccessible::Name), "gone.go.") << "no name given: the word";
    EXPECT_EQ(links[1]->text(QAccessible::Description), "gone (missing)");
    QAccessibleTextInterface* text = doc->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), "see far.go, and gone.go.");
    QAccessibleHyperlinkInterface* hyperlink = links[0]->hyperlinkInterface();
    ASSERT_TRUE(hyperlink);
    // The name drops the comma, but the range still covers the whole word, so offsets keep
    // matching the text of the page.
    EXPECT_EQ(text->text(hyperlink->startIndex(), hyperlink->endIndex()), "far.go,") << "the word as drawn";
    EXPECT_EQ(WordNamed("far.go,")->Caption(), "far.go,");
}
}  // namespace
