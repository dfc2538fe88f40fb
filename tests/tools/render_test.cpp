// The command-line renderer, run as a user runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

#include <scrivet/platform/graphics/font.h>
#include <scrivet/platform/graphics/textmetrics.h>
#include "tests/support/app_fixture.h"
#include "tests/support/bitmap_files.h"

using namespace scrivet;

namespace {

struct RenderRun {
    int exitCode = -1;
    std::vector<std::string> out;  // lines
    std::string err;
};

class RenderTest : public AppFixture {
protected:
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (Home() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string Quote(const std::string& arg) { return "'" + arg + "'"; }

    // With every file it writes cut at 512 bytes, as a full disk cuts it.
    RenderRun RenderCutShort(const std::vector<std::string>& args) const
    {
        return Render(args, "ulimit -f 1 && trap '' XFSZ && ");
    }

    RenderRun Render(const std::vector<std::string>& args, const std::string& before = {}) const
    {
        // Without a runtime folder from the session, as on a console or in CI:
        // the toolkit must not complain about it.
        std::string command = before + "env -u XDG_RUNTIME_DIR " + Quote(SCRIVET_RENDER_EXE);
        for (const std::string& arg : args) command += " " + Quote(arg);
        const std::string out = (Home() / "stdout.txt").string();
        const std::string err = (Home() / "stderr.txt").string();
        command = "cd " + Quote(Home().string()) + " && " + command + " >" + Quote(out) + " 2>" + Quote(err);
        RenderRun run;
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream outFile(out);
        for (std::string line; std::getline(outFile, line);) run.out.push_back(line);
        std::ifstream errFile(err);
        run.err.assign(std::istreambuf_iterator<char>(errFile), std::istreambuf_iterator<char>());
        return run;
    }

    // A page's pictures at scale 1 and at scale 2.
    std::pair<QImage, QImage> AtScalesOneAndTwo(const std::string& markup) const
    {
        Write("scaled.txt", markup);
        EXPECT_EQ(Render({"scaled.txt", "-o", "one.png"}).exitCode, 0);
        EXPECT_EQ(Render({"scaled.txt", "-o", "two.png", "--scale", "2"}).exitCode, 0);
        auto read = [&](const char* name) { return QImage(QString::fromStdString((Home() / name).string())); };
        return {read("one.png"), read("two.png")};
    }

    // The width and height stored in a PNG file's header.
    std::pair<int, int> PngSize(const std::string& name) const
    {
        std::ifstream file((Home() / name).string(), std::ios::binary);
        std::string header(24, '\0');
        file.read(header.data(), 24);
        if (!file || header.substr(1, 3) != "PNG") return {0, 0};
        auto number = [&](int at) {
            return static_cast<int>(static_cast<uint8_t>(header[at]) << 24 | static_cast<uint8_t>(header[at + 1]) << 16 |
                                    static_cast<uint8_t>(header[at + 2]) << 8 | static_cast<uint8_t>(header[at + 3]));
        };
        return {number(16), number(20)};
    }

    // The font of the demonstration program's box, which the renderer uses.
    static TFont DemoFont()
    {
        TFont font;
        font.SetName("System");
        font.SetHeight(-13);
        return font;
    }

    static std::string Expected(const std::string& caption, int left, int top, const TFont& font, const char* style,
                                const char* color)
    {
        std::ostringstream line;
        line << "TSILabel left=" << left << " top=" << top << " width=" << TextWidth(font, caption)
             << " height=" << TextHeight(font) << " caption=\"" << caption << "\" font=\"System\",10," << style
             << "," << color << " color=clBtnFace visible=True";
        return line.str();
    }
};

TEST_F(RenderTest, DumpsEveryWordWhereTheBoxPlacedIt)
{
    Write("page.txt", "\xEF\xBB\xBFPut your text\r\n{fontstyle=b} Bold\r\n");  // with a byte order mark
    RenderRun run = Render({"page.txt", "--dump"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const TFont plain = DemoFont();
    TFont bold = plain;
    bold.SetStyle({fsBold});
    const int space = TextWidth(plain, " ");
    const int your = 10 + TextWidth(plain, "Put") + space;
    const int text = your + TextWidth(plain, "your") + space;
    const std::vector<std::string> expected = {
        Expected("Put", 10, 5, plain, "[]", "clWindowText"),
        Expected("your", your, 5, plain, "[]", "clWindowText"),
        Expected("text", text, 5, plain, "[]", "clWindowText"),
        // A line that begins with a command starts one space in.
        Expected("Bold", 10 + space, 5 + 16, bold, "[fsBold]", "clWindowText"),
    };
    EXPECT_EQ(run.out, expected);
    EXPECT_FALSE(std::filesystem::exists(Home() / "page.png"));  // a dump paints nothing

    run = Render({"page.txt", "--dump", "-o", "both.png"});  // unless a picture is asked for too
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(PngSize("both.png"), std::make_pair(369, 129));
}

TEST_F(RenderTest, WidthSettingsAndEncodingsReachThePage)
{
    // A Windows-1252 e-acute and LF line ends; settings found whatever their case.
    Write("page.txt", "Put your\ncaf\xE9\n");
    Write("my.ini", "[ScrivetStandard]\nFontsize=10\nFontname=System\nLineheight=20\nFontcolor=navy\n");
    std::filesystem::create_directory(Home() / "sub");
    const TFont font = DemoFont();
    const int limit = 80 - 10 - 10 - 10;
    ASSERT_LE(10 + TextWidth(font, "Put"), limit);
    ASSERT_GT(10 + TextWidth(font, "Put your "), limit);
    const RenderRun run = Render({"page.txt", "--width", "80", "--settings", "MY.INI", "--dump", "-o", "sub/narrow.png"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.out.size(), 3u);
    EXPECT_EQ(run.out[1], Expected("your", 10, 5 + 20, font, "[]", "clNavy"));  // wrapped a line height down
    // The page's Windows-1252 byte comes out as UTF-8.
    EXPECT_EQ(run.out[2], Expected("caf\xC3\xA9", 10, 5 + 40, font, "[]", "clNavy"));
    EXPECT_EQ(PngSize("sub/narrow.png").first, 80);
}

TEST_F(RenderTest, TheHeightGrowsToThePageUnlessGiven)
{
    std::string page;
    for (int i = 0; i < 30; ++i) page += "line " + std::to_string(i) + "\n";
    Write("long.txt", page);
    RenderRun run = Render({"long.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const int lastBottom = 5 + 29 * 16 + TextHeight(DemoFont());
    const auto [width, height] = PngSize("long.png");
    EXPECT_EQ(width, 369);
    EXPECT_GE(height, lastBottom + 5);
    EXPECT_LE(height, lastBottom + 5 + 4);  // the border, no more

    run = Render({"long.txt", "--height", "50", "-o", "short.png"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(PngSize("short.png"), std::make_pair(369, 50));
}

TEST_F(RenderTest, EveryBandOfATallPictureIsPainted)
{
    std::string page;
    for (int i = 0; i < 300; ++i) page += "Line " + std::to_string(i) + "\n";  // some 4,800 pixels
    Write("bands.txt", page);
    ASSERT_EQ(Render({"bands.txt"}).exitCode, 0);
    const QImage picture(QString::fromStdString((Home() / "bands.png").string()));
    ASSERT_GT(picture.height(), 300 * 16);
    const int wordWidth = TextWidth(DemoFont(), "Line");
    auto inked = [&](int top) {
        for (int y = top; y < top + TextHeight(DemoFont()); ++y)
            for (int x = 10; x < 10 + wordWidth; ++x)
                if (qGray(picture.pixel(x, y)) < 100) return true;
        return false;
    };
    for (int i = 0; i < 300; ++i) {
        EXPECT_TRUE(inked(5 + 16 * i)) << "line " << i;
        EXPECT_GT(qGray(picture.pixel(300, 5 + 16 * i)), 200) << "line " << i;  // the page's face beside it
    }
}

TEST_F(RenderTest, APageTallerThanAPictureMayBeIsRefusedNamingHeight)
{
    std::string page;
    for (int i = 0; i < 2100; ++i) page += "line\n";  // 16 pixels a line: over 32,767
    Write("tall.txt", page);
    RenderRun run = Render({"tall.txt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("more than the 32767 a picture may be; give --height"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(Home() / "tall.png"));

    run = Render({"tall.txt", "--dump"});  // a dump has no such bound
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.size(), 2100u);

    run = Render({"tall.txt", "--height", "32767"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PngSize("tall.png"), std::make_pair(369, 32767));
    run = Render({"tall.txt", "--height", "32768"});
    EXPECT_EQ(run.exitCode, 2);
}

TEST_F(RenderTest, TheHeightBoundHoldsForThePictureWrittenAtAScale)
{
    Write("short.txt", "a line\n");
    struct Case {
        const char* height;
        const char* scale;
        bool written;
    };
    // The bound is in device pixels: 32,767 / 4 is 8,191.
    const Case cases[] = {{"8191", "4", true}, {"8192", "4", false}, {"16384", "2", false},
                          {"32767", "4", false}};
    for (const Case& c : cases) {
        std::filesystem::remove(Home() / "short.png");
        RenderRun run = Render({"short.txt", "--height", c.height, "--scale", c.scale});
        if (c.written) {
            EXPECT_EQ(run.exitCode, 0) << c.height << " " << run.err;
            EXPECT_EQ(PngSize("short.png").second, std::stoi(c.height) * std::stoi(c.scale));
            continue;
        }
        EXPECT_EQ(run.exitCode, 2) << c.height << " at " << c.scale;
        EXPECT_NE(run.err.find(std::string("device pixels at --scale ") + c.scale +
                               ", more than the 32767 a picture may be; give --height N (at most " +
                               std::to_string(32767 / std::stoi(c.scale)) + " at --scale " + c.scale + ")"),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(std::filesystem::exists(Home() / "short.png"));
    }
    // A dump keeps no bound, at any scale.
    EXPECT_EQ(Render({"short.txt", "--height", "32767", "--scale", "4", "--dump"}).exitCode, 0);
}

TEST_F(RenderTest, TheWidthBoundHoldsForThePictureWrittenAtAScale)
{
    Write("short.txt", "a line\n");
    // 16,384 device pixels: 4,096 page pixels at --scale 4 pass, one more does not.
    std::filesystem::remove(Home() / "short.png");
    RenderRun run = Render({"short.txt", "--width", "4096", "--scale", "4"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PngSize("short.png").first, 4096 * 4);
    std::filesystem::remove(Home() / "short.png");
    run = Render({"short.txt", "--width", "4097", "--scale", "4"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("more than the 16384 a picture may be; give --width N (at most 4096 at --scale 4)"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(Home() / "short.png"));
    EXPECT_EQ(Render({"short.txt", "--width", "16384", "--scale", "4", "--dump"}).exitCode, 0);
}

TEST_F(RenderTest, APictureWhosePixelsPassTheBoundIsRefusedSayingSo)
{
    Write("short.txt", "a line\n");
    // 16,384 by 4,096 at four bytes is 256 MiB exactly; 16,384 by 32,767 would be 2 GiB.
    RenderRun run = Render({"short.txt", "--width", "16384", "--height", "32767"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("a picture of 16384 x 32767 device pixels takes 2048 MiB, more than the 256 MiB a picture "
                           "may take"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(Home() / "short.png"));
    run = Render({"short.txt", "--width", "4096", "--height", "1025", "--scale", "4"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("16384 x 4100 device pixels"), std::string::npos) << run.err;
    run = Render({"short.txt", "--width", "16384", "--height", "4096"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PngSize("short.png"), std::make_pair(16384, 4096));
}

TEST_F(RenderTest, AFailedWriteIsAnErrorAndLeavesNoPartialPicture)
{
    Write("page.txt", "words\n");
    RenderRun run = Render({"page.txt", "-o", "/dev/full"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot write /dev/full"), std::string::npos) << run.err;

    // The picture does not fit in 512 bytes, and the one written before stays
    // as it was.
    run = Render({"page.txt"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GT(std::filesystem::file_size(Home() / "page.png"), 512u);
    Write("page.png", "an older picture");
    run = RenderCutShort({"page.txt"});
    EXPECT_EQ(run.exitCode, 2);
    std::ifstream kept((Home() / "page.png").string(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an older picture");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Home())) ++files;
    EXPECT_EQ(files, 4u) << "page.txt, page.png and the two outputs only";
}

TEST_F(RenderTest, ExitCodesTellMessagesFromUnreadableFiles)
{
    Write("bad.txt", "{fontsize=abc} words\n");
    RenderRun run = Render({"bad.txt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Scrivet : fontsize failing\n");
    EXPECT_GT(PngSize("bad.png").first, 0);  // the page is still written

    run = Render({"missing.txt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot read missing.txt"), std::string::npos) << run.err;

    Write("page.txt", "words\n");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"page.txt", "--width", "wide"}, {"page.txt", "--height", "0"}, {"page.txt", "--bogus"},
             {"page.txt", "--settings", "missing.ini"}, {"page.txt", "--glyphs", "no/such/folder"}, {"page.txt", "-o", "no/such/folder/x.png"},
             {"page.txt", "-o", "./page.txt"}, {"page.txt", "--scale", "5"}, {"page.txt", "--scale", "0"},
             {"page.txt", "--zoom", "24"}, {"page.txt", "--zoom", "401"}}) {
        run = Render(args);
        EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "" : args.back());
        EXPECT_FALSE(run.err.empty());
    }
    std::ifstream page((Home() / "page.txt").string());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(page), {}), "words\n");  // never overwritten
}

TEST_F(RenderTest, ACutLineIsToldOnStandardErrorUnlessTheLimitIsLifted)
{
    Write("long.txt", "short\n" + std::string(300, 'x') + "\nshort\n" + std::string(256, 'y') + "\n");
    RenderRun run = Render({"long.txt", "--dump"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "line 2: cut at 255 bytes (300)\nline 4: cut at 255 bytes (256)\n");

    run = Render({"long.txt", "--dump", "--line-limit", "0"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.at(1).find("caption=\"" + std::string(300, 'x') + "\""), std::string::npos);

    run = Render({"long.txt", "--dump", "--line-limit", "280"});
    EXPECT_EQ(run.err, "line 2: cut at 280 bytes (300)\n");
    for (const char* bad : {"-1", "x", ""}) EXPECT_EQ(Render({"long.txt", "--line-limit", bad}).exitCode, 2) << bad;
}

// The glyph sizes of a page's two icons, sound then hidden, from the dump.
std::vector<std::string> GlyphSizes(const RenderRun& run)
{
    std::vector<std::string> sizes;
    for (const std::string& line : run.out)
        if (line.starts_with("TSIIcon")) sizes.push_back(line.substr(line.rfind(" glyph=") + 7));
    return sizes;
}

TEST_F(RenderTest, GlyphsComeFromThePagesFolderThenTheInstalledOnesOrTheFolderGiven)
{
    Write("icons.txt", "{sound=bell.wav} {hidden=text}\n");
    // Nothing beside the page: the project's glyphs, two images of 16 by 16.
    RenderRun run = Render({"icons.txt", "--dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(GlyphSizes(run), (std::vector<std::string>{"32x16", "32x16"}));

    // A glyph beside the page wins, found whatever its case.
    bitmap_files::WriteFile(Home() / "SOUND", bitmap_files::BitmapBytes(bitmap_files::Gradient(8, 4)));
    run = Render({"icons.txt", "--dump"});
    EXPECT_EQ(GlyphSizes(run), (std::vector<std::string>{"8x4", "32x16"}));

    // --glyphs replaces the installed folder; a glyph it lacks stays empty.
    std::filesystem::create_directory(Home() / "mine");
    bitmap_files::WriteFile(Home() / "mine" / "hidden", bitmap_files::BitmapBytes(bitmap_files::Gradient(6, 2)));
    run = Render({"icons.txt", "--dump", "--glyphs", "mine"});
    EXPECT_EQ(GlyphSizes(run), (std::vector<std::string>{"8x4", "6x2"}));
    std::filesystem::remove(Home() / "SOUND");
    run = Render({"icons.txt", "--dump", "--glyphs", "mine"});
    EXPECT_EQ(GlyphSizes(run), (std::vector<std::string>{"0x0", "6x2"}));
}

TEST_F(RenderTest, AtScaleTwoTextIsDrawnAtDeviceResolution)
{
    const auto [one, two] = AtScalesOneAndTwo("Put your text here.\n{drawline}\n{fontcolor=red} word\n");
    ASSERT_EQ(two.size(), one.size() * 2);
    // The word "Put" (at 10, 5 in the client area, a frame in): its stem is a
    // run of dark pixels side by side, as a blurred enlargement would not
    // give, and its edges have detail finer than a pixel of the page, as a
    // blocky enlargement would not.
    int darkRun = 0, longest = 0, finer = 0;
    for (int y = 5; y < 22; ++y)
        for (int x = 10; x < 22; ++x) {
            const QRgb corner = two.pixel(2 * x, 2 * y);
            for (int d = 1; d < 4; ++d) finer += two.pixel(2 * x + d % 2, 2 * y + d / 2) != corner;
            for (int dx : {0, 1}) {
                darkRun = qGray(two.pixel(2 * x + dx, 2 * y)) < 80 ? darkRun + 1 : 0;
                longest = std::max(longest, darkRun);
            }
        }
    EXPECT_GE(longest, 2);
    EXPECT_GT(finer, 0);
}

TEST_F(RenderTest, AtScaleTwoRulesFramesAndGridsAreBlocksOfTheirPixels)
{
    // Nothing but lines: a frame round a rule and a table of empty cells.
    const auto [one, two] =
        AtScalesOneAndTwo("{startbox}\n{drawline}\n{starttable=3}\n | | \n | | \n{stoptable}\n{stopbox}\n");
    ASSERT_EQ(two.size(), one.size() * 2);
    // Each pixel is a block of two by two device pixels of exactly its colour:
    // lines twice as many device pixels thick, with edges as sharp. Inside the
    // box's own frame, which the desktop's style draws one device pixel thin.
    int differing = 0;
    for (int y = 3; y < one.height() - 3; ++y)
        for (int x = 3; x < one.width() - 3; ++x)
            for (int d = 0; d < 4; ++d) differing += two.pixel(2 * x + d % 2, 2 * y + d / 2) != one.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(RenderTest, ZoomScalesThePage)
{
    Write("page.txt", "Put your text\n");
    const RenderRun run = Render({"page.txt", "--dump", "--zoom", "200"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    TFont font = DemoFont();
    font.SetHeight(-26);
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out[0].substr(0, run.out[0].find(" caption")),
              "TSILabel left=20 top=10 width=" + std::to_string(TextWidth(font, "Put")) +
                  " height=" + std::to_string(TextHeight(font)));
}

}  // namespace

namespace {
// What a command prints, run with the system's shell.
std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

TEST_F(RenderTest, APdfHoldsThePageAsTextOnSheetsWithNoLineCutAcrossTwo)
{
    // 150 numbered lines: more than two A4 sheets at 16 pixels a line.
    std::string page;
    for (int i = 1; i <= 150; ++i) page += "line" + std::to_string(i) + " of the printed page\n";
    Write("long.txt", page);
    ASSERT_EQ(Render({"long.txt", "-o", "long.pdf"}).exitCode, 0);
    const std::string pdf = (Home() / "long.pdf").string();
    const std::string info = Output("pdfinfo " + Quote(pdf));
    EXPECT_NE(info.find("A4"), std::string::npos) << info;
    const std::string pagesLine = info.substr(info.find("Pages:"));
    const int sheets = std::stoi(pagesLine.substr(6));
    EXPECT_EQ(sheets, 3) << "some 1009 pixels a sheet inside the margins, 16 a line";
    // Every line's words, in order, each line whole on one sheet.
    const std::string text = Output("pdftotext " + Quote(pdf) + " -");
    std::size_t at = 0;
    for (int i = 1; i <= 150; ++i) {
        const std::string line = "line" + std::to_string(i) + " of the printed page";
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " in order";
        at = found + line.size();
    }
    std::size_t breaks = 0;
    for (char c : text) breaks += c == '\f';
    EXPECT_EQ(breaks, 3u) << "pdftotext ends each sheet with a form feed";

    EXPECT_EQ(Render({"long.txt", "-o", "letter.pdf", "--page-size", "Letter"}).exitCode, 0);
    EXPECT_NE(Output("pdfinfo " + Quote((Home() / "letter.pdf").string())).find("letter"), std::string::npos);
    EXPECT_EQ(Render({"long.txt", "-o", "x.pdf", "--page-size", "B9"}).exitCode, 2);
    EXPECT_EQ(RenderCutShort({"long.txt", "-o", "cut.pdf"}).exitCode, 2) << "a failed write is an error";
    EXPECT_FALSE(std::filesystem::exists(Home() / "cut.pdf")) << "and leaves no partial file";
}
}  // namespace
