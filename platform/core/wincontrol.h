#pragma once
// Window controls: controls with a native window and a list of child controls.
// Windowless children are painted by their parent and get their mouse input
// from the parent's one mouse entry.
#include <memory>
#include <typeinfo>
#include <vector>

#include <scrivet/platform/base/events.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/control.h>
#include <scrivet/platform/core/peer.h>

namespace scrivet {

class SCRIVET_API TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    TWinControl(TComponent* owner, TListedOnJoin listed);
    ~TWinControl() override;
    const char* ClassName() const override { return "TWinControl"; }

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;
    // Frees every child control, the last first, telling the window once.
    void DestroyControls();
    // The same for a window whose children are nearly all of the one class T
    // (a page's words), whose destructor is inline: each of exactly that class
    // is freed without a virtual call, and one whose destructors would only
    // give up its font (T::EndsWithItsFont) without them, the fonts of a run
    // of such children given up at once.
    template <class T>
    void DestroyControlsMostlyOf();
    // Moves each child first to last to turn - its left - its width, as SetLeft
    // would (a line of a page turned within its room), the extent kept once.
    // Window controls and aligned children move one by one, and so does every
    // child of a window that repaints children one by one; the rest are taken
    // to keep the SetBounds of TControl.
    void MirrorChildren(int first, int last, int turn);


    // The place among the parent's window controls when focus moves by Tab:
    // 0 for the first, -1 without a parent. Setting it moves the control there
    // (kept within the list) and shifts the others.
    int TabOrder() const;
    void SetTabOrder(int order);
    // Whether Tab stops at the control and a click gives it keyboard focus.
    // Controls that take typing or a press (memo, button) are tab stops; a
    // plain window and a scroll box are not.
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    // Gives the control keyboard focus, tab stop or not.
    void SetFocus();
    bool Focused() const { return peer_ && peer_->Focused(); }
    // Performed by the backend when the window gains or loses keyboard focus.
    void FocusMessage(bool focused);
    // The child window controls, in tab order.
    const std::vector<TWinControl*>& WindowChildren() const { return tabList_; }
    // Whether the control, a child without window children of its own, has
    // its native window only while it lies in or near its parent's client
    // area or has the focus: a page of many tables needs few windows at once.
    // Asking for the window (Peer) makes it whenever it is wanted; set before
    // the control gets its parent.
    bool WindowNearViewOnly() const { return windowNearViewOnly_; }
    void SetWindowNearViewOnly(bool nearViewOnly) { windowNearViewOnly_ = nearViewOnly; }

    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetColor(TColor color) override;

    // Lays the children out: the aligned ones against the edges of AlignRect in
    // the order top, bottom, left, right, client (each kind in the order the
    // children came), then the unaligned ones by their anchors, moved or
    // stretched by as much as the area changed since the last layout. The
    // control does it itself whenever its size or its aligned children change.
    void AlignControls();
    // The area the aligned children share, in the children's coordinates.
    virtual TRect AlignRect() const { return {0, 0, Width(), Height()}; }

    // Raised after the control changed size and laid its children out again.
    const TNotifyEvent& OnResize() const { return onResize_; }
    void SetOnResize(TNotifyEvent handler) { onResize_ = std::move(handler); }
    // Performed by the backend when the desktop gives a window without a parent
    // another size: the control takes it as its own without sending it back.
    void WindowResized(int width, int height);

    bool HandleAllocated() const { return peer_ != nullptr; }
    TWindowPeer& Peer();

    virtual int ClientWidth();
    virtual int ClientHeight();
    // Where the client area's origin lies in the children's coordinates.
    virtual TPoint ScrollOffset() const { return {0, 0}; }

