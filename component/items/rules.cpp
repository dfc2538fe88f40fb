#include <scrivet/component/items/rules.h>

#include <scrivet/component/scrivet.h>
#include <scrivet/platform/controls/bevel.h>

namespace scrivet {

void PlaceRule(int Left, int Right, int Top, TScrivet& Box)
{
    // Listed by the box's child list alone, as the words are (see PlaceEntryPoint).
    auto* rule = new TBevel(&Box, TComponent::ListedOnJoin);
    rule->SetParent(&Box);
    rule->SetStyle(bsLowered);
    rule->SetHeight(Box.Zoomed(4));
    rule->SetLeft(Left);
    rule->SetTop(Top);
    rule->SetWidth(Right - Left);
    Box.NoteAccessibleItem(*rule, {.role = TAccessibleRole::Separator, .name = {}});
}

void PlaceBox(int Top, int Bottom, TScrivet& Box)
{
    auto* frame = new TBevel(&Box, TComponent::ListedOnJoin);
    frame->SetParent(&Box);
    frame->SetLeft(Box.FIndent);
    frame->SetWidth(Box.MaxWidth());
    frame->SetTop(Top);
    frame->SetHeight(Bottom - Top);
    Box.NoteAccessibleItem(*frame, {.role = TAccessibleRole::Grouping, .name = {}});
}

}  // namespace scrivet
