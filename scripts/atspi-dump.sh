#!/usr/bin/env bash
# What a screen reader receives: starts the calculator under a virtual display inside its
# own D-Bus session with the accessibility bus, dumps its accessible tree and the events of
# one press (scripts/atspi_check.py). Exits 77 (skipped) where AT-SPI is not available.
# Usage: bash scripts/atspi-dump.sh [path/to/orvanta]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=$(realpath "${1:-build/release/app/orvanta}")
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[[ -x $launcher ]] || { echo "skipped: at-spi2-core is missing"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }
[[ -x $exe ]] || { echo "no calculator at $exe"; exit 1; }

unset QT_QPA_PLATFORM
# The check starts once the accessibility bus has taken its name on the session bus, which
# may take a while on a busy machine (after 30 s the check starts anyway, and says why it
# fails).
# The virtual display's own complaints go to a file, shown when the calculator cannot start.
xvfb_log=$(mktemp)
trap 'rm -f "$xvfb_log"' EXIT
check() {
    xvfb-run "$@" -e "$xvfb_log" -s "-screen 0 640x480x24" dbus-run-session -- bash -c '
        "$1" --launch-immediately & bus=$!
        for ((tenths = 0; tenths < 300; ++tenths)); do
            dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
                grep -q "boolean true" && break
            sleep 0.1
        done
        "$2" scripts/atspi_check.py "$3"; status=$?
        kill $bus 2>/dev/null || true
        exit $status
    ' _ "$launcher" "$python" "$exe"
}
# On a shared machine another virtual display may take the same number at the same moment,
# and the calculator then never starts: that case, status 3, is tried twice more, on a
# display number drawn at random, away from the one every xvfb-run tries first.
status=0
check -a || status=$?
for attempt in 2 3; do
    ((status == 3)) || break
    echo "== the calculator did not start; the virtual display said:"
    cat "$xvfb_log"
    echo "== attempt $attempt"
    sleep 1
    status=0
    check -n $((200 + RANDOM % 700)) || status=$?
done
exit "$status"
