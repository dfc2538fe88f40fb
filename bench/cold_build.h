#pragma once
// The first build of the largest page in a fresh process, as a user opening a
// page meets it: nothing made before it but the application and the page's
// lines. The box's creation (with its window and the showing) is timed apart
// from SetContents, the page part.
#include <optional>

struct TColdBuild {
    int runs = 0;
    // Medians over the fresh processes, in seconds.
    std::optional<double> box;
    std::optional<double> page;
    // The page faults that SetContents met.
    std::optional<double> pageFaults;
};

// The flag that makes the bench one such fresh process.
constexpr const char* ColdBuildFlag = "--cold_build";

// In the fresh process: builds the page once and prints the two times.
void RunColdBuild();

// Starts the bench executable in that mode runs times, one after the other.
TColdBuild MeasureColdBuild(int runs);
