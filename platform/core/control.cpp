/*
 * Keeps the state that a control shares with its parent window: bounds, alignment, visibility,
 * colour, font and caption. Most setters return early when nothing changes, otherwise store the
 * value and then tell the parent or ask it for a repaint. Bounds reach the parent through
 * JoinParentAt, SetBounds or, for a control that sizes itself, ResolvePendingSize when its size is
 * read. The parent link itself changes through the parent's InsertControl and RemoveControl.
 */
#include <scrivet/platform/core/control.h>

#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

TControl::TControl(TComponent* owner) : TComponent(owner) {}


void TControl::JoinParentAt(TWinControl& parent, int left, int top, int width, int height)
{
    // The OR of two sizes is negative if either is, and otherwise at least the larger (5 | 10 is
    // 15), so one test serves both.
    if (parent_ || !(CoordinateInRange(left) && CoordinateInRange(top) && SizeInRange(width | height))) [[unlikely]] {
        SetParent(&parent);
        return SetBounds(left, top, width, height);
    }
    left_ = left;
    top_ = top;
    TakeSize(width, height);
    if (isWindowControl_ || !visible_ || FollowsLayout()) [[unlikely]]
        return parent.InsertControl(this);
    parent.InsertPlainChild(this, {left, top, left + width, top + height});
}

// Needs a parent; the destructor checks for one first.
void TControl::LeaveParent() { parent_->RemoveControl(this); }

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_) return;
    // With no parent yet, the control is still waiting to join its owner; going to another parent
    // instead, it needs an entry in the owner's own list.
    if (ListedByParent()) {
        // Leaving the owner: the owner lists its children first, in order.
        if (parent_)
            parent_->ListChildrenOwned();
        else if (parent != Owner())
            ListWithOwner();
    }
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
    // Reads parent_ afresh, since the calls above have changed it.
    if (parent_ && parentFont_) AssignFont(parent_->Font());
}

void TControl::SetClampedBounds(int left, int top, int width, int height)
{
    // The qualified call keeps a derived SetBounds from running a second time.
    TControl::SetBounds(ClampCoordinate(left), ClampCoordinate(top), ClampSize(width), ClampSize(height));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (!(CoordinateInRange(left) && CoordinateInRange(top) && SizeInRange(width | height))) [[unlikely]]
        return SetClampedBounds(left, top, width, height);
    sizePending_ = false;  // an explicit size wins over a pending auto-size
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Comes before the fields change, so the old area is the one repainted.
    Invalidate();
    const TRect before{left_, top_, left_ + width_, top_ + height_};
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (parent_) parent_->ChildBoundsChanged(*this, before);
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_) return;
    // Taken before align_ changes, because FollowsLayout reads it; the parent needs both answers.
    const bool followed = FollowsLayout();
    align_ = align;
    if (!parent_) return;
    parent_->FollowerChanged(followed, FollowsLayout());
    parent_->AlignControls();
}

void TControl::SetAnchors(TAnchors anchors)
{
    const bool followed = FollowsLayout();
    anchors_ = static_cast<uint8_t>(anchors.Bits());
    if (parent_) parent_->FollowerChanged(followed, FollowsLayout());
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    if (parent_) parent_->ChildVisibilityChanged(*this);
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Invalidate();
}

void TControl::SetColor(TColor color)
{
    if (color == color_) return;
    color_ = color;
    Invalidate();
}

void TControl::SetFont(const TFont& font)
{
    // Cleared even when AssignFont then finds the same font and does nothing.
    parentFont_ = false;
    AssignFont(font);
}

void TControl::AssignFont(const TFont& font)
{
    // Compared by identity only: an equal font with data of its own is taken
    // and announced, which costs at most a needless re-measure.
    if (font_.SharesData(font)) return;
    font_ = font;
    FontChanged();
}

void TControl::SetParentFont(bool parentFont)
{
    parentFont_ = parentFont;
    if (parentFont && parent_) AssignFont(parent_->Font());
}


void TControl::SetCaption(std::string_view caption)
{
    if (caption == caption_.View()) return;
    caption_.Assign(caption);
    CaptionChanged();
}

void TControl::Invalidate()
{
    if (parent_ && visible_ && parent_->RepaintsChildrenOneByOne()) parent_->InvalidateChild(*this);
}

void TControl::FontChanged() { Invalidate(); }
void TControl::CaptionChanged() { Invalidate(); }

void TControl::ComputePendingSize(int&, int&) const {}

void TControl::ResolvePendingSize() const
{
    // Cleared first, so reading Width() or Height() during the steps below does not come back
    // here.
    sizePending_ = false;
    int w = width_, h = height_;
    ComputePendingSize(w, h);
    if (w == width_ && h == height_) return;
    // Invalidate's own test, repeated because this method is const and Invalidate is not.
    if (parent_ && visible_ && parent_->RepaintsChildrenOneByOne()) parent_->InvalidateChild(*this);
    const TRect before{left_, top_, left_ + width_, top_ + height_};
    width_ = w;
    height_ = h;
    if (parent_) parent_->ChildBoundsChanged(*this, before);
}

// The cast holds only for a window control, which SetCursor checks before calling.
void TControl::ShowOwnCursor() { static_cast<TWinControl*>(this)->CursorChanged(); }

void TControl::MouseDown(TMouseButton, TShiftState, int, int) {}
void TControl::MouseUp(TMouseButton, TShiftState, int, int) {}
void TControl::MouseMove(TShiftState, int, int) {}
void TControl::Click() {}
void TControl::Paint(TPaintCanvas&) {}

}  // namespace scrivet
