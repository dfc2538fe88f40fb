#include "platform/focus_chain.h"

#include "platform/qt/window_peer.h"

void ChainNativeFocus(const std::vector<TWindowPeer*>& order)
{
    QWidget* previous = nullptr;
    for (TWindowPeer* peer : order) {
        QtWindowPeer* qtPeer = QtWindowPeer::FromPeer(peer);
        QWidget* widget = qtPeer ? qtPeer->Widget() : nullptr;
        if (!widget) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
