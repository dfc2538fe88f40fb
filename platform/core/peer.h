#pragma once
// The native side of a window control. The backend makes one for each window
// control that needs a window; the control keeps the state, the peer mirrors it.
#include <memory>
#include <string>

#include <scrivet/platform/base/export.h>
#include <scrivet/platform/base/types.h>
#include <scrivet/platform/core/accessible.h>
#include <scrivet/platform/graphics/font.h>

namespace scrivet {

class TControl;

class SCRIVET_API TWindowPeer {
public:
    virtual ~TWindowPeer() = default;

    // Bounds in the parent's client coordinates (or the screen's for a window
    // without a parent).
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetParentPeer(TWindowPeer* parent) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetColor(TColor color) = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Whether Tab and a click of the mouse give the window keyboard focus.
    virtual void SetTabStop(bool tabStop) = 0;
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
    // The pointer's shape over the window's client area.
    virtual void SetCursor(TCursor cursor) = 0;

    virtual void Invalidate(const TRect& clientRect) = 0;
    virtual void InvalidateAll() = 0;
    // The children's layout changed: scroll ranges and painting catch up before
    // the next paint.
    virtual void ScheduleLayout() = 0;

    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;

    // Writes what the window shows now, children included, as a PNG.
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // The name a screen reader announces for the window.
    virtual void SetAccessibleName(const std::string& /*name*/) {}
    // The tip shown while the pointer rests on the window; a reader's description.
    virtual void SetHint(const std::string& /*hint*/) {}
    // Tells a listening screen reader what changed; nothing while none listens.
    virtual void NotifyAccessible(TAccessibleEvent /*event*/, const TControl* /*item*/) {}
};

// A window with scroll bars over its children's extent.
class SCRIVET_API TScrollBoxPeer : public TWindowPeer {
public:
    // The extent of the content; the peer shows a bar where it does not fit.
    virtual void SetScrollRanges(int horizontal, int vertical) = 0;
    virtual void SetScrollPosition(int x, int y) = 0;
    // bsSingle draws the sunken frame round the client area, bsNone none.
    virtual void SetBorderStyle(TBorderStyle style) = 0;
};

class TWinControl;
class TScrollBox;

SCRIVET_API std::unique_ptr<TWindowPeer> CreateWindowPeer(TWinControl& control);
SCRIVET_API std::unique_ptr<TScrollBoxPeer> CreateScrollBoxPeer(TScrollBox& control);

}  // namespace scrivet
