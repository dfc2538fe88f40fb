// scrivet-render: lays out a page of markup headless, the way the demonstration
// program's box shows it, and writes it as a PNG; --dump lists the placed
// controls on standard output instead (and paints nothing unless -o asks for a
// picture as well). Messages the page raises go to standard error.
// Exit code: 0 for a page without messages, 1 with messages, 2 when a file
// cannot be read or written or the command line is wrong.
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <scrivet/component/items/icon.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/graphics/picture.h>
#include <scrivet/platform/graphics/render.h>
#include <scrivet/platform/storage/files.h>
#include "tools/render/control_dump.h"

using namespace scrivet;

namespace fs = std::filesystem;

namespace {

// The box of the demonstration program's form.
constexpr int DemoWidth = 369;
// Only the starting height when --height is absent: GrowToPage then fits the box to the page.
constexpr int DemoHeight = 129;
constexpr int LargestWidth = 16384;
// The tallest picture written: a page that grows taller is refused, not cut.
constexpr int LargestHeight = 32767;
// ReadOptions and main divide the picture's bounds by the scale, so a larger value here lowers the
// width and height allowed at that scale.
constexpr int LargestScale = 4;
// The most a picture's pixels may take, at four bytes a device pixel: the
// width and height bounds alone would let one take 2 GiB.
constexpr int64_t LargestPictureBytes = int64_t{256} << 20;

// Printed whenever ReadOptions gives nothing, after its own message if it had one. The defaults
// and bounds are written out in the text, so a change to the constants above has to be made here
// as well.
constexpr const char* Usage =
    "usage: scrivet-render PAGE [-o OUT.png|OUT.pdf] [--page-size P] [--settings FILE] [--glyphs DIR] [--width N] [--height N]\n"
    "                      [--scale N] [--zoom N] [--line-limit N] [--right-to-left] [--dump]\n"
    "  PAGE            a markup file, one markup line per text line (LF or CR LF, UTF-8 or Windows-1252)\n"
    "  -o OUT.png      where the picture goes (default: PAGE with .png; with --dump, none);\n"
    "                  -o OUT.pdf writes a PDF instead: the page laid out at the paper's width\n"
    "                  inside 15 mm margins (unless --width), on as many sheets as it takes, no\n"
    "                  line cut across two, its text searchable\n"
    "  --page-size P   the PDF's paper: A4 (the default), A3, A5, Letter or Legal\n"
    "  --settings FILE the settings file to read (default: none)\n"
    "  --glyphs DIR    where the icons' glyphs \"sound\" and \"hidden\" are taken from when the\n"
    "                  page's folder has none (default: the installed share/scrivet)\n"
    "  --width N       the box's width (default 369, the demonstration program's); a picture is at\n"
    "                  most 16384 device pixels wide (the width times --scale)\n"
    "  --height N      the box's height (default: 129, grown to the page); a picture is at most\n"
    "                  32767 device pixels tall (the height times --scale), so a taller page needs\n"
    "                  --height or --dump; its pixels take at most 256 MiB (4 bytes a device pixel)\n"
    "  --scale N       the picture at N device pixels to a pixel of the page (1 to 4, default 1), as\n"
    "                  a screen of that density shows it; the layout stays the same\n"
    "  --zoom N        the box's Zoom in percent (25 to 400, default 100)\n"
    "  --line-limit N  the bytes of a markup line kept (default 255; 0 keeps whole lines); each line\n"
    "                  cut is told on standard error as \"line N: cut at L bytes (M)\", N counted from 1\n"
    "  --right-to-left the page read from the right: the box's BiDiMode bdRightToLeft\n"
    "  --dump          one line per placed control on standard output, and no picture\n"
    "File names in the page (pictures, glyphs) are taken from the page's folder.\n";

// Filled by ReadOptions, which hands it over with the paths made absolute and with picture and pdf
// worked out from the other members.
struct Options {
    std::string pageName;  // as given, for messages
    fs::path page;
    fs::path out;
    fs::path settings;
    fs::path glyphs;
    int width = DemoWidth;
    int scale = 1;
    int zoom = 100;
    int lineLimit = TScrivet::DefaultLineLimit;
    // Empty lets the box grow to its page; a given height stays, and the picture then shows only
    // the page's top.
    std::optional<int> height;
    bool dump = false;
    bool rightToLeft = false;
    bool picture = true;
    bool pdf = false;
    // Tells a --width of 369 from the default, since only the default gives way to the paper's
    // width in a PDF.
    bool widthGiven = false;
    TPaperSize paper;
};

// The whole text must be the number: from_chars stops at the first character that is no digit, so
// "12px" fails the test of end. A value too large for an int comes back as an error, and zero and
// negative numbers are refused too.
std::optional<int> ReadSize(const std::string& text, int largest)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > largest)
        return std::nullopt;
    return value;
}

