#pragma once
// The common half of the tree view's and the list box's windows: the toolkit's
// item view, with the focus cue, that offers every key to its control first.
#include <QKeyEvent>

#include <scrivet/platform/qt/focus_frame.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

template <class View>
class ItemViewWidget : public WithFocusFrame<View> {
public:
    QtWindowPeer* peer = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        peer->ForwardKey(e);
        if (e->isAccepted()) return;
        e->accept();
        View::keyPressEvent(e);
    }
};

}  // namespace scrivet
