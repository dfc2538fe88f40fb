# Sourced by the accessibility tests, inside a session bus of their own
# (dbus-run-session): starts the accessibility bus on it and turns it on, and
# leaves its launcher's process id in a11y_launcher.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
a11y_launcher=$!
for _ in $(seq 50); do
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
