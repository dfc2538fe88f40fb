#pragma once
// FLTK's help view laying out the page as HTML: a general toolkit's text view,
// measured beside the box as a peer. The bench has it only where FLTK's
// development files were found at build time, and runs it only where an X
// display opens, since FLTK measures text through the X server.
#include <optional>

#include "bench/memory_use.h"

// Bytes per word that the view holds after laying out the page; none when the
// peer cannot run.
std::optional<TBytesPerWord> HelpViewBytesPerWord(int wordCount);
