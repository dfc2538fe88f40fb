// The plain window of a window control: paints its windowless children and
// hands its mouse events to the control.
#include <scrivet/platform/qt/surface_widget.h>

namespace scrivet {

namespace {
class SurfacePeer : public QtPeer<TWindowPeer> {
public:
    SurfacePeer(TWinControl& control, SurfaceWidget* widget) : QtPeer(control, widget)
    {
        widget->peer = this;
        // Moves without a button held too, so the pointer can follow the children.
        widget->setMouseTracking(true);
    }
};
}  // namespace

std::unique_ptr<TWindowPeer> CreateWindowPeer(TWinControl& control)
{
    return std::make_unique<SurfacePeer>(control, new SurfaceWidget);
}

}  // namespace scrivet