    // The name a screen reader announces; a component's Name is no reader's name.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(std::string name);
    // The tip shown while the pointer rests on the window; none when empty.
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);
    // The text a screen reader reads from windowless children, or none. Built
    // when asked; AccessibleTextGeneration changes whenever it would change.
    virtual const TAccessibleText* AccessibleText() { return nullptr; }
    unsigned AccessibleTextGeneration() const { return accessibleGeneration_; }
    // The windowless child a reader is told has the focus, or none.
    virtual const TControl* AccessibleFocus() const { return nullptr; }
    // Where the caret stands in AccessibleText, in characters; a reader may
    // move it (false where the control has none).
    virtual int AccessibleCaret() const { return 0; }
    virtual bool SetAccessibleCaret(int /*offset*/) { return false; }
    // The text selection in AccessibleText, empty for none; a reader may set it.
    virtual TTextRange AccessibleTextSelection() const { return {}; }
    virtual bool SetAccessibleTextSelection(TTextRange /*range*/) { return false; }
    // Tells a listening reader what changed; a text change also moves the generation.
    void NotifyAccessible(TAccessibleEvent event, const TControl* item = nullptr);

    // Shows a window without a parent (or any window) and its children.
    void Show();
    bool SaveScreenshot(const std::string& path);

    // The one way in for mouse input; the position is in client coordinates.
    virtual void MouseMessage(TMouseMessage message, TMouseButton button, TShiftState shift, int x, int y);
    // The one way in for key presses (key codes of platform/base/keys.h);
    // true when the control used the key.
    bool KeyMessage(uint16_t key, TShiftState shift);
    // Acts on a key; Key becomes 0 when the control used it.
    virtual void KeyDown(uint16_t& Key, TShiftState Shift);
    // A child window control took the focus.
    virtual void ChildEntered(TWinControl& child);
    // A child asks that a part of it (in its own coordinates) be brought into view.
    virtual void ShowChildArea(const TControl& child, const TRect& area);

    // The topmost visible, enabled windowless child that takes the mouse at a
    // point in the children's coordinates, or none.
    TControl* ControlAtPos(TPoint point) const;
    // The smallest rectangle round the visible children.
    TRect ChildExtent() const;

    // False while the whole window repaints anyway (or has no window yet), so
    // the children need not report their own areas.
    bool RepaintsChildrenOneByOne() const { return peer_ && !repaintAllPending_; }

    // Performed by the backend: paints the windowless children that meet a part
    // of the client area.
    void PaintControls(TPaintCanvas& canvas, const TRect& clientRect);
    // Performed by the backend before a paint when a layout was scheduled.
    virtual void UpdateLayout();
    // Moves the native window to the control's bounds, less the parent's scroll.
    void PushBoundsToPeer();

protected:
    // Makes the windows of the children that keep one near the view where they
    // came near it, and lets those that went far from it go.
    void SyncWindowsNearView();
    // The words of a page: the children the control owns, which its child list
    // alone lists (see TComponent), so a page of words keeps one list, not two.
    int ChildrenOwned() const override { return ownedChildren_; }
    TComponent* ChildOwnedAt(int index) const override;
    void ListChildrenOwned() const override;
    virtual std::unique_ptr<TWindowPeer> CreatePeer();
    // The pointer over a windowless child (none: over the window itself).
    virtual TCursor CursorOver(const TControl* child) const;
    virtual void DoEnter();
    virtual void DoExit();
    // Painting before and after the windowless children, in client coordinates.
    virtual void PaintUnderControls(TPaintCanvas& canvas, const TRect& clientRect);
    virtual void PaintOverControls(TPaintCanvas& canvas, const TRect& clientRect);
    // Repaints everything at the next paint, so many children can change at
    // once without each reporting its own area.
    void RepaintAllLater();
    // False once the control is destroyed: for code that calls out to a handler.
    std::shared_ptr<const bool> AliveFlag() const { return alive_; }
    void FontChanged() override;
    void CaptionChanged() override;
    // Called whenever children come, go, move or change visibility; the extent
    // is kept apart (see KeepExtentWith and LoseFromExtent).
    void ChildLayoutChanged()
    {
        indexDirty_ = true;
        if (!repaintAllPending_ && peer_) RepaintAllLater();
    }

