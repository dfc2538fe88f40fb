#pragma once
// Our windows in the toolkit's accessibility framework: the layout box as a
// read-only document of its words with its items as children, the string grid
// as a table.
#include <QAccessibleWidget>

#include <scrivet/platform/core/accessible.h>

namespace scrivet {

class QtWindowPeer;
class TControl;
class TWinControl;

// Makes the framework use our interfaces for our windows.
void InstallAccessibleFactory();
// The string grid's table interface.
QAccessibleInterface* CreateGridAccessible(QWidget* widget);
// A panel that notifies: named by its caption.
QAccessibleInterface* CreateNotificationAccessible(QWidget* widget);
// Tells a listening reader what changed in a window.
void AnnounceAccessible(QtWindowPeer& peer, TAccessibleEvent event, const TControl* item);

// The common base: the window's control while it lives.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* widget, QAccessible::Role role);
    TWinControl* Control() const;
    QtWindowPeer* Peer() const;
    // A parent that skips a scroll area's viewport, which readers never see.
    QAccessibleInterface* parent() const override;
    // Content coordinates of the control's children to screen coordinates.
    QRect ScreenRect(const QRect& content) const;
};

}  // namespace scrivet
