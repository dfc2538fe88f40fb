/*
 * Stores changes to a control's bounds, parent, look and text, and passes on to the parent window
 * control what they mean for layout and repainting. The parent itself is either read off the owner
 * pointer or looked up in one table that the controls share, and parentPlace_ says which, so the
 * two must change together. A pending size is settled when Width or Height is read, which means
 * that even a getter can end in notices to the parent.
 */
#include <scrivet/platform/core/control.h>

#include <unordered_map>

#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

namespace {
using TParentTable = std::unordered_map<const TControl*, TWinControl*>;
// Never torn down, so a control freed during the program's exit still finds it.
TParentTable& ParentsApart()
{
    static auto* table = new TParentTable;
    return *table;
}
}  // namespace

TWinControl* TControl::Parent() const
{
    if (parentPlace_ == ParentIsOwner) [[likely]]
        return static_cast<TWinControl*>(Owner());
    if (parentPlace_ == NoParent) return nullptr;
    // The entry is sure to be there: ParentApart is set only after the table has been given one.
    return ParentsApart().find(this)->second;
}

void TControl::KeepParentApart(TWinControl* parent)
{
    // The old entry goes first. Left behind, it would stay under an address that a later control
    // may get.
    if (parentPlace_ == ParentApart) ParentsApart().erase(this);
    parentPlace_ = NoParent;
    if (!parent) return;
    if (static_cast<TComponent*>(parent) == Owner()) {
        parentPlace_ = ParentIsOwner;
        return;
    }
    ParentsApart()[this] = parent;
    parentPlace_ = ParentApart;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {}


void TControl::JoinParentAt(TWinControl& parent, int left, int top, int width, int height)
{
    // One test serves both sizes, since a negative value shows through the or: -1 | 20 is -1.
    if (parentPlace_ != NoParent || !(CoordinateInRange(left) && CoordinateInRange(top) && SizeInRange(width | height))) [[unlikely]] {
        SetParent(&parent);
        return SetBounds(left, top, width, height);
    }
    // Stored without notices, as there is no parent to tell yet; the parent gets the finished
    // bounds when it takes the control in.
    left_ = left;
    top_ = top;
    TakeSize(width, height);
    if (isWindowControl_ || !visible_ || FollowsLayout()) [[unlikely]]
        return parent.InsertControl(this);
    parent.InsertPlainChild(this, {left, top, left + width, top + height});
}

// For a control that has a parent. The parent is dropped last because Parent() depends on
// parentPlace_.
void TControl::LeaveParent()
{
    Parent()->RemoveControl(this);
    DropParent();
}

void TControl::SetParent(TWinControl* parent)
{
    TWinControl* const before = Parent();
    if (parent == before) return;
    // A control still waiting to join has no parent; going to a window other than its owner, it
    // needs an entry in the owner's own list, as no child list of the owner will hold it.
    if (ListedByParent()) {
        // Leaving the owner: the owner lists its children first, in order.
        if (before)
            before->ListChildrenOwned();
        else if (parent != Owner())
            ListWithOwner();
    }
    if (before) {
        before->RemoveControl(this);
        DropParent();
    }
    if (parent) parent->InsertControl(this);
    // Without a new parent, the control keeps the font it had.
    if (TWinControl* now = Parent(); now && parentFont_) AssignFont(now->Font());
}

void TControl::SetClampedBounds(int left, int top, int width, int height)
{
    // The call is qualified so that a derived class's SetBounds is not entered a second time.
    TControl::SetBounds(ClampCoordinate(left), ClampCoordinate(top), ClampSize(width), ClampSize(height));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (!(CoordinateInRange(left) && CoordinateInRange(top) && SizeInRange(width | height))) [[unlikely]]
        return SetClampedBounds(left, top, width, height);
    sizePending_ = false;  // an explicit size wins over a pending auto-size
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Before the fields change, so that the place being left is repainted too.
    Invalidate();
    const TRect before{left_, top_, left_ + width_, top_ + height_};
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (TWinControl* parent = Parent()) parent->ChildBoundsChanged(*this, before);
}

void TControl::MoveTo(int left, int top)
{
    TWinControl* const parent = Parent();
    if (!parent || isWindowControl_ || !visible_ || sizePending_ || align_ != alNone ||
        !(CoordinateInRange(left) && CoordinateInRange(top))) [[unlikely]]
        return SetBounds(left, top, Width(), Height());
    if (left == left_ && top == top_) return;
    // What SetBounds and ChildBoundsChanged do for such a child of an
    // unchanged size.
    if (parent->RepaintsChildrenOneByOne()) parent->InvalidateChild(*this);
    const TRect before = BoundsRect();
    left_ = left;
    top_ = top;
    // At an unchanged size, only a move left or up can shorten what the children reach: 40 wide,
    // going from 100 to 60, the right edge falls from 140 to 100. A move to 120 only extends it,
    // to 160.
    if (left < before.left || top < before.top) parent->LoseFromExtent(before);
    parent->KeepExtentWith(BoundsRect());
    parent->ChildLayoutChanged();
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_) return;
    // Read before align_ changes, since the parent compares the old answer with the new.
    const bool followed = FollowsLayout();
    align_ = align;
    TWinControl* parent = Parent();
    if (!parent) return;
    parent->FollowerChanged(followed, FollowsLayout());
    parent->AlignControls();
}

