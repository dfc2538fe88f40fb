#pragma once
// Controls: components with a parent window control, bounds, and the mouse
// methods that the parent's dispatch performs.
#include <string>
#include <string_view>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/types.h>
#include <scrivet/platform/core/accessible.h>
#include <scrivet/platform/core/compact_string.h>
#include <scrivet/platform/core/component.h>
#include <scrivet/platform/core/small_object_pool.h>
#include <scrivet/platform/graphics/font.h>

namespace scrivet {

class TWinControl;
class TPaintCanvas;

class SCRIVET_API TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    // In the header: a page's words are freed by their parent, which has taken
    // them out of its list already.
    ~TControl() override
    {
        if (parentPlace_ != NoParent) [[unlikely]]
            LeaveParent();
    }
    const char* ClassName() const override { return "TControl"; }

    // Controls come and go a page at a time; they live in the small-object pool.
    static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { SmallObjectPool::Release(p, size); }

    TWinControl* Parent() const;
    virtual void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const
    {
        if (sizePending_) ResolvePendingSize();
        return width_;
    }
    int Height() const
    {
        if (sizePending_) ResolvePendingSize();
        return height_;
    }
    void SetLeft(int left) { SetBounds(left, top_, Width(), Height()); }
    void SetTop(int top) { SetBounds(left_, top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(left_, top_, width, Height()); }
    void SetHeight(int height) { SetBounds(left_, top_, Width(), height); }
    // Bounds are kept within MaxCoordinate (platform/base/types.h).
    virtual void SetBounds(int left, int top, int width, int height);
    // SetBounds to left, top at the control's size, a step shorter for a shown
    // windowless child that does not align: a page's icon moved to its place
    // once the host has seen it where it joined.
    void MoveTo(int left, int top);
    TRect BoundsRect() const { return {left_, top_, left_ + Width(), top_ + Height()}; }

    // Aligned, the parent sets the control's bounds (all but the height of a
    // control at the top or bottom, all but the width of one at the left or
    // right) whenever its client area or its aligned children change.
    TAlign Align() const { return static_cast<TAlign>(align_); }
    void SetAlign(TAlign align);
    // Followed when the parent's client area changes size, while not aligned.
    TAnchors Anchors() const { return TAnchors::FromBits(anchors_); }
    void SetAnchors(TAnchors anchors);
    // Whether the parent's layout moves the control: aligned, or anchored
    // otherwise than to the left and top.
    bool FollowsLayout() const { return align_ != alNone || anchors_ != DefaultAnchors; }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    TColor Color() const { return colorApart_ ? ColorApart() : OwnColor(); }
    virtual void SetColor(TColor color);

    const TFont& Font() const { return font_; }
    // Giving a control a font of its own ends its use of the parent's font.
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    // The pointer's shape while it is over the control.
    TCursor Cursor() const { return static_cast<TCursor>(cursor_); }
    void SetCursor(TCursor cursor)
    {
        cursor_ = cursor;
        if (isWindowControl_) ShowOwnCursor();
    }

    // A copy, as every string property gives; words of up to 15 bytes fit the
    // string's own room, so no allocation. CaptionView reads it in place.
    std::string Caption() const { return std::string(caption_.View()); }
    std::string_view CaptionView() const { return caption_.View(); }
    void SetCaption(std::string_view caption);

    // Repaints the control's area at the next paint.
    void Invalidate();

    bool IsWindowControl() const { return isWindowControl_; }

    // Performed by the parent's mouse dispatch; positions are in the control's
    // own coordinates.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void Click();
    // Whether the second press of a double click makes a click on release too.
    virtual bool ClicksOnEveryPress() const { return false; }
    // Whether the parent hands mouse input at the point (in the control's own
    // coordinates) to this control rather than to what lies beneath it.
    virtual bool TakesMouseAt(int /*x*/, int /*y*/) const { return true; }

    // Windowless controls draw themselves here, in their own coordinates.
    virtual void Paint(TPaintCanvas& canvas);

    // What a screen reader is told of the control; a role of None keeps it out
    // of the reader's tree (words are read as their parent's text instead).
    virtual TAccessibleInfo AccessibleInfo() const { return {}; }
    // Whether the control's text counts as selected for a reader.
    virtual bool AccessibleSelected() const { return false; }

protected:
    // Controls made by the thousand (the words of a page) start with a font of
    // their own and their caption, and join their parent once their bounds are
    // known: the state the setters leave one by one, with one notice to the
    // parent instead of one per setter. Joining owner as its parent, the
    // control is listed by owner's child list alone (see TComponent). Their
    // colour is their own (OwnColor).
    TControl(TComponent* owner, const TFont& font, std::string_view caption, TCursor cursor = crDefault)
        : TComponent(owner, ListedOnJoin), parentFont_(false), cursor_(cursor), caption_(caption), font_(font)
    {
    }
    // An item of a page (a marker, an icon, a rule) owned by the window it then
    // joins as its parent, with the setters as for any control: listed by that
    // window's child list alone, as a word is.
    TControl(TComponent* owner, TListedOnJoin listed) : TComponent(owner, listed) {}
    void JoinParentAt(TWinControl& parent, int left, int top, int width, int height);
    // JoinParentAt for a control the constructor above made, nothing changed
    // since, joining owner: shown, windowless, neither aligned nor anchored,
    // its size taken. Its flags are not read again: they were written a byte
    // at a time a moment before, and a wider read waits for those writes to
    // reach memory (defined in wincontrol.h).
    void JoinOwnerAt(TWinControl& owner, int left, int top);
    // Whether the control's destructors would do nothing but give up its font:
    // its parent, if any, is its owner, which has let it go (see
    // TWinControl::FreeChildren), its caption is inline, and it leaves nothing
    // as a component. A page's words are freed so, many at once.
    bool EndsWithItsFont() const { return parentPlace_ != ParentApart && !caption_.HasBlock() && LeavesNothing(); }
    // The size of a control that knows it before it has a parent.
    void TakeSize(int width, int height)
    {
        sizePending_ = false;
        width_ = width;
        height_ = height;
    }

    // The colour while none is kept apart: a control that tells its colour
    // from its own state (a word, from its pair and whether it is selected)
    // keeps none, and a page holds one per word.
    virtual TColor OwnColor() const { return clBtnFace; }
    // Whether color is OwnColor from now on, the control's state changed to
    // show it; otherwise it is kept apart.
    virtual bool HoldColor(TColor color) { return color == clBtnFace; }
    // Color() is color from now on (SetColor without the repaint).
    void KeepColor(TColor color);

    virtual void FontChanged();
    virtual void CaptionChanged();
    // A control that sizes itself marks its size stale and computes it when read.
    void MarkSizePending() { sizePending_ = true; }
    virtual void ComputePendingSize(int& width, int& height) const;

    // Takes a font (its own or the one the parent hands down).
    void AssignFont(const TFont& font);
    friend class TWinControl;

private:
    void ResolvePendingSize() const;
    void LeaveParent();
    // For the parent taking the control, which has none, into its list, or
    // letting it go.
    void TakeParent(TWinControl* parent, bool isOwner)
    {
        if (!isOwner) [[unlikely]]
            return KeepParentApart(parent);
        parentPlace_ = ParentIsOwner;
    }
    void DropParent()
    {
        if (parentPlace_ == ParentApart) [[unlikely]]
            return KeepParentApart(nullptr);
        parentPlace_ = NoParent;
    }
    [[gnu::cold, gnu::noinline]] void KeepParentApart(TWinControl* parent);
    void ShowOwnCursor();
    TColor ColorApart() const;
    // Out of the way of the common case, where every value is in range already.
    [[gnu::cold, gnu::noinline]] void SetClampedBounds(int left, int top, int width, int height);

    // A page holds one control per word. The flags fill what the component
    // leaves free after its own fields, the byte-aligned caption what the flags
    // leave before the font's number, and the 4-byte fields come last, so a
    // derived class's small fields fill what those leave free in turn.
    bool visible_ : 1 = true;
    bool enabled_ : 1 = true;
    bool parentFont_ : 1 = true;
    mutable bool sizePending_ : 1 = false;
    bool isWindowControl_ : 1 = false;
    uint8_t align_ : 3 = alNone;
    static constexpr uint8_t DefaultAnchors = TAnchors{akLeft, akTop}.Bits();
    uint8_t anchors_ : 4 = DefaultAnchors;
    uint8_t cursor_ : 3 = crDefault;
    static_assert(crHourGlass < 1 << 3, "every TCursor fits cursor_");
    // The colour is kept in the component's entry apart, not OwnColor.
    bool colorApart_ : 1 = false;
    // A word's parent is its owner, the box: the owner's pointer stands for it.
    // Any other parent is kept in a table apart. A whole byte: every word reads
    // and sets it as it joins and leaves.
    enum TParentPlace : uint8_t { NoParent, ParentIsOwner, ParentApart };
    TParentPlace parentPlace_ = NoParent;
    TCompactString caption_;
    TFont font_;
    int left_ = 0;
    int top_ = 0;
    mutable int width_ = 0;
    mutable int height_ = 0;
};

}  // namespace scrivet
