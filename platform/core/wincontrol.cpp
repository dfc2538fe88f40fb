/*
 * Keeps a window control's children and mirrors its state into a native peer that is made on first
 * demand. Setters store a value first and pass it on only if the peer exists, and Peer() replays
 * the stored state when it makes one. The child list is in painting order, back to front, and a
 * second list holds the window children in tab order. Windowless children are painted and
 * hit-tested here, through an index of horizontal bands that is rebuilt when a query finds it out
 * of date. Changes to a child feed the cached extent, the alignment pass and the repaint requests.
 */
#include <scrivet/platform/core/wincontrol.h>

#include <algorithm>
#include <climits>

#include <scrivet/platform/base/exceptions.h>
#include <scrivet/platform/core/focus_chain.h>
#include <scrivet/platform/core/kept_child_list.h>
#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

TWinControl::TWinControl(TComponent* owner) : TControl(owner) { isWindowControl_ = true; }

TWinControl::TWinControl(TComponent* owner, TListedOnJoin listed) : TControl(owner, listed) { isWindowControl_ = true; }

// FocusMessage and MouseMessage hold their own copy of the alive_ pointer while handlers run, so
// the flag cleared here tells them that this object's members are gone.
TWinControl::~TWinControl()
{
    *alive_ = false;
    // Children first: their windows live inside ours.
    DestroyControls();
    KeptChildList::Keep(controls_);
    peer_.reset();
}

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
        throw EListError("Control index " + std::to_string(index) + " out of bounds");
    return controls_[index];
}

// Works in both directions: it makes the parent's window through Parent()->Peer() and the
// children's through tabList_. Later calls just return the window made by the first.
TWindowPeer& TWinControl::Peer()
{
    if (!peer_) {
        // Stored before anything else, because making the parent's window below comes back to this
        // control through the parent's own loop over tabList_. It must find peer_ set there, or it
        // would make a second window.
        peer_ = CreatePeer();
        peer_->SetFont(Font());
        peer_->SetColor(Color());
        peer_->SetCaption(Caption());
        peer_->SetEnabled(Enabled());
        peer_->SetTabStop(tabStop_);
        if (!accessibleName_.empty()) peer_->SetAccessibleName(accessibleName_);
        if (!hint_.empty()) peer_->SetHint(hint_);
        shownCursor_ = Cursor();
        peer_->SetCursor(shownCursor_);
        if (Parent()) peer_->SetParentPeer(&Parent()->Peer());
        // Follows the parent link, since the bounds are relative to the parent's client area, and
        // precedes NearView, which reads this window's client size.
        PushBoundsToPeer();
        // Visibility is not passed on for a control without a parent; Show() does that.
        if (Parent()) peer_->SetVisible(Visible());
        // Children whose windows are made in the loop see this flag and do not link themselves one
        // by one; ApplyTabOrder chains them all once afterwards.
        makingChildWindows_ = true;
        const TRect near = tabList_.empty() ? TRect{} : NearView();
        for (TWinControl* c : tabList_) {
            // A child skipped here stays without a window until SyncWindowNearView finds it near
            // the view. One that already has a window is attached however far away it lies.
            if (c->windowNearViewOnly_ && !c->peer_ && !c->BoundsRect().Intersects(near)) continue;
            c->Peer().SetParentPeer(peer_.get());
        }
        makingChildWindows_ = false;
        ApplyTabOrder();
        if (Parent() && Parent()->peer_ && !Parent()->makingChildWindows_) Parent()->LinkIntoTabChain(*this);
    }
    return *peer_;
}

std::unique_ptr<TWindowPeer> TWinControl::CreatePeer() { return CreateWindowPeer(*this); }

// A child's position is kept in the parent's content coordinates, while the peer wants client
// coordinates. With Left() at 500 and the parent scrolled by 200, the window goes to 300.
void TWinControl::PushBoundsToPeer()
{
    if (!peer_) return;
    TPoint offset = Parent() ? Parent()->ScrollOffset() : TPoint{};
    peer_->SetBounds(Left() - offset.x, Top() - offset.y, Width(), Height());
}

