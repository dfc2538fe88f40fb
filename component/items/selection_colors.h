#pragma once
// The two colours of a word label, selected and not: a page's words share one
// pair, so each label keeps a 16-bit place in a table of the pairs in use.
#include <cstdint>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/types.h>

namespace scrivet {

struct SCRIVET_API TSelectionColors {
    TColor selected = 0;
    TColor unselected = 0;
    bool operator==(const TSelectionColors&) const = default;
};

namespace SelectionColorTable {
// The place of a pair kept by its label apart, once the table is full.
constexpr uint16_t Apart = 0xFFFF;
namespace Detail {
// The pair asked for last: a page's words all ask for the same one.
extern SCRIVET_API TSelectionColors last;
extern SCRIVET_API uint16_t lastPlace;
SCRIVET_API uint16_t PlaceOther(TSelectionColors colors);
}  // namespace Detail

// The place of the pair, added when new; Apart when the table holds as many
// pairs as it can. A place, once given, holds its pair for the program's life.
inline uint16_t Place(TSelectionColors colors)
{
    return colors == Detail::last ? Detail::lastPlace : Detail::PlaceOther(colors);
}
SCRIVET_API TSelectionColors At(uint16_t place);
}  // namespace SelectionColorTable

}  // namespace scrivet
