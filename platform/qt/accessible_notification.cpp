// A panel that notifies, as the toolkit's bridge hands it to a reader: a
// notification named by the caption its label shows. Readers (Orca 43 with
// Qt 6.4) cannot take a name's change from this bridge, but do speak a
// notification each time it shows, which the panel's window tells them.
#include <QLabel>

#include <scrivet/platform/qt/accessible.h>

namespace scrivet {

namespace {
class NotificationAccessible : public ControlAccessible {
public:
    explicit NotificationAccessible(QWidget* widget) : ControlAccessible(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) return ControlAccessible::text(t);
        const auto* label = qobject_cast<const QLabel*>(widget());
        return label ? label->text() : QString();
    }
};
}  // namespace

QAccessibleInterface* CreateNotificationAccessible(QWidget* widget) { return new NotificationAccessible(widget); }

}  // namespace scrivet