void TWinControl::SetParent(TWinControl* parent)
{
    TControl::SetParent(parent);
    if (peer_) {
        // Moving under a parent without a window makes the parent's window too. With no parent
        // left the window is detached and hidden, whatever Visible() says.
        peer_->SetParentPeer(parent ? &parent->Peer() : nullptr);
        PushBoundsToPeer();
        peer_->SetVisible(Visible() && parent);
    }
}

// The position counts every window child in the parent's list, those with the tab stop off
// included; without a parent it is -1.
int TWinControl::TabOrder() const
{
    if (!Parent()) return -1;
    const auto& list = Parent()->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!Parent()) return;
    auto& list = Parent()->tabList_;
    // Removed before the clamp, so order is the final position. Asking for 5 for A in A, B, C
    // leaves B, C, clamps to 2 and gives B, C, A; a negative order puts it first.
    std::erase(list, this);
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
    Parent()->ApplyTabOrder();
}

void TWinControl::SetTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    if (peer_) peer_->SetTabStop(tabStop);
}

// Asking for focus makes the window if there is none yet.
void TWinControl::SetFocus() { Peer().SetFocus(); }

void TWinControl::SetAccessibleName(std::string name)
{
    accessibleName_ = std::move(name);
    if (peer_) peer_->SetAccessibleName(accessibleName_);
}

void TWinControl::SetHint(std::string hint)
{
    if (hint == hint_) return;
    hint_ = std::move(hint);
    if (peer_) peer_->SetHint(hint_);
}

void TWinControl::NotifyAccessible(TAccessibleEvent event, const TControl* item)
{
    // Counted whether or not there is a window to tell.
    if (event == TAccessibleEvent::TextChanged) ++accessibleGeneration_;
    if (peer_) peer_->NotifyAccessible(event, item);
}

// The parent hears of focus gained, not of focus lost. Its ChildEntered may free this control, so
// the flag is tested through a local copy before DoEnter or DoExit is called.
void TWinControl::FocusMessage(bool focused)
{
    std::shared_ptr<bool> alive = alive_;
    if (focused && Parent()) Parent()->ChildEntered(*this);
    if (!*alive) return;
    if (focused)
        DoEnter();
    else
        DoExit();
}

void TWinControl::DoEnter() {}
void TWinControl::DoExit() {}
void TWinControl::ChildEntered(TWinControl&) {}
void TWinControl::ShowChildArea(const TControl&, const TRect&) {}

// KeyDown takes the key by reference: a handler that sets it to 0 has used it up, and the result
// is then true.
bool TWinControl::KeyMessage(uint16_t key, TShiftState shift)
{
    KeyDown(key, shift);
    return key == 0;
}

void TWinControl::KeyDown(uint16_t&, TShiftState) {}

void TWinControl::CursorChanged()
{
    if (!peer_) return;
    shownCursor_ = Cursor();
    peer_->SetCursor(shownCursor_);
}

// A child's own cursor wins; crDefault on the child means that this window's cursor shows over it.
TCursor TWinControl::CursorOver(const TControl* child) const
{
    return child && child->Cursor() != crDefault ? child->Cursor() : Cursor();
}

// Children without a window are left out of the chain; each joins through LinkIntoTabChain when
// its window is made.
void TWinControl::ApplyTabOrder()
{
    if (!peer_) return;
    std::vector<TWindowPeer*> chain;
    for (TWinControl* c : tabList_)
        if (c->peer_) chain.push_back(c->peer_.get());
    ChainNativeFocus(chain);
}

