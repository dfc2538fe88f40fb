#pragma once
// Whether the comparisons flow the words as the box does: the top of the last
// word of a page by each of them.
struct TLayoutCheck {
    int wordCount = 0;
    int scrivet = 0;
    int lowerBound = 0;
    int qlabel = 0;
};

TLayoutCheck CheckLayouts(int wordCount);
