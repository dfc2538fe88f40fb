#pragma once
// The Qt widget behind a window control, for tests that drive or inspect it.
#include <QWidget>

#include <scrivet/platform/qt/window_peer.h>

template <class W = QWidget>
W* NativeWidget(scrivet::TWinControl& control)
{
    return dynamic_cast<W*>(scrivet::QtWindowPeer::FromPeer(&control.Peer())->Widget());
}
