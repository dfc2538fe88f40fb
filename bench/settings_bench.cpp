// The short page built with no settings file beside the program, as most hosts
// run it, and with one that names the box's own font size, face and line
// height (so the page is the same): what looking for the file costs a pass.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "bench/bench_page.h"
#include <scrivet/platform/core/application.h>

using namespace scrivet;

namespace {
// A program's folder, made once for the run and left alone: with a settings
// file or without.
class TProgramFolder {
public:
    explicit TProgramFolder(bool withSettings)
        : folder_(std::filesystem::temp_directory_path() /
                  ("scrivet_bench_settings_" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(folder_);
        // A program's folder holds more than the program; the listing looked
        // through for another spelling of the settings file's name has them.
        for (int i = 0; i < 40; ++i) std::ofstream(folder_ / ("file" + std::to_string(i) + ".so"));
        if (withSettings)
            std::ofstream(folder_ / "DRAVENTO.INI")
                << "[ScrivetStandard]\nFontsize=" << PageFont().Size() << "\nFontname=" << PageFont().Name()
                << "\nLineheight=" << PageGeometry().lineHeight << "\nFontcolor=black\n";
    }
    ~TProgramFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TProgramFolder(const TProgramFolder&) = delete;
    TProgramFolder& operator=(const TProgramFolder&) = delete;

    std::string ExeName() const { return (folder_ / "scrivet_bench").string(); }

private:
    std::filesystem::path folder_;
};

// Both folders, made at the first use and then left past the two seconds in
// which a file's or a folder's time stamp may still be shared by a later change
// (until then the box looks at them afresh, as it must for a file just saved).
const TProgramFolder& ProgramFolder(bool withSettings)
{
    static const TProgramFolder without(false);
    static const TProgramFolder with(true);
    static const bool settled = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        return true;
    }();
    (void)settled;
    return withSettings ? with : without;
}

// The program run from that folder while the page is built.
void TimeSetContentsFrom(benchmark::State& state, bool withSettings)
{
    const std::string exeName = Application->ExeName();
    Application->SetExeName(ProgramFolder(withSettings).ExeName());
    TimeSetContents(state, BenchPage(static_cast<int>(state.range(0))));
    Application->SetExeName(exeName);
}

void Scrivet_SetContentsNoSettings(benchmark::State& state) { TimeSetContentsFrom(state, false); }

void Scrivet_SetContentsWithSettings(benchmark::State& state) { TimeSetContentsFrom(state, true); }
}  // namespace

BENCHMARK(Scrivet_SetContentsNoSettings)->Arg(PageSizes[0])->Unit(benchmark::kMillisecond);
BENCHMARK(Scrivet_SetContentsWithSettings)->Arg(PageSizes[0])->Unit(benchmark::kMillisecond);
