/*
 * Turns a colour name into its TColor by searching one constant table in order; ColorFromName
 * upper-cases its text first, because the comparison is exact.
 */
#include <scrivet/component/markup/colornames.h>

#include <array>
#include <utility>

#include <scrivet/component/textutil.h>

namespace scrivet {

namespace {
// Red is the lowest byte and blue the third, so 0x00000080 is a dark red, not a blue.
constexpr std::array<std::pair<std::string_view, TColor>, 16> ColorTable{{
    {"BLACK", 0x00000000},
    {"MAROON", 0x00000080},
    {"GREEN", 0x00008000},
    {"OLIVE", 0x00008080},
    {"NAVY", 0x00800000},
    {"PURPLE", 0x00800080},
    {"TEAL", 0x00808000},
    {"GRAY", 0x00808080},
    {"SILVER", 0x00C0C0C0},
    {"RED", 0x000000FF},
    {"LIME", 0x0000FF00},
    {"YELLOW", 0x0000FFFF},
    {"BLUE", 0x00FF0000},
    {"FUCHSIA", 0x00FF00FF},
    {"AQUA", 0x00FFFF00},
    {"WHITE", 0x00FFFFFF},
}};
}  // namespace

bool LookupColorName(std::string_view upperName, TColor& color)
{
    for (const auto& [name, value] : ColorTable)
        if (name == upperName) {
            color = value;
            return true;
        }
    // A miss leaves color as the caller set it, which ColorFromName needs for its black default.
    return false;
}

TColor ColorFromName(std::string_view Name)
{
    TColor color = clBlack;
    LookupColorName(UpperStr(Name), color);
    return color;
}

}  // namespace scrivet
