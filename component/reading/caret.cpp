/*
 * Keeps the caret as an offset into the reader's text and derives its rectangle from that whenever
 * it is painted, invalidated or moved. Target works out where a key leads, and MoveTo then carries
 * out the move, scrolls the view to it and announces it. FollowView works the other way, bringing
 * the caret to a view that has scrolled off. Rectangles are in page coordinates until painting and
 * invalidating subtract the scroll offset.
 */
#include <scrivet/component/reading/caret.h>

#include <algorithm>

#include <scrivet/component/reading/reader_text.h>
#include <scrivet/component/scrivet.h>
#include <scrivet/platform/base/keys.h>
#include <scrivet/platform/controls/timer.h>
#include <scrivet/platform/core/desktop_metrics.h>
#include <scrivet/platform/graphics/canvas.h>

namespace scrivet {

TCaret::TCaret(TScrivet& box) : box_(box) {}
TCaret::~TCaret() = default;

TReaderText& TCaret::Text() { return box_.ReadingText(); }

void TCaret::SetBrowsing(bool on)
{
    if (on == browsing_) return;
    browsing_ = on;
    if (on) {
        // The offset outlives a spell with browsing off, so it is brought within the present text
        // before use.
        offset_ = std::clamp(offset_, 0, Text().Size());
        Restart();
    } else if (blink_) {
        blink_->SetEnabled(false);
    }
    // With browsing_ already false InvalidateCaret does nothing, so it takes a repaint of the
    // whole box to remove the caret.
    if (box_.HandleAllocated()) box_.Peer().InvalidateAll();
}

void TCaret::Restart()
{
    InvalidateCaret();
    shown_ = true;
    if (!browsing_) return;
    const int interval = CaretBlinkTime();
    // Without a positive blink time no timer is started here and the caret stays shown.
    if (interval <= 0) return;
    if (!blink_) {
        blink_ = std::make_unique<TTimer>(nullptr);
        blink_->SetOnTimer([this](TComponent*) { Blink(); });
    }
    blink_->SetInterval(interval);
    blink_->SetEnabled(false);
    blink_->SetEnabled(true);
}

void TCaret::Blink()
{
    shown_ = !shown_;
    InvalidateCaret();
}

TRect TCaret::Bounds()
{
    TRect r = Text().CaretRect(offset_);
    // An empty rectangle from the text is replaced by one line's height at the page's top left
    // margin, so the caret still has a place.
    if (r.bottom == r.top)
        r = {box_.LeftMargin(), box_.TopMargin(), box_.LeftMargin(), box_.TopMargin() + box_.LineHeight()};
    r.right = r.left + CaretWidth();
    return r;
}

void TCaret::InvalidateCaret()
{
    if (!browsing_ || !box_.HandleAllocated()) return;
    const TPoint scroll = box_.ScrollOffset();
    const TRect r = Bounds();
    box_.Peer().Invalidate({r.left - scroll.x - 1, r.top - scroll.y, r.right - scroll.x + 1, r.bottom - scroll.y});
}

void TCaret::MoveTo(int offset, bool vertical)
{
    offset = std::clamp(offset, 0, Text().Size());
    if (!vertical) goalX_ = -1;
    // The old place is invalidated while offset_ still points to it; Restart does the same for the
    // new one.
    InvalidateCaret();
    offset_ = offset;
    const TRect r = Bounds();
    box_.ScrollRectInView(r);
    Restart();
    box_.NotifyAccessible(TAccessibleEvent::CaretMoved);
    if (browsing_) box_.CaretReached(offset_);
}

void TCaret::FollowView()
{
    // During a page key the view moves before the caret does, and placing_ keeps this from moving
    // the caret in between.
    if (!browsing_ || placing_) return;
    TReaderText& text = Text();
    if (text.RowCount() == 0) return;
    const int top = box_.VertScrollBar().Position();
    const int bottom = top + box_.ClientHeight();
    const TRect r = Bounds();
    // A caret wholly in view stays. Otherwise, with a view from 100 to 400, a caret above it skips
    // a row from 90 to 110 for the next one, and a caret below it passes over a row from 390 to
    // 410 for the one before.
    if (r.top >= top && r.bottom <= bottom) return;
    int row = text.RowAt(top);
    if (r.top >= bottom) {
        // Left below the view: the last row in it.
        row = text.RowAt(bottom);
        if (text.RowBottom(row) > bottom && row > 0) --row;
    } else if (text.RowTop(row) < top && row + 1 < text.RowCount()) {
        ++row;
    }
    InvalidateCaret();
    offset_ = text.RowStart(row);
    goalX_ = -1;
    Restart();
    box_.NotifyAccessible(TAccessibleEvent::CaretMoved);
}

void TCaret::PageChanged()
{
    // Sets the fields only: nothing is repainted or announced here.
    offset_ = 0;
    goalX_ = -1;
}

// Gives the new offset without setting offset_, though vertical keys may set goalX_ and the page
// keys scroll the view. The caller hands the result to MoveTo, and must pass vertical for the
// column to last.
int TCaret::Target(uint16_t key, TShiftState shift)
{
    TReaderText& text = Text();
    const bool ctrl = shift.Contains(ssCtrl);
    const int row = text.RowOf(offset_);
    auto inRow = [&](int to) {
        // The first vertical move notes the caret's left edge; later ones reuse it until goalX_ is
        // reset to -1.
        if (goalX_ < 0) goalX_ = Bounds().left;
        return text.OffsetInRow(std::clamp(to, 0, text.RowCount() - 1), goalX_);
    };
    switch (key) {
    case VK_LEFT: return ctrl ? text.WordStartBefore(offset_) : std::max(0, offset_ - 1);
    case VK_RIGHT: return ctrl ? text.NextWordStart(offset_) : std::min(text.Size(), offset_ + 1);
    case VK_UP:
        if (row < 0) return 0;
        return row == 0 ? 0 : inRow(row - 1);
    case VK_DOWN:
        if (row < 0) return 0;
        return row + 1 >= text.RowCount() ? text.Size() : inRow(row + 1);
    case VK_HOME: return ctrl || row < 0 ? 0 : text.RowStart(row);
    case VK_END: return ctrl || row < 0 ? text.Size() : text.RowEnd(row);
    case VK_PRIOR:
    case VK_NEXT: {
        if (row < 0) return 0;
        // A page is the view less one line, so a line of the old view stays visible, and at least
        // 1 in a very low view.
        const int page = std::max(1, box_.ClientHeight() - box_.LineHeight());
        const int by = key == VK_NEXT ? page : -page;
        TControlScrollBar& vert = box_.VertScrollBar();
        placing_ = true;
        vert.SetPosition(vert.Position() + by);
        placing_ = false;
        // The row that stands where the caret stood in the view, kept wholly in
        // the view so the view moves by the page and no more.
        const TRect r = Bounds();
        // With a view of 400 and lines of 20 the page is 380: a caret centred at 150 looks for the
        // row at 530, which is again 150 below the top once the view has moved by 380.
        int to = text.RowAt((r.top + r.bottom) / 2 + by);
        if (text.RowTop(to) < vert.Position() && to + 1 < text.RowCount()) ++to;
        if (text.RowBottom(to) > vert.Position() + box_.ClientHeight() && to > 0) --to;
        return inRow(to);
    }
    default: return -1;
    }
}

void TCaret::Paint(TPaintCanvas& canvas, const TRect& clientRect)
{
    if (!browsing_ || !shown_ || !box_.Focused()) return;
    const TPoint scroll = box_.ScrollOffset();
    const TRect r = Bounds();
    const TRect shown{r.left - scroll.x, r.top - scroll.y, r.right - scroll.x, r.bottom - scroll.y};
    if (!shown.Intersects(clientRect)) return;
    canvas.BeginControl(shown);
    // The caret takes the colour of the box's font. BeginControl was given its rectangle, so the
    // fill starts at 0, 0.
    canvas.SetBrushColor(box_.Font().Color());
    canvas.FillRect({0, 0, shown.Width(), shown.Height()});
    canvas.EndControl();
}

}  // namespace scrivet