// Chains the child only to its nearest siblings that have windows. In A, B, child, D with no
// window for B, the chain passed on is A, child, D. The child's own window must exist by now.
void TWinControl::LinkIntoTabChain(TWinControl& child)
{
    // A child joining comes last: the search from the end finds it at once.
    const auto at = std::find(tabList_.rbegin(), tabList_.rend(), &child);
    if (at == tabList_.rend()) return;
    std::vector<TWindowPeer*> chain;
    const auto before = std::find_if(std::next(at), tabList_.rend(), [](TWinControl* c) { return c->peer_ != nullptr; });
    if (before != tabList_.rend()) chain.push_back((*before)->peer_.get());
    chain.push_back(child.peer_.get());
    // The base of a reverse iterator lies one past its element, so this search starts at the
    // sibling after the child.
    const auto after = std::find_if(at.base(), tabList_.end(), [](TWinControl* c) { return c->peer_ != nullptr; });
    if (after != tabList_.end()) chain.push_back((*after)->peer_.get());
    ChainNativeFocus(chain);
}

// Needs peer_ to exist, which the callers see to. The result is in content coordinates, like the
// children's bounds it is compared with.
TRect TWinControl::NearView()
{
    // The client area and as much again on every side, so a scroll by a page
    // finds the windows there already.
    const TPoint offset = ScrollOffset();
    // The window's size as it stands: laying the page out for it at every
    // child would cost more than the windows it saves.
    const int width = peer_->ClientWidth(), height = peer_->ClientHeight();
    // A client area of 800 by 600 scrolled to (0, 1000) gives left -800, top 400, right 1600 and
    // bottom 2200.
    return {offset.x - width, offset.y - height, offset.x + 2 * width, offset.y + 2 * height};
}

// Dropping a distant window loses no stored state, as Peer() replays it when the child comes near
// again. A child that holds focus or has window children of its own keeps its window, since focus
// and the nested windows depend on it.
void TWinControl::SyncWindowNearView(TWinControl& child, const TRect& near)
{
    if (!child.windowNearViewOnly_) return;
    if (child.BoundsRect().Intersects(near)) {
        if (!child.peer_) child.Peer();
    } else if (child.peer_ && child.tabList_.empty() && !child.peer_->Focused()) {
        child.peer_.reset();
    }
}

void TWinControl::SyncWindowsNearView()
{
    if (!peer_ || tabList_.empty()) return;
    const TRect near = NearView();
    for (TWinControl* c : tabList_) SyncWindowNearView(*c, near);
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    const int oldWidth = Width(), oldHeight = Height();
    TControl::SetBounds(left, top, width, height);
    PushBoundsToPeer();
    // A move alone leaves the children where they are, as their positions are relative to this
    // control.
    if (Width() != oldWidth || Height() != oldHeight) Resized();
}

// Takes over a size the window reports, without pushing it back to the peer. A report that only
// echoes SetBounds finds the same size and ends at the test.
void TWinControl::WindowResized(int width, int height)
{
    if (width == Width() && height == Height()) return;
    TControl::SetBounds(Left(), Top(), width, height);
    Resized();
}

void TWinControl::Resized()
{
    // Alignment comes first, so that windows are made or dropped by the children's new places, and
    // the resize handler runs last, on the finished layout.
    AlignControls();
    SyncWindowsNearView();
    if (onResize_) onResize_(this);
}

namespace {
// Moves or stretches one extent of an unaligned control by the change of its
// parent's extent, as its anchors on that axis say.
void FollowAnchors(int& position, int& size, int change, bool nearEdge, bool farEdge)
{
    // For a change of +50, both edges anchored stretch the size by 50, the far edge alone moves
    // the position by 50, and neither moves it by 25. The near edge alone changes nothing. A
    // shrinking size stops at 0.
    if (nearEdge && farEdge)
        size = std::max(0, size + change);
    else if (farEdge)
        position += change;
    else if (!nearEdge)
        position += change / 2;
}
}  // namespace

