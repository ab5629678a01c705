#!/usr/bin/env bash
# Runs an AT-SPI client of this folder (read_tree.py, drive.py) with its arguments on a display
# and an accessibility bus of its own: a private X server (Xvfb), a private D-Bus session
# (dbus-run-session), on which the AT-SPI bus launcher is started on demand. Everything runs as
# the user who runs this script, so another user (the package check's nobody) runs it whole as
# itself. Any missing piece is a failure, never a skip.
#   run_with_bus.sh read_tree.py --expect EXPECTATIONS -- PROGRAM [ARGS...]
#   run_with_bus.sh drive.py STEP... -- PROGRAM [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
client=$1
shift
[ -f "$here/$client" ] || { echo "FAIL: no client $here/$client" >&2; exit 1; }

missing=()
command -v Xvfb >/dev/null || missing+=("Xvfb (package xvfb)")
command -v dbus-run-session >/dev/null || missing+=("dbus-run-session (package dbus)")
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=("at-spi-bus-launcher (package at-spi2-core)")
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=("pyatspi (package python3-pyatspi)")
if [ ${#missing[@]} -gt 0 ]; then
    printf 'FAIL: missing %s\n' "${missing[@]}" >&2
    exit 1
fi

# Xvfb picks a free display number and writes it to the pipe once it accepts clients.
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=
read -r -t 30 display <"$work/display" || true
if [ -z "$display" ]; then
    cat "$work/xvfb.log" >&2
    echo "FAIL: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$display"
# Keep the run to our own bus: no desktop's settings, no leftover session address.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work"
export NO_AT_BRIDGE=0
export PYTHONDONTWRITEBYTECODE=1 # the clients share drive.py; leave no __pycache__ in the sources
dbus-run-session -- /usr/bin/python3 "$here/$client" "$@"