void TControl::SetAnchors(TAnchors anchors)
{
    const bool followed = FollowsLayout();
    anchors_ = static_cast<uint8_t>(anchors.Bits());
    if (TWinControl* parent = Parent()) parent->FollowerChanged(followed, FollowsLayout());
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    // Invalidate would not do here: it skips a control that is already hidden.
    if (TWinControl* parent = Parent()) parent->ChildVisibilityChanged(*this);
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Invalidate();
}

void TControl::SetColor(TColor color)
{
    if (color == Color()) return;
    KeepColor(color);
    Invalidate();
}

void TControl::KeepColor(TColor color)
{
    // HoldColor may change the control's own state, so it is called once per change. A plain
    // control given clBtnFace holds it and keeps nothing apart; an older value in the entry is
    // then ignored.
    colorApart_ = !HoldColor(color);
    if (colorApart_) KeepApart(static_cast<uint32_t>(color));
}

TColor TControl::ColorApart() const { return static_cast<TColor>(KeptApart()); }

void TControl::SetFont(const TFont& font)
{
    // Cleared here and not in AssignFont, which also takes fonts handed down by the parent.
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
    // Turning this off leaves the current font in place. Turned on without a parent, it takes
    // effect in SetParent.
    parentFont_ = parentFont;
    if (TWinControl* parent = Parent(); parentFont && parent) AssignFont(parent->Font());
}


void TControl::SetCaption(std::string_view caption)
{
    if (caption == caption_.View()) return;
    caption_.Assign(caption);
    CaptionChanged();
}

void TControl::Invalidate()
{
    if (TWinControl* parent = Parent(); parent && visible_ && parent->RepaintsChildrenOneByOne())
        parent->InvalidateChild(*this);
}

void TControl::FontChanged() { Invalidate(); }
void TControl::CaptionChanged() { Invalidate(); }

// Leaving both values alone means the size stands, and ResolvePendingSize stops there.
void TControl::ComputePendingSize(int&, int&) const {}

void TControl::ResolvePendingSize() const
{
    // Cleared first, or a read of Width or Height further down would come back here without end.
    sizePending_ = false;
    int w = width_, h = height_;
    ComputePendingSize(w, h);
    if (w == width_ && h == height_) return;
    // Invalidate's steps are repeated because this method is const, being called from the getters.
    if (TWinControl* parent = Parent(); parent && visible_ && parent->RepaintsChildrenOneByOne())
        parent->InvalidateChild(*this);
    const TRect before{left_, top_, left_ + width_, top_ + height_};
    width_ = w;
    height_ = h;
    if (TWinControl* parent = Parent()) parent->ChildBoundsChanged(*this, before);
}

// The cast holds because SetCursor calls this only when isWindowControl_ is set.
void TControl::ShowOwnCursor() { static_cast<TWinControl*>(this)->CursorChanged(); }

void TControl::MouseDown(TMouseButton, TShiftState, int, int) {}
void TControl::MouseUp(TMouseButton, TShiftState, int, int) {}
void TControl::MouseMove(TShiftState, int, int) {}
void TControl::Click() {}
void TControl::Paint(TPaintCanvas&) {}

}  // namespace scrivet
