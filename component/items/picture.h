#pragma once
// Pictures on the page: an image loaded from a file at the current position,
// scaled down to the text column when it is wider.
#include <cstdint>
#include <string>

namespace scrivet {

class TScrivet;

// The height of a picture width by height scaled to maxWidth wide.
int ScaledHeight(int width, int height, int maxWidth);

// Places the picture (or, for a missing file, the placeholder word) with its
// upper-left corner at Left, Top; returns the height it takes, whole (a zoom
// takes it past 16 bits) rather than in 16 bits. Every failure is reported
// here and gives 0.
int PlacePicture(std::string FileName, int Left, int Top, TScrivet& Box);

}  // namespace scrivet
