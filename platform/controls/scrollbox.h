#pragma once
// The scroll box: a window control whose children keep their coordinates while
// the box scrolls over their extent.
#include <scrivet/platform/base/events.h>
#include <scrivet/platform/base/export.h>
#include <scrivet/platform/core/wincontrol.h>

namespace scrivet {

class TScrollBox;

enum TScrollBarKind : uint8_t { sbHorizontal, sbVertical };

class SCRIVET_API TControlScrollBar {
public:
    TControlScrollBar(TScrollBox& box, TScrollBarKind kind) : box_(box), kind_(kind) {}

    TScrollBarKind Kind() const { return kind_; }
    // The extent of the children in this direction.
    int Range() const;
    int Position() const { return position_; }
    // Kept between 0 and the range less the client size.
    void SetPosition(int position);
    int Margin() const { return margin_; }
    void SetMargin(int margin) { margin_ = margin; }
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    // Whether the bar shows: the children reach past the client area.
    bool IsScrollBarVisible() const;

private:
    friend class TScrollBox;
    int MaxPosition() const;

    TScrollBox& box_;
    TScrollBarKind kind_;
    int position_ = 0;
    int margin_ = 0;
    int increment_ = 8;
};

class SCRIVET_API TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* owner);
    const char* ClassName() const override { return "TScrollBox"; }

    TControlScrollBar& HorzScrollBar() { return horz_; }
    TControlScrollBar& VertScrollBar() { return vert_; }
    const TControlScrollBar& HorzScrollBar() const { return horz_; }
    const TControlScrollBar& VertScrollBar() const { return vert_; }

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    // Scrolls by the least amount that brings the control's rectangle, widened
    // by each bar's margin, into the client area.
    void ScrollInView(const TControl* control);
    // Scrolls by the least amount that brings the rectangle (in the children's
    // coordinates) into the client area; a rectangle taller or wider than it
    // shows its top or left part.
    void ScrollRectInView(TRect rect);
    // A window on the page that takes the focus, or the part of one that it
    // asks for, is scrolled into view.
    void ChildEntered(TWinControl& child) override;
    void ShowChildArea(const TControl& child, const TRect& area) override;

    int ClientWidth() override;
    int ClientHeight() override;
    TPoint ScrollOffset() const override { return {horz_.position_, vert_.position_}; }
    void UpdateLayout() override;

    // The backend hands over a turn of the wheel by whole notches (away from
    // the user is positive) with the keys held; false leaves it to scroll.
    virtual bool WheelMessage(int /*notches*/, TShiftState /*shift*/) { return false; }

    // The backend reports a scroll the user made.
    void ScrolledTo(int x, int y);

    // Raised whenever the scroll position changed, by the user or the program.
    const TNotifyEvent& OnScroll() const { return onScroll_; }
    void SetOnScroll(TNotifyEvent handler) { onScroll_ = std::move(handler); }

protected:
    std::unique_ptr<TWindowPeer> CreatePeer() override;
    // The scroll position changed, by the user or the program, before OnScroll.
    virtual void Scrolled() {}

private:
    friend class TControlScrollBar;
    TScrollBoxPeer& BoxPeer();
    void ApplyPositions();
    void FollowScroll();

    TControlScrollBar horz_{*this, sbHorizontal};
    TControlScrollBar vert_{*this, sbVertical};
    TBorderStyle borderStyle_ = bsSingle;
    TScrollBoxPeer* boxPeer_ = nullptr;
    TNotifyEvent onScroll_;
};

}  // namespace scrivet
