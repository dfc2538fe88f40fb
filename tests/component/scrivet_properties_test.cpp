/*
 * Writes a host form holding a box to its text description, reads that text into a second host,
 * and compares both the lines written and the values that come back. Each StoredCase supplies the
 * change to make, the expected lines and the final checks, and one parameterised test runs them
 * all. The two event tests start from hand-written text instead, and check that handler names are
 * bound to the host's methods, or refused when the signature differs. Classes are found by their
 * registered names, so RegisterHost has to run before anything is read or written.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <scrivet/component/scrivet.h>
#include <scrivet/component/scrivet_properties.h>
#include <scrivet/platform/controls/form.h>
#include <scrivet/platform/forms/form_reader.h>
#include <scrivet/platform/forms/form_writer.h>
#include <scrivet/platform/forms/properties.h>

using namespace scrivet;

namespace {
class TScrivetHost : public TForm {
public:
    using TForm::TForm;

    // Registered as a field under the same name, so reading a component called Box fills it in. It
    // starts as null, which lets a test tell that nothing was read.
    TScrivet* Box = nullptr;

    void WordClick(TComponent*, TMouseButton, TShiftState, int X, int Y, const std::string& TheWord)
    {
        calls.push_back("word " + TheWord + " " + std::to_string(X) + "," + std::to_string(Y));
    }
    void IconClick(TComponent*, TSIIconType, const std::string& FileName) { calls.push_back("icon " + FileName); }
    void PathPrompt(TComponent*, std::string& FileName) { FileName = "/pictures/" + FileName; }
    // Takes the sender alone, so its signature fits none of the three events used here. The
    // rejection test names it where a word handler is needed.
    void Notify(TComponent*) {}

    std::vector<std::string> calls;
};

void RegisterHost()
{
    // A local static is initialised once per process, so each test can call this without
    // registering the classes a second time.
    static const bool registered = [] {
        RegisterScrivetClass();
        RegisterClass(TClassBuilder<TScrivetHost>("TScrivetHost", ClassOf<TForm>())
                          .Field("Box", &TScrivetHost::Box)
                          .Method("WordClick", &TScrivetHost::WordClick)
                          .Method("IconClick", &TScrivetHost::IconClick)
                          .Method("PathPrompt", &TScrivetHost::PathPrompt)
                          .Method("Notify", &TScrivetHost::Notify)
                          .Build());
        return true;
    }();
    (void)registered;
}

// OwnLines keeps a line only if its first word is in this set. A property missing here would drop
// out of the comparison without notice, so one that TScrivet gains must be added for its lines to
// be tested.
const std::set<std::string> OwnProperties = {"LeftMargin",   "TopMargin",         "LineHeight",     "OnWordClick",
                                             "OnIconClick",  "FullBMPPathPrompt", "SelColor",       "NonSelColor",
                                             "SelectEnable", "ClickEnable",       "ShowEntryPoints", "TabStop",
                                             "AccessibleName", "Zoom",          "CaretBrowsing",     "BiDiMode",
                                             "LineLimit"};

// The lines of a description that set TScrivet's own properties.
std::vector<std::string> OwnLines(const std::string& description)
{
    std::vector<std::string> lines;
    std::istringstream in(description);
    for (std::string line; std::getline(in, line);) {
        // Strips the indentation. A blank line gives npos here, which erases the whole of it, and
        // the empty word that is left is not in the set.
        line.erase(0, line.find_first_not_of(' '));
        // The name runs up to the first space, so "LineHeight = 16" is looked up as LineHeight and
        // kept, while "object Box: TScrivet" is looked up as object and dropped. Nesting is not
        // considered, so a line of the host with one of these names would be kept too.
        if (OwnProperties.contains(line.substr(0, line.find(' ')))) lines.push_back(line);
    }
    return lines;
}

std::unique_ptr<TScrivetHost> NewHost()
{
    auto host = std::make_unique<TScrivetHost>(nullptr);
    host->SetName("Host");
    return host;
}

struct StoredCase {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::function<void(TScrivet&)> change;
    // Compared as a vector, so the order counts. It is the order in which the properties are
    // written, not the one in which change sets them.
    std::vector<std::string> written;
    std::function<void(const TScrivet&)> readBack;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoredCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class ScrivetStoredDefaults : public testing::TestWithParam<StoredCase> {
protected:
    void SetUp() override { RegisterHost(); }
};

// The copy starts as a new box, and only the written lines change it. A value left out of the text
// therefore comes back as a new box has it, which need not be the value that was left out.
TEST_P(ScrivetStoredDefaults, WrittenAndReadBackAsStored)
{
    auto host = NewHost();
    auto* box = new TScrivet(host.get());
    box->SetName("Box");
    box->SetParent(host.get());
    GetParam().change(*box);

    const std::string description = WriteComponent(*host);
    EXPECT_EQ(OwnLines(description), GetParam().written) << description;

    auto copy = NewHost();
    ReadComponent(description, *copy);
    ASSERT_NE(copy->Box, nullptr);
    GetParam().readBack(*copy->Box);
}

// LineHeight = 16 and ClickEnable = True are written even for an untouched box, because the values
// that are left out, 15 and False, differ from the ones a new box starts with. Where the starting
// value is itself the one left out, as with a LeftMargin of 10, there is no line.
INSTANTIATE_TEST_SUITE_P(Cases, ScrivetStoredDefaults,
                         testing::Values(StoredCase{"ANewBox",
                                                    [](TScrivet&) {},
                                                    {"LineHeight = 16", "ClickEnable = True"},
                                                    [](const TScrivet& b) {
                                                        EXPECT_EQ(b.LeftMargin(), 10);
                                                        EXPECT_EQ(b.TopMargin(), 5);
                                                        EXPECT_EQ(b.LineHeight(), 16);
                                                        EXPECT_EQ(b.SelColor(), 0x00FFFFFF);
                                                        EXPECT_EQ(b.NonSelColor(), clBtnFace);
                                                        EXPECT_TRUE(b.SelectEnable());
                                                        EXPECT_TRUE(b.ClickEnable());
                                                        EXPECT_FALSE(b.ShowEntryPoints());
                                                        EXPECT_FALSE(b.OnWordClick());
                                                        EXPECT_FALSE(b.CaretBrowsing());
                                                    }},
                                         StoredCase{"LineHeight15IsLeftOutAndComesBackAs16",
                                                    [](TScrivet& b) { b.SetLineHeight(15); },
                                                    {"ClickEnable = True"},
                                                    [](const TScrivet& b) { EXPECT_EQ(b.LineHeight(), 16); }},
                                         StoredCase{"ClickEnableFalseIsLeftOutAndComesBackTrue",
                                                    [](TScrivet& b) { b.SetClickEnable(false); },
                                                    {"LineHeight = 16"},
                                                    [](const TScrivet& b) { EXPECT_TRUE(b.ClickEnable()); }},
                                         StoredCase{"SelectEnableFalseLeavesClickEnableAsANewBoxHasIt",
                                                    [](TScrivet& b) {
                                                        // Both are switched off, but only SelectEnable
                                                        // leaves a line. Reading that line does not switch
                                                        // ClickEnable off, so the copy keeps the True of a
                                                        // new box.
                                                        b.SetSelectEnable(false);
                                                        b.SetClickEnable(false);
                                                    },
                                                    {"LineHeight = 16", "SelectEnable = False"},
                                                    [](const TScrivet& b) {
                                                        EXPECT_FALSE(b.SelectEnable());
                                                        EXPECT_TRUE(b.ClickEnable());
                                                    }},
                                         StoredCase{"EveryOtherValueComesBack",
                                                    [](TScrivet& b) {
                                                        // Each value set here differs from the one that is
                                                        // left out, so each gets a line, even a margin of 0.
                                                        // SelectEnable is not touched and so is missing from
                                                        // the expected text.
                                                        b.SetLeftMargin(0);
                                                        b.SetTopMargin(32767);
                                                        b.SetLineHeight(40);
                                                        b.SetSelColor(clRed);
                                                        b.SetNonSelColor(0x00123456);
                                                        b.SetShowEntryPoints(true);
                                                    },
                                                    {"LeftMargin = 0", "TopMargin = 32767", "LineHeight = 40",
                                                     "SelColor = clRed", "NonSelColor = $00123456",
                                                     "ClickEnable = True", "ShowEntryPoints = True"},
                                                    [](const TScrivet& b) {
                                                        EXPECT_EQ(b.LeftMargin(), 0);
                                                        EXPECT_EQ(b.TopMargin(), 32767);
                                                        EXPECT_EQ(b.LineHeight(), 40);
                                                        EXPECT_EQ(b.SelColor(), clRed);
                                                        EXPECT_EQ(b.NonSelColor(), 0x00123456);
                                                        EXPECT_TRUE(b.ShowEntryPoints());
                                                    }},
                                         StoredCase{"TabStopIsStoredAgainstTrue",
                                                    [](TScrivet& b) { b.SetTabStop(false); },
                                                    {"TabStop = False", "LineHeight = 16", "ClickEnable = True"},
                                                    [](const TScrivet& b) { EXPECT_FALSE(b.TabStop()); }},
                                         // The font is read before the line height, which must reach it.
                                         StoredCase{"ALineHeightBelowTheDefaultFontHeightComesBackWithItsFont",
                                                    [](TScrivet& b) {
                                                        TFont font = b.Font();
                                                        font.SetHeight(-40);
                                                        // The font has to go first here as well: -30 is
                                                        // accepted against a font height of -40, but would
                                                        // be dropped against the smaller starting font.
                                                        b.SetFont(font);
                                                        b.SetLineHeight(-30);
                                                    },
                                                    {"LineHeight = -30", "ClickEnable = True"},
                                                    [](const TScrivet& b) {
                                                        EXPECT_EQ(b.Font().Height(), -40);
                                                        EXPECT_EQ(b.LineHeight(), -30);
                                                    }},
                                         StoredCase{"ADirectionAndALineLimitComeBackWhenNotTheDefaults",
                                                    [](TScrivet& b) {
                                                        b.SetBiDiMode(bdRightToLeft);
                                                        b.SetLineLimit(0);
                                                    },
                                                    {"LineHeight = 16", "ClickEnable = True", "LineLimit = 0",
                                                     "BiDiMode = bdRightToLeft"},
                                                    [](const TScrivet& b) {
                                                        EXPECT_EQ(b.BiDiMode(), bdRightToLeft);
                                                        EXPECT_EQ(b.LineLimit(), 0);
                                                    }},
                                         StoredCase{"AReadersNameAndAZoomComeBack",
                                                    [](TScrivet& b) {
                                                        b.SetAccessibleName("Help page");
                                                        // The line height is still written as 16 at 150
                                                        // percent, so the zoom does not leak into the stored
                                                        // value.
                                                        b.SetZoom(150);
                                                    },
                                                    {"AccessibleName = 'Help page'", "LineHeight = 16",
                                                     "ClickEnable = True", "Zoom = 150"},
                                                    [](const TScrivet& b) {
                                                        EXPECT_EQ(b.AccessibleName(), "Help page");
                                                        EXPECT_EQ(b.Zoom(), 150);
                                                    }},
                                         StoredCase{"CaretBrowsingIsStoredWhenOn",
                                                    [](TScrivet& b) { b.SetCaretBrowsing(true); },
                                                    {"LineHeight = 16", "ClickEnable = True", "CaretBrowsing = True"},
                                                    [](const TScrivet& b) { EXPECT_TRUE(b.CaretBrowsing()); }}),
                         [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST(ScrivetEvents, BoundToTheHostsMethodsByNameAndWrittenBack)
{
    RegisterHost();
    const std::string description =
        "object Host: TScrivetHost\n"
        "  object Box: TScrivet\n"
        "    OnWordClick = WordClick\n"
        "    OnIconClick = IconClick\n"
        "    FullBMPPathPrompt = PathPrompt\n"
        "  end\n"
        "end\n";
    auto host = NewHost();
    ReadComponent(description, *host);
    TScrivet& box = *host->Box;
    // Called through the box, so these reach the host only if the names in the text were bound to
    // its methods. The first one records "word word 3,4", where the leading word is the handler's
    // own prefix and the second is the argument.
    box.OnWordClick()(&box, mbLeft, {}, 3, 4, "word");
    box.OnIconClick()(&box, Icon_Sound, "bell.wav");
    std::string file = "cat.bmp";
    box.FullBMPPathPrompt()(&box, file);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"word word 3,4", "icon bell.wav"}));
    EXPECT_EQ(file, "/pictures/cat.bmp");

    // The bound methods are turned back into their names. The text that was read had no LineHeight
    // or ClickEnable, yet both are written, just as for a new box.
    EXPECT_EQ(OwnLines(WriteComponent(*host)),
              (std::vector<std::string>{"LineHeight = 16", "OnWordClick = WordClick", "OnIconClick = IconClick",
                                        "FullBMPPathPrompt = PathPrompt", "ClickEnable = True"}));
}

TEST(ScrivetEvents, AMethodOfAnotherShapeIsRejected)
{
    RegisterHost();
    auto host = NewHost();
    try {
        ReadComponent("object Host: TScrivetHost\n  object Box: TScrivet\n    OnWordClick = Notify\n  end\nend\n",
                      *host);
        FAIL() << "read without complaint";
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "line 3: method 'Notify' does not fit event OnWordClick of TScrivet");
    }
    // Box is opened in the text before the bad handler, so a failed read must leave neither a
    // child behind nor a pointer to one in the field.
    EXPECT_EQ(host->ComponentCount(), 0);
    EXPECT_EQ(host->Box, nullptr);
}
}  // namespace
