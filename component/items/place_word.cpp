#include <scrivet/component/items/place_word.h>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>

namespace scrivet {

namespace {
// Wraps the label when it does not fit, and shows it on the page.
int PlaceLabel(TSILabel* label, int& X, int& Y, int16_t LineHeight, int16_t Tag, TScrivet& Box)
{
    int width = label->Width();
    // TContentPass::WrapLimit, for words placed from outside a line's scan.
    int limit = Box.Width() - Box.FIndent - Box.Zoomed(Box.LeftMargin()) - Box.Zoomed(10);
    int left = X;
    if (X + width > limit) {
        left = Box.FIndent;
        Y = AdvanceCoordinate(Y, LineHeight);
        X = Box.FIndent;
    }
    label->SetTag(Tag);
    label->ShowOnPage(Box, left, Y);
    return width;
}
}  // namespace

int PlaceWord(std::string_view Text, int& X, int& Y, int16_t LineHeight, const TFont& Font, int16_t Tag,
              TScrivet& Box)
{
    // Made whole before it joins the box, which then hears of it once.
    return PlaceLabel(new TSILabel(Box, Text, Font), X, Y, LineHeight, Tag, Box);
}

}  // namespace scrivet