void TWinControl::AlignControls()
{
    // Each SetBounds below can come back here through ChildBoundsChanged; the flag ends that inner
    // call.
    if (aligning_) return;
    aligning_ = true;
    TRect room = AlignRect();
    // The change is measured from the last pass, and the new size is recorded even when no child
    // follows it. An anchored child added later thus moves only by changes that come after.
    const int widthChange = room.Width() - alignedWidth_;
    const int heightChange = room.Height() - alignedHeight_;
    alignedWidth_ = room.Width();
    alignedHeight_ = room.Height();
    if (followers_ == 0) {
        aligning_ = false;
        return;
    }
    std::vector<TControl*> aligned, anchored;
    const TAnchors fixed{akLeft, akTop};
    for (TControl* c : controls_) {
        if (c->Align() != alNone) {
            // A hidden aligned child takes no room.
            if (c->Visible()) aligned.push_back(c);
        } else if (c->Anchors() != fixed && (widthChange || heightChange)) {
            anchored.push_back(c);
        }
    }
    // Each side takes its strip from what the earlier ones left. In a room of 200 by 100, a top
    // child 20 high leaves 80, a left child 50 wide becomes 50 by 80, and a client child gets 150
    // by 80. Client children take nothing away, so several of them share the same rectangle.
    for (TAlign side : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : aligned) {
            if (c->Align() != side) continue;
            // Strips can use up more than the room has, which would make the remainder negative.
            const int w = std::max(0, room.Width()), h = std::max(0, room.Height());
            switch (side) {
            case alTop:
                c->SetBounds(room.left, room.top, w, c->Height());
                // The height is read again after SetBounds, so the room shrinks by what the child
                // has then.
                room.top += c->Height();
                break;
            case alBottom:
                c->SetBounds(room.left, room.bottom - c->Height(), w, c->Height());
                room.bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(room.left, room.top, c->Width(), h);
                room.left += c->Width();
                break;
            case alRight:
                c->SetBounds(room.right - c->Width(), room.top, c->Width(), h);
                room.right -= c->Width();
                break;
            default: c->SetBounds(room.left, room.top, w, h); break;
            }
        }
    }
    for (TControl* c : anchored) {
        const TAnchors anchors = c->Anchors();
        int left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
        FollowAnchors(left, width, widthChange, anchors.Contains(akLeft), anchors.Contains(akRight));
        FollowAnchors(top, height, heightChange, anchors.Contains(akTop), anchors.Contains(akBottom));
        c->SetBounds(left, top, width, height);
    }
    aligning_ = false;
}

void TWinControl::SetVisible(bool visible)
{
    TControl::SetVisible(visible);
    // Hiding is always passed on, but showing only with a parent, so setting this on a parentless
    // control does not bring up its window.
    if (peer_ && (Parent() || !visible)) peer_->SetVisible(visible);
}

void TWinControl::SetEnabled(bool enabled)
{
    TControl::SetEnabled(enabled);
    if (peer_) peer_->SetEnabled(enabled);
}

void TWinControl::SetColor(TColor color)
{
    TControl::SetColor(color);
    if (peer_) peer_->SetColor(color);
}

void TWinControl::FontChanged()
{
    if (peer_) peer_->SetFont(Font());
    for (TControl* c : controls_)
        if (c->ParentFont()) c->AssignFont(Font());
}

void TWinControl::CaptionChanged()
{
    if (peer_) peer_->SetCaption(Caption());
}

// The size comes from the window, so asking for it makes the window if there is none.
int TWinControl::ClientWidth() { return Peer().ClientWidth(); }
int TWinControl::ClientHeight() { return Peer().ClientHeight(); }

void TWinControl::Show()
{
    // The base version is called because this class's own SetVisible holds back showing a window
    // without a parent; the next line shows it regardless.
    TControl::SetVisible(true);
    Peer().SetVisible(true);
}

bool TWinControl::SaveScreenshot(const std::string& path)
{
    UpdateLayout();
    return Peer().SaveScreenshot(path);
}

