#pragma once
// What every fuzz target shares: one offscreen application for the process,
// with a home of its own (so its settings file is its own) and messages
// counted instead of shown.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Starts the application on first use; later calls do nothing.
void StartFuzzApplication();
// The directory the application takes as the executable's.
const std::string& FuzzHome();
// Writes a file into FuzzHome.
void WriteHomeFile(const std::string& name, std::string_view bytes);
// How many messages the program has raised so far.
long FuzzMessageCount();
// Aborts with the text when a property the target checks does not hold, so
// the fuzzer keeps the input.
void FuzzCheck(bool holds, const char* what);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
