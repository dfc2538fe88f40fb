#pragma once
// The words of a line in the order a reader of right-to-left text reads them,
// and the page mirrored for a right-to-left box.

namespace scrivet {

class TScrivet;

// Places the words, icons and markers among the box's children first to last
// (one markup line, which may wrap onto several lines of the page) in the
// visual order of the bidirectional algorithm, each line of the page on its
// own, within the room the line's words took. rightToLeft: the paragraph reads
// from the right and the page is mirrored afterwards (MirrorPage), so the order
// is laid out from the line's start at its left edge, as the mirror turns it.
void OrderLineWords(TScrivet& box, int first, int last, bool rightToLeft);

// Mirrors every child within the box's client width: a child at left x with
// width w stands at client width - x - w.
void MirrorPage(TScrivet& box);

}  // namespace scrivet
