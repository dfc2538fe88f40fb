#include <scrivet/platform/qt/focus_frame.h>

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace scrivet {

void PaintFocusFrame(QWidget& widget)
{
    QStylePainter painter(&widget);
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    // Shown however focus came, not only after a move by the keyboard.
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.backgroundColor = widget.palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace scrivet
