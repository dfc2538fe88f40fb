#pragma once
// The focus cue of windows whose frame the style draws without one (the memo's
// editor, the scroll box): a frame two device pixels wide over the window's
// frame, in a colour of at least 3:1 contrast with the window behind it.
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace scrivet {

void PaintFocusFrame(QWidget& widget);
// For a window whose child (a scroll area's viewport) covers all but a frame
// thinner than the cue: the rest of the cue, painted along the child's edges.
void PaintFocusFrameInside(QWidget& window, QWidget& inner);
// The contrast of two colours as the web's accessibility guidelines count it: 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
QColor FocusFrameColor(const QPalette& palette);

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
