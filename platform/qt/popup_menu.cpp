/*
 * Builds a menu from a list of items and opens it at a point of a control's client area, returning
 * without waiting for a choice.
 */
#include <scrivet/platform/controls/popupmenu.h>

#include <QMenu>

#include <scrivet/platform/qt/text_engine.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

void PopupMenu(TWinControl& control, TPoint at, std::vector<TMenuItem> items)
{
    QtWindowPeer* peer = QtWindowPeer::FromPeer(&control.Peer());
    QWidget* container = peer ? peer->Container() : nullptr;
    if (!container) return;
    // A child of the window, so it goes with it.
    auto* menu = new QMenu(container);
    // Nothing here keeps the menu after popup() returns, so closing it has to free it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (TMenuItem& item : items) {
        QAction* action = menu->addAction(DecodeText(item.Caption));
        action->setEnabled(item.Enabled);
        // An item without a handler is still shown.
        if (item.OnClick) QObject::connect(action, &QAction::triggered, menu, std::move(item.OnClick));
    }
    menu->popup(container->mapToGlobal(QPoint(at.x, at.y) + peer->ClientOrigin()));
}

}  // namespace scrivet
