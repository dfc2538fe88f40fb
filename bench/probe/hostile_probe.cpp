// The hostile pages, one per run, each in a fresh process: the seconds the
// page takes to build (and, for the glyph, to paint and click) and the peak
// memory of the whole process, so a figure is what a user would see.
//   scrivet_hostile_probe NAME
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <scrivet/component/scrivet.h>
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/core/native_input.h>
#include <scrivet/platform/graphics/render.h>
#include "tests/support/bitmap_files.h"

using namespace scrivet;
using namespace bitmap_files;

namespace {
namespace fs = std::filesystem;

std::string TinyRle8(int side) { return EndedRle8(side, side); }

std::string Plain(int side)
{
    Bitmap b = Gradient(side, side);
    return BitmapBytes(b);
}

// Names are bare, so the file lands in the working folder. The stream is a temporary that closes
// at the end of the statement, so the bytes are handed over before the function returns.
void Write(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

std::vector<std::string> Repeat(const std::string& line, int times)
{
    return std::vector<std::string>(static_cast<std::size_t>(times), line);
}

// Each table declares 32767 columns while its rows give text for three. The result has tables *
// (rows + 2) lines: Tables(10, 1) gives 30.
std::vector<std::string> Tables(int tables, int rows)
{
    std::vector<std::string> lines;
    for (int t = 0; t < tables; ++t) {
        lines.push_back("{starttable=32767}");
        for (int r = 0; r < rows; ++r) lines.push_back("a|b|c");
        lines.push_back("{stoptable}");
    }
    return lines;
}

// An icon whose one image is an 8-bit PNG of side by side pixels, in one colour.
std::string PngIcon(int side)
{
    QImage image(side, side, QImage::Format_Indexed8);
    image.setColorTable({qRgb(32, 64, 128), qRgb(240, 224, 208)});
    // Index 0 fills every pixel, and a flat image compresses well: the file stays small, while
    // 8192 a side decodes to 67108864 bytes at one byte per pixel.
    image.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    std::string s;
    Put16(s, 0);
    Put16(s, 1);
    Put16(s, 1);
    s += std::string(4, '\0');  // 256 or more each way, no palette
    Put16(s, 1);
    Put16(s, 32);
    Put32(s, static_cast<uint32_t>(png.size()));
    // The offset of the PNG in the file: a 6-byte icon header and one 16-byte directory entry come
    // before it. Another field or a second image would move it.
    Put32(s, 22);
    return s + png.toStdString();
}

// One-cell tables, 29 bytes of markup each.
std::vector<std::string> SmallTables(int tables)
{
    // The tags and the cell are 14 + 1 + 11 characters, and three line ends make it 29. The
    // largest probe, 37000 tables, is thus 1073000 bytes of markup.
    std::vector<std::string> lines;
    for (int t = 0; t < tables; ++t) {
        lines.push_back("{starttable=1}");
        lines.push_back("a");
        lines.push_back("{stoptable}");
    }
    return lines;
}

// One page to measure, split so that the making of its files stays out of the figures and only the
// work on its markup is timed.
struct Probe {
    // Runs in a forked child, so nothing but the files it writes reaches the measured process.
    // Left empty by pages that need no files, and then no child is forked.
    std::function<void()> prepare;
    // Called in the measured process before the clock and the first memory reading, so the strings
    // it returns are part of the memory before the page.
    std::function<std::vector<std::string>()> lines;
    // Paints and clicks after the pass, for the glyph.
    int paints = 0;
};

// Only closures are stored here: no file or markup is made until main picks a name. The lambdas
// run after the loops have ended, so they capture the loop variables by value.
std::map<std::string, Probe> Probes()
{
    std::map<std::string, Probe> probes;
    for (int times : {10, 20, 100})
        probes["rle8-8192-x" + std::to_string(times)] = {[] { Write("big.bmp", TinyRle8(8192)); },
                                                          [times] { return Repeat("{picture=big.bmp}", times); }};
    probes["plain-8192-x10"] = {[] { Write("big.bmp", Plain(8192)); },
                                [] { return Repeat("{picture=big.bmp}", 10); }};
    // A picture first, as on a page that has one: the reader's limit is the pictures' from then on.
    probes["glyph-8192"] = {[] {
                                Write("sound", TinyRle8(8192));
                                Write("small.bmp", Plain(4));
                            },
                            [] { return std::vector<std::string>{"{picture=small.bmp}", "{sound=ding.wav}"}; }, 10};
    // The largest glyph that loads, on every paint.
    probes["glyph-1024"] = {[] {
                                Write("sound", TinyRle8(1024));
                                Write("small.bmp", Plain(4));
                            },
                            [] { return std::vector<std::string>{"{picture=small.bmp}", "{sound=ding.wav}"}; }, 1000};
    // These names read columns x rows, then the number of tables: table-32767x1-x10 is ten tables
    // of one row each.
    probes["table-32767x1"] = {{}, [] { return Tables(1, 1); }};
    probes["table-32767x1-x10"] = {{}, [] { return Tables(10, 1); }};
    probes["table-32767x1-x2000"] = {{}, [] { return Tables(2000, 1); }};
    probes["table-32767x1000"] = {{}, [] { return Tables(1, 1000); }};
    for (int tables : {4000, 8000, 37000})
        probes["small-tables-" + std::to_string(tables)] = {{}, [tables] { return SmallTables(tables); }, 1};
    probes["png-icon-8192"] = {[] { Write("big.ico", PngIcon(8192)); },
                               [] { return std::vector<std::string>{"{picture=big.ico}"}; }};
    probes["rle8-full-8192"] = {[] { Write("big.bmp", FullRle8(8192, 8192)); },
                                [] { return std::vector<std::string>{"{picture=big.bmp}"}; }};
    // None of the 20000 empty files has a name the page asks for. The page repeats one missing
    // sound 1000 times and asks for 1000 different missing pictures, so remembering a failed name
    // could spare work for the sounds but not for the pictures.
    probes["missing-2000-in-20000"] = {[] {
                                           for (int i = 0; i < 20000; ++i) Write("f" + std::to_string(i), "");
                                       },
                                       [] {
                                           std::vector<std::string> lines = Repeat("{sound=x}", 1000);
                                           for (int i = 0; i < 1000; ++i)
                                               lines.push_back("{picture=m" + std::to_string(i) + ".bmp}");
                                           return lines;
                                       }};
    probes["hidden-50000"] = {{}, [] { return Repeat("{hidden=a}", 50000); }};
    probes["table-rows-2000"] = {{}, [] {
                                     std::vector<std::string> lines{"{starttable=2}"};
                                     for (int r = 0; r < 2000; ++r) lines.push_back("a|b");
                                     lines.push_back("{stoptable}");
                                     lines.push_back("after");
                                     return lines;
                                 }};
    return probes;
}

// A high-water mark that never falls, in kilobytes on Linux. Memory freed before the reading still
// counts, and children are not included.
long PeakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
}  // namespace

int main(int argc, char** argv)
{
    // The last 0 keeps a platform already set in the environment. Qt reads the variable as the
    // application is made, so this has to come first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::map<std::string, Probe> probes = Probes();
    if (argc != 2 || !probes.count(argv[1])) {
        std::fprintf(stderr, "usage: scrivet_hostile_probe NAME\nnames:");
        for (const auto& [name, probe] : probes) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    TApplication app(argc, argv);
    // Any message handed to the presenter is dropped, so a run needs nobody to answer it.
    Application->SetMessagePresenter([](const std::string&) {});
    // The process id keeps probes that run at the same time out of each other's files.
    const fs::path folder = fs::temp_directory_path() / ("scrivet_probe_" + std::to_string(getpid()));
    fs::create_directories(folder);
    // The child inherits the working folder, so this has to come before the fork for the files to
    // land here.
    fs::current_path(folder);
    const Probe& probe = probes.at(argv[1]);
    // The files are written by a child, so their making is not in the peak.
    if (probe.prepare) {
        // The parent waits, so the files are written before the page names them. _exit leaves
        // without running the exit handlers and flushing the output buffers copied from the
        // parent.
        if (const pid_t child = fork(); child == 0) {
            probe.prepare();
            _exit(0);
        } else {
            waitpid(child, nullptr, 0);
        }
    }
    const std::vector<std::string> lines = probe.lines();
    // The box is shown and its events are handled before the first readings, which keeps its own
    // setup out of the page's time.
    TScrivet box(nullptr);
    box.SetBounds(0, 0, 369, 129);
    box.Show();
    Application->ProcessMessages();
    const long before = PeakKb();
    const auto start = std::chrono::steady_clock::now();
    // Filling Lines is timed as well as the build that follows.
    for (const std::string& line : lines) box.Lines().Add(line);
    box.SetContents();
    // A probe with 10 paints renders 11 times: ten here and once more after the click.
    for (int i = 0; i < probe.paints; ++i) RenderClientArea(box);
    if (probe.paints) {
        SendNativeMouse(box, TMouseMessage::Press, mbLeft, {}, 15, 15);
        SendNativeMouse(box, TMouseMessage::Release, mbLeft, {}, 15, 15);
        RenderClientArea(box);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // An empty page prints 0, as there is no last control to ask.
    const int lastTop = box.ControlCount() ? box.Controls(box.ControlCount() - 1)->Top() : 0;
    std::printf("%-24s %8.3f s  peak %7.1f MB (%.1f MB before the page)  children %d  last child's top %d\n",
                argv[1], seconds, PeakKb() / 1024.0, before / 1024.0, box.ControlCount(), lastTop);
    // The page is emptied while its files still exist, and the process steps out of the folder
    // before removing it.
    box.Lines().Clear();
    box.SetContents();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return 0;
}