TComponent* TWinControl::ChildOwnedAt(int index) const
{
    // Told apart cheaply when every child is one of them.
    return ownedChildren_ == ControlCount() ? controls_[static_cast<std::size_t>(index)] : nullptr;
}

void TWinControl::ListChildrenOwned() const
{
    if (ownedChildren_ == 0) return;
    // They joined the child list as they were made, and nothing joined the own
    // list since the first of them: they are the last ones of that kind here.
    std::size_t first = controls_.size();
    // Walks back until it has met as many as were counted, so the count must be exact. With a, b,
    // c, d and only b and d of that kind, it stops at b, and the loop below lists b, then d.
    for (int found = 0; found < ownedChildren_;)
        if (controls_[--first]->ListedByParent()) ++found;
    ownedChildren_ = 0;
    for (std::size_t i = first; i < controls_.size(); ++i)
        if (controls_[i]->ListedByParent()) ListChildOwned(controls_[i]);
}

void TWinControl::GrowChildList()
{
    KeptChildList::GrowInto(controls_);
    if (controls_.size() < controls_.capacity()) return;
    const std::size_t size = controls_.size();
    // Small lists double, from at least 16 places; from LargeChildList on they grow by a quarter,
    // which leaves less room unused.
    controls_.reserve(size < LargeChildList ? std::max<std::size_t>(16, 2 * size) : size + size / 4);
}

void TWinControl::InsertControl(TControl* control)
{
    AppendChild(control);
    // Reading the bounds may size the child, which reports it; either way the
    // extent then holds it.
    if (control->Visible()) KeepExtentWith(control->BoundsRect());
    if (control->IsWindowControl()) {
        auto* win = static_cast<TWinControl*>(control);
        tabList_.push_back(win);
        // Its window links only itself into the tab chain: chaining the whole
        // list again for every child made a page of many tables quadratic. One
        // kept near the view gets its window once it has its place.
        if (peer_ && (win->peer_ || !win->windowNearViewOnly_)) {
            // A window made before it had this parent links itself here.
            const bool hadWindow = win->peer_ != nullptr;
            win->Peer().SetParentPeer(peer_.get());
            if (hadWindow) LinkIntoTabChain(*win);
        }
    }
    ChildLayoutChanged();
    // Counted before aligning, because AlignControls returns early while followers_ is 0.
    if (control->FollowsLayout()) ++followers_;
    if (control->Align() != alNone) AlignControls();
}

void TWinControl::DestroyControls()
{
    FreeChildren([](TControl* child) {
        child->DropParent();
        delete child;
    });
}

// All state derived from the children is reset at once, so freeing them needs no update for each
// child. From here until KeepRoomOf, doomed_ sends RemoveControl to this list.
void TWinControl::TakeChildrenToFree(std::vector<TControl*>& doomed)
{
    doomed.swap(controls_);
    tabList_.clear();
    capture_ = nullptr;
    clickPending_ = false;
    followers_ = 0;
    // The owned children leave no list of this component's to update.
    ownedChildren_ = 0;
    extent_ = {};
    extentDirty_ = false;
    ChildLayoutChanged();
    doomed_ = &doomed;
}

void TWinControl::KeepRoomOf(std::vector<TControl*>& doomed)
{
    doomed_ = nullptr;
    // Keep the list's room for the next page.
    if (controls_.empty()) {
        doomed.clear();
        controls_.swap(doomed);
    }
}

