// One SetContents of the bench's largest page, warm, for an instruction
// count: callgrind --instr-atstart=no counts only the build asked for.
//   scrivet_build_probe new    a new box (the bench's Scrivet_SetContents)
//   scrivet_build_probe again  the box that holds the page (which frees it first)
// A second argument, chinese or arabic, takes that page of the same number of
// words instead of the plain one.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/bench_page.h"
#include "bench/script_pages.h"
#include <scrivet/platform/core/application.h>

using namespace scrivet;

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const bool again = argc > 1 && std::strcmp(argv[1], "again") == 0;
    TApplication app(argc, argv);
    const char* script = argc > 2 ? argv[2] : "";
    const TBenchPage& page = std::strcmp(script, "chinese") == 0  ? ScriptPage(TScript::Chinese, LargestPage)
                             : std::strcmp(script, "arabic") == 0 ? ScriptPage(TScript::Arabic, LargestPage)
                                                                  : BenchPage(LargestPage);
    // Fonts, faces, glyph advances and the pool's blocks, as in a warm run.
    for (int i = 0; i < 2; ++i) MakeBenchBox(page)->SetContents();
    std::unique_ptr<TScrivet> box = MakeBenchBox(page);
    if (again) box->SetContents();
    CALLGRIND_START_INSTRUMENTATION;
    box->SetContents();
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%d controls\n", box->ControlCount());
    return 0;
}
