#pragma once
// Rules and frames: lowered bevels that give the page its graphic structure.
// Neither takes room in the flow of the text.

namespace scrivet {

class TScrivet;

// A rule 4 pixels high from x Left to x Right (its right end, not a width).
void PlaceRule(int Left, int Right, int Top, TScrivet& Box);
// A frame round the lines from y Top down to y Bottom, across the text column.
void PlaceBox(int Top, int Bottom, TScrivet& Box);

}  // namespace scrivet
