/*
 * Turns a colour value into a Qt colour, with the sign choosing the road: zero and above holds the
 * colour itself, a negative value names a system colour looked up in the palette passed in. The
 * result therefore follows that palette only for system colours.
 */
#include <scrivet/platform/qt/colors.h>

namespace scrivet {

QColor ToQColor(TColor color, const QPalette& palette)
{
    // Red sits in the low byte, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
    // Bits above the third byte are ignored.
    if (color >= 0) return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    switch (color) {
    case clScrollBar: return palette.color(QPalette::Button);
    case clBackground: return palette.color(QPalette::Window);
    case clActiveCaption: return palette.color(QPalette::Highlight);
    case clInactiveCaption: return palette.color(QPalette::Mid);
    case clMenu: return palette.color(QPalette::Window);
    case clWindow: return palette.color(QPalette::Base);
    case clWindowFrame: return palette.color(QPalette::Shadow);
    case clMenuText: return palette.color(QPalette::WindowText);
    case clWindowText: return palette.color(QPalette::Text);
    case clCaptionText: return palette.color(QPalette::HighlightedText);
    case clActiveBorder: return palette.color(QPalette::Window);
    case clInactiveBorder: return palette.color(QPalette::Window);
    case clAppWorkSpace: return palette.color(QPalette::Dark);
    case clHighlight: return palette.color(QPalette::Highlight);
    case clHighlightText: return palette.color(QPalette::HighlightedText);
    case clBtnFace: return palette.color(QPalette::Button);
    case clBtnShadow: return palette.color(QPalette::Dark);
    // Taken from the disabled group, whatever state the palette is in.
    case clGrayText: return palette.color(QPalette::Disabled, QPalette::Text);
    case clBtnText: return palette.color(QPalette::ButtonText);
    case clInactiveCaptionText: return palette.color(QPalette::Text);
    case clBtnHighlight: return palette.color(QPalette::Light);
    default: return QColor(Qt::black);
    }
}

}  // namespace scrivet
