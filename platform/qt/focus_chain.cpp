/*
 * Makes Tab follow the given order by linking each native widget to the one before it.
 */
#include <scrivet/platform/core/focus_chain.h>

#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

void ChainNativeFocus(const std::vector<TWindowPeer*>& order)
{
    QWidget* previous = nullptr;
    for (TWindowPeer* peer : order) {
        QtWindowPeer* qtPeer = QtWindowPeer::FromPeer(peer);
        QWidget* widget = qtPeer ? qtPeer->Widget() : nullptr;
        // Leaves previous as it was, so the neighbours get linked.
        if (!widget) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace scrivet
