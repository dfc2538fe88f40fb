#pragma once
// The focus cue of windows whose frame the style draws without one (the memo's
// editor, the scroll box): the style's own focus frame over the window's frame.
#include <QEvent>
#include <QWidget>

namespace scrivet {

void PaintFocusFrame(QWidget& widget);

// For a widget class whose event() paints its frame: paints the cue after it.
template <class Base>
class WithFocusFrame : public Base {
protected:
    bool event(QEvent* e) override
    {
        bool handled = Base::event(e);
        if (e->type() == QEvent::Paint && this->hasFocus()) PaintFocusFrame(*this);
        return handled;
    }
};

}  // namespace scrivet
