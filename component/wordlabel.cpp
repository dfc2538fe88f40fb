#include <scrivet/component/wordlabel.h>

#include <scrivet/component/scrivet.h>
#include <scrivet/component/textutil.h>

namespace scrivet {

TSILabel::TSILabel(TComponent* owner) : TLabel(owner) {}

// Most words have no underscore, and their caption is the word itself.
TSILabel::TSILabel(TScrivet& box, std::string_view word, const TFont& font)
    : TLabel(&box, font, word.find('_') == std::string_view::npos ? word : ReplaceChar(word, '_', ' '),
             box.NonSelColor(), true),
      selColor_(box.SelColor()), nonSelColor_(box.NonSelColor()), selectEnable_(box.SelectEnable())
{
    SetCursor(crHandPoint);
}

TSILabel::TSILabel(TScrivet& box, std::string_view word, const TFont& font, TAsIs, int width)
    : TLabel(&box, font, word, box.NonSelColor(), true, TLabel::NoAccelChar, width), selColor_(box.SelColor()),
      nonSelColor_(box.NonSelColor()), selectEnable_(box.SelectEnable())
{
    SetCursor(crHandPoint);
}


void TSILabel::InitWordLabel(TWinControl* AParent, const std::string& AText, TColor ASelColor, TColor ANonSelColor,
                             bool ASelectEnable)
{
    if (AParent) SetParent(AParent);
    selColor_ = ASelColor;
    nonSelColor_ = ANonSelColor;
    SetCaption(ReplaceChar(AText, '_', ' '));
    selectEnable_ = ASelectEnable;
    SetColor(nonSelColor_);
    SetTransparent(true);
    SetCursor(crHandPoint);
}

bool TSILabel::Selected() const { return Color() == selColor_ && !Transparent(); }

void TSILabel::SetSelected(bool value)
{
    if (!selectEnable_ || value == Selected()) return;
    if (value) {
        SetTransparent(false);
        SetColor(selColor_);
    } else {
        SetTransparent(true);
        SetColor(nonSelColor_);
    }
    if (Parent()) Parent()->NotifyAccessible(TAccessibleEvent::SelectionChanged, this);
}

void TSILabel::Click()
{
    if (selectEnable_) SetSelected(!Selected());
}

void TSILabel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    Click();
    auto* box = dynamic_cast<TScrivet*>(Parent());
    if (!box) return;
    if (Tag() > 0) {
        SetVisible(!Visible());
        return;
    }
    if (!box->ClickEnable()) return;
    if (Button != mbLeft && Button != mbRight) return;
    // Raised last, from a copy: the handler may rebuild the page, free this
    // label or the box, or assign another handler.
    if (TWordClickEvent handler = box->OnWordClick()) handler(this, Button, Shift, X, Y, TrimSpaces(Caption()));
}

}  // namespace scrivet
