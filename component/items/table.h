#pragma once
// Tables on the page: the rows collected between STARTTABLE and STOPTABLE,
// shown in a string grid sized to its texts.
#include <cstdint>
#include <string>

namespace scrivet {

class TCanvas;
class TFont;
class TScrivet;
class TStringList;

// Places a grid of Cols columns and one row per entry of Rows (fields split at
// "|") at the left indentation and Top; returns the grid's height, whole (up to
// the bound of every position) rather than in 16 bits.
int PlaceTable(const TStringList& Rows, int16_t Cols, int Top, const TFont& Font, std::string OptionText,
               const TCanvas& MeasureCanvas, TScrivet& Box);

}  // namespace scrivet
