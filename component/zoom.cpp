// Zoom: one factor the content pass applies to every length it reads, so the
// page is laid out, wrapped, hit-tested and drawn at the new size in page
// pixels, with text drawn sharp in larger fonts.
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include <scrivet/component/items/wordlabel.h>
#include <scrivet/component/reading/keyboard_cursor.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/base/keys.h>

namespace scrivet {

int TScrivet::ScaleLength(int length) const
{
    const double scaled = std::nearbyint(static_cast<double>(length) * zoom_ / 100.0);
    return static_cast<int>(std::clamp(scaled, double{-MaxCoordinate}, double{MaxCoordinate}));
}

int16_t TScrivet::Zoomed16(int16_t length) const
{
    return static_cast<int16_t>(std::clamp(Zoomed(length), int{INT16_MIN}, int{INT16_MAX}));
}

TFont TScrivet::ZoomedFont(const TFont& font) const
{
    if (zoom_ == 100) return font;
    TFont zoomed = font;
    zoomed.SetHeight(std::clamp(Zoomed(font.Height()), -TFont::MaxPixelHeight, TFont::MaxPixelHeight));
    return zoomed;
}

bool TScrivet::ZoomKey(uint16_t key)
{
    switch (key) {
    case VK_OEM_PLUS: SetZoom(Zoom() + ZoomStep); return true;
    case VK_OEM_MINUS: SetZoom(Zoom() - ZoomStep); return true;
    case '0': SetZoom(100); return true;
    default: return false;
    }
}

bool TScrivet::WheelMessage(int notches, TShiftState shift)
{
    if (!shift.Contains(ssCtrl) || !Focused()) return false;
    SetZoom(Zoom() + notches * ZoomStep);
    return true;
}

void TScrivet::SetZoom(int percent)
{
    const auto zoom = static_cast<int16_t>(std::clamp(percent, MinZoom, MaxZoom));
    if (zoom == zoom_) return;
    const int oldZoom = zoom_;
    zoom_ = zoom;
    if (!pageBuilt_) return;
    // The word at the top of the view: the first word in text order that
    // reaches below the top. The pass places the same children in the same
    // order at any zoom, so its index names it on the new page too.
    const int top = VertScrollBar().Position();
    int anchor = -1;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* child = Controls(i);
        if (typeid(*child) == typeid(TSILabel) && child->Visible() && child->Top() + child->Height() > top) {
            anchor = i;
            break;
        }
    }
    const int into = anchor < 0 ? 0 : top - Controls(anchor)->Top();
    // The keyboard cursor stays on its item, which the new page has at the same index.
    const int focused = cursor_->Index();
    SetContents();
    if (focused < ControlCount()) cursor_->SetIndex(focused);
    if (anchor < 0 || anchor >= ControlCount()) return;
    UpdateLayout();
    const double ratio = static_cast<double>(zoom_) / oldZoom;
    VertScrollBar().SetPosition(Controls(anchor)->Top() + static_cast<int>(std::lround(into * ratio)));
}

}  // namespace scrivet
