#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <scrivet/platform/core/application.h>
#include "tests/component/page_fixture.h"
#include "tests/support/glyphs.h"

using namespace scrivet;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCRIVET_SOAK_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SCRIVET_SOAK_UNDER_ASAN)
#include <sanitizer/allocator_interface.h>
std::size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
std::size_t HeapInUse() { return mallinfo2().uordblks; }
#endif

namespace {
using SoakTest = PageFixture;

// A page with every kind of item there is and every command, rebuilt a
// thousand times, must not grow the heap.
TEST_F(SoakTest, AThousandRebuildsLeaveTheHeapAsTheFirstLeftIt)
{
    WriteSettings("[ScrivetStandard]\nFontsize=11\nFontname=DejaVu Sans\nLineheight=18\nFontcolor=navy\n"
                  "[head]\nmarkup={fontsize=16}{fontstyle=b}Heading{fontstyle=n}{fontsize=normal}\n"
                  "[self]\nmarkup=again {template=self}\n");
    std::vector<std::string> lines{"{template=head}", "{template=self}"};
    // More faces than are kept idle, so every rebuild frees and makes some.
    for (int i = 0; i < IdleFacesKept + 20; ++i)
        lines.push_back("{fontname=Soak" + std::to_string(i) + "}named {fontname=normal}plain|joined New_York");
    // Every item: entry points, icons and their hidden text, rules, frames, pictures (one that
    // loads, one missing) and tables; glyphs and the picture come through the path hook.
    std::filesystem::copy_file(GlyphPath("sound"), Home() / "pic.bmp");
    box.SetFullBMPPathPrompt([this](TComponent*, std::string& name) {
        name = name == "pic.bmp" ? (Home() / name).string() : GlyphPath(name);
    });
    lines.insert(lines.end(), {"{entrypoint}start {sound=ding.wav} {hidden=secret text} {drawline}", "{startbox}",
                               "boxed words", "{stopbox}", "{picture=pic.bmp} {picture=missing.bmp}",
                               "{starttable=3,r}", "a|b|c", "d|e|f", "{stoptable}", "{entrypoint=9}end"});
    lines.insert(lines.end(), {"{fontcolor=red}red {fontcolor=n}{fontstyle=bius}styled {fontstyle=normal}",
                               "{lineheight=30}{tab}tab {nonewline}", "same {leftmargin=40}line",
                               "{lineheight=normal}{leftmargin=normal}{fontsize=abc}{zz}unknown {fontcolor=red"});
    // The page shows a message each time; kept, they would be the growth.
    Application->SetMessagePresenter([](const std::string&) {});
    Build(lines);
    const std::size_t before = HeapInUse();
    for (int i = 0; i < 1000; ++i) Build(lines);
    const std::size_t after = HeapInUse();
    std::printf("heap in use after the first build %zu bytes, after 1000 more %zu bytes (%d children)\n", before,
                after, box.ControlCount());
    RecordProperty("HeapBefore", std::to_string(before));
    RecordProperty("HeapAfter", std::to_string(after));
    EXPECT_LT(after, before + 16 * 1024);
    EXPECT_LE(FontFaceCount(), IdleFacesKept + 30);
}
}  // namespace
