#include <scrivet/component/items/icon.h>

#include <array>
#include <charconv>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/textutil.h>
#include <scrivet/platform/base/exceptions.h>

namespace scrivet {

namespace {
constexpr int IconSide = 20;  // pixels, both ways, before any zoom
}  // namespace

const char* GlyphFileName(TSIIconType kind) { return kind == Icon_Hidden ? "hidden" : "sound"; }

TSIIcon::TSIIcon(TComponent* owner) : TSpeedButton(owner) { SetUp(); }

// The box is both owner and parent: the icon joins its child list at once, as
// SetParent would put it there, without moving the words made before it into
// the box's own list (see PlaceEntryPoint). A speed button is shown,
// windowless, neither aligned nor anchored, and its size is taken, which is
// all JoinOwnerAt asks.
TSIIcon::TSIIcon(TScrivet& box, TSIIconType kind) : TSpeedButton(&box, ListedOnJoin, IconSide, IconSide), kind_(kind)
{
    SetNumGlyphs(2);
    SetCursor(crHandPoint);
    JoinOwnerAt(box, 0, 0);
    if (ParentFont()) AssignFont(box.Font());
}

void TSIIcon::SetUp()
{
    SetBounds(Left(), Top(), IconSide, IconSide);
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
    if (auto* box = dynamic_cast<TScrivet*>(Parent())) LoadGlyph(*box);
}

void TSIIcon::LoadGlyph(const TScrivet& box)
{
    std::string name = GlyphFileName(kind_);
    // From a copy: the handler may assign another one.
    if (TFullBMPPathEvent hook = box.FullBMPPathPrompt()) {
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

// Each icon is at 0, 0 in the box, without a file name, while the hook and the
// glyph file have their say, as after InitIcon's first step.
int TScrivet::PlaceSoundIcon(const std::string& FileName, int Left, int Top)
{
    auto* icon = new TSIIcon(*this, Icon_Sound);
    icon->LoadGlyph(*this);
    icon->SetFileName(CutShortString(FileName));
    icon->MoveTo(Left, Top);
    if (Zoom() != 100) icon->FitZoom();
    return icon->Width();
}

int TScrivet::PlaceHiddenText(const std::string& Text, int Left, int Top, int16_t Group, const TFont& Font)
{
    auto* icon = new TSIIcon(*this, Icon_Hidden);
    icon->LoadGlyph(*this);
    std::array<char, 8> digits;  // the group's, never near the 255 characters
    icon->SetFileName(
        std::string(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), Group).ptr));
    icon->MoveTo(Left, Top);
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
