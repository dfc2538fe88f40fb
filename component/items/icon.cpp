#include <scrivet/component/items/icon.h>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/base/exceptions.h>

namespace scrivet {

const char* GlyphFileName(TSIIconType kind) { return kind == Icon_Hidden ? "hidden" : "sound"; }

TSIIcon::TSIIcon(TComponent* owner) : TSpeedButton(owner) { SetUp(); }

TSIIcon::TSIIcon(TComponent* owner, TListedOnJoin listed) : TSpeedButton(owner, listed) { SetUp(); }

void TSIIcon::SetUp()
{
    SetBounds(Left(), Top(), 20, 20);
    SetNumGlyphs(2);
    SetCursor(crHandPoint);
}

void TSIIcon::InitIcon(TWinControl* AParent, TSIIconType AKind, const std::string& AFileName)
{
    if (AParent) SetParent(AParent);
    SetKind(AKind);
    SetFileName(CutShortString(AFileName));
}

void TSIIcon::SetKind(TSIIconType value)
{
    kind_ = value;
    auto* box = dynamic_cast<TScrivet*>(Parent());
    if (!box) return;
    std::string name = GlyphFileName(value);
    // From a copy: the handler may assign another one.
    if (TFullBMPPathEvent hook = box->FullBMPPathPrompt()) {
        hook(this, name);
        CutShortStringInPlace(name);
    }
    // A name without a file leaves the glyph as it was.
    TBitmap glyph;
    if (glyph.LoadFromFileIfExists(name)) SetGlyph(glyph);
}

void TSIIcon::FitZoom()
{
    auto* box = dynamic_cast<TScrivet*>(Parent());
    if (!box || box->Zoom() == 100) return;
    SetBounds(Left(), Top(), box->Zoomed(Width()), box->Zoomed(Height()));
    SetGlyphZoom(box->Zoom());
}

void TSIIcon::Click()
{
    auto* box = dynamic_cast<TScrivet*>(Parent());
    if (!box) return;
    if (kind_ == Icon_Hidden) {
        box->ToggleHiddenGroup(fileName_);
        return;
    }
    // From a copy: the handler may rebuild the page and free this icon.
    if (TIconClickEvent handler = box->OnIconClick()) handler(this, Icon_Sound, fileName_);
}

int TScrivet::PlaceSoundIcon(const std::string& FileName, int Left, int Top)
{
    // Listed by the box's child list alone, as the words are (see PlaceEntryPoint).
    auto* icon = new TSIIcon(this, ListedOnJoin);
    icon->InitIcon(this, Icon_Sound, FileName);
    icon->SetBounds(Left, Top, icon->Width(), icon->Height());
    if (Zoom() != 100) icon->FitZoom();
    return icon->Width();
}

int TScrivet::PlaceHiddenText(const std::string& Text, int Left, int Top, int16_t Group, const TFont& Font)
{
    auto* icon = new TSIIcon(this, ListedOnJoin);
    icon->InitIcon(this, Icon_Hidden, std::to_string(Group));
    icon->SetBounds(Left, Top, icon->Width(), icon->Height());
    if (Zoom() != 100) icon->FitZoom();
    const int gap = Zoomed(5);
    const int textLeft = Left + icon->Width() + gap;
    // Made in one step as a word is, but not selectable, and hidden once placed.
    auto* label = new TSILabel(*this, Text, Font);
    label->SetSelectEnable(false);
    label->SetTag(Group);
    label->ShowOnPage(*this, textLeft, Top);
    label->SetVisible(false);
    return label->Width() + icon->Width() + gap;
}

void TScrivet::ToggleHiddenGroup(const std::string& Group)
{
    int16_t group = 0;
    try {
        group = static_cast<int16_t>(ReadNumber(Group));
    } catch (const EConvertError&) {
    }
    // Groups count from 1; anything else would flip every ordinary word.
    if (group <= 0) return;
    const TControl* icon = nullptr;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* child = Controls(i);
        if (child->Tag() == group && dynamic_cast<TSILabel*>(child)) {
            child->SetVisible(!child->Visible());
            if (!icon && i > 0) icon = Controls(i - 1);
        }
    }
    NotifyAccessible(TAccessibleEvent::TextChanged);
    if (icon) NotifyAccessible(TAccessibleEvent::ItemStateChanged, icon);
}

}  // namespace scrivet
