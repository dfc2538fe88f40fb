/*
 * Sets up one application per process and a temporary home folder for the files that targets
 * write. StartFuzzApplication must come first, because it fills in the home path that FuzzHome and
 * WriteHomeFile use.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <scrivet/platform/core/application.h>

using namespace scrivet;

namespace {
std::string home;
long messages = 0;

// Runs at normal exit only: abort, as called by FuzzCheck, skips atexit handlers and leaves the
// folder behind.
void RemoveHome()
{
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}
}  // namespace

void StartFuzzApplication()
{
    static TApplication* app = nullptr;
    if (app) return;
    // The final 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static, because the application outlives this call and may still refer to its arguments.
    static int argc = 1;
    static char name[] = "scrivet_fuzz";
    static char* argv[] = {name, nullptr};
    app = new TApplication(argc, argv);
    // Memory-backed when there is such a place: the targets write a file per input.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string pattern = (base / "scrivet_fuzz_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern then holds the folder's real name.
    if (!mkdtemp(pattern.data())) std::abort();
    home = pattern;
    std::atexit(RemoveHome);
    Application->SetExeName(home + "/scrivet_fuzz");
    Application->SetMessagePresenter([](const std::string&) { ++messages; });
}

const std::string& FuzzHome() { return home; }

void WriteHomeFile(const std::string& name, std::string_view bytes)
{
    // Unchanged since the last write of that name: nothing to do.
    static std::string lastName, lastBytes;
    if (name == lastName && bytes == lastBytes) return;
    lastName = name;
    lastBytes = bytes;
    std::ofstream(home + "/" + name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

long FuzzMessageCount() { return messages; }

void FuzzCheck(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