void TWinControl::RemoveControl(TControl* control)
{
    // A child that leaves while the whole list is being freed has its slot set to null rather than
    // erased, so the other positions hold and it is not freed again. One not found there goes
    // through the ordinary removal.
    if (doomed_) {
        control->DropParent();
        auto slot = std::find(doomed_->rbegin(), doomed_->rend(), control);
        if (slot != doomed_->rend()) {
            *slot = nullptr;
            return;
        }
    }
    // The search runs from the end, so children freed in reverse order are found at once.
    auto it = std::find(controls_.rbegin(), controls_.rend(), control);
    if (it == controls_.rend()) return;
    // Only a child freed alone leaves while its owner counts it.
    if (control->ListedByParent()) --ownedChildren_;
    if (control->Visible()) {
        if (RepaintsChildrenOneByOne()) InvalidateChild(*control);
        LoseFromExtent(control->BoundsRect());
    }
    if (it == controls_.rbegin())
        controls_.pop_back();
    else
        controls_.erase(std::next(it).base());
    control->DropParent();
    // Compared as controls: a window child leaving from its destructor is no
    // longer a whole window control.
    if (control->IsWindowControl())
        std::erase_if(tabList_, [control](TWinControl* w) { return static_cast<TControl*>(w) == control; });
    // Otherwise the next release or move would go to a control that is no longer here.
    // MouseMessage also relies on this to notice that a click handler removed its target.
    if (capture_ == control) {
        capture_ = nullptr;
        clickPending_ = false;
    }
    ChildLayoutChanged();
    if (control->FollowsLayout()) --followers_;
    if (control->Align() != alNone) AlignControls();
}

// The first of many changes asks for the repaint and the rest return at once, until UpdateLayout
// clears the flag.
void TWinControl::RepaintAllLater()
{
    if (repaintAllPending_ || !peer_) return;
    repaintAllPending_ = true;
    peer_->ScheduleLayout();
    peer_->InvalidateAll();
}

void TWinControl::UpdateLayout() { repaintAllPending_ = false; }

void TWinControl::InvalidateChild(const TControl& child)
{
    if (repaintAllPending_ || !peer_) return;
    TPoint offset = ScrollOffset();
    TRect r = child.BoundsRect();
    peer_->Invalidate({r.left - offset.x, r.top - offset.y, r.right - offset.x, r.bottom - offset.y});
}

// Only a child that reaches the right or bottom edge can shrink the extent by leaving. With the
// edge at 300, one ending at 200 changes nothing, while one ending at 300 makes ChildExtent
// measure again.
void TWinControl::LoseFromExtent(const TRect& r)
{
    if (r.right >= extent_.right || r.bottom >= extent_.bottom) extentDirty_ = true;
}

void TWinControl::ChildBoundsChanged(const TControl& child, const TRect& before)
{
    if (child.Visible()) {
        const TRect after = child.BoundsRect();
        // The old bounds are given up before the new ones are added; growth alone never needs a
        // new measurement.
        if (after.right < before.right || after.bottom < before.bottom) LoseFromExtent(before);
        KeepExtentWith(after);
    }
    if (child.Align() != alNone) [[unlikely]]
        AlignControls();
    if (child.IsWindowControl()) {
        if (peer_ && static_cast<const TWinControl&>(child).windowNearViewOnly_)
            SyncWindowNearView(const_cast<TWinControl&>(static_cast<const TWinControl&>(child)), NearView());
        // Returns without ChildLayoutChanged: the band index holds windowless children only, so
        // moving a window child does not affect it.
        RepaintAllLater();
        return;
    }
    ChildLayoutChanged();
}

void TWinControl::ChildVisibilityChanged(const TControl& child)
{
    if (child.Visible())
        KeepExtentWith(child.BoundsRect());
    else
        LoseFromExtent(child.BoundsRect());
    if (child.Align() != alNone) AlignControls();
    if (peer_ && !repaintAllPending_) peer_->ScheduleLayout();
    // Asked for after hiding too, so that what lay under the child is painted again.
    InvalidateChild(child);
}

