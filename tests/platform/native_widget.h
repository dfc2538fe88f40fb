#pragma once
// The Qt widget behind a window control, for tests that drive or inspect it.
#include <QWidget>

#include "platform/qt/window_peer.h"

template <class W = QWidget>
W* NativeWidget(TWinControl& control)
{
    return dynamic_cast<W*>(QtWindowPeer::FromPeer(&control.Peer())->Widget());
}