private:
    friend class TControl;
    void CursorChanged();
    void InsertControl(TControl* control);
    // A shown windowless child that neither aligns nor anchors, at bounds: a
    // page's word as it joins (see TControl::JoinParentAt).
    void InsertPlainChild(TControl* control, const TRect& bounds)
    {
        AppendChild(control);
        KeepExtentWith(bounds);
        ChildLayoutChanged();
    }
    // Adds the control to the child list, counting it when this control owns
    // it and the list alone lists it.
    void AppendChild(TControl* control)
    {
        const bool owned = control->Owner() == this;
        if (control->ListedByParent()) [[likely]] {
            if (owned) [[likely]]
                ++ownedChildren_;
            else
                control->ListWithOwner();
        }
        if (controls_.size() == controls_.capacity()) [[unlikely]]
            GrowChildList();
        controls_.push_back(control);
        control->TakeParent(this, owned);
    }
    [[gnu::cold, gnu::noinline]] void GrowChildList();
    // DestroyControls with free freeing each child, which is out of the list
    // already but still has this control as its parent (free drops it, see
    // TControl::DropParent); and its first and last steps: the children taken out of the
    // list at once (doomed_ set to them), and the list's room kept.
    // Inline, so what free keeps from child to child stays in registers.
    template <class TFree>
    [[gnu::always_inline]] void FreeChildren(TFree free);
    void TakeChildrenToFree(std::vector<TControl*>& doomed);
    void KeepRoomOf(std::vector<TControl*>& doomed);
    // InsertPlainChild for a child owned here that the list alone lists.
    void InsertOwnedPlainChild(TControl* control, const TRect& bounds)
    {
        ++ownedChildren_;
        if (controls_.size() == controls_.capacity()) [[unlikely]]
            GrowChildList();
        controls_.push_back(control);
        control->TakeParent(this, true);
        KeepExtentWith(bounds);
        ChildLayoutChanged();
    }
    void RemoveControl(TControl* control);
    void InvalidateChild(const TControl& child);
    void ChildBoundsChanged(const TControl& child, const TRect& before);
    void ChildVisibilityChanged(const TControl& child);
    void RebuildIndex() const;
    std::vector<int> CandidatesIn(const TRect& area) const;
    // The extent follows the children as they come and grow, so a page built
    // child by child is never walked again for it; only a visible child that
    // shrinks or leaves from its edge makes it stale.
    void KeepExtentWith(const TRect& r)
    {
        if (extentDirty_) return;
        if (r.right > extent_.right) extent_.right = r.right;
        if (r.bottom > extent_.bottom) extent_.bottom = r.bottom;
    }
    void LoseFromExtent(const TRect& r);

    void ApplyTabOrder();
    // Links a child's new window between its nearest neighbours with one.
    void LinkIntoTabChain(TWinControl& child);
    void SyncWindowNearView(TWinControl& child, const TRect& near);
    TRect NearView();
    void Resized();
    void FollowerChanged(bool before, bool now) { followers_ += static_cast<int>(now) - static_cast<int>(before); }

    // A page's words: past this many the list grows by a quarter, not twice,
    // so a huge page leaves at most a fifth of its list unused, not a half.
    static constexpr std::size_t LargeChildList = 64 * 1024;
    std::vector<TControl*> controls_;
    // How many children the child list alone lists as owned components.
    mutable int ownedChildren_ = 0;
    // The window children in the order focus visits them.
    std::vector<TWinControl*> tabList_;
    std::unique_ptr<TWindowPeer> peer_;
    // Set to false when the control is destroyed, so a dispatch that called out
    // into a handler can tell whether it may go on.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    TControl* capture_ = nullptr;
    // While DestroyControls runs: the children still to free.
    std::vector<TControl*>* doomed_ = nullptr;
    bool clickPending_ = false;
    bool repaintAllPending_ = false;
    bool tabStop_ = false;
    bool aligning_ = false;
    bool windowNearViewOnly_ = false;
    // While the window's own creation makes its children's windows, which it
    // then chains in one go.
    bool makingChildWindows_ = false;
    // The size of AlignRect at the last layout, which anchors measure from.
    int alignedWidth_ = 0;
    int alignedHeight_ = 0;
    // How many children follow the layout; with none (a page of words), a
    // resize looks at no child.
    int followers_ = 0;
    TNotifyEvent onResize_;
    unsigned accessibleGeneration_ = 0;
    std::string accessibleName_;
    std::string hint_;
    TCursor shownCursor_ = crDefault;

    // Windowless children bucketed by bands of rows, so painting and hit-testing
    // look only at what lies near the area asked for. A page far taller than
    // its children need gets taller bands, so the index stays in proportion
    // to the children, not to the page's height.
    static constexpr int BandHeight = 128;
    static constexpr int MaxBandsPerControl = 256;
    mutable int bandHeight_ = BandHeight;
    mutable std::vector<std::vector<int>> bands_;
    mutable std::vector<int> tall_;
    mutable int bandOrigin_ = 0;
    mutable bool indexDirty_ = true;
    mutable TRect extent_;
    mutable bool extentDirty_ = false;
};

template <class TFree>
inline void TWinControl::FreeChildren(TFree free)
{
    std::vector<TControl*> doomed;
    TakeChildrenToFree(doomed);
    // The list keeps its place while its children go (RemoveControl only
    // empties slots).
    TControl** const list = doomed.data();
    for (std::size_t i = doomed.size(); i-- > 0;) {
        // A child may free siblings as it goes; those leave their slot empty.
        TControl* child = list[i];
        if (!child) continue;
        list[i] = nullptr;
        free(child);
    }
    KeepRoomOf(doomed);
}

template <class T>
void TWinControl::DestroyControlsMostlyOf()
{
    TFontReleases fonts;
    FreeChildren([&fonts](TControl* child) {
        // The type's own record first: one load fewer than comparing names.
        const std::type_info& type = typeid(*child);
        if (&type == &typeid(T) || type == typeid(T)) [[likely]] {
            auto* word = static_cast<T*>(child);
            if (word->EndsWithItsFont()) [[likely]] {
                // Its destructors would give up its font and do nothing else,
                // its parent having let it go: its memory goes back without them.
                fonts.Add(child->font_);
            } else {
                child->DropParent();
                word->T::~T();
            }
            return T::operator delete(child, sizeof(T));
        }
        child->DropParent();
        delete child;
    });
}

inline void TControl::JoinOwnerAt(TWinControl& owner, int left, int top)
{
    if (!(CoordinateInRange(left) && CoordinateInRange(top) && SizeInRange(width_ | height_))) [[unlikely]]
        return JoinParentAt(owner, left, top, width_, height_);
    left_ = left;
    top_ = top;
    owner.InsertOwnedPlainChild(this, {left, top, left + width_, top + height_});
}

}  // namespace scrivet
