#pragma once
// Bytes that a page costs per word, for the box and for one QLabel per word.
#include <cstdint>
#include <optional>

struct TBytesPerWord {
    // Through operator new, as the allocation counter sees it.
    double counted = 0;
    // Growth of the whole heap, malloc included.
    double heap = 0;
};

struct TMemoryUse {
    int wordCount = 0;
    TBytesPerWord scrivet;
    // The same with the page's markup that the box keeps in Lines.
    TBytesPerWord scrivetWithMarkup;
    // After the first paint and hit test too, which build the spatial index.
    TBytesPerWord scrivetShown;
    TBytesPerWord qlabel;
    // FLTK's help view holding the page; none where that peer does not run.
    std::optional<TBytesPerWord> helpView;
};

TMemoryUse MeasureMemoryUse(int wordCount);
