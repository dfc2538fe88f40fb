#include <scrivet/component/items/entrypoint.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/graphics/textmetrics.h>

namespace scrivet {

namespace {
// The font in black. The markers of a page all take the box's font, so the
// black copy is made once and shared until that font changes: each marker made
// a copy of its own before. The two fonts are kept for the program's life.
TFont InBlack(const TFont& font)
{
    struct TKept {
        TFont source;
        TFont black;
    };
    static TKept* kept = nullptr;
    // Holding the source keeps its data apart from any change made to the
    // font it came from, so sharing it means the same value.
    if (!kept || !font.SharesData(kept->source)) {
        if (!kept) kept = new TKept;
        kept->source = font;
        kept->black = font;
        kept->black.SetColor(clBlack);
    }
    return kept->black;
}
}  // namespace

TSIEntryPoint::TSIEntryPoint(TComponent* owner) : TLabel(owner) {}

TSIEntryPoint::TSIEntryPoint(TComponent* owner, TListedOnJoin listed) : TLabel(owner, listed) {}

namespace {
// A number of 0 or less shows nothing, as SetEntryNumber ignores it. The digits
// are written in place: a page makes one marker every few lines.
struct TNumberCaption {
    std::array<char, 8> digits{};
    std::size_t size = 0;
    std::string_view View() const { return {digits.data(), size}; }
};

TNumberCaption NumberCaption(int16_t number)
{
    TNumberCaption caption;
    char* const first = caption.digits.data();
    if (number > 0)
        caption.size =
            static_cast<std::size_t>(std::to_chars(first, first + caption.digits.size(), number).ptr - first);
    return caption;
}
}  // namespace

TSIEntryPoint::TSIEntryPoint(TScrivet& box, int16_t number, const TFont& font, bool visible, int left, int top)
    : TSIEntryPoint(box, number, font, visible, left, top, NumberCaption(number).View())
{
}

// The caption holds digits alone, no ampersand to look for; an empty one
// measures as a space, as a label's does.
TSIEntryPoint::TSIEntryPoint(TScrivet& box, int16_t number, const TFont& font, bool visible, int left, int top,
                             std::string_view caption)
    : TLabel(&box, font, caption, true, NoAccelChar, TextWidth(font, caption.empty() ? std::string_view(" ") : caption),
             TextHeight(font)),
      entryNumber_(number > 0 ? number : 0)
{
    SetCursor(crHandPoint);
    if (visible) {
        JoinOwnerAt(box, left, top);
        return;
    }
    SetVisible(false);
    JoinParentAt(box, left, top, Width(), Height());
}

void TSIEntryPoint::InitEntryPoint(TWinControl* AParent, int16_t ANumber, bool AVisible)
{
    if (AParent) SetParent(AParent);
    SetEntryNumber(ANumber);
    SetTransparent(true);
    // The box's face, size and style as they are now, in black.
    SetFont(InBlack(Font()));
    SetVisible(AVisible);
    SetCursor(crHandPoint);
}

void TSIEntryPoint::SetEntryNumber(int16_t value)
{
    if (value <= 0) return;
    entryNumber_ = value;
    SetCaption(std::to_string(value));
}

void TSIEntryPoint::Click()
{
    if (auto* box = dynamic_cast<TScrivet*>(Parent())) box->ScrollToEntryPoint(static_cast<int16_t>(entryNumber_ + 1));
}

void TScrivet::PlaceEntryPoint(int Left, int Top, int16_t Number, bool Visible)
{
    // Listed by the box's child list alone, as the words around it are: made
    // the usual way, each marker would first move every word made before it
    // into the box's own list.
    // The box owns the marker, which joins it as it is made.
    const TFont black = InBlack(Font());
    new TSIEntryPoint(*this, Number, Zoom() != 100 ? ZoomedFont(black) : black, Visible, Left, Top);
}

void TScrivet::ScrollToEntryPoint(int16_t Number)
{
    // Every marker of the number is scrolled to in turn; the last one decides.
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* child = Controls(i);
        // Nearly every child is a word label, which is no marker: its exact
        // type is a quicker test than the cast.
        if (typeid(*child) == typeid(TSILabel)) continue;
        auto* marker = dynamic_cast<TSIEntryPoint*>(child);
        if (marker && marker->EntryNumber() == Number) ScrollInView(marker);
    }
}

}  // namespace scrivet
