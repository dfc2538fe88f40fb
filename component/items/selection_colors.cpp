#include <scrivet/component/items/selection_colors.h>

#include <unordered_map>
#include <vector>

namespace scrivet {

namespace SelectionColorTable {
namespace {
struct TTable {
    // A new label's colours, {0, 0}, have the first place.
    std::vector<TSelectionColors> pairs{TSelectionColors{}};
    std::unordered_map<uint64_t, uint16_t> places{{0, 0}};
};

// Never torn down, so a label freed during the program's exit still finds it.
TTable& Table()
{
    static auto* table = new TTable;
    return *table;
}

uint64_t Key(TSelectionColors colors)
{
    return uint64_t{static_cast<uint32_t>(colors.selected)} << 32 | static_cast<uint32_t>(colors.unselected);
}
}  // namespace

namespace Detail {
TSelectionColors last;
uint16_t lastPlace = 0;

uint16_t PlaceOther(TSelectionColors colors)
{
    TTable& table = Table();
    uint16_t place = Apart;
    if (auto found = table.places.find(Key(colors)); found != table.places.end()) {
        place = found->second;
    } else if (table.pairs.size() < Apart) {
        place = static_cast<uint16_t>(table.pairs.size());
        table.pairs.push_back(colors);
        table.places.emplace(Key(colors), place);
    }
    if (place != Apart) {
        last = colors;
        lastPlace = place;
    }
    return place;
}
}  // namespace Detail

TSelectionColors At(uint16_t place) { return Table().pairs[place]; }
}  // namespace SelectionColorTable

}  // namespace scrivet
