#include <scrivet/platform/controls/scrollbox.h>

#include <algorithm>

namespace scrivet {

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

std::unique_ptr<TWindowPeer> TScrollBox::CreatePeer()
{
    auto peer = CreateScrollBoxPeer(*this);
    boxPeer_ = peer.get();
    return peer;
}

TScrollBoxPeer& TScrollBox::BoxPeer()
{
    // CreatePeer is what fills boxPeer_, so Peer() has to run before the pointer is used.
    Peer();
    return *boxPeer_;
}

void TScrollBox::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    if (!HandleAllocated()) return;
    BoxPeer().SetBorderStyle(style);
    // The client area grew or shrank by the frame: the bars and the position follow.
    UpdateLayout();
}

int TControlScrollBar::Range() const
{
    TRect extent = box_.ChildExtent();
    return kind_ == sbHorizontal ? extent.right : extent.bottom;
}

int TControlScrollBar::MaxPosition() const
{
    // The cast is needed because the client size calls are not const: they refresh the layout
    // first, so asking for the limit can itself move the position.
    auto& box = const_cast<TScrollBox&>(box_);
    int client = kind_ == sbHorizontal ? box.ClientWidth() : box.ClientHeight();
    // Children reaching to 500 in a client area of 200 give 300; a page that fits gives 0.
    return std::max(0, Range() - client);
}

bool TControlScrollBar::IsScrollBarVisible() const { return MaxPosition() > 0; }

void TControlScrollBar::SetPosition(int position)
{
    position = std::clamp(position, 0, MaxPosition());
    if (position == position_) return;
    position_ = position;
    box_.ApplyPositions();
}

void TScrollBox::ApplyPositions()
{
    BoxPeer().SetScrollPosition(horz_.position_, vert_.position_);
    FollowScroll();
}

void TScrollBox::ScrolledTo(int x, int y)
{
    // A report of the position already held ends here and raises no OnScroll.
    if (x == horz_.position_ && y == vert_.position_) return;
    horz_.position_ = x;
    vert_.position_ = y;
    FollowScroll();
}

void TScrollBox::FollowScroll()
{
    // Native child windows sit at their coordinates less the scroll position.
    SyncWindowsNearView();
    for (TWinControl* c : WindowChildren()) c->PushBoundsToPeer();
    BoxPeer().InvalidateAll();
    Scrolled();
    if (onScroll_) onScroll_(this);
}

int TScrollBox::ClientWidth()
{
    UpdateLayout();
    return BoxPeer().ClientWidth();
}

int TScrollBox::ClientHeight()
{
    UpdateLayout();
    return BoxPeer().ClientHeight();
}

void TScrollBox::UpdateLayout()
{
    TWinControl::UpdateLayout();
    TRect extent = ChildExtent();
    BoxPeer().SetScrollRanges(extent.right, extent.bottom);
    // A shrunken page may leave the old position past the new end.
    int maxX = std::max(0, extent.right - BoxPeer().ClientWidth());
    int maxY = std::max(0, extent.bottom - BoxPeer().ClientHeight());
    if (horz_.position_ > maxX || vert_.position_ > maxY) {
        horz_.position_ = std::min(horz_.position_, maxX);
        vert_.position_ = std::min(vert_.position_, maxY);
        // SetPosition would not do here: its limit asks for the client size, which runs this
        // layout again.
        ApplyPositions();
    }
}

void TScrollBox::ScrollInView(const TControl* control)
{
    if (!control || control->Parent() != this) return;
    TRect r = control->BoundsRect();
    ScrollRectInView({r.left - horz_.margin_, r.top - vert_.margin_, r.right + horz_.margin_, r.bottom + vert_.margin_});
}

void TScrollBox::ScrollRectInView(TRect r)
{
    UpdateLayout();
    // From page to view coordinates: at position 100, a rectangle from 250 to 300 becomes 150 to
    // 200.
    r.left -= horz_.position_;
    r.right -= horz_.position_;
    r.top -= vert_.position_;
    r.bottom -= vert_.position_;
    int clientWidth = BoxPeer().ClientWidth();
    int clientHeight = BoxPeer().ClientHeight();
    if (r.left < 0)
        horz_.SetPosition(horz_.position_ + r.left);
    else if (r.right > clientWidth) {
        // Cut to the view's width, a wider rectangle ends up with its left edge at the view's
        // left.
        if (r.right - r.left > clientWidth) r.right = r.left + clientWidth;
        // In a view 120 wide, the right edge at 200 moves position 100 to 180, and the rectangle
        // then shows at 70 to 120.
        horz_.SetPosition(horz_.position_ + r.right - clientWidth);
    }
    if (r.top < 0)
        vert_.SetPosition(vert_.position_ + r.top);
    else if (r.bottom > clientHeight) {
        if (r.bottom - r.top > clientHeight) r.bottom = r.top + clientHeight;
        vert_.SetPosition(vert_.position_ + r.bottom - clientHeight);
    }
}

void TScrollBox::ChildEntered(TWinControl& child) { ScrollInView(&child); }

void TScrollBox::ShowChildArea(const TControl& child, const TRect& area)
{
    if (child.Parent() != this) return;
    ScrollRectInView({child.Left() + area.left, child.Top() + area.top, child.Left() + area.right,
                      child.Top() + area.bottom});
}

}  // namespace scrivet