// Files each windowless child, by its position in controls_, under every horizontal band it
// touches. Hidden children are filed as well; the queries test visibility themselves.
void TWinControl::RebuildIndex() const
{
    for (auto& band : bands_) band.clear();
    tall_.clear();
    int minTop = INT_MAX;
    int maxBottom = INT_MIN;
    long long windowless = 0;
    for (TControl* c : controls_) {
        if (c->IsWindowControl()) continue;
        ++windowless;
        minTop = std::min(minTop, c->Top());
        maxBottom = std::max(maxBottom, c->Top() + c->Height());
    }
    indexDirty_ = false;
    // With no windowless child the starting values are still crossed, and the bands stay empty.
    if (minTop > maxBottom) return;
    bandOrigin_ = minTop;
    const long long span = static_cast<long long>(maxBottom) - minTop;
    // Doubled below until the number of bands suits the number of children. Ten children allow
    // 1044 bands; over a span of 1,000,000, a height of 64 would need 15,626, and doubling stops
    // at 1024 with 977.
    bandHeight_ = BandHeight;
    while (span / bandHeight_ + 1 > 2 * windowless + 1024) bandHeight_ *= 2;
    long long bandCount = span / bandHeight_ + 1;
    // The list of bands only grows; those beyond the present span were cleared above and hold
    // nothing.
    if (bandCount > static_cast<long long>(bands_.size())) bands_.resize(static_cast<size_t>(bandCount));
    for (int i = 0; i < static_cast<int>(controls_.size()); ++i) {
        const TControl* c = controls_[i];
        if (c->IsWindowControl()) continue;
        long long first = (static_cast<long long>(c->Top()) - minTop) / bandHeight_;
        // The band of the last row covered. With bands of 64 from 0, a child at 60 that is 10 high
        // ends at row 69 and lies in bands 0 and 1. One of no height counts as one row.
        long long last = (static_cast<long long>(c->Top()) + std::max(c->Height(), 1) - 1 - minTop) / bandHeight_;
        // A child across many bands is listed once in tall_, and is then a candidate for every
        // query.
        if (last - first >= MaxBandsPerControl) {
            tall_.push_back(i);
            continue;
        }
        for (long long b = first; b <= last; ++b) bands_[static_cast<size_t>(b)].push_back(i);
    }
}

// Gives positions in controls_, in ascending order. They are candidates only, since a band spans
// the full width and tall children are included unseen, so callers must still test the bounds.
std::vector<int> TWinControl::CandidatesIn(const TRect& area) const
{
    if (indexDirty_) RebuildIndex();
    std::vector<int> found(tall_);
    if (!bands_.empty() && area.bottom > area.top) {
        long long first = std::max<long long>(0, (static_cast<long long>(area.top) - bandOrigin_) / bandHeight_);
        long long last = std::min<long long>(static_cast<long long>(bands_.size()) - 1,
                                             (static_cast<long long>(area.bottom) - 1 - bandOrigin_) / bandHeight_);
        // Division rounds toward zero: an area ending 5 above the origin would give -5 / 64 = 0
        // and wrongly reach band 0.
        if (area.bottom - 1 < bandOrigin_) last = -1;
        for (long long b = first; b <= last; ++b) {
            const auto& band = bands_[static_cast<size_t>(b)];
            found.insert(found.end(), band.begin(), band.end());
        }
    }
    // A child filed under two bands turns up twice; sorting brings the copies together and
    // restores the painting order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Goes from the last child to the first, so the one painted on top wins. Hidden and disabled
// children are passed over, as are those that decline the point, and one beneath may then take it.
// Window children are not in the index and are never returned.
TControl* TWinControl::ControlAtPos(TPoint point) const
{
    std::vector<int> candidates = CandidatesIn({point.x, point.y, point.x + 1, point.y + 1});
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        TControl* c = controls_[static_cast<size_t>(*it)];
        if (c->Visible() && c->Enabled() && c->BoundsRect().Contains(point) &&
            c->TakesMouseAt(point.x - c->Left(), point.y - c->Top()))
            return c;
    }
    return nullptr;
}

// Only the right and bottom edges are measured, over visible children with and without windows.
TRect TWinControl::ChildExtent() const
{
    if (extentDirty_) {
        TRect e;
        for (const TControl* c : controls_) {
            if (!c->Visible()) continue;
            e.right = std::max(e.right, c->Left() + c->Width());
            e.bottom = std::max(e.bottom, c->Top() + c->Height());
        }
        extent_ = e;
        extentDirty_ = false;
    }
    return extent_;
}