// The glyphs installed with the renderer: share/scrivet beside its bin folder
// (the build puts a copy where the same rule finds it).
fs::path InstalledGlyphs()
{
    // The link leads to the running program whatever the current folder is:
    // /usr/bin/scrivet-render gives /usr/share/scrivet. If it cannot be read, the empty path makes
    // main do without a glyph folder.
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path().parent_path() / "share" / "scrivet";
}

// The box's glyph hook: an icon whose glyph the page's folder (the current
// folder) lacks takes the one of the glyph folder. Pictures keep their names.
TFullBMPPathEvent GlyphsFrom(const fs::path& folder)
{
    // The folder is captured by value because the box keeps the hook after this function has
    // returned. When neither folder has the file, the name stays as the page gave it.
    return [folder](TComponent* sender, std::string& fileName) {
        if (!dynamic_cast<TSIIcon*>(sender) || FileExists(fileName)) return;
        const std::string glyph = (folder / fileName).string();
        if (FileExists(glyph)) fileName = glyph;
    };
}

// Works in two steps: the loop checks each argument alone, and what depends on several of them
// waits until all are read, so their order on the command line does not matter.
std::optional<Options> ReadOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value matches no branch that needs one and ends as an
        // unexpected argument.
        const bool hasValue = i + 1 < argc;
        if (arg == "--dump") {
            options.dump = true;
        } else if (arg == "--right-to-left") {
            options.rightToLeft = true;
        } else if (arg == "-o" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--page-size" && hasValue) {
            options.paper.name = argv[++i];
            if (!KnownPaperSize(options.paper.name)) {
                std::fprintf(stderr, "scrivet-render: --page-size wants A4, A3, A5, Letter or Legal\n");
                return std::nullopt;
            }
        } else if (arg == "--settings" && hasValue) {
            options.settings = argv[++i];
        } else if (arg == "--glyphs" && hasValue) {
            options.glyphs = argv[++i];
        } else if ((arg == "--scale" || arg == "--zoom") && hasValue) {
            const bool isScale = arg == "--scale";
            // ReadSize knows only the upper bound, so the lower one is tested here: --zoom 10 is a
            // valid size but is below the least zoom.
            const int least = isScale ? 1 : TScrivet::MinZoom;
            const int largest = isScale ? LargestScale : TScrivet::MaxZoom;
            std::optional<int> value = ReadSize(argv[++i], largest);
            if (!value || *value < least) {
                std::fprintf(stderr, "scrivet-render: %s wants a whole number from %d to %d\n", arg.c_str(), least,
                             largest);
                return std::nullopt;
            }
            (isScale ? options.scale : options.zoom) = *value;
        } else if (arg == "--line-limit" && hasValue) {
            const std::string text = argv[++i];
            // ReadSize refuses zero, which is a valid limit here, so "0" is taken before it is
            // called.
            std::optional<int> limit = text == "0" ? std::optional<int>(0) : ReadSize(text, INT_MAX);
            if (!limit) {
                std::fprintf(stderr, "scrivet-render: --line-limit wants a whole number from 0 up\n");
                return std::nullopt;
            }
            options.lineLimit = *limit;
        } else if ((arg == "--width" || arg == "--height") && hasValue) {
            const int largest = arg == "--width" ? LargestWidth : LargestHeight;
            std::optional<int> size = ReadSize(argv[++i], largest);
            if (!size) {
                std::fprintf(stderr, "scrivet-render: %s wants a whole number from 1 to %d\n", arg.c_str(), largest);
                return std::nullopt;
            }
            if (arg == "--width") {
                options.width = *size;
                options.widthGiven = true;
            }
            else options.height = size;
        } else if (options.page.empty() && !arg.starts_with('-')) {
            // Only the first argument without a dash becomes the page; a second one reaches the
            // error below.
            options.page = arg;
        } else {
            std::fprintf(stderr, "scrivet-render: unexpected argument '%s'\n", arg.c_str());
            return std::nullopt;
        }
    }
    if (options.page.empty()) return std::nullopt;
    // Kept before the path is made absolute, so that messages name the page as the caller typed
    // it.
    options.pageName = options.page.string();
    // Only --dump without -o leaves the picture out.
    options.picture = !options.dump || !options.out.empty();
    // Like the height, the width is bounded in the picture's device pixels.
    if (options.picture && options.width > LargestWidth / options.scale) {
        // The bound is divided by the scale and rounds down: at --scale 3 it is 5461, since 5462
        // would give 16386 device pixels.
        std::fprintf(stderr,
                     "scrivet-render: a box %d pixels wide is %d device pixels at --scale %d, more than the %d a "
                     "picture may be; give --width N (at most %d at --scale %d), or --dump to list it\n",
                     options.width, options.width * options.scale, options.scale, LargestWidth,
                     LargestWidth / options.scale, options.scale);
        return std::nullopt;
    }
    // A page that itself ends in .png gets its own name here, which the comparison with the page
    // below catches.
    if (options.out.empty()) options.out = fs::path(options.page).replace_extension(".png");
    options.pdf = options.picture && options.out.extension() == ".pdf";
    // Paths on the command line are the caller's, before the page's folder becomes current.
    options.page = fs::absolute(options.page);
    options.out = fs::absolute(options.out);
    if (!options.settings.empty()) options.settings = fs::absolute(options.settings);
    // Stays empty when no folder was given and the program's own place cannot be found.
    options.glyphs = options.glyphs.empty() ? InstalledGlyphs() : fs::absolute(options.glyphs);
    std::error_code ignored;
    // Compares the files themselves, not their names, so a link or another spelling of the page's
    // path is caught too. A picture that does not exist yet makes the call fail, which counts as
    // different.
    if (options.picture && fs::equivalent(options.out, options.page, ignored)) {
        std::fprintf(stderr, "scrivet-render: the picture would overwrite the page\n");
        return std::nullopt;
    }
    return options;
}

