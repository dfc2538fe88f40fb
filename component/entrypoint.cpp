#include <scrivet/component/entrypoint.h>

#include <string>
#include <typeinfo>

#include <scrivet/component/scrivet.h>
#include <scrivet/component/wordlabel.h>

namespace scrivet {

TSIEntryPoint::TSIEntryPoint(TComponent* owner) : TLabel(owner) {}

TSIEntryPoint::TSIEntryPoint(TComponent* owner, TListedOnJoin listed) : TLabel(owner, listed) {}

void TSIEntryPoint::InitEntryPoint(TWinControl* AParent, int16_t ANumber, bool AVisible)
{
    if (AParent) SetParent(AParent);
    SetEntryNumber(ANumber);
    SetTransparent(true);
    // The box's face, size and style as they are now, in black.
    TFont font = Font();
    font.SetColor(clBlack);
    SetFont(font);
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
    auto* marker = new TSIEntryPoint(this, ListedOnJoin);
    marker->InitEntryPoint(this, Number, Visible);
    if (Zoom() != 100) marker->SetFont(ZoomedFont(marker->Font()));
    marker->SetBounds(Left, Top, marker->Width(), marker->Height());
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