void TWinControl::PaintControls(TPaintCanvas& canvas, const TRect& clientRect)
{
    TPoint offset = ScrollOffset();
    TRect area{clientRect.left + offset.x, clientRect.top + offset.y, clientRect.right + offset.x,
               clientRect.bottom + offset.y};
    PaintUnderControls(canvas, clientRect);
    // Ascending positions paint later children over earlier ones. The area is in content
    // coordinates, as the bounds are, and each child's rectangle is shifted back to client
    // coordinates for the canvas.
    for (int i : CandidatesIn(area)) {
        TControl* c = controls_[static_cast<size_t>(i)];
        if (!c->Visible()) continue;
        TRect r = c->BoundsRect();
        if (!r.Intersects(area)) continue;
        canvas.BeginControl({r.left - offset.x, r.top - offset.y, r.right - offset.x, r.bottom - offset.y});
        c->Paint(canvas);
        canvas.EndControl();
    }
    PaintOverControls(canvas, clientRect);
}

void TWinControl::PaintUnderControls(TPaintCanvas&, const TRect&) {}
void TWinControl::PaintOverControls(TPaintCanvas&, const TRect&) {}

// The point arrives in client coordinates. A child gets it relative to its own corner, with the
// scroll offset added first; this control's own handlers get it unchanged.
void TWinControl::MouseMessage(TMouseMessage message, TMouseButton button, TShiftState shift, int x, int y)
{
    TPoint offset = ScrollOffset();
    TPoint p{x + offset.x, y + offset.y};
    std::shared_ptr<bool> alive = alive_;
    switch (message) {
    case TMouseMessage::Press:
    case TMouseMessage::DoublePress: {
        // While a button is held, a further press goes to the control that took the first one,
        // wherever the pointer is.
        TControl* target = capture_ ? capture_ : ControlAtPos(p);
        if (message == TMouseMessage::DoublePress) shift.Include(ssDouble);
        if (!target) {
            MouseDown(button, shift, x, y);
            return;
        }
        capture_ = target;
        // A single left press becomes a click when it is released over the
        // control; the second press of a double click only for a control that
        // counts every press.
        clickPending_ = button == mbLeft && (message == TMouseMessage::Press || target->ClicksOnEveryPress());
        target->MouseDown(button, shift, p.x - target->Left(), p.y - target->Top());
        return;
    }
    case TMouseMessage::Release: {
        TControl* target = capture_;
        if (!target) {
            MouseUp(button, shift, x, y);
            return;
        }
        TPoint local{p.x - target->Left(), p.y - target->Top()};
        // A release outside the control cancels the click, though MouseUp still follows.
        bool click = clickPending_ && button == mbLeft &&
                     TRect{0, 0, target->Width(), target->Height()}.Contains(local);
        clickPending_ = false;
        if (click) {
            // The click comes before MouseUp, with capture_ still set, so that a removal by the
            // handler shows in the test below.
            target->Click();
            // The handler may have freed the control, or this window with it.
            if (!*alive || capture_ != target) return;
        }
        capture_ = nullptr;
        target->MouseUp(button, shift, local.x, local.y);
        return;
    }
    case TMouseMessage::Move: {
        // A captured control keeps getting moves outside its bounds, so its coordinates may be
        // negative or beyond its size.
        TControl* target = capture_ ? capture_ : ControlAtPos(p);
        if (TCursor shape = CursorOver(target); shape != shownCursor_ && peer_) {
            shownCursor_ = shape;
            peer_->SetCursor(shape);
        }
        if (target)
            target->MouseMove(shift, p.x - target->Left(), p.y - target->Top());
        else
            MouseMove(shift, x, y);
        return;
    }
    }
}

}  // namespace scrivet
