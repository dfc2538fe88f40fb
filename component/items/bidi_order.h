#pragma once
// The words of a line in the order a reader of right-to-left text reads them,
// and the page mirrored for a right-to-left box.
#include <string_view>
#include <vector>

namespace scrivet {

class TControl;
class TScrivet;

// The lists OrderLineWords fills for each line of the page, kept by the caller
// from line to line so that a page of right-to-left lines makes them once.
struct TLineOrder {
    std::vector<TControl*> line;  // a markup line's children, for ReverseLineWords
    std::vector<TControl*> items;
    std::vector<std::string_view> texts;
    std::vector<int> order;
    std::vector<int> gaps;
};

// Places the words, icons and markers among the box's children first to last
// (one markup line, which may wrap onto several lines of the page) in the
// visual order of the bidirectional algorithm, each line of the page on its
// own, within the room the line's words took. rightToLeft: the paragraph reads
// from the right and the page is mirrored afterwards (MirrorPage), so the order
// is laid out from the line's start at its left edge, as the mirror turns it.
void OrderLineWords(TScrivet& box, int first, int last, bool rightToLeft, TLineOrder& lists);

// The same for a line whose children first to last are all words that read
// right to left alone (ReadsRightToLeftAlone), each placed whole: each line of
// the page is reversed, as the algorithm orders such words, without a look at
// the words themselves.
void ReverseLineWords(TScrivet& box, int first, int last, bool rightToLeft, TLineOrder& lists);

// Mirrors every child within the box's client width: a child at left x with
// width w stands at client width - x - w.
void MirrorPage(TScrivet& box);

}  // namespace scrivet
