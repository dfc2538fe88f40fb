#pragma once
// The first build of the largest page in a fresh process, as a user opening a
// page meets it: nothing made before it but the application and the page's
// lines. The box's creation (with its window and the showing) is timed apart
// from SetContents, the page part. The benchmark Scrivet_FirstBuild starts the
// bench afresh once per repetition and times the page part; its counters give
// the box's creation, the page faults, and what faulting in as many fresh pages
// of memory alone costs in the same process (fault_ms): the floor that the
// cold page's time over the warm one is set against.

// The flag that makes the bench one such fresh process.
constexpr const char* ColdBuildFlag = "--cold_build";

// In the fresh process: builds the page once and prints the box's and the
// page's seconds, the page faults of the page part, and the seconds that
// faulting in as many fresh pages takes, one touch a page.
void RunColdBuild();
