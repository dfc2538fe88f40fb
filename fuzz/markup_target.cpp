// The markup through the whole content pass, with a settings file beside the
// program, then a press and release of both buttons on every placed child, a
// scroll to the last child and back, and a paint at each place.
//
// Input: the settings file's text, a line "@@", then the lines of markup. An
// input without that line is markup only. Templates that expand themselves
// and each other are always in the file, after what the input gives.
//
// The home folder holds a small picture, large ones ("big.bmp", and "wide.bmp"
// past every column), the glyphs, and a folder "many" of 2,000 files that are
// no pictures beside one that is ("many/Pic.bmp"). The path hook hands every
// third icon the largest glyph that loads and every third one a glyph too
// large to load.
#include <filesystem>
#include <string>
#include <string_view>

#include <scrivet/component/items/icon.h>
#include <scrivet/component/scrivet.h>
#include "fuzz/fuzz_support.h"
#include <scrivet/platform/core/application.h>
#include <scrivet/platform/graphics/render.h>

using namespace scrivet;

namespace {
constexpr std::string_view Separator = "\n@@\n";
constexpr std::string_view RecursiveTemplates =
    "\n[self]\nmarkup=x {template=self}\n[ping]\nmarkup=a {template=pong}\n[pong]\nmarkup=b {template=ping}\n";

// A 2 x 2 bitmap in the current folder, where relative picture names lead.
constexpr std::string_view Bitmap{"BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\2\0\0\0\2\0\0\0\1\0\x18\0\0\0\0\0"
                                  "\x10\0\0\0\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0"
                                  "\0\0\xff\0\xff\0\0\0\xff\0\0\xff\xff\xff\0\0",
                                  70};

// An RLE8 bitmap of that size whose data ends at once: a few bytes that decode
// to every pixel.
std::string EndedRle8(uint32_t width, uint32_t height)
{
    std::string s = "BM";
    auto put = [&s](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(14 + 40 + 8 + 4, 4);
    put(0, 4);
    put(14 + 40 + 8, 4);
    for (uint32_t v : {40u, width, height}) put(v, 4);
    put(1, 2);
    put(8, 2);
    for (uint32_t v : {1u, 4u, 2835u, 2835u, 2u, 0u, 0x204080u, 0xF0E0D0u}) put(v, 4);
    return s + std::string("\x10\x01\x00\x01", 4);
}

// Per input: which icon the hook is naming a glyph for.
int iconsNamed = 0;

void NameGlyph(TComponent* sender, std::string& name)
{
    if (!dynamic_cast<TSIIcon*>(sender)) return;
    switch (iconsNamed++ % 3) {
    case 1: name = "edge-glyph"; break;
    case 2: name = "huge-glyph"; break;
    default: break;
    }
}

void MakeWorld()
{
    WriteHomeFile("pic.bmp", Bitmap);
    WriteHomeFile("big.bmp", EndedRle8(4096, 4096));
    WriteHomeFile("wide.bmp", EndedRle8(16384, 64));
    WriteHomeFile("edge-glyph", EndedRle8(1024, 1024));
    WriteHomeFile("huge-glyph", EndedRle8(8192, 8192));
    std::filesystem::create_directory(std::filesystem::path(FuzzHome()) / "many");
    for (int i = 0; i < 2000; ++i) WriteHomeFile("many/p" + std::to_string(i) + ".bmp", "not a picture");
    WriteHomeFile("many/Pic.bmp", Bitmap);
}

TScrivet& Box()
{
    static TScrivet* box = [] {
        MakeWorld();
        // The icons' glyphs, where their relative names lead during the pass.
        for (const char* glyph : {"sound", "hidden"})
            std::filesystem::copy_file(std::filesystem::path(SCRIVET_GLYPHS_DIR) / glyph,
                                       std::filesystem::path(FuzzHome()) / glyph);
        auto* b = new TScrivet(nullptr);
        b->SetBounds(0, 0, 369, 129);
        b->SetShowEntryPoints(true);
        b->SetOnWordClick([](TComponent*, TMouseButton, TShiftState, int, int, const std::string&) {});
        b->SetOnIconClick([](TComponent*, TSIIconType, const std::string&) {});
        b->SetFullBMPPathPrompt(NameGlyph);
        b->Show();
        return b;
    }();
    return *box;
}

// Presses and releases a button in the middle of a child, through the mouse
// entry of the window the child gets its input from.
void Press(TScrivet& box, TControl& child, TMouseButton button)
{
    if (child.IsWindowControl()) {
        auto& window = static_cast<TWinControl&>(child);
        window.MouseMessage(TMouseMessage::Press, button, {}, child.Width() / 2, child.Height() / 2);
        window.MouseMessage(TMouseMessage::Release, button, {}, child.Width() / 2, child.Height() / 2);
        return;
    }
    const TPoint offset = box.ScrollOffset();
    const int x = child.Left() + child.Width() / 2 - offset.x;
    const int y = child.Top() + child.Height() / 2 - offset.y;
    box.MouseMessage(TMouseMessage::Press, button, {}, x, y);
    box.MouseMessage(TMouseMessage::Release, button, {}, x, y);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    StartFuzzApplication();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(Separator);
    std::string settings;
    std::string_view markup = input;
    if (split != std::string_view::npos) {
        settings = input.substr(0, split);
        markup = input.substr(split + Separator.size());
    }
    settings += RecursiveTemplates;
    WriteHomeFile("DRAVENTO.INI", settings);

    TScrivet& box = Box();
    iconsNamed = 0;
    box.Lines().Clear();
    while (!markup.empty()) {
        const std::size_t end = markup.find('\n');
        box.Lines().Add(std::string(markup.substr(0, end)));
        markup.remove_prefix(end == std::string_view::npos ? markup.size() : end + 1);
    }
    // Relative picture names lead to the bitmap in the home folder during the
    // pass; the engine's own relative paths need the folder it started in.
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(FuzzHome());
    box.SetContents();
    std::filesystem::current_path(started);
    for (int i = 0; i < box.ControlCount(); ++i) {
        // Pressing may scroll the box or change which children show; it
        // frees none of them, but the list is read afresh every time.
        for (TMouseButton button : {mbLeft, mbRight}) {
            if (i >= box.ControlCount()) break;
            Press(box, *box.Controls(i), button);
        }
    }
    // Scrolled to the last child and half way back, painted at both places.
    if (box.ControlCount() > 0) box.ScrollInView(box.Controls(box.ControlCount() - 1));
    RenderClientArea(box);
    box.VertScrollBar().SetPosition(box.VertScrollBar().Position() / 2);
    RenderClientArea(box);
    // What the page posted (layouts, repaints) runs as the message loop would
    // run it; left waiting, it would pile up from one input to the next.
    Application->ProcessMessages();
    return 0;
}
