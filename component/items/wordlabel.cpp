#include <scrivet/component/items/wordlabel.h>

#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/graphics/canvas.h>

#include <algorithm>
#include <unordered_map>

namespace scrivet {

namespace {
// The colours of the labels whose pair found no place in the shared table.
std::unordered_map<const TSILabel*, TSelectionColors>& ColorsApart()
{
    static auto* apart = new std::unordered_map<const TSILabel*, TSelectionColors>;
    return *apart;
}
}  // namespace

// A label made by a host starts with a control's colour, whatever its pair.
TSILabel::TSILabel(TComponent* owner) : TLabel(owner) { KeepColor(clBtnFace); }

TSILabel::TSILabel(TComponent* owner, TListedOnJoin listed) : TLabel(owner, listed) { KeepColor(clBtnFace); }

void TSILabel::ForgetColorsApart() { ColorsApart().erase(this); }

void TSILabel::KeepColorsApart(TSelectionColors colors) { ColorsApart()[this] = colors; }

TSILabel::TRunLook TSILabel::RunLook(const TScrivet& box, const TFont& font, int height)
{
    const TSelectionColors colors{box.SelColor(), box.NonSelColor()};
    return {&font, height, box.SelectEnable(), colors, SelectionColorTable::Place(colors)};
}

TSelectionColors TSILabel::Colors() const
{
    if (colorsPlace_ == SelectionColorTable::Apart) return ColorsApart().at(this);
    return SelectionColorTable::At(colorsPlace_);
}

void TSILabel::SetColors(TSelectionColors colors)
{
    // The colour shown stays as it was: a new pair does not recolour the word.
    const TColor shown = Color();
    const uint16_t place = SelectionColorTable::Place(colors);
    if (place == SelectionColorTable::Apart)
        ColorsApart()[this] = colors;
    else if (colorsPlace_ == SelectionColorTable::Apart)
        ColorsApart().erase(this);
    colorsPlace_ = place;
    if (Color() != shown) KeepColor(shown);
}

TColor TSILabel::OwnColor() const
{
    const TSelectionColors colors = Colors();
    return showsSelectedColor_ ? colors.selected : colors.unselected;
}

bool TSILabel::HoldColor(TColor color)
{
    const TSelectionColors colors = Colors();
    if (color != colors.unselected && color != colors.selected) return false;
    showsSelectedColor_ = color != colors.unselected;
    return true;
}

namespace {
// The word with its underscores shown as spaces, whole however long the line
// limit let it be.
std::string UnderscoresAsSpaces(std::string_view word)
{
    std::string caption(word);
    std::replace(caption.begin(), caption.end(), '_', ' ');
    return caption;
}
}  // namespace

// Most words have no underscore, and their caption is the word itself.
TSILabel::TSILabel(TScrivet& box, std::string_view word, const TFont& font)
    : TLabel(&box, font, word.find('_') == std::string_view::npos ? word : UnderscoresAsSpaces(word), true,
             crHandPoint),
      selectEnable_(box.SelectEnable()), colorsPlace_(SelectionColorTable::Place({box.SelColor(), box.NonSelColor()}))
{
    if (colorsPlace_ == SelectionColorTable::Apart) [[unlikely]]
        ColorsApart()[this] = {box.SelColor(), box.NonSelColor()};
}

TSILabel::TSILabel(TScrivet& box, std::string_view word, const TFont& font, TAsIs, int width)
    : TSILabel(box, word, font, AsIs, width, TextHeight(font))
{
}

TSILabel::TSILabel(TScrivet& box, std::string_view word, const TFont& font, TAsIs, int width, int height)
    : TLabel(&box, font, word, true, TLabel::NoAccelChar, width, height, crHandPoint),
      selectEnable_(box.SelectEnable()), colorsPlace_(SelectionColorTable::Place({box.SelColor(), box.NonSelColor()}))
{
    if (colorsPlace_ == SelectionColorTable::Apart) [[unlikely]]
        ColorsApart()[this] = {box.SelColor(), box.NonSelColor()};
}


void TSILabel::InitWordLabel(TWinControl* AParent, const std::string& AText, TColor ASelColor, TColor ANonSelColor,
                             bool ASelectEnable)
{
    if (AParent) SetParent(AParent);
    SetColors({ASelColor, ANonSelColor});
    SetCaption(ReplaceChar(AText, '_', ' '));
    selectEnable_ = ASelectEnable;
    SetColor(ANonSelColor);
    SetTransparent(true);
    SetCursor(crHandPoint);
}

void TSILabel::Paint(TPaintCanvas& canvas)
{
    TLabel::Paint(canvas);
    if (hyphenAtEnd_) canvas.TextOut(canvas.TextWidth(CaptionView()), 0, "-");
}

bool TSILabel::Selected() const { return Color() == SelColor() && !Transparent(); }

void TSILabel::SetSelected(bool value)
{
    if (!selectEnable_ || value == Selected()) return;
    const TSelectionColors colors = Colors();
    if (value) {
        SetTransparent(false);
        SetColor(colors.selected);
    } else {
        SetTransparent(true);
        SetColor(colors.unselected);
    }
    if (Parent()) Parent()->NotifyAccessible(TAccessibleEvent::SelectionChanged, this);
}

void TSILabel::Click()
{
    // A link is followed; any other word toggles its selection.
    if (auto* box = dynamic_cast<TScrivet*>(Parent()); box && box->FollowLink(*this)) return;
    if (selectEnable_) SetSelected(!Selected());
}

void TSILabel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    auto* box = dynamic_cast<TScrivet*>(Parent());
    // A link is followed by the click the release makes, and keeps its looks.
    if (selectEnable_ && !(box && box->LinkOf(*this))) SetSelected(!Selected());
    if (!box) return;
    if (Tag() > 0) {
        SetVisible(!Visible());
        return;
    }
    if (!box->ClickEnable()) return;
    if (Button != mbLeft && Button != mbRight) return;
    // Raised last, from a copy: the handler may rebuild the page, free this
    // label or the box, or assign another handler.
    if (TWordClickEvent handler = box->OnWordClick()) handler(this, Button, Shift, X, Y, TrimSpaces(CaptionView()));
}

}  // namespace scrivet