// A folder of the renderer's own, beside which the box looks for its settings
// file; it goes when the render ends.
class PrivateHome {
public:
    PrivateHome()
    {
        // mkdtemp writes the name it chose over the X's, so it needs a string it may change. On
        // failure path_ stays empty, and main has to test for that.
        std::string pattern = (fs::temp_directory_path() / "scrivet-render-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrivateHome()
    {
        // A destructor must not throw, so a folder that cannot be removed is passed over.
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    // Each object removes its folder when it goes, so a copy would take the folder away from the
    // other one.
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

int main(int argc, char** argv)
{
    std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    TStringList lines;
    // The page is read before the application is started, so an unreadable file ends the run
    // early.
    try {
        lines.LoadFromFile(options->page.string());
    } catch (const EFOpenError&) {
        std::fprintf(stderr, "scrivet-render: cannot read %s\n", options->pageName.c_str());
        return 2;
    }

    // Has to be set before the application object is made, because Qt chooses its platform then.
    // It replaces a value from the caller's environment, so no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication app(argc, argv);
    // Declared before the box and after the application, so on return the box goes first, then the
    // folder, then the application.
    PrivateHome home;
    if (home.Path().empty()) {
        std::fprintf(stderr, "scrivet-render: cannot make a temporary folder\n");
        return 2;
    }
    if (!options->settings.empty()) {
        std::error_code copyError;
        // The file is copied, so the box works with the copy and not with the caller's own file.
        // An empty name from ResolveFileName counts as unreadable.
        const std::string settings = ResolveFileName(options->settings.string());
        if (settings.empty() || !fs::copy_file(settings, home.Path() / "DRAVENTO.INI", copyError)) {
            std::fprintf(stderr, "scrivet-render: cannot read %s\n", options->settings.c_str());
            return 2;
        }
    }
    // Makes the private folder the program's own as far as the box can tell. Without --settings
    // that folder is empty, so no settings file lying beside the real program takes part.
    app.SetExeName((home.Path() / "scrivet-render").string());
    // Counts the messages of the presenter and of the line cut hook, both of which hold it by
    // reference; any count above zero makes the exit code 1.
    int messages = 0;
    app.SetMessagePresenter([&messages](const std::string& message) {
        ++messages;
        std::fprintf(stderr, "%s\n", message.c_str());
    });
    // The installed folder is tested just like a given one; only an empty path skips the test.
    if (!options->glyphs.empty() && !fs::is_directory(options->glyphs)) {
        std::fprintf(stderr, "scrivet-render: no glyph folder %s\n", options->glyphs.c_str());
        return 2;
    }
    std::error_code folderError;
    // File names in the page, and the test in GlyphsFrom for the page's own glyphs, are relative
    // to this folder. The paths in options were made absolute earlier so that they still hold
    // after the change.
    fs::current_path(options->page.parent_path(), folderError);

    TScrivet box(nullptr);
    // The font is changed as a copy and reaches the box only through SetFont.
    TFont font = box.Font();
    font.SetName("System");
    font.SetHeight(-13);
    font.SetColor(clWindowText);
    box.SetFont(font);
    box.SetLineHeight(16);
    box.SetClickEnable(true);
    box.SetShowEntryPoints(true);
    box.SetZoom(options->zoom);
    box.SetLineLimit(options->lineLimit);
    if (options->rightToLeft) box.SetBiDiMode(bdRightToLeft);
    // The line comes counted from 0 and is told counted from 1. With a limit of 0 lines are not
    // cut for their own length, so a cut told then comes from the growth by templates and gets the
    // other message.
    box.SetOnLineCut([&messages, limit = options->lineLimit](TComponent*, int line, int length) {
        ++messages;
        if (limit != 0)
            std::fprintf(stderr, "line %d: cut at %d bytes (%d)\n", line + 1, limit, length);
        else
            std::fprintf(stderr, "line %d: cut, templates grew it by more than %d bytes (%d)\n", line + 1,
                         TScrivet::TemplateGrowthLimit, length);
    });
    if (!options->glyphs.empty()) box.SetFullBMPPathPrompt(GlyphsFrom(options->glyphs));
    // The paper sets the width only when the caller gave none, and before SetBounds so that the
    // page is laid out at it.
    if (options->pdf && !options->widthGiven) options->width = PaperContentWidth(options->paper);
    box.SetBounds(0, 0, options->width, options->height.value_or(DemoHeight));
    box.Lines().Assign(lines);
    // Pictures keep the pixels the picture is painted with.
    SetPictureDeviceScale(options->scale);
    // Comes after the bounds, font, zoom, limits, hooks and lines, all of which the contents
    // depend on.
    box.SetContents();
    // Needs the contents set first, as the height is taken from the page.
    if (!options->height) box.GrowToPage();
    if (options->pdf) {
        app.ProcessMessages();
        // The page breaks are worked out from the height a sheet offers inside its margins. This
        // branch returns before the bounds on height and bytes below, which are for a single
        // picture.
        if (!SaveWindowPdf(box, options->out.string(), options->paper, box.PageBreaks(PaperContentHeight(options->paper)))) {
            std::fprintf(stderr, "scrivet-render: cannot write %s\n", options->out.c_str());
            return 2;
        }
        return messages ? 1 : 0;
    }

    if (options->dump)
        for (int i = 0; i < box.ControlCount(); ++i) std::printf("%s\n", DumpControl(*box.Controls(i)).c_str());
    // A plain dump ends here, before the bounds, so a page too tall for a picture can still be
    // listed.
    if (!options->picture) return messages ? 1 : 0;
    // The bound is on the picture written, in device pixels, so a scale counts.
    const int tallest = LargestHeight / options->scale;
    if (box.Height() > tallest) {
        // Both extra texts are empty at scale 1, where page pixels and device pixels are the same.
        // The height is widened before it is multiplied, because a page that has grown has not
        // passed any bound yet.
        const std::string scaled =
            options->scale == 1 ? std::string()
                                : ", " + std::to_string(static_cast<long long>(box.Height()) * options->scale) +
                                      " device pixels at --scale " + std::to_string(options->scale);
        const std::string atScale =
            options->scale == 1 ? std::string() : " at --scale " + std::to_string(options->scale);
        std::fprintf(stderr,
                     "scrivet-render: the page is %d pixels tall%s, more than the %d a picture may be; give --height N "
                     "(at most %d%s) to picture its top, or --dump to list it\n",
                     box.Height(), scaled.c_str(), LargestHeight, tallest, atScale.c_str());
        return 2;
    }
    // The first factor is 64 bits wide, so the whole product is. At scale 1 a box of 16384 by 4096
    // takes exactly 256 MiB and passes; one more row is refused.
    const int64_t pictureBytes = int64_t{box.Width()} * options->scale * box.Height() * options->scale * 4;
    if (pictureBytes > LargestPictureBytes) {
        // The size is rounded up to whole MiB, so a picture one row over the bound is told as 257
        // and not as 256, which would seem to fit.
        std::fprintf(stderr,
                     "scrivet-render: a picture of %d x %d device pixels takes %lld MiB, more than the %lld MiB a "
                     "picture may take; give a smaller --width, --height or --scale, or --dump to list it\n",
                     box.Width() * options->scale, box.Height() * options->scale,
                     static_cast<long long>((pictureBytes + (1 << 20) - 1) >> 20),
                     static_cast<long long>(LargestPictureBytes >> 20));
        return 2;
    }
    // Lets events still waiting be handled before the box is painted.
    app.ProcessMessages();
    // A picture that cannot be written gives 2 even when the page also raised messages.
    if (!SaveWindowPicture(box, options->out.string(), options->scale)) {
        std::fprintf(stderr, "scrivet-render: cannot write %s\n", options->out.c_str());
        return 2;
    }
    return messages ? 1 : 0;
}
