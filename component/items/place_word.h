#pragma once
// A word on the page: its label made, wrapped to the next line when it does
// not fit, and shown.
#include <cstdint>
#include <string_view>

namespace scrivet {

class TFont;
class TScrivet;

// Creates and places one word label; wraps it to the next line when it does not
// fit, changing X and Y. Returns the label's width.
int PlaceWord(std::string_view Text, int& X, int& Y, int16_t LineHeight, const TFont& Font, int16_t Tag,
              TScrivet& Box);

}  // namespace scrivet
