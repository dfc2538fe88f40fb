#include <scrivet/component/items/rules.h>

#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/bevel.h>

namespace scrivet {

void PlaceRule(int Left, int Right, int Top, TScrivet& Box)
{
    // Lowered, as a bevel starts; listed by the box's child list alone, as the
    // words are (see PlaceEntryPoint).
    auto* rule = new TBevel(Box, Left, Top, Right - Left, Box.Zoomed(4));
    Box.NoteAccessibleItem(*rule, {.role = TAccessibleRole::Separator, .name = {}});
}

void PlaceBox(int Top, int Bottom, TScrivet& Box)
{
    auto* frame = new TBevel(Box, Box.FIndent, Top, Box.MaxWidth(), Bottom - Top);
    Box.NoteAccessibleItem(*frame, {.role = TAccessibleRole::Grouping, .name = {}});
}

}  // namespace scrivet
